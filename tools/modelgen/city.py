"""The city's blocks and its street bench.

Four buildings of different heights and kinds (a brick corner shop with flats over it, an
office with ribbon windows, a glass tower, an apartment block with balconies). Their windows
are quads on the facade: `lamp` ones glow at night, `window` ones stay dark; which is which is
seeded, so every run lights the same rooms. Their ground floor faces +Z, the street.
"""

import materials as m
from glb import Mesh, Node, centred_on_footprint
from shapes import Rng, box, box_between, cylinder, extrude_x, extrude_z, panel_x, panel_z

BRICK = m.Material("facade", "#a0523d", roughness=0.9)
OFFICE = m.Material("facade", "#c9c5bb", roughness=0.8)
TOWER = m.Material("facade", "#5d7485", metallic=0.4, roughness=0.35)
STUCCO = m.Material("facade", "#e2d3b4", roughness=0.85)
TRIM = m.Material("trim", "#e9e6df", roughness=0.7)
DARK_TRIM = m.Material("trim_dark", "#3b4046", metallic=0.4, roughness=0.5)
ROOF = m.Material("roof", "#55585c", roughness=0.9)
AWNING = m.Material("awning", "#2f7d4f", roughness=0.8)
DOOR = m.Material("door", "#3a2c22", roughness=0.7)
FLOOR_H = 3.0
GROUND_H = 4.0


def models():
    return [("building_a", building_a()), ("building_b", building_b()), ("building_c", building_c()),
            ("building_d", building_d()), ("bench", bench())]


class Facades:
    """The four faces of a w x d block: window quads laid out on each, floor by floor."""

    def __init__(self, mesh, w, d, seed, lit_share=0.35):
        self.mesh, self.w, self.d = mesh, w, d
        self.rng = Rng(seed)
        self.lit_share = lit_share

    def faces(self):
        """(name, length along the face) for +Z, -Z, +X, -X."""
        return [("front", self.w), ("back", self.w), ("left", self.d), ("right", self.d)]

    def quad(self, face, u0, u1, y0, y1, out=0.02, material=None):
        """A rectangle on a face; u runs along the face from its left edge seen from outside."""
        w, d = self.w / 2, self.d / 2
        if face == "front":
            part = panel_z(d + out, -w + u0, -w + u1, y0, y1, 1)
        elif face == "back":
            part = panel_z(-d - out, w - u1, w - u0, y0, y1, -1)
        elif face == "left":
            part = panel_x(w + out, d - u1, d - u0, y0, y1, 1)
        else:
            part = panel_x(-w - out, -d + u0, -d + u1, y0, y1, -1)
        self.mesh.add(material or self.window(), part)

    def slab(self, face, u0, u1, y0, y1, depth, material):
        """A box standing out of a face by `depth` (sills, fins, balconies)."""
        w, d = self.w / 2, self.d / 2
        if face == "front":
            lo, hi = (-w + u0, y0, d), (-w + u1, y1, d + depth)
        elif face == "back":
            lo, hi = (w - u1, y0, -d - depth), (w - u0, y1, -d)
        elif face == "left":
            lo, hi = (w, y0, d - u1), (w + depth, y1, d - u0)
        else:
            lo, hi = (-w - depth, y0, -d + u0), (-w, y1, -d + u1)
        self.mesh.add(material, box_between(lo, hi))

    def window(self):
        return m.LAMP if self.rng.uniform(0.0, 1.0) < self.lit_share else m.WINDOW_DARK

    def columns(self, length, spacing, margin=1.0):
        n = max(1, int((length - 2 * margin) / spacing))
        step = (length - 2 * margin) / n
        return [margin + step * (i + 0.5) for i in range(n)]


def _block(facade, w, d, h):
    return Mesh().add(facade, box((w, h, d), (0.0, h / 2, 0.0), skip="y"))


def _roof(mesh, w, d, h, parapet=0.8, trim=TRIM):
    for lo, hi in (((-w / 2, h, d / 2 - 0.3), (w / 2, h + parapet, d / 2)),
                   ((-w / 2, h, -d / 2), (w / 2, h + parapet, -d / 2 + 0.3)),
                   ((w / 2 - 0.3, h, -d / 2 + 0.3), (w / 2, h + parapet, d / 2 - 0.3)),
                   ((-w / 2, h, -d / 2 + 0.3), (-w / 2 + 0.3, h + parapet, d / 2 - 0.3))):
        mesh.add(trim, box_between(lo, hi, skip="y"))
    mesh.add(ROOF, box_between((-w / 2 + 0.3, h, -d / 2 + 0.3), (w / 2 - 0.3, h + 0.05, d / 2 - 0.3)))


