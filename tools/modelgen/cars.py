"""The traffic: hatchback, sedan, van, truck, and the police car.

A car is a side profile swept across its width (bonnet, belt, boot and the wheel arches in one
outline), a glass greenhouse on it with a painted roof and pillars, seats inside, and the nodes
the game drives: `Body`, four wheels and the lamps. The body paint is `livery`, which the game
tints so that no two cars in a street look alike.
"""

import materials as m
from glb import Mesh, Node
from shapes import arch_points, box, box_between, cylinder_z, extrude_x
from vehicles import four_wheels, lamp, mirror, seat, steering_wheel

SIREN_BLUE = m.Material("siren_blue", "#1e4fd8", roughness=0.3, emissive="#2f6bff")
SIREN_RED = m.Material("siren_red", "#d81e1e", roughness=0.3, emissive="#ff2f2f")
CARGO = m.Material("cargo", "#e9e9e4", roughness=0.6)


class CarShape:
    """A car's measurements; `upper` is its outline from the nose's foot over to the tail's,
    `cabin` the greenhouse's outline, both as (z, y) points."""

    def __init__(self, length, width, height, radius, axles, sill, upper, cabin, tumble=0.12):
        self.length, self.width, self.height = length, width, height
        self.radius, self.axles, self.sill = radius, axles, sill
        self.upper, self.cabin, self.tumble = upper, cabin, tumble
        self.arch = radius + 0.06
        self.track = width - 0.3

    def outline(self):
        half = self.length / 2
        pts = [(-half, self.sill)]
        for a in sorted(self.axles):
            pts += arch_points(a, self.radius, self.arch, self.sill, 7)
        return pts + [(half, self.sill)] + self.upper

    @property
    def windscreen_foot(self):
        return self.cabin[0]

    @property
    def rear_glass_foot(self):
        return self.cabin[-1]


# The traffic's paint comes from the game, which tints `livery`: made white, a car takes the
# tint's colour as it is.
WHITE_PAINT = "#f4f4f4"


def models():
    return [("car_hatchback", hatchback()), ("car_sedan", sedan()), ("car_van", van()),
            ("truck", truck()), ("police_car", police_car())]


def _car(name, shape, colour, extras=()):
    livery = m.livery(colour)
    mesh = Mesh()
    half_w, h = shape.width / 2, shape.height
    mesh.add(livery, extrude_x(shape.outline(), -half_w, half_w))
    inner = half_w - 0.28
    mesh.add(m.CHASSIS, box_between((-inner, shape.sill, -shape.length / 2 + 0.3),
                                    (inner, shape.radius + shape.arch + 0.02, shape.length / 2 - 0.3)))
    _greenhouse(mesh, shape, livery)
    _cabin(mesh, shape)
    _trim(mesh, shape)
    for extra in extras:
        extra(mesh, shape, livery)
    body = Node("Body", mesh=mesh, children=_lights(shape))
    front, rear = max(shape.axles), min(shape.axles)
    wheels = four_wheels(front, rear, shape.track, shape.radius, 0.22 if h < 2 else 0.3,
                         dual_rear=h > 2.6)
    return Node(name, children=[body] + wheels)


def _greenhouse(mesh, shape, livery):
    """Glass all round under a painted roof, the pillars at its corners."""
    gw = shape.width / 2 - shape.tumble
    mesh.add(m.GLASS, extrude_x(shape.cabin, -gw, gw))
    top = max(y for _, y in shape.cabin)
    roof_zs = [z for z, y in shape.cabin if abs(y - top) < 1e-6]
    z0, z1 = min(roof_zs), max(roof_zs)
    mesh.add(livery, box_between((-gw - 0.01, top, z0 - 0.02), (gw + 0.01, shape.height, z1 + 0.04)))
    (fz, fy), (rz, ry) = shape.windscreen_foot, shape.rear_glass_foot
    for side in (1, -1):
        x0, x1 = (gw - 0.05, gw + 0.012) if side > 0 else (-gw - 0.012, -gw + 0.05)
        mesh.add(livery, extrude_x([(fz, fy), (fz + 0.07, fy), (z1 + 0.07, top), (z1, top)], x0, x1))
        mesh.add(livery, extrude_x([(rz - 0.09, ry), (rz, ry), (z0, top), (z0 - 0.12, top)], x0, x1))
        bz = (fz + rz) / 2 + 0.15
        mesh.add(m.BLACK, box_between((x0, fy, bz - 0.05), (x1, top, bz + 0.05)))
    mesh.add(m.INTERIOR, box_between((-gw + 0.02, fy, rz), (gw - 0.02, fy + 0.01, fz)))


