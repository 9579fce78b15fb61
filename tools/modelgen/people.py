"""A walking figure the game poses by its nodes: a passenger, and an officer in uniform.

`Hips` is the root at hip height; `Torso` and `Head` sit on it, each arm hangs from its shoulder
and each leg from its hip joint down to the ground, so code swings them about X to walk and
bends the legs to sit. Clothes, skin and hair are materials of their own for the game to tint.
"""

from glb import Mesh, Node
import materials as m
from shapes import box, capsule, join, lathe, sphere

HIP_HEIGHT = 0.95
SHOULDER = (0.225, 0.55)  # x, y from the hips
HIP_JOINT = (0.1, -0.05)


def models():
    return [("person", person()), ("officer", officer())]


def person():
    return _figure({
        "skin": "#e0ac88", "livery": "#f4f4f4", "trousers": "#3b3f4a", "hair": "#3a2a1e", "shoes": "#2a2320",
    })


def officer():
    return _figure({
        "skin": "#c68d6a", "livery": "#1f2d4f", "trousers": "#1a2238", "hair": "#1e1a16", "shoes": "#111111",
    }, uniform=True)


def _figure(colours, uniform=False):
    """The figure's tree; `Hips` is the file's scene root."""
    mat = {k: m.Material(k, v, roughness=0.8) for k, v in colours.items()}
    hips = Node("Hips", (0.0, HIP_HEIGHT, 0.0), Mesh().add(mat["trousers"], box((0.34, 0.2, 0.21), (0.0, 0.02, 0.0))))
    hips.add(Node("Torso", (0.0, 0.1, 0.0), _torso(mat, uniform)),
             Node("Head", (0.0, 0.6, 0.0), _head(mat, uniform)))
    for side, suffix in ((1, "L"), (-1, "R")):
        hips.add(Node(f"Arm_{suffix}", (side * SHOULDER[0], SHOULDER[1], 0.0), _arm(mat, side, uniform)))
    for side, suffix in ((1, "L"), (-1, "R")):
        hips.add(Node(f"Leg_{suffix}", (side * HIP_JOINT[0], HIP_JOINT[1], 0.0), _leg(mat)))
    return hips


def _torso(mat, uniform):
    """Chest and shoulders, a little deeper at the chest than at the waist."""
    chest = lathe([(0.0, 0.0), (0.17, 0.0), (0.2, 0.3), (0.215, 0.46), (0.12, 0.52), (0.0, 0.52)], 10)
    mesh = Mesh().add(mat["livery"], chest.scaled(1.0, 1.0, 0.62))
    if uniform:
        gold = m.Material("badge", "#d4a72c", metallic=0.8, roughness=0.35)
        vest = m.Material("vest", "#d7f20f", roughness=0.6)
        shell = lathe([(0.0, 0.12), (0.19, 0.12), (0.22, 0.3), (0.225, 0.44), (0.0, 0.44)], 10)
        mesh.add(vest, shell.scaled(1.0, 1.0, 0.64))
        mesh.add(m.WHITE, lathe([(0.228, 0.22), (0.232, 0.265)], 10).scaled(1.0, 1.0, 0.66))
        mesh.add(gold, box((0.06, 0.07, 0.02), (0.09, 0.36, 0.145)))
        mesh.add(m.BLACK, box((0.36, 0.06, 0.23), (0.0, 0.02, 0.0)))
    return mesh


def _head(mat, uniform):
    neck = lathe([(0.0, -0.02), (0.055, -0.02), (0.055, 0.1), (0.0, 0.1)], 8)
    skull = sphere(0.115, 12, 8).scaled(0.9, 1.05, 1.0).moved(y=0.2)
    nose = box((0.03, 0.05, 0.04), (0.0, 0.19, 0.11))
    mesh = Mesh().add(mat["skin"], join(neck, skull, nose))
    eyes = join(box((0.025, 0.025, 0.01), (0.04, 0.225, 0.103)), box((0.025, 0.025, 0.01), (-0.04, 0.225, 0.103)))
    mesh.add(m.BLACK, eyes)
    if uniform:
        mesh.add(mat["hair"], _hair(top=False))
        cap = m.Material("cap", "#17203a", roughness=0.7)
        crown = lathe([(0.0, 0.0), (0.125, 0.0), (0.14, 0.1), (0.0, 0.1)], 12).moved(y=0.27)
        mesh.add(cap, crown)
        mesh.add(m.BLACK, box((0.2, 0.015, 0.09), (0.0, 0.275, 0.14)).rotated_x(-8))
        mesh.add(m.Material("badge", "#d4a72c", metallic=0.8, roughness=0.35), box((0.04, 0.04, 0.01), (0.0, 0.32, 0.128)))
    else:
        mesh.add(mat["hair"], _hair(top=True))
    return mesh


def _hair(top):
    """Hair at the back and sides of the head, and (unless a cap hides it) over the crown."""
    back = sphere(0.118, 10, 6).scaled(0.95, 0.9, 1.0).moved(y=0.215, z=-0.028)
    if not top:
        return back
    crown = lathe([(0.0, 0.255), (0.118, 0.255), (0.12, 0.275), (0.1, 0.315), (0.06, 0.338), (0.0, 0.344)],
                  12).scaled(0.92, 1.0, 1.0)
    return join(back, crown)


def _arm(mat, side, uniform):
    sleeve = capsule(0.058, 0.34, 8, 4).moved(y=-0.32)
    forearm = capsule(0.046, 0.3, 8, 4).moved(y=-0.58)
    hand = sphere(0.052, 8, 6).scaled(0.8, 1.1, 1.0).moved(y=-0.6)
    mesh = Mesh().add(mat["livery"], sleeve).add(mat["skin"], join(forearm, hand))
    if uniform:
        mesh.add(m.WHITE, capsule(0.061, 0.06, 8, 4).moved(y=-0.2))
    return mesh


def _leg(mat):
    trouser = capsule(0.078, 0.86, 8, 4).moved(y=-0.84)
    shoe = box((0.115, 0.085, 0.27), (0.0, -0.9 + 0.0425, 0.045))
    return Mesh().add(mat["trousers"], trouser).add(mat["shoes"], shoe)
