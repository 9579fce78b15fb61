"""What stands along a route: the stop, toll, wash, repair shop, checkpoint, traffic light and
street lamp, and the things to pick up or drive round (coin, diamond, land mine, cone, barrel,
crate). Each faces +Z, the road's side of it.
"""

import math

import materials as m
from glb import Mesh, Node, centred_on_footprint
from shapes import (box, box_between, cylinder, cylinder_z, extrude_x, extrude_z, frustum,
                    join, lathe, Part)

SHELTER = m.Material("shelter", "#2e7d5b", metallic=0.3, roughness=0.5)
STOP_SIGN = m.Material("stop_sign", "#f2c230", roughness=0.5)
NAME_BOARD = m.Material("name_board", "#1f2a36", metallic=0.3, roughness=0.6)
BOOTH = m.Material("booth", "#eef0f2", roughness=0.7)
TOLL_RED = m.Material("toll_red", "#c62828", roughness=0.5)
HAZARD = m.Material("hazard", "#f5c400", roughness=0.6)
WASH_FRAME = m.Material("wash_frame", "#1565c0", metallic=0.3, roughness=0.45)
BRUSH = m.Material("brush", "#42a5f5", roughness=0.9)
BRUSH_DARK = m.Material("brush_dark", "#1e88e5", roughness=0.9)
BRICK = m.Material("brick", "#9c4a36", roughness=0.9)
CLADDING = m.Material("cladding", "#8e98a3", metallic=0.4, roughness=0.6)
ROOF = m.Material("roof", "#4a5058", metallic=0.3, roughness=0.7)
GOLD = m.Material("gold", "#f2c12e", metallic=1.0, roughness=0.3, emissive="#3a2a00")
GOLD_LIGHT = m.Material("gold_light", "#ffe27a", metallic=1.0, roughness=0.2, emissive="#4a3a00")
GEM = m.Material("gem", "#5ee1f5", metallic=0.2, roughness=0.1, emissive="#0b4f63")
MINE = m.Material("mine", "#4a5235", metallic=0.3, roughness=0.7)
WARNING_LIGHT = m.Material("warning_light", "#ff2020", roughness=0.3, emissive="#ff1010")
CONE_ORANGE = m.Material("cone", "#ff6d00", roughness=0.6)
REFLECTOR = m.Material("reflector", "#f4f4f4", roughness=0.3)
BARREL = m.Material("barrel", "#1f5fa8", metallic=0.5, roughness=0.5)
CRATE = m.Material("crate", "#b98a52", roughness=0.9)
CRATE_DARK = m.Material("crate_dark", "#7d5632", roughness=0.9)
POLE = m.Material("pole", "#5b636b", metallic=0.6, roughness=0.5)


def models():
    return [("bus_stop", bus_stop()), ("toll_booth", toll_booth()), ("toll_barrier", toll_barrier()),
            ("wash", wash()), ("repair_garage", repair_garage()), ("checkpoint_gate", checkpoint_gate()),
            ("traffic_light", traffic_light()), ("street_lamp", street_lamp()), ("coin", coin()),
            ("diamond", diamond()), ("land_mine", land_mine()), ("cone", traffic_cone()),
            ("barrel", barrel()), ("crate", crate())]


def _model(name, mesh, *children):
    return centred_on_footprint(Node(name, children=[Node("Body", mesh=mesh)] + list(children)))