def _rooftop_gear(mesh, h, spots):
    for x, z, sx, sy, sz in spots:
        mesh.add(m.METAL, box((sx, sy, sz), (x, h + sy / 2, z), skip="y"))


def _shopfront(f, w, awning=AWNING):
    """Glass shop windows either side of a door, an awning above."""
    mesh = f.mesh
    mid = w / 2
    f.quad("front", mid - 0.8, mid + 0.8, 0.0, 2.6, out=0.03, material=DOOR)
    for u0, u1 in ((1.0, mid - 1.3), (mid + 1.3, w - 1.0)):
        f.quad("front", u0, u1, 0.5, 3.2, out=0.03, material=m.LAMP)
        f.slab("front", u0 - 0.1, u1 + 0.1, 0.0, 0.5, 0.08, DARK_TRIM)
    d = f.d / 2
    mesh.add(awning, extrude_z([(-w / 2 + 0.6, 3.4), (w / 2 - 0.6, 3.4), (w / 2 - 0.6, 3.6), (-w / 2 + 0.6, 3.6)],
                               d, d + 0.1))
    canvas = [(d, 3.6), (d + 1.4, 3.0), (d + 1.4, 2.85), (d, 3.45)]  # sloping out over the pavement
    mesh.add(awning, extrude_x(canvas, -w / 2 + 0.6, w / 2 - 0.6))


def building_a():
    """A brick corner shop with three floors of flats: sills under punched windows, a cornice."""
    w, d, floors = 12.0, 14.0, 3
    h = GROUND_H + floors * FLOOR_H
    mesh = _block(BRICK, w, d, h)
    f = Facades(mesh, w, d, seed=101)
    _shopfront(f, w)
    for face, length in f.faces():
        floors_here = range(floors) if face == "front" else range(-1, floors)
        for fl in floors_here:
            y = GROUND_H + fl * FLOOR_H + 0.9 if fl >= 0 else 1.0
            for u in f.columns(length, 2.4):
                f.quad(face, u - 0.55, u + 0.55, y, y + 1.5)
                f.slab(face, u - 0.7, u + 0.7, y - 0.15, y, 0.12, TRIM)
        f.slab(face, 0.0, length, GROUND_H - 0.3, GROUND_H, 0.1, TRIM)
        f.slab(face, 0.0, length, h - 0.5, h, 0.2, TRIM)
    _roof(mesh, w, d, h, 0.6)
    _rooftop_gear(mesh, h, [(2.0, -3.0, 1.4, 1.0, 1.0), (-3.0, 2.0, 0.8, 2.2, 0.8)])
    return _model("building_a", mesh)


def building_b():
    """An office block: continuous ribbon windows between pale spandrels, a plant room on top."""
    w, d, floors = 14.0, 18.0, 6
    h = GROUND_H + floors * FLOOR_H
    mesh = _block(OFFICE, w, d, h)
    f = Facades(mesh, w, d, seed=202, lit_share=0.45)
    _shopfront(f, w, m.Material("awning", "#2b4f7d", roughness=0.8))
    for face, length in f.faces():
        for fl in range(floors):
            y = GROUND_H + fl * FLOOR_H
            for u in f.columns(length, 3.0, 0.6):  # panes between the mullions of one ribbon
                f.quad(face, u - 1.35, u + 1.35, y + 0.9, y + 2.6)
            f.slab(face, 0.3, length - 0.3, y + 0.75, y + 0.9, 0.06, DARK_TRIM)
        if face != "front":
            for u in f.columns(length, 3.0, 0.6):
                f.quad(face, u - 1.2, u + 1.2, 0.9, 3.2)
    _roof(mesh, w, d, h, 1.0, DARK_TRIM)
    mesh.add(OFFICE, box((5.0, 3.0, 6.0), (1.5, h + 1.5, -2.0), skip="y"))
    _rooftop_gear(mesh, h, [(-4.0, 5.0, 2.0, 1.2, 1.5), (-4.0, 1.5, 2.0, 1.2, 1.5)])
    return _model("building_b", mesh)


