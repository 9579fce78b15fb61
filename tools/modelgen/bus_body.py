"""A bus's shell and cabin: sides with wheel arches and door openings, glass bands, roof, front,
rear, floor with the door wells' steps, seats, the driver's place.

Everything here is one `Body` mesh; doors, wheels and lamps are nodes of their own (buses.py).
"""

import materials as m
from glb import Mesh
from shapes import box, box_between, cylinder, extrude_x, extrude_z, Part
from vehicles import seat, steering_wheel

SKIN = 0.06  # the shell's thickness
PILLAR = 0.09


def body(lay, livery, stripe):
    mesh = Mesh()
    _sides(mesh, lay, livery, stripe)
    _window_bands(mesh, lay)
    _roof(mesh, lay, livery)
    _front(mesh, lay, livery)
    _rear(mesh, lay, livery, stripe)
    _floor(mesh, lay)
    _cabin(mesh, lay)
    return mesh


def _glass(lay):
    return lay.style.get("glass", m.GLASS)


# --- the shell --------------------------------------------------------------------------------

def _skirt_outline(lay, z0, z1, top):
    """The side panel from z0 to z1, clearance to `top`, notched over each wheel inside it."""
    bottom = lay.clearance
    pts = [(z0, bottom)]
    for a in sorted(lay.axles):
        if z0 < a - lay.arch and a + lay.arch < z1:
            pts += lay.arch_points(a, bottom)
    pts.append((z1, bottom))
    if z1 >= lay.front - 1e-6:  # the nose: upright, then back along the windscreen's rake
        pts += [(lay.front, lay.screen_bottom), (lay.front_at(top), top)]
    else:
        pts.append((z1, top))
    pts.append((z0, top))
    return pts


def _side_spans(lay, side):
    """The z-ranges of a side's panels: the door side (-X) leaves its door openings."""
    if side > 0:
        return [(lay.rear, lay.front)]
    spans, start = [], lay.rear
    for lo, hi in sorted(lay.doors):
        spans.append((start, lo))
        start = hi
    spans.append((start, lay.front))
    return spans


def _skin_x(lay, side, inset, outset):
    """The x-range from `inset` inside a side's outer face to `outset` beyond it."""
    half = lay.width / 2
    return (half - inset, half + outset) if side > 0 else (-half - outset, -half + inset)


def _sides(mesh, lay, livery, stripe):
    for side in (1, -1):
        x0, x1 = _skin_x(lay, side, SKIN, 0.0)
        s0, s1 = _skin_x(lay, side, 0.02, 0.01)
        l0, l1 = _skin_x(lay, side, SKIN + 0.01, -SKIN)
        for z0, z1 in _side_spans(lay, side):
            mesh.add(livery, extrude_x(_skirt_outline(lay, z0, z1, lay.belt), x0, x1))
            for lo, hi in lay.style["stripe_y"]:
                mesh.add(stripe, box_between((s0, lo, z0), (s1, hi, min(z1, lay.front_at(hi)))))
            mesh.add(m.INTERIOR, box_between((l0, lay.floor, z0 + 0.02), (l1, lay.belt, z1 - 0.02)))
        for (_, hi), (nlo, _) in zip(lay.bands, lay.bands[1:]):  # the panel between the decks
            mesh.add(livery, box_between((x0, hi, lay.rear), (x1, nlo, lay.front_at(nlo))))
            mesh.add(stripe, box_between((s0, hi + 0.12, lay.rear), (s1, hi + 0.22, lay.front_at(hi + 0.22))))
        _wheel_housings(mesh, lay, side)


def _wheel_housings(mesh, lay, side):
    x0, x1 = _skin_x(lay, side, 0.45, -SKIN)
    for a in lay.axles:
        mesh.add(m.CHASSIS, extrude_x(_housing_outline(lay, a), x0, x1))


