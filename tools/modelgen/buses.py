"""The garage's buses, one model per entry of data/buses.json, sized by its `size` and `vehicle`.

Each garage bus has its own style here (its kind of bus, bands of windows, roof gear, extras);
a bus the styles do not know is built as a plain city bus, with a line saying so.
"""

import sys

import bus_body
import materials as m
from bus_layout import BusLayout
from glb import Mesh, Node
from shapes import box, box_between, cylinder, extrude_x, extrude_z, rounded_rect
from vehicles import lamp, mirror, wheel

CITY = {"clearance": 0.3, "bands": [(1.3, 2.55)], "screen_bottom": 0.95, "rake": 0.1,
        "roof_round": 0.2, "window_pitch": 1.3, "seat_pitch": 0.8, "stripe": "#1c1c1c",
        "stripe_y": [(1.0, 1.1)], "extras": []}

STYLES = {
    "City Hopper": dict(CITY, stripe="#1d6f5f", stripe_y=[(1.0, 1.12)], roof_gear=0.18,
                        extras=["air_conditioner"]),
    "Metro Liner": dict(CITY, bands=[(1.25, 2.6)], stripe="#f2f2f0", stripe_y=[(0.92, 1.02), (1.08, 1.13)],
                        roof_gear=0.3, rake=0.08, extras=["battery_pods"]),
    "Highland Coach": dict(CITY, clearance=0.35, bands=[(1.45, 2.85)], screen_bottom=1.05, rake=0.45,
                           roof_round=0.4, window_pitch=1.55, seat_pitch=0.85, stripe="#f2f2f0",
                           stripe_y=[(1.08, 1.22), (0.62, 0.68)], rear_door_shift=-0.6, glass=m.TINTED_GLASS,
                           extras=["luggage_doors", "roof_hatches"]),
    "Snow Runner": dict(CITY, clearance=0.45, bands=[(1.5, 2.7)], screen_bottom=1.1, rake=0.15,
                        stripe="#f2f2f0", stripe_y=[(1.17, 1.3)], roof_gear=0.3,
                        extras=["plough", "roof_rack", "beacon", "mud_flaps"]),
    "Double Decker": dict(CITY, bands=[(1.3, 2.2), (2.85, 3.85)], rake=0.05, roof_round=0.3,
                          window_pitch=1.2, stripe="#f2c230", stripe_y=[(1.0, 1.1)]),
    "Express Titan": dict(CITY, clearance=0.35, bands=[(1.55, 2.95)], screen_bottom=1.1, rake=0.5,
                          roof_round=0.45, window_pitch=1.6, seat_pitch=0.85, stripe="#2b2b2b",
                          stripe_y=[(1.15, 1.3)], tag_axle=True, rear_door_shift=-0.8, glass=m.TINTED_GLASS,
                          extras=["luggage_doors", "chrome_trim", "mud_flaps"]),
}

BEACON = m.Material("beacon", "#ffb300", roughness=0.3, emissive="#ff9800")
PLOUGH = m.Material("plough", "#f2b705", roughness=0.6)
POD = m.Material("pod", "#e4e7ea", roughness=0.5)


def model_name(bus_name):
    return "bus_" + "_".join(bus_name.lower().split())


def models(entries):
    """(name, root node) for each garage bus; a broken entry is reported and left out."""
    out = []
    for i, entry in enumerate(entries):
        try:
            name = entry["name"]
            out.append((model_name(name), bus(entry)))
        except (KeyError, TypeError, ValueError) as err:
            print(f"modelgen: data/buses.json: bus {i}: {err!r}; its model is not written", file=sys.stderr)
    return out


def bus(entry):
    style = STYLES.get(entry["name"])
    if style is None:
        print(f"modelgen: no style for bus {entry['name']!r}: built as a plain city bus", file=sys.stderr)
        style = CITY
    lay = BusLayout(entry, style)
    livery = m.livery(entry.get("color", "#d0d0d0"))
    stripe = m.Material("stripe", style["stripe"], roughness=0.5)
    mesh = bus_body.body(lay, livery, stripe)
    _mirrors(mesh, lay)
    for extra in style["extras"]:
        EXTRAS[extra](mesh, lay, livery)
    body = Node("Body", mesh=mesh, children=_doors(lay) + _lights(lay))
    return Node(model_name(entry["name"]), children=[body] + _wheels(lay))


def _wheels(lay):
    x = lay.track / 2
    r = lay.radius
    names = [("Wheel_FL", "Wheel_FR")]
    names += [("Wheel_ML", "Wheel_MR"), ("Wheel_RL", "Wheel_RR")] if len(lay.axles) > 2 else [("Wheel_RL", "Wheel_RR")]
    out = []
    for (left, right), z in zip(names, lay.axles):
        out.append(wheel(left, (x, r, z), r, lay.wheel_width, +1))
        out.append(wheel(right, (-x, r, z), r, lay.wheel_width, -1))
    return out