def _cabin(mesh, shape):
    """Two front seats, the rear bench, the dashboard and the wheel, on the model's left."""
    (fz, fy), (rz, _) = shape.windscreen_foot, shape.rear_glass_foot
    floor = fy - 0.5
    front_seat = fz - 0.75
    for x in (0.38, -0.38):
        for material, part in seat(x, floor, front_seat, width=0.5, depth=0.48, height=0.32, back=0.6):
            mesh.add(material, part)
    rear_seat = front_seat - 0.85
    if rear_seat - 0.3 > rz - 0.4:
        for material, part in seat(0.0, floor, rear_seat, width=shape.width - 0.45, depth=0.48,
                                   height=0.32, back=0.55):
            mesh.add(material, part)
    mesh.add(m.BLACK, box_between((-shape.width / 2 + 0.15, fy, fz - 0.45), (shape.width / 2 - 0.15, fy + 0.14, fz - 0.05)))
    mesh.add(m.BLACK, steering_wheel((0.38, fy + 0.2, fz - 0.5), radius=0.18, tilt=25))


def _trim(mesh, shape):
    half_l, half_w = shape.length / 2, shape.width / 2
    fy = shape.windscreen_foot[1]
    for z, facing in ((half_l, 1), (-half_l, -1)):
        mesh.add(m.BLACK, box((shape.width + 0.02, 0.2, 0.12), (0.0, shape.sill + 0.15, z - facing * 0.03)))
        mesh.add(m.PLATE, box((0.52, 0.12, 0.02), (0.0, shape.sill + 0.16, z + facing * 0.035)))
    mesh.add(m.BLACK, box((shape.width * 0.45, 0.14, 0.04), (0.0, shape.sill + 0.38, half_l)))
    for side in (1, -1):
        x = side * (half_w + 0.004)
        for z in (shape.windscreen_foot[0] - 0.05, (shape.windscreen_foot[0] + shape.rear_glass_foot[0]) / 2 + 0.15):
            mesh.add(m.BLACK, box((0.012, fy - shape.sill - 0.12, 0.015), (x, (fy + shape.sill) / 2, z)))
        mesh.add(m.CHROME, box((0.02, 0.03, 0.16), (x, fy - 0.12, shape.windscreen_foot[0] - 0.3)))
        for material, part in mirror((side * (half_w - 0.05), fy + 0.08, shape.windscreen_foot[0] - 0.12), side,
                                     reach=0.12, drop=0.0, head=(0.07, 0.12, 0.16), forward=0.0):
            mesh.add(material, part)


def _lights(shape):
    half_l, half_w = shape.length / 2, shape.width / 2
    y_head = shape.sill + 0.38
    y_tail = shape.sill + 0.5
    head, tail = (0.3, 0.12, 0.08), (0.26, 0.14, 0.06)
    return [
        lamp("Light_Head_L", (half_w - 0.26, y_head, half_l - 0.02), head, m.LAMP_HEAD),
        lamp("Light_Head_R", (-half_w + 0.26, y_head, half_l - 0.02), head, m.LAMP_HEAD),
        lamp("Light_Brake_L", (half_w - 0.2, y_tail, -half_l + 0.02), tail, m.LAMP_BRAKE),
        lamp("Light_Brake_R", (-half_w + 0.2, y_tail, -half_l + 0.02), tail, m.LAMP_BRAKE),
        lamp("Light_Reverse", (-half_w + 0.42, y_tail, -half_l + 0.02), (0.12, 0.08, 0.05), m.LAMP_REVERSE),
    ]


# --- the models -------------------------------------------------------------------------------

def hatchback():
    l, h = 4.0, 1.48
    half = l / 2
    upper = [(half, 0.58), (half - 0.12, 0.7), (half - 0.95, 0.88), (-half + 0.12, 0.92),
             (-half + 0.03, 0.85), (-half, 0.58)]
    cabin = [(half - 0.95, 0.88), (half - 1.72, h - 0.06), (-half + 0.4, h - 0.06), (-half + 0.12, 0.92)]
    return _car("car_hatchback", CarShape(l, 1.76, h, 0.31, (1.25, -1.25), 0.24, upper, cabin), WHITE_PAINT)


def sedan(length=4.5, height=1.44, colour=WHITE_PAINT, name="car_sedan", extras=()):
    half = length / 2
    upper = [(half, 0.6), (half - 0.16, 0.74), (half - 1.25, 0.9), (-half + 1.02, 0.93),
             (-half + 0.12, 0.95), (-half, 0.84), (-half, 0.6)]
    cabin = [(half - 1.25, 0.9), (half - 2.0, height - 0.06), (-half + 1.6, height - 0.06), (-half + 1.02, 0.93)]
    shape = CarShape(length, 1.8, height, 0.32, (half - 0.9, -half + 0.95), 0.26, upper, cabin)
    return _car(name, shape, colour, extras)