def bus_stop():
    """A glazed shelter with its bench and a lit advert, the stop's sign on its post and a name
    board along the top of its front, over the roof's edge: the game writes the stop's name on
    its front face (`name_board`), lit, so the board itself is only the frame round it."""
    mesh = Mesh()
    w, d, h = 3.6, 1.5, 2.5
    for x in (-w / 2, w / 2):
        for z in (-d / 2, d / 2 - 0.1):
            mesh.add(SHELTER, box((0.08, h, 0.08), (x, h / 2, z)))
    mesh.add(SHELTER, extrude_x([(-d / 2 - 0.15, h), (d / 2 + 0.1, h + 0.12), (d / 2 + 0.1, h + 0.2),
                                 (-d / 2 - 0.15, h + 0.12)], -w / 2 - 0.12, w / 2 + 0.12))
    mesh.add(m.GLASS, box_between((-w / 2 + 0.04, 0.15, -d / 2 - 0.01), (w / 2 - 0.04, h - 0.05, -d / 2 + 0.01)))
    mesh.add(SHELTER, box_between((-w / 2, 0.1, -d / 2 - 0.03), (w / 2, 0.16, -d / 2 + 0.03)))
    mesh.add(SHELTER, box_between((-w / 2, h - 0.1, -d / 2 - 0.03), (w / 2, h - 0.04, -d / 2 + 0.03)))
    mesh.add(m.GLASS, box_between((-w / 2 - 0.01, 0.15, -d / 2), (-w / 2 + 0.01, h - 0.05, 0.1)))
    mesh.add(m.LAMP, box_between((w / 2 - 0.07, 0.3, -d / 2 + 0.05), (w / 2 + 0.07, 2.1, 0.35)))
    mesh.add(m.BLACK, box_between((w / 2 - 0.04, 0.25, -d / 2), (w / 2 + 0.04, 2.15, 0.4)))
    mesh.add(m.WOOD, box_between((-w / 2 + 0.3, 0.45, -d / 2 + 0.1), (w / 2 - 0.3, 0.5, -d / 2 + 0.5)))
    mesh.add(m.WOOD, box_between((-w / 2 + 0.3, 0.6, -d / 2 + 0.08), (w / 2 - 0.3, 0.9, -d / 2 + 0.13)))
    for x in (-w / 2 + 0.5, 0.0, w / 2 - 0.5):
        mesh.add(m.METAL, box((0.06, 0.45, 0.35), (x, 0.225, -d / 2 + 0.3)))
    mesh.add(m.CONCRETE, box_between((-w / 2 - 0.3, 0.0, -d / 2 - 0.3), (w / 2 + 0.3, 0.1, d / 2 + 0.2)))
    mesh.add(NAME_BOARD, box_between((-w / 2, h, d / 2 + 0.1), (w / 2, h + 0.55, d / 2 + 0.16)))
    _stop_sign(mesh, (-w / 2 - 0.6, d / 2 - 0.1))
    return _model("bus_stop", mesh)


def _stop_sign(mesh, at):
    """The post and its board, square to the road so the driver reads it coming up."""
    x, z = at
    mesh.add(POLE, cylinder(0.045, 2.9, 8).moved(x, 0.0, z))
    mesh.add(STOP_SIGN, box((0.05, 0.5, 0.6), (x, 2.6, z)))
    for side in (1, -1):  # a bus pictogram on each face
        fx = x + side * 0.028
        mesh.add(m.BLACK, box((0.01, 0.16, 0.36), (fx, 2.62, z)))
        mesh.add(m.WHITE, box((0.012, 0.06, 0.3), (fx, 2.65, z)))
        mesh.add(m.BLACK, box((0.012, 0.05, 0.05), (fx, 2.5, z - 0.1)))
        mesh.add(m.BLACK, box((0.012, 0.05, 0.05), (fx, 2.5, z + 0.1)))


def toll_booth():
    """A glazed booth on its kerb island, under a canopy on two posts."""
    mesh = Mesh()
    mesh.add(m.CONCRETE, box((2.4, 0.2, 5.0), (0.0, 0.1, 0.0)))
    for z in (-2.5, 2.5):
        for i in range(4):
            mat = HAZARD if i % 2 == 0 else m.BLACK
            mesh.add(mat, box((0.6, 0.21, 0.04), (-0.9 + i * 0.6, 0.1, z + (0.01 if z > 0 else -0.01))))
    bw, bd, bh = 1.6, 2.2, 2.5
    mesh.add(BOOTH, box_between((-bw / 2, 0.2, -bd / 2), (bw / 2, 1.2, bd / 2)))
    mesh.add(m.GLASS, box_between((-bw / 2, 1.2, -bd / 2), (bw / 2, bh - 0.1, bd / 2)))
    for x in (-bw / 2, bw / 2):
        for z in (-bd / 2, bd / 2):
            mesh.add(BOOTH, box((0.08, bh - 1.2, 0.08), (x, (bh + 1.2) / 2, z)))
    mesh.add(TOLL_RED, box((bw + 0.1, 0.25, bd + 0.1), (0.0, bh + 0.025, 0.0)))
    mesh.add(m.BLACK, box((0.04, 0.04, 0.5), (bw / 2 + 0.02, 1.25, 0.0)))  # the pay window's sill
    mesh.add(m.WHITE, box((0.3, 0.3, 0.04), (0.0, 1.0, bd / 2 + 0.02)))
    for z in (-2.2, 2.2):
        mesh.add(POLE, box((0.25, 3.4, 0.25), (0.0, 0.2 + 1.7, z)))
    mesh.add(m.WHITE, box((5.0, 0.3, 5.4), (0.0, 3.75, 0.0)))
    mesh.add(TOLL_RED, box((5.04, 0.12, 5.44), (0.0, 3.72, 0.0)))
    mesh.add(m.LAMP, box((4.0, 0.02, 0.3), (0.0, 3.59, 1.5)))
    mesh.add(m.LAMP, box((4.0, 0.02, 0.3), (0.0, 3.59, -1.5)))
    return _model("toll_booth", mesh)