def _doors(lay):
    """Glazed door leaves on the right (-X), each node at its hinge: the front door's front
    edge, the rear door's rear edge."""
    lo, hi = lay.front_door
    rlo, rhi = lay.rear_door
    return [Node("Door_Front", (-lay.width / 2, 0.0, hi), _leaf(lay, -(hi - lo))),
            Node("Door_Rear", (-lay.width / 2, 0.0, rlo), _leaf(lay, rhi - rlo))]


def _leaf(lay, span):
    """A door leaf reaching `span` along z from its hinge (negative: towards the back)."""
    z0, z1 = sorted((0.0, span))
    y0, y1 = lay.clearance + 0.03, lay.top - 0.03
    frame = 0.06
    mesh = Mesh()
    for a, b in (((z0, y0), (z1, y0 + 0.35)), ((z0, y1 - frame), (z1, y1)),
                 ((z0, y0), (z0 + frame, y1)), ((z1 - frame, y0), (z1, y1)),
                 ((z0, (y0 + y1) / 2), (z1, (y0 + y1) / 2 + 0.04))):
        mesh.add(m.BLACK, box_between((-0.01, a[1], a[0]), (0.035, b[1], b[0])))
    mesh.add(lay.style.get("glass", m.GLASS), box_between((0.0, y0 + 0.35, z0 + frame), (0.015, y1 - frame, z1 - frame)))
    mesh.add(m.CHROME, box_between((-0.03, (y0 + y1) / 2 - 0.3, z0 + 0.12), (-0.01, (y0 + y1) / 2 + 0.3, z0 + 0.15))
             if span > 0 else
             box_between((-0.03, (y0 + y1) / 2 - 0.3, z1 - 0.15), (-0.01, (y0 + y1) / 2 + 0.3, z1 - 0.12)))
    return mesh


def _lights(lay):
    half, c = lay.width / 2, lay.clearance
    f, r = lay.front + 0.015, lay.rear - 0.015
    head = (0.34, 0.16, 0.04)
    brake = (0.14, 0.3, 0.04)
    return [
        lamp("Light_Head_L", (half - 0.32, c + 0.62, f), head, m.LAMP_HEAD),
        lamp("Light_Head_R", (-half + 0.32, c + 0.62, f), head, m.LAMP_HEAD),
        lamp("Light_Brake_L", (half - 0.18, c + 0.8, r), brake, m.LAMP_BRAKE),
        lamp("Light_Brake_R", (-half + 0.18, c + 0.8, r), brake, m.LAMP_BRAKE),
        lamp("Light_Reverse", (-half + 0.18, c + 0.55, r), (0.14, 0.12, 0.04), m.LAMP_REVERSE),
    ] + _indicators(lay)


def _indicators(lay):
    """Amber lamps wrapped round the four corners, so a car beside the bus sees them as well as one
    behind or ahead: outboard under the headlamps and above the brake lamps; the model's left
    is +X."""
    half, c = lay.width / 2, lay.clearance
    lamps = []
    for side, name, material in ((1, "L", m.LAMP_INDICATOR_LEFT), (-1, "R", m.LAMP_INDICATOR_RIGHT)):
        x = side * (half - 0.09)
        lamps.append(lamp(f"Light_Indicator_F{name}", (x, c + 0.42, lay.front - 0.06), (0.2, 0.13, 0.16), material))
        lamps.append(lamp(f"Light_Indicator_R{name}", (x, c + 1.12, lay.rear + 0.06), (0.2, 0.2, 0.16), material))
    return lamps


def _mirrors(mesh, lay):
    """The forward-hung mirrors of a bus, out from the top of each front corner."""
    y = lay.top - 0.1
    for side in (1, -1):
        for material, part in mirror((side * lay.width / 2, y, lay.front_at(y) - 0.2), side,
                                     reach=0.2, drop=0.45, head=(0.06, 0.36, 0.2), forward=0.22):
            mesh.add(material, part)


# --- each bus's own gear ----------------------------------------------------------------------

def _air_conditioner(mesh, lay, livery):
    y = lay.roof_top
    mesh.add(m.WHITE, box_between((-0.75, y - 0.02, lay.rear + 1.0), (0.75, lay.height, lay.rear + 2.8)))
    for i in range(4):
        z = lay.rear + 1.2 + i * 0.42
        mesh.add(m.BLACK, box_between((-0.6, lay.height, z), (0.6, lay.height + 0.005, z + 0.2)))


def _battery_pods(mesh, lay, livery):
    y = lay.roof_top - 0.03
    length = lay.length * 0.55
    for x in (-0.55, 0.55):
        section = [(x + px, y + py) for px, py in rounded_rect(-0.42, 0.42, 0.0, lay.height - y, 0.1, 2)]
        mesh.add(POD, extrude_z(section, -length / 2, length / 2))
    for x in (-0.3, 0.3):  # the charging rails up front
        mesh.add(m.METAL, box_between((x - 0.03, y, lay.front - 2.2), (x + 0.03, lay.height - 0.02, lay.front - 1.4)))