def van():
    l, h = 7.0, 2.8
    half = l / 2
    upper = [(half, 0.95), (half - 0.25, 1.15), (half - 0.75, 1.3), (half - 1.7, 1.3), (half - 1.7, 2.45),
             (half - 1.35, 2.45), (half - 1.55, 2.68), (half - 1.9, h), (-half + 0.05, h), (-half, h - 0.05),
             (-half, 0.5)]
    cabin = [(half - 0.75, 1.3), (half - 1.35, 2.45), (half - 1.7, 2.45), (half - 1.7, 1.3)]
    shape = CarShape(l, 2.4, h, 0.4, (half - 1.1, -half + 1.6), 0.36, upper, cabin, tumble=0.04)
    return _car("car_van", shape, "#f0f0ec", [_van_back])


def truck():
    return _truck_model()


def police_car():
    return sedan(4.7, 1.46, "#f4f6f8", "police_car", [_police_stripes, _light_bar])


# --- what some of them add --------------------------------------------------------------------

def _van_back(mesh, shape, livery):
    half_l = shape.length / 2
    mesh.add(m.BLACK, box((0.015, shape.height - 0.7, 0.01), (0.0, shape.height / 2 + 0.2, -half_l - 0.004)))
    for x in (-0.12, 0.12):
        mesh.add(m.CHROME, box((0.04, 0.2, 0.03), (x, 1.3, -half_l - 0.01)))
    for side in (1, -1):  # the side's sliding door seam
        mesh.add(m.BLACK, box((0.012, 1.6, 0.015), (side * (shape.width / 2 + 0.004), 1.25, half_l - 2.9)))


def _police_stripes(mesh, shape, livery):
    """A band of blue and white squares along each side."""
    blue = m.Material("stripe", "#1d3f9e", roughness=0.5)
    half_l = shape.length / 2
    y0, y1 = 0.56, 0.74
    n = 12
    for side in (1, -1):
        x = side * (shape.width / 2 + 0.004)
        for i in range(0, n, 2):
            z0 = -half_l + 0.45 + (shape.length - 0.9) * i / n
            z1 = -half_l + 0.45 + (shape.length - 0.9) * (i + 1) / n
            mesh.add(blue, box_between((x - 0.005, y0, z0), (x + 0.005, y1, z1)))
    mesh.add(blue, box_between((-0.45, shape.sill + 0.5, half_l - 0.3), (0.45, shape.sill + 0.52, half_l - 0.1)))


def _light_bar(mesh, shape, livery):
    top = shape.height
    mesh.add(m.BLACK, box((1.1, 0.05, 0.3), (0.0, top + 0.025, -0.1)))
    mesh.add(SIREN_BLUE, box((0.5, 0.1, 0.26), (0.28, top + 0.1, -0.1)))
    mesh.add(SIREN_RED, box((0.5, 0.1, 0.26), (-0.28, top + 0.1, -0.1)))