def _housing_outline(lay, axle_z):
    top = lay.radius + lay.arch + 0.12
    z0, z1 = axle_z - lay.arch - 0.02, axle_z + lay.arch + 0.02
    bottom = lay.clearance
    return [(z0, bottom)] + lay.arch_points(axle_z, bottom) + [(z1, bottom), (z1, top), (z0, top)]


def _window_bands(mesh, lay):
    """Glass in every band, dark pillars between the panes, a dark rubber line above and below."""
    half = lay.width / 2
    pitch = lay.style["window_pitch"]
    for lo, hi in lay.bands:
        for side in (1, -1):
            spans = _side_spans(lay, side) if lo < lay.top else [(lay.rear, lay.front)]
            for z0, z1 in spans:
                mesh.add(_glass(lay), _side_glass(lay, side * (half - 0.03), side, z0, z1, lo, hi))
                z = z1 - 0.6
                while z > z0 + 0.3:
                    mesh.add(m.BLACK, box((0.05, hi - lo, PILLAR), (side * (half - 0.02), (lo + hi) / 2, z)))
                    z -= pitch
            r0, r1 = _skin_x(lay, side, 0.015, 0.005)
            for y in (lo, hi):
                mesh.add(m.BLACK, box_between((r0, y - 0.03, lay.rear + 0.05), (r1, y + 0.03, lay.front_at(y) - 0.02)))


def _side_glass(lay, x, side, z0, z1, lo, hi):
    """A side pane, its front edge following the windscreen's rake where it reaches the nose."""
    if z1 >= lay.front - 1e-6:
        pts = [(z0, lo), (lay.front_at(lo) - 0.02, lo), (lay.front_at(hi) - 0.02, hi), (z0, hi)]
    else:
        pts = [(z0, lo), (z1, lo), (z1, hi), (z0, hi)]
    corners = [(x, y, z) for z, y in pts]
    return Part().face(list(reversed(corners)) if side > 0 else corners)


def _roof(mesh, lay, livery):
    half, r = lay.width / 2, lay.style["roof_round"]
    top = lay.bands[-1][1]
    y = lay.roof_top
    profile = [(-half, top), (half, top), (half, y - r), (half - r * 0.3, y - r * 0.3), (half - r, y),
               (-half + r, y), (-half + r * 0.3, y - r * 0.3), (-half, y - r)]
    mesh.add(livery, extrude_z(profile, lay.rear, lay.front_at(top)))
    mesh.add(m.INTERIOR, box_between((-half + SKIN, top - 0.02, lay.rear + SKIN),
                                     (half - SKIN, top, lay.front_at(top) - 0.05)))


def _front(mesh, lay, livery):
    half, f = lay.width / 2, lay.front
    mesh.add(livery, box_between((-half, lay.clearance, f - SKIN), (half, lay.screen_bottom, f)))
    mesh.add(m.BLACK, box_between((-half + 0.3, lay.clearance + 0.32, f), (half - 0.3, lay.clearance + 0.4, f + 0.01)))
    for lo, hi in lay.bands:
        lo = lay.screen_bottom if lo == lay.belt else lo
        zl, zh = lay.front_at(lo), lay.front_at(hi)
        mesh.add(_glass(lay), Part().face([(-half + 0.05, lo, zl), (half - 0.05, lo, zl),
                                       (half - 0.05, hi, zh), (-half + 0.05, hi, zh)]))
        for side in (1, -1):  # the corner pillars follow the rake
            x0, x1 = (half - PILLAR, half) if side > 0 else (-half, -half + PILLAR)
            mesh.add(m.BLACK, extrude_x([(zl - SKIN, lo), (zl + 0.01, lo), (zh + 0.01, hi), (zh - SKIN, hi)], x0, x1))
        mesh.add(m.BLACK, box_between((-half, hi - 0.04, zh - SKIN), (half, hi, zh + 0.01)))
    for lo, hi in zip([b[1] for b in lay.bands], [b[0] for b in lay.bands[1:]]):  # between decks
        mesh.add(livery, box_between((-half, lo, lay.front_at(hi) - SKIN), (half, hi, lay.front_at(hi))))
    top = lay.bands[-1][1]
    sign_h = min(0.34, (lay.roof_top - top) * 0.6)
    sign_y = top + (lay.roof_top - top) * 0.45
    mesh.add(m.SIGN, box((lay.width - 0.7, sign_h, 0.04), (0.0, sign_y, lay.front_at(top) + 0.02)))
    mesh.add(m.BLACK, box((lay.width - 0.6, sign_h + 0.08, 0.03), (0.0, sign_y, lay.front_at(top) + 0.01)))
    mesh.add(m.CHROME, box((0.7, 0.05, 0.03), (0.0, lay.screen_bottom - 0.12, f + 0.01)))
    _bumper(mesh, lay, f, 1)