def _luggage_doors(mesh, lay, livery):
    """Seams and handles of the luggage bay between the axles, both sides."""
    z_lo, z_hi = lay.axles[-1] + lay.arch + 0.15, lay.axles[0] - lay.arch - 0.15
    y0, y1 = lay.clearance + 0.05, lay.belt - 0.35
    bays = 3
    for side in (1, -1):
        x = side * (lay.width / 2 + 0.004)
        for i in range(bays + 1):
            z = z_lo + (z_hi - z_lo) * i / bays
            if not lay.in_door(z, 0.05):
                mesh.add(m.BLACK, box((0.012, y1 - y0, 0.025), (x, (y0 + y1) / 2, z)))
        mesh.add(m.BLACK, box_between((x - 0.006, y1, z_lo), (x + 0.006, y1 + 0.02, z_hi)))
        for i in range(bays):
            z = z_lo + (z_hi - z_lo) * (i + 0.5) / bays
            if not lay.in_door(z, 0.3):
                mesh.add(m.CHROME, box((0.02, 0.04, 0.3), (x, y1 - 0.12, z)))


def _roof_hatches(mesh, lay, livery):
    for z in (lay.length * 0.2, -lay.length * 0.15):
        mesh.add(m.BLACK, box((0.7, 0.06, 0.7), (0.0, lay.roof_top + 0.02, z)))


def _plough(mesh, lay, livery):
    """A moldboard blade on two arms ahead of the front bumper, black chevrons on its face."""
    f = lay.length / 2
    profile = [(f + 0.45, 0.12), (f + 0.5, 0.2), (f + 0.46, 0.5), (f + 0.38, 0.72), (f + 0.28, 0.86),
               (f + 0.22, 0.82), (f + 0.31, 0.68), (f + 0.38, 0.48), (f + 0.41, 0.22), (f + 0.38, 0.14)]
    half = lay.width / 2 + 0.12
    mesh.add(PLOUGH, extrude_x(profile, -half, half))
    for i in range(6):
        x = -half + 0.25 + i * (2 * half - 0.5) / 5
        mesh.add(m.BLACK, box((0.12, 0.36, 0.03)).rotated_z(35 if x > 0 else -35).moved(x, 0.45, f + 0.47))
    for x in (-0.6, 0.6):
        mesh.add(m.BLACK, box_between((x - 0.06, 0.3, f - 0.1), (x + 0.06, 0.45, f + 0.34)))


def _roof_rack(mesh, lay, livery):
    y = lay.roof_top
    z0, z1 = lay.rear + 1.0, lay.front - 1.4
    for x in (-1.0, 1.0):
        mesh.add(m.METAL, box_between((x - 0.03, y, z0), (x + 0.03, y + 0.16, z1)))
    z = z0
    while z <= z1:
        mesh.add(m.METAL, box_between((-1.0, y + 0.12, z - 0.03), (1.0, y + 0.16, z + 0.03)))
        z += 1.0
    for i, (x, depth) in enumerate(((-0.45, 1.6), (0.4, 1.2))):  # strapped bags and a ski box
        mesh.add(m.BLACK if i else m.STEEL_DARK,
                 box_between((x - 0.4, y + 0.16, z0 + 0.5 + i * 2.0), (x + 0.4, lay.height, z0 + 0.5 + i * 2.0 + depth)))


def _beacon(mesh, lay, livery):
    mesh.add(BEACON, cylinder(0.1, lay.height - lay.roof_top, 10).moved(0.0, lay.roof_top, lay.front - 0.9))


def _mud_flaps(mesh, lay, livery):
    for a in lay.axles[::2] if len(lay.axles) > 2 else lay.axles:
        z = a - lay.arch - 0.04
        for side in (1, -1):
            x = side * (lay.track / 2)
            mesh.add(m.RUBBER, box((0.36, 0.45, 0.02), (x, 0.12 + 0.225, z)))


def _chrome_trim(mesh, lay, livery):
    for side in (1, -1):
        x = side * (lay.width / 2 + 0.006)
        mesh.add(m.CHROME, box_between((x - 0.006, lay.belt - 0.07, lay.rear + 0.2), (x + 0.006, lay.belt - 0.04, lay.front_at(lay.belt) - 0.05)))
    for i in range(4):
        mesh.add(m.CHROME, box((1.2, 0.03, 0.02), (0.0, lay.clearance + 0.45 + i * 0.07, lay.front + 0.01)))


EXTRAS = {
    "air_conditioner": _air_conditioner,
    "battery_pods": _battery_pods,
    "luggage_doors": _luggage_doors,
    "roof_hatches": _roof_hatches,
    "plough": _plough,
    "roof_rack": _roof_rack,
    "beacon": _beacon,
    "mud_flaps": _mud_flaps,
    "chrome_trim": _chrome_trim,
}