def toll_barrier():
    """A striped post housing and its arm; `Barrier` pivots at the post and lifts about Z. The arm
    fills the solid that stops the bus (0.35 m tall over a pivot 1 m up), so a driver sees it
    from down the road."""
    mesh = Mesh()
    mesh.add(TOLL_RED, box((0.4, 1.0, 0.4), (0.0, 0.5, 0.0)))
    mesh.add(m.WHITE, box((0.42, 0.12, 0.42), (0.0, 0.7, 0.0)))
    mesh.add(m.BLACK, box((0.46, 0.06, 0.46), (0.0, 0.03, 0.0)))
    mesh.add(WARNING_LIGHT, cylinder(0.06, 0.08, 8).moved(0.0, 1.0, 0.0))
    arm = Mesh()
    length, seg = 4.2, 0.42
    for i in range(int(length / seg + 0.5)):
        arm.add(TOLL_RED if i % 2 else m.WHITE, box((seg, 0.3, 0.16), (0.2 + seg * (i + 0.5), 0.175, 0.0)))
    arm.add(m.BLACK, box((0.5, 0.36, 0.24), (-0.3, 0.175, 0.0)))
    arm.add(m.METAL, cylinder_z(0.1, 0.5, 8).moved(0.0, 0.175, 0.0))
    return _model("toll_barrier", mesh, Node("Barrier", (0.0, 1.0, 0.0), arm))


def wash():
    """A blue portal a bus drives through, its two brushes spinning about their uprights."""
    mesh = Mesh()
    inner, h = 2.55, 4.3
    for side in (1, -1):
        x = side * (inner + 0.25)
        mesh.add(WASH_FRAME, box((0.5, h, 1.4), (x, h / 2, 0.0)))
        mesh.add(m.CONCRETE, box((0.8, 0.15, 1.8), (x, 0.075, 0.0)))
        mesh.add(m.BLACK, box((0.02, 1.2, 0.6), (x - side * 0.26, 1.4, 0.2)))  # the control panel
    mesh.add(WASH_FRAME, box((2 * inner + 1.0, 0.7, 1.4), (0.0, h + 0.35, 0.0)))
    mesh.add(m.WHITE, box((2.6, 0.45, 0.03), (0.0, h + 0.35, 0.715)))
    for i in range(3):  # water drops painted on the sign
        mesh.add(BRUSH_DARK, box((0.2, 0.26, 0.01), (-0.7 + i * 0.7, h + 0.35, 0.735)))
    mesh.add(m.METAL, extrude_z([(-inner, 3.9), (inner, 3.9), (inner, 4.0), (-inner, 4.0)], 0.55, 0.65))
    for i in range(9):
        mesh.add(m.METAL, cylinder(0.03, 0.1, 6).moved(-inner + 0.4 + i * (2 * inner - 0.8) / 8, 3.8, 0.6))
    brushes = [Node(name, (side * (inner - 0.6), 0.0, -0.1), _brush(h)) for name, side in (("Brush_L", 1), ("Brush_R", -1))]
    return _model("wash", mesh, *brushes)


def _brush(h):
    """Rings of bristles on an axle hanging from the beam: the ribs show it spinning."""
    profile = [(0.0, 0.25)]
    y, ring = 0.25, 0.3
    while y + ring <= h - 0.35:
        profile += [(0.55, y + ring * 0.3), (0.55, y + ring * 0.7), (0.44, y + ring)]
        y += ring
    profile.append((0.0, y))
    mesh = Mesh().add(BRUSH, lathe(profile, 12))
    mesh.add(m.METAL, cylinder(0.06, h - y, 8).moved(y=y))
    for yy in (0.9, 2.0, 3.1):
        mesh.add(BRUSH_DARK, lathe([(0.56, yy), (0.56, yy + 0.12)], 12))
    return mesh