def building_c():
    """A glass tower: a grid of panes behind dark fins that run its whole height."""
    w, d, floors = 14.0, 18.0, 10
    h = GROUND_H + floors * FLOOR_H
    mesh = _block(TOWER, w, d, h)
    f = Facades(mesh, w, d, seed=303, lit_share=0.4)
    for face, length in f.faces():
        cols = f.columns(length, 1.75, 0.5)
        step = cols[1] - cols[0]
        for fl in range(floors):
            y = GROUND_H + fl * FLOOR_H
            for u in cols:
                f.quad(face, u - step / 2 + 0.06, u + step / 2 - 0.06, y + 0.25, y + FLOOR_H - 0.25)
        for u in cols[:-1]:
            f.slab(face, u + step / 2 - 0.06, u + step / 2 + 0.06, GROUND_H, h, 0.25, DARK_TRIM)
        f.slab(face, 0.0, length, GROUND_H - 0.4, GROUND_H, 0.5, DARK_TRIM)
        if face == "front":
            f.quad(face, 1.0, length - 1.0, 0.0, GROUND_H - 0.6, out=0.02, material=m.LAMP)
            f.quad(face, length / 2 - 1.0, length / 2 + 1.0, 0.0, 2.6, out=0.04, material=DARK_TRIM)
        else:
            f.quad(face, 1.0, length - 1.0, 0.6, GROUND_H - 0.6)
    _roof(mesh, w, d, h, 1.2, DARK_TRIM)
    mesh.add(TOWER, box((6.0, 4.0, 8.0), (0.0, h + 2.0, 0.0), skip="y"))
    mesh.add(m.RED, cylinder(0.15, 0.3, 6).moved(0.0, h + 4.0, 0.0))
    return _model("building_c", mesh)


def building_d():
    """An apartment block: balconies with railings on every other bay, a water tank on the roof."""
    w, d, floors = 13.0, 16.0, 7
    h = GROUND_H + floors * FLOOR_H
    mesh = _block(STUCCO, w, d, h)
    f = Facades(mesh, w, d, seed=404, lit_share=0.5)
    _shopfront(f, w, m.Material("awning", "#b03a2e", roughness=0.8))
    for face, length in f.faces():
        cols = f.columns(length, 2.6)
        for fl in range(floors):
            y = GROUND_H + fl * FLOOR_H
            for i, u in enumerate(cols):
                balcony = face in ("front", "back") and i % 2 == 1
                f.quad(face, u - 0.6, u + 0.6, y + (0.0 if balcony else 0.9), y + 2.4)
                if balcony:
                    f.slab(face, u - 1.1, u + 1.1, y - 0.15, y, 1.2, TRIM)
                    f.slab(face, u - 1.1, u + 1.1, y + 0.9, y + 1.0, 1.2, DARK_TRIM)
                    f.slab(face, u - 1.1, u + 1.1, y, y + 0.9, 1.2, m.GLASS)
                else:
                    f.slab(face, u - 0.75, u + 0.75, y + 0.75, y + 0.9, 0.1, TRIM)
        if face != "front":
            for u in cols:
                f.quad(face, u - 0.6, u + 0.6, 1.2, 3.0)
        f.slab(face, 0.0, length, GROUND_H - 0.3, GROUND_H, 0.12, TRIM)
    _roof(mesh, w, d, h, 0.9)
    mesh.add(m.WOOD, cylinder(1.1, 2.0, 10).moved(-3.0, h + 1.2, -3.5))
    for x, z in ((-3.7, -4.2), (-2.3, -4.2), (-3.7, -2.8), (-2.3, -2.8)):
        mesh.add(m.METAL, box((0.12, 1.2, 0.12), (x, h + 0.6, z), skip="y"))
    mesh.add(STUCCO, box((3.0, 2.6, 3.5), (3.0, h + 1.3, 3.0), skip="y"))
    return _model("building_d", mesh)


def bench():
    """A park bench: wooden slats on two cast-iron frames."""
    mesh = Mesh()
    length = 1.8
    for z in (0.17, 0.03, -0.11):
        mesh.add(m.WOOD, box((length, 0.04, 0.12), (0.0, 0.45, z)))
    for y in (0.62, 0.78):
        mesh.add(m.WOOD, box((length, 0.12, 0.035), (0.0, y, -0.2)))
    for x in (-length / 2 + 0.15, length / 2 - 0.15):
        mesh.add(m.BLACK, box((0.06, 0.43, 0.06), (x, 0.215, 0.18)))
        mesh.add(m.BLACK, box((0.06, 0.9, 0.06), (x, 0.45, -0.23)))
        mesh.add(m.BLACK, box((0.06, 0.05, 0.48), (x, 0.41, -0.02)))
        mesh.add(m.BLACK, box((0.06, 0.05, 0.4), (x, 0.66, 0.05)))
    return _model("bench", mesh)


def _model(name, mesh):
    return centred_on_footprint(Node(name, children=[Node("Body", mesh=mesh)]))