def _rear(mesh, lay, livery, stripe):
    half, r = lay.width / 2, lay.rear
    top = lay.bands[-1][1]
    mesh.add(livery, box_between((-half, lay.clearance, r), (half, top, r + SKIN)))
    mesh.add(m.INTERIOR, box_between((-half + SKIN, lay.floor, r + SKIN), (half - SKIN, top, r + SKIN + 0.01)))
    window_lo = max(lay.belt + 0.25, top - 0.8)
    mesh.add(_glass(lay), box_between((-half + 0.3, window_lo, r - 0.015), (half - 0.3, top - 0.1, r)))
    mesh.add(m.BLACK, box_between((-half + 0.25, window_lo - 0.05, r - 0.01), (half - 0.25, top - 0.05, r)))
    for i in range(5):  # the engine's grille
        y = lay.clearance + 0.35 + i * 0.09
        mesh.add(m.BLACK, box_between((-half + 0.45, y, r - 0.02), (half - 0.45, y + 0.045, r)))
    for lo, hi in lay.style["stripe_y"]:
        mesh.add(stripe, box_between((-half, lo, r - 0.01), (half, hi, r)))
    mesh.add(m.SIGN, box((0.7, 0.22, 0.03), (0.0, top + 0.2, r - 0.01)))
    _bumper(mesh, lay, r, -1)


def _bumper(mesh, lay, z, facing):
    half = lay.width / 2
    zb = z + facing * 0.05
    mesh.add(m.BLACK, box((lay.width - 0.04, 0.28, 0.1), (0.0, lay.clearance + 0.1, zb)))
    mesh.add(m.PLATE, box((0.52, 0.12, 0.02), (0.0, lay.clearance + 0.12, zb + facing * 0.055)))
    mesh.add(m.BLACK, box((0.2, 0.28, 0.14), (half - 0.14, lay.clearance + 0.1, zb)))
    mesh.add(m.BLACK, box((0.2, 0.28, 0.14), (-half + 0.14, lay.clearance + 0.1, zb)))


# --- the cabin --------------------------------------------------------------------------------

def _floor(mesh, lay):
    """The floor, narrowed over the wheel housings and at the door wells, whose steps lead up."""
    half = lay.width / 2
    cuts = {lay.rear + SKIN, lay.front - SKIN}
    for a in lay.axles:
        cuts |= {a - lay.arch - 0.02, a + lay.arch + 0.02}
    for lo, hi in lay.doors:
        cuts |= {lo, hi}
    zs = sorted(z for z in cuts if lay.rear + SKIN <= z <= lay.front - SKIN)
    for z0, z1 in zip(zs, zs[1:]):
        mid = (z0 + z1) / 2
        x_hi = half - 0.45 if lay.over_arch(mid, 0.02) else half - SKIN
        x_lo = -half + 0.45 if lay.over_arch(mid, 0.02) else -half + SKIN
        if lay.in_door(mid):
            x_lo = -half + 0.65
        mesh.add(m.FLOOR, box_between((x_lo, lay.floor - 0.08, z0), (x_hi, lay.floor, z1)))
    for lo, hi in lay.doors:
        mesh.add(m.FLOOR, box_between((-half + 0.02, lay.clearance - 0.02, lo), (-half + 0.35, 0.35, hi)))
        mesh.add(m.FLOOR, box_between((-half + 0.35, lay.clearance - 0.02, lo), (-half + 0.65, 0.6, hi)))
        for z in (lo + 0.08, hi - 0.08):  # grab poles beside each door
            mesh.add(m.LAMP_INDICATOR, cylinder(0.02, lay.top - 0.35, 6).moved(-half + 0.7, 0.35, z))