def repair_garage():
    """A drive-through workshop: brick and cladding, both doors rolled up, the sign over the front."""
    mesh = Mesh()
    w, d, h = 8.0, 14.0, 5.5
    door_w, door_h = 4.4, 4.6
    for z, facing in ((d / 2, 1), (-d / 2, -1)):
        zz = z - facing * 0.15
        for x0, x1 in ((-w / 2, -door_w / 2), (door_w / 2, w / 2)):
            mesh.add(BRICK, box_between((x0, 0.0, zz - 0.15), (x1, h, zz + 0.15)))
        mesh.add(CLADDING, box_between((-door_w / 2, door_h, zz - 0.15), (door_w / 2, h, zz + 0.15)))
        mesh.add(ROOF, box_between((-door_w / 2, door_h, zz - facing * 0.5), (door_w / 2, door_h + 0.35, zz - facing * 0.15)))
        mesh.add(HAZARD, box_between((-door_w / 2 - 0.12, 0.0, zz + facing * 0.15), (-door_w / 2, 1.2, zz + facing * 0.17)))
        mesh.add(HAZARD, box_between((door_w / 2, 0.0, zz + facing * 0.15), (door_w / 2 + 0.12, 1.2, zz + facing * 0.17)))
        mesh.add(CLADDING, _gable(w, h, zz))
    for x in (-w / 2 + 0.15, w / 2 - 0.15):
        mesh.add(BRICK, box_between((x - 0.15, 0.0, -d / 2), (x + 0.15, 1.4, d / 2)))
        mesh.add(CLADDING, box_between((x - 0.14, 1.4, -d / 2), (x + 0.14, h, d / 2)))
        side = 1 if x > 0 else -1
        for z in (-4.0, 0.0, 4.0):
            mesh.add(m.WINDOW_DARK, box((0.04, 1.0, 2.4), (x + side * 0.15, 3.0, z)))
    roof = [(-w / 2 - 0.3, h - 0.05), (w / 2 + 0.3, h - 0.05), (w / 2 + 0.3, h + 0.1), (0.0, h + 1.7), (-w / 2 - 0.3, h + 0.1)]
    mesh.add(ROOF, extrude_z(roof, -d / 2 - 0.3, d / 2 + 0.3))
    mesh.add(m.CONCRETE, box((w - 0.3, 0.05, d - 0.3), (0.0, 0.025, 0.0)))
    mesh.add(m.LAMP, box((0.3, 0.06, d - 2.0), (0.0, h - 0.1, 0.0)))
    _workshop_inside(mesh, w, d)
    _repair_sign(mesh, d / 2 + 0.05, door_h)
    return _model("repair_garage", mesh)


def _gable(w, h, z):
    return extrude_z([(-w / 2, h), (w / 2, h), (0.0, h + 1.6)], z - 0.15, z + 0.15)


def _workshop_inside(mesh, w, d):
    x = w / 2 - 0.6
    mesh.add(m.WOOD, box_between((x - 0.35, 0.9, -3.0), (x + 0.35, 0.98, 1.0)))
    for z in (-2.9, 0.9):
        mesh.add(m.METAL, box((0.6, 0.9, 0.06), (x, 0.45, z)))
    mesh.add(m.RED, box_between((x + 0.2, 1.0, -2.8), (x + 0.5, 1.9, -1.5)))
    for i in range(4):  # a stack of spare tyres
        mesh.add(m.TYRE, lathe([(0.2, i * 0.22), (0.42, i * 0.22), (0.42, i * 0.22 + 0.2), (0.2, i * 0.22 + 0.2)], 10)
                 .moved(-w / 2 + 0.8, 0.0, -d / 2 + 1.5))


def _repair_sign(mesh, z, door_h):
    """A red board over the door, a white spanner across it."""
    mesh.add(TOLL_RED, box((3.4, 0.7, 0.08), (0.0, door_h + 0.45, z)))
    spanner = join(box((1.2, 0.12, 0.02)), box((0.16, 0.34, 0.02), (0.62, 0.0, 0.0)),
                   box((0.16, 0.34, 0.02), (-0.62, 0.0, 0.0))).rotated_z(12)
    mesh.add(m.WHITE, spanner.moved(0.0, door_h + 0.45, z + 0.05))


