"""Trees, pines (bare and snowy), a rock and a bush: what OffRoad and Snow stand among.

The crowns and rocks are seeded lumps, so every run grows the same ones.
"""

import materials as m
from glb import Mesh, Node, centred_on_footprint
from shapes import frustum, lathe, lumpy

BARK = m.Material("bark", "#6b4a2f", roughness=0.95)
LEAVES = m.Material("leaves", "#4f8f3a", roughness=0.9)
LEAVES_DARK = m.Material("leaves_dark", "#3b7330", roughness=0.9)
NEEDLES = m.Material("needles", "#2f5e3a", roughness=0.9)
SNOW = m.Material("snow", "#f4f7fb", roughness=0.8)
STONE = m.Material("stone", "#8a8780", roughness=0.95)
STONE_DARK = m.Material("stone_dark", "#6e6b65", roughness=0.95)


def models():
    return [("tree", tree()), ("pine", pine(False)), ("pine_snow", pine(True)), ("rock", rock()),
            ("bush", bush())]


def _model(name, mesh):
    return centred_on_footprint(Node(name, children=[Node("Body", mesh=mesh)]))


def tree():
    """A broadleaf: a trunk forking into a crown of three overlapping lumps."""
    mesh = Mesh().add(BARK, frustum(0.26, 0.16, 4.2, 8))
    mesh.add(BARK, frustum(0.1, 0.05, 1.4, 6).rotated_z(35).moved(0.1, 3.3, 0.0))
    mesh.add(LEAVES, lumpy((2.3, 2.0, 2.3), 11, 0.18).moved(0.0, 5.6, 0.0))
    mesh.add(LEAVES_DARK, lumpy((1.5, 1.3, 1.5), 12, 0.2).moved(1.2, 4.7, 0.6))
    mesh.add(LEAVES_DARK, lumpy((1.4, 1.2, 1.4), 13, 0.2).moved(-1.1, 4.9, -0.7))
    mesh.add(LEAVES, lumpy((1.2, 1.1, 1.2), 14, 0.2).moved(0.2, 7.2, -0.1))
    return _model("tree", mesh)


TIERS = [(2.1, 1.4, 3.4), (1.7, 2.9, 2.9), (1.3, 4.3, 2.5), (0.85, 5.6, 2.3)]  # radius, base, height


def pine(snowy):
    """A conifer of four stacked cones; the snowy one wears a white cap on each."""
    mesh = Mesh().add(BARK, frustum(0.22, 0.12, 2.2, 8))
    for i, (r, base, height) in enumerate(TIERS):
        cone = frustum(r, 0.0, height, 9).moved(y=base)
        mesh.add(NEEDLES, cone)
        if snowy:
            mesh.add(SNOW, _snow_on(i, r, base, height))
    return _model("pine_snow" if snowy else "pine", mesh)


def _snow_on(i, r, base, height):
    """Snow over the tier's slope from just above its fringe up to where the next tier hides it."""
    y0 = base + 0.15 * height
    y1 = TIERS[i + 1][1] + 0.15 if i + 1 < len(TIERS) else base + height
    def radius(y):
        return r * (1 - (y - base) / height)
    profile = [(radius(y0) + 0.05, y0), (radius(y1) + 0.05 if y1 < base + height else 0.0, y1 + 0.04)]
    return lathe(profile + ([(0.0, y1 + 0.04)] if profile[-1][0] > 0 else []), 9)


def rock():
    """A weathered boulder: a lump squashed a little, pressed flat where it sits."""
    body = lumpy((1.5, 1.1, 1.25), 7, 0.3, floor=-0.35)
    chip = lumpy((0.6, 0.45, 0.55), 8, 0.3, floor=-0.2).moved(1.1, -0.15, 0.6)
    return _model("rock", Mesh().add(STONE, body).add(STONE_DARK, chip))


def bush():
    mesh = Mesh()
    for i, (x, z, r) in enumerate(((0.0, 0.0, 0.75), (0.55, 0.3, 0.55), (-0.5, 0.25, 0.5), (0.1, -0.45, 0.5))):
        mat = LEAVES if i % 2 == 0 else LEAVES_DARK
        mesh.add(mat, lumpy((r, r * 0.8, r), 30 + i, 0.2, floor=-r * 0.4).moved(x, r * 0.4, z))
    return _model("bush", mesh)
