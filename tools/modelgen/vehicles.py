"""Parts every bus and car shares: wheels, lamps, seats, mirrors, the driver's wheel.

The model's left is +X (glTF's axes, front +Z): `side` is +1 for left, -1 for right.
"""

import math

import materials as m
from glb import Mesh, Node
from shapes import box, cylinder_x, join, lathe


def wheel(name, centre, radius, width, side, dual=False, segments=14):
    """A wheel node at its centre, axle along X, the hub cap facing outward (`side`)."""
    r, w = radius, width
    down = math.pi / 2  # a corner of the tread straight down: the tyre touches y = 0 exactly
    tyre = lathe([(0.6 * r, -w / 2), (r, -w / 2), (r, w / 2), (0.6 * r, w / 2)], segments, phase=down)
    rim = lathe([(0.0, -w / 2 + 0.03), (0.61 * r, -w / 2 + 0.03), (0.61 * r, w / 2 - 0.03),
                 (0.3 * r, w / 2 - 0.01), (0.2 * r, w / 2 + 0.03), (0.0, w / 2 + 0.03)], segments, phase=down)
    mesh = Mesh()
    for shift in ((-w * 0.52, w * 0.52) if dual else (0.0,)):
        mesh.add(m.TYRE, _axle_x(tyre, side).moved(x=shift * side))
        mesh.add(m.RIM, _axle_x(rim, side).moved(x=shift * side))
    return Node(name, centre, mesh)


def _axle_x(part, side):
    """A part turned about Y onto the X axis; its +Y end ends up facing `side`."""
    turned = part.rotated_z(-90)
    return turned if side > 0 else turned.mirrored_x()


def four_wheels(front_z, rear_z, track, radius, width, dual_rear=False):
    x = track / 2
    return [
        wheel("Wheel_FL", (x, radius, front_z), radius, width, +1),
        wheel("Wheel_FR", (-x, radius, front_z), radius, width, -1),
        wheel("Wheel_RL", (x, radius, rear_z), radius, width, +1, dual_rear),
        wheel("Wheel_RR", (-x, radius, rear_z), radius, width, -1, dual_rear),
    ]


def lamp(name, centre, size, material, bezel=True):
    """A lamp node at its centre: the lens in the lamp's material, a dark bezel behind it."""
    mesh = Mesh().add(material, box(size))
    if bezel:
        mesh.add(m.BLACK, box((size[0] + 0.04, size[1] + 0.04, size[2] * 0.6)))
    return Node(name, centre, mesh)


def seat(x, floor_y, z, width=0.44, depth=0.44, height=0.45, back=0.62, facing=1,
         cushion=None):
    """A seat (or, wide, a row of them) on its pedestal, facing +Z (or -Z), as (material, part) pairs."""
    cushion = cushion or m.SEAT
    f = facing
    seat_part = join(
        box((width, 0.1, depth), (x, floor_y + height, z), skip="y"),
        box((width, back, 0.09), (x, floor_y + height + back / 2, z - f * (depth / 2 - 0.045)), skip="y"),
    )
    frame = box((min(width * 0.6, 0.5), height - 0.05, 0.05), (x, floor_y + (height - 0.05) / 2, z), skip="yY")
    return [(cushion, seat_part), (m.SEAT_FRAME, frame)]


def steering_wheel(centre, radius=0.22, tilt=35):
    ring = lathe([(radius - 0.03, -0.02), (radius, -0.02), (radius, 0.02), (radius - 0.03, 0.02),
                  (radius - 0.03, -0.02)], 14)
    spoke = box((radius * 2 - 0.04, 0.02, 0.04))
    column = cylinder_x(0.03, 0.4, 6).rotated_y(90).moved(z=0.2)  # on into the dashboard
    wheel_part = join(ring, spoke).rotated_x(90)  # the ring faces the driver along Z
    return join(wheel_part, column).rotated_x(tilt).moved(*centre)


def mirror(attach, side, reach=0.25, drop=0.25, head=(0.06, 0.32, 0.2), forward=0.12):
    """A door or pillar mirror: an arm out from `attach` and a dark housing with its glass."""
    ax, ay, az = attach
    hx = ax + side * reach
    arm = box((reach, 0.04, 0.04), (ax + side * reach / 2, ay, az + forward / 2))
    housing = box((head[0], head[1], head[2]), (hx, ay - drop / 2, az + forward))
    glass = box((head[0] * 0.6, head[1] * 0.8, 0.01),
                (hx, ay - drop / 2, az + forward - head[2] / 2 - 0.005))
    return [(m.BLACK, join(arm, housing)), (m.CHROME, glass)]