def _cabin(mesh, lay):
    _driver(mesh, lay)
    for deck, (floor, first_row) in enumerate(_decks(lay)):
        z = first_row
        while z > lay.rear + 1.1:
            for side in (1, -1):
                if _seat_fits(lay, deck, side, z):
                    _add_pairs(mesh, seat(side * 0.715, floor, z, width=0.9))
            z -= lay.style["seat_pitch"]
        _add_pairs(mesh, seat(0.0, floor + 0.15, lay.rear + 0.5, width=lay.width - 0.2))  # the back row
    if len(lay.bands) > 1:
        _upper_deck(mesh, lay)


def _decks(lay):
    """Each deck's floor and its front row of seats (behind the driver, or the stairs)."""
    decks = [(lay.floor, lay.front_door[0] - 0.5)]
    if len(lay.bands) > 1:
        decks.append((_upper_floor_y(lay), lay.front - 0.9))
    return decks


def _seat_fits(lay, deck, side, z):
    stairs = len(lay.bands) > 1
    if deck == 0 and side < 0:
        return not lay.in_door(z, 0.35)
    if deck == 0 and stairs:
        return z < _stair_span(lay)[0] - 0.3
    if deck == 1:
        return side < 0 or not _over_stairs(lay, z)
    return True


def _add_pairs(mesh, pairs):
    for material, part in pairs:
        mesh.add(material, part)


def _driver(mesh, lay):
    half = lay.width / 2
    z = lay.front_door[1] - 0.55
    _add_pairs(mesh, seat(0.7, lay.floor, z - 0.3, width=0.5, back=0.7, cushion=m.BLACK))
    dash_top = lay.screen_bottom + 0.15
    mesh.add(m.BLACK, box_between((-half + SKIN, lay.floor, lay.front - 0.55), (half - SKIN, dash_top, lay.front - SKIN)))
    mesh.add(m.BLACK, steering_wheel((0.7, dash_top + 0.22, lay.front - 0.8)))


def _upper_floor_y(lay):
    return lay.bands[1][0] - 0.45


def _stair_span(lay):
    hi = lay.front_door[0] - 0.9
    return hi - 2.0, hi


def _over_stairs(lay, z):
    lo, hi = _stair_span(lay)
    return lo - 0.3 < z < hi + 0.3


def _upper_deck(mesh, lay):
    """The upper floor with its stairwell, and the flight up to it on the left behind the driver."""
    half = lay.width / 2
    lo, hi = _stair_span(lay)
    upper = _upper_floor_y(lay)
    f, r = lay.front_at(upper) - SKIN, lay.rear + SKIN
    mesh.add(m.FLOOR, box_between((-half + SKIN, upper - 0.1, r), (half - SKIN, upper, lo)))
    mesh.add(m.FLOOR, box_between((-half + SKIN, upper - 0.1, hi), (half - SKIN, upper, f)))
    mesh.add(m.FLOOR, box_between((-half + SKIN, upper - 0.1, lo), (0.25, upper, hi)))
    mesh.add(m.SEAT_FRAME, box_between((0.22, upper, lo), (0.25, upper + 0.9, hi)))
    steps = 8
    rise, run = (upper - lay.floor) / steps, (hi - lo) / steps
    for i in range(steps):
        z1 = hi - i * run
        mesh.add(m.FLOOR, box_between((0.25, lay.floor, z1 - run), (half - SKIN, lay.floor + (i + 1) * rise, z1)))