def checkpoint_gate():
    """An arch over the road with a chequered banner on both faces and flags on its pillars."""
    mesh = Mesh()
    span, h = 11.0, 5.6
    for side in (1, -1):
        x = side * (span / 2 + 0.4)
        mesh.add(TOLL_RED, box((0.8, h, 0.8), (x, h / 2, 0.0)))
        for i in range(3):
            mesh.add(m.WHITE, box((0.82, 0.3, 0.82), (x, 0.6 + i * 1.2, 0.0)))
        mesh.add(POLE, cylinder(0.03, 1.4, 6).moved(x, h + 0.9, 0.0))
        flag = [(x, h + 1.7, 0.0), (x, h + 2.2, 0.0), (x + side * 0.8, h + 1.95, 0.0)]
        mesh.add(HAZARD, join(Part().face(flag), Part().face(flag[::-1])))  # seen from both sides
    mesh.add(m.BLACK, box((span + 1.6, 1.2, 0.4), (0.0, h + 0.3, 0.0)))
    cols, rows, size = 24, 2, (span + 1.6) / 24
    for facing in (1, -1):
        for r in range(rows):
            for c in range(cols):
                if (r + c) % 2 == 0:
                    x0 = -(span + 1.6) / 2 + c * size
                    y0 = h - 0.3 + r * 0.6
                    z = facing * 0.205
                    mesh.add(m.WHITE, box_between((x0, y0, z - 0.004), (x0 + size, y0 + 0.6, z + 0.004)))
    return _model("checkpoint_gate", mesh)


def traffic_light():
    """A pole and its head; each lamp is a node of its own that the game lights by phase."""
    mesh = Mesh()
    mesh.add(POLE, frustum(0.09, 0.07, 3.0, 10))
    mesh.add(POLE, cylinder(0.14, 0.12, 10))
    mesh.add(m.BLACK, box((0.34, 1.0, 0.26), (0.0, 3.45, 0.05)))
    mesh.add(m.BLACK, box((0.52, 1.18, 0.02), (0.0, 3.45, -0.09)))
    mesh.add(m.WHITE, box((0.56, 1.22, 0.01), (0.0, 3.45, -0.1)))
    lamps = []
    for name, mat, y in (("Lamp_Red", m.LAMP_RED, 3.77), ("Lamp_Yellow", m.LAMP_YELLOW, 3.45), ("Lamp_Green", m.LAMP_GREEN, 3.13)):
        lamp = Mesh().add(mat, cylinder_z(0.1, 0.04, 12))
        lamp.add(m.BLACK, join(box((0.26, 0.02, 0.16), (0.0, 0.12, 0.08)),
                               box((0.02, 0.12, 0.16), (0.12, 0.06, 0.08)), box((0.02, 0.12, 0.16), (-0.12, 0.06, 0.08))))
        lamps.append(Node(name, (0.0, y, 0.19), lamp))
    return _model("traffic_light", mesh, *lamps)


def street_lamp():
    """A tapered pole whose arm reaches out over the road to a glowing head."""
    mesh = Mesh()
    h, reach = 6.0, 1.4
    mesh.add(POLE, frustum(0.1, 0.06, h, 10))
    mesh.add(POLE, frustum(0.18, 0.12, 0.5, 10))
    steps = 6
    pts = [(0.0, h)]
    for i in range(1, steps + 1):  # the arm bends out of the pole in a quarter circle
        a = math.pi / 2 * i / steps
        pts.append((0.5 * (1 - math.cos(a)), h + 0.5 * math.sin(a)))
    pts.append((reach, h + 0.5))
    for (z0, y0), (z1, y1) in zip(pts, pts[1:]):
        length = math.hypot(z1 - z0, y1 - y0)
        angle = math.degrees(math.atan2(y1 - y0, z1 - z0))
        mesh.add(POLE, box((0.08, 0.08, length + 0.04)).rotated_x(-angle).moved(0.0, (y0 + y1) / 2, (z0 + z1) / 2))
    mesh.add(m.STEEL_DARK, extrude_x([(reach - 0.3, h + 0.42), (reach + 0.35, h + 0.42), (reach + 0.3, h + 0.58),
                                      (reach - 0.25, h + 0.6)], -0.18, 0.18))
    mesh.add(m.LAMP, box((0.3, 0.03, 0.55), (0.0, h + 0.41, reach + 0.03)))
    return _model("street_lamp", mesh)


def coin():
    """A gold coin standing on its edge with a raised rim and a star, spun by `Spin`."""
    r, t = 0.5, 0.1
    body = lathe([(0.0, -t / 2 + 0.02), (0.38, -t / 2 + 0.02), (0.42, -t / 2), (r, -t / 2), (r, t / 2),
                  (0.42, t / 2), (0.38, t / 2 - 0.02), (0.0, t / 2 - 0.02)], 20).rotated_x(90)
    star = _star(0.22, 0.1, 5)
    mesh = Mesh().add(GOLD, body).add(GOLD_LIGHT, join(extrude_z(star, t / 2 - 0.025, t / 2 + 0.005),
                                                       extrude_z(star, -t / 2 - 0.005, -t / 2 + 0.025)))
    return Node("coin", children=[Node("Spin", (0.0, r, 0.0), mesh)])