def _truck_model():
    """A cab-over box truck: a tall cab on the front axle, a cargo box on the frame behind."""
    l, w, h, r = 8.0, 2.5, 3.0, 0.5
    half = l / 2
    front_axle, rear_axle = half - 1.25, -half + 2.0
    cab_back = half - 2.1
    livery = m.livery(WHITE_PAINT)
    mesh = Mesh()
    cw = (w - 0.1) / 2
    outline = [(cab_back, 0.55)] + arch_points(front_axle, r, r + 0.08, 0.55, 7) + [(half, 0.55), (half, 1.55), (cab_back, 1.55)]
    mesh.add(livery, extrude_x(outline, -cw, cw))
    mesh.add(m.GLASS, extrude_x([(half, 1.55), (half - 0.1, 2.4), (half - 1.3, 2.4), (half - 1.3, 1.55)], -cw + 0.03, cw - 0.03))
    mesh.add(livery, box_between((-cw, 1.55, cab_back), (cw, 2.75, half - 1.3)))
    mesh.add(livery, box_between((-cw, 2.4, cab_back), (cw, 2.75, half - 0.1)))
    mesh.add(livery, extrude_x([(half - 0.35, 2.75), (cab_back, 2.75), (cab_back, h), (cab_back + 0.3, h)], -cw + 0.1, cw - 0.1))
    for side in (1, -1):
        x0, x1 = (cw - 0.06, cw + 0.01) if side > 0 else (-cw - 0.01, -cw + 0.06)
        mesh.add(m.BLACK, extrude_x([(half - 0.08, 1.55), (half, 1.55), (half - 0.1, 2.4), (half - 0.18, 2.4)], x0, x1))
        mesh.add(m.BLACK, box_between((x0, 1.55, half - 1.36), (x1, 2.4, half - 1.28)))
        for material, part in mirror((side * cw, 2.2, half - 0.15), side, reach=0.18, drop=0.5,
                                     head=(0.06, 0.4, 0.18), forward=0.1):
            mesh.add(material, part)
        mesh.add(m.BLACK, box((0.02, 0.4, 0.35), (side * (cw + 0.01), 0.75, half - 1.8)))  # the cab step
    for i in range(4):
        mesh.add(m.CHROME, box((1.4, 0.05, 0.03), (0.0, 0.95 + i * 0.12, half + 0.01)))
    mesh.add(m.BLACK, box((w - 0.05, 0.25, 0.14), (0.0, 0.6, half)))
    mesh.add(m.PLATE, box((0.52, 0.12, 0.02), (0.0, 0.62, half + 0.075)))
    for material, part in seat(0.55, 1.05, half - 0.85, width=0.5, back=0.7) + seat(-0.55, 1.05, half - 0.85, width=0.5, back=0.7):
        mesh.add(material, part)
    mesh.add(m.BLACK, box_between((-cw + 0.05, 1.55, half - 0.4), (cw - 0.05, 1.7, half - 0.05)))
    mesh.add(m.BLACK, steering_wheel((0.55, 1.85, half - 0.5), radius=0.22, tilt=40))
    _truck_frame(mesh, l, w, cab_back, rear_axle, r, livery)
    lights = [
        lamp("Light_Head_L", (cw - 0.25, 0.95, half + 0.02), (0.3, 0.16, 0.06), m.LAMP_HEAD),
        lamp("Light_Head_R", (-cw + 0.25, 0.95, half + 0.02), (0.3, 0.16, 0.06), m.LAMP_HEAD),
        lamp("Light_Brake_L", (w / 2 - 0.2, 0.8, -half - 0.02), (0.26, 0.14, 0.05), m.LAMP_BRAKE),
        lamp("Light_Brake_R", (-w / 2 + 0.2, 0.8, -half - 0.02), (0.26, 0.14, 0.05), m.LAMP_BRAKE),
        lamp("Light_Reverse", (-w / 2 + 0.45, 0.8, -half - 0.02), (0.12, 0.1, 0.05), m.LAMP_REVERSE),
    ]
    body = Node("Body", mesh=mesh, children=lights)
    return Node("truck", children=[body] + four_wheels(front_axle, rear_axle, w - 0.45, r, 0.3, dual_rear=True))


def _truck_frame(mesh, l, w, cab_back, rear_axle, r, livery):
    half = l / 2
    for x in (-0.45, 0.45):
        mesh.add(m.CHASSIS, box_between((x - 0.08, 0.6, -half + 0.1), (x + 0.08, 0.9, cab_back + 0.3)))
    box_front = cab_back - 0.15
    mesh.add(CARGO, box_between((-w / 2, 1.05, -half), (w / 2, 3.0, box_front)))
    mesh.add(livery, box_between((-w / 2 - 0.005, 1.25, -half + 0.1), (w / 2 + 0.005, 1.45, box_front - 0.1)))
    mesh.add(m.BLACK, box((0.015, 1.8, 0.01), (0.0, 2.05, -half - 0.004)))
    mesh.add(m.METAL, box((w - 0.1, 0.12, 0.14), (0.0, 0.95, -half + 0.05)))
    mesh.add(m.BLACK, box((w - 0.1, 0.18, 0.12), (0.0, 0.66, -half + 0.06)))
    mesh.add(m.PLATE, box((0.52, 0.12, 0.02), (0.0, 0.66, -half - 0.005)))
    for side in (1, -1):
        x = side * (w / 2 - 0.1)
        mesh.add(m.METAL, cylinder_z(0.25, 1.0, 10).moved(side * 0.85, 0.75, cab_back - 0.7))
        for y in (0.55, 0.8):  # the side guard's rails
            mesh.add(m.METAL, box_between((x - 0.02, y, rear_axle + r + 0.2), (x + 0.02, y + 0.06, cab_back - 1.3)))
        mesh.add(m.BLACK, box_between((side * (w / 2 - 0.42) - 0.25, r + 0.45, rear_axle - 0.75), (side * (w / 2 - 0.42) + 0.25, r + 0.55, rear_axle + 0.75)))
        mesh.add(m.RUBBER, box((0.5, 0.45, 0.02), (side * (w / 2 - 0.3), 0.35, rear_axle - 0.65)))