def _star(outer, inner, points):
    return [((outer if i % 2 == 0 else inner) * math.sin(math.pi * i / points),
             (outer if i % 2 == 0 else inner) * math.cos(math.pi * i / points)) for i in range(2 * points)]


def diamond():
    """A brilliant-cut gem, point down, faceted; `Spin` at its middle."""
    gem = lathe([(0.0, 0.0), (0.45, 0.52), (0.42, 0.6), (0.28, 0.72), (0.0, 0.72)], 8, flat=True)
    return Node("diamond", children=[Node("Spin", (0.0, 0.36, 0.0), Mesh().add(GEM, gem.moved(y=-0.36)))])


def land_mine():
    """A squat disc with a pressure plate and a blinking red light on top."""
    mesh = Mesh()
    mesh.add(MINE, lathe([(0.0, 0.0), (0.34, 0.0), (0.36, 0.04), (0.33, 0.09), (0.2, 0.1), (0.0, 0.1)], 16))
    mesh.add(m.STEEL_DARK, cylinder(0.12, 0.03, 12).moved(y=0.095))
    mesh.add(WARNING_LIGHT, lathe([(0.0, 0.0), (0.04, 0.0), (0.04, 0.02), (0.025, 0.045), (0.0, 0.05)], 8).moved(0.2, 0.08, 0.0))
    return _model("land_mine", mesh)


def traffic_cone():
    mesh = Mesh()
    mesh.add(m.BLACK, box((0.4, 0.035, 0.4), (0.0, 0.0175, 0.0)))
    mesh.add(CONE_ORANGE, lathe([(0.0, 0.035), (0.17, 0.035), (0.04, 0.7), (0.0, 0.7)], 12))
    r_at = lambda y: 0.17 + (0.04 - 0.17) * (y - 0.035) / (0.7 - 0.035)
    mesh.add(REFLECTOR, lathe([(r_at(0.32) + 0.004, 0.32), (r_at(0.46) + 0.004, 0.46)], 12))
    return _model("cone", mesh)


def barrel():
    """An oil drum with its rolling hoops and a bung on the lid."""
    profile = [(0.0, 0.0), (0.28, 0.0), (0.3, 0.02)]
    for y in (0.3, 0.6):
        profile += [(0.3, y - 0.02), (0.315, y), (0.3, y + 0.02)]
    profile += [(0.3, 0.88), (0.28, 0.9), (0.0, 0.9)]
    mesh = Mesh().add(BARREL, lathe(profile, 14))
    mesh.add(m.METAL, cylinder(0.04, 0.02, 8).moved(0.15, 0.9, 0.0))
    mesh.add(m.WHITE, lathe([(0.302, 0.68), (0.302, 0.8)], 14))
    return _model("barrel", mesh)


def crate():
    """A wooden crate: planked faces framed by edge battens, a brace across each side."""
    s, b = 1.0, 0.09
    mesh = Mesh().add(CRATE_DARK, box((s - 0.02, s - 0.02, s - 0.02), (0.0, s / 2, 0.0)))
    half = s / 2
    for x in (-half + b / 2, half - b / 2):
        for z in (-half + b / 2, half - b / 2):
            mesh.add(CRATE, box((b, s, b), (x, half, z)))
        for y in (b / 2, s - b / 2):
            mesh.add(CRATE, box((b, b, s), (x, y, 0.0)))
    for z in (-half + b / 2, half - b / 2):
        for y in (b / 2, s - b / 2):
            mesh.add(CRATE, box((s, b, b), (0.0, y, z)))
    brace = math.degrees(math.atan2(s - 2 * b, s - 2 * b))
    diag = math.hypot(s - 2 * b, s - 2 * b)
    for facing in (1, -1):
        mesh.add(CRATE, box((diag, b * 0.9, 0.03)).rotated_z(brace).moved(0.0, half, facing * (half - 0.005)))
        mesh.add(CRATE, box((0.03, b * 0.9, diag)).rotated_x(-brace).moved(facing * (half - 0.005), half, 0.0))
    return _model("crate", mesh)
