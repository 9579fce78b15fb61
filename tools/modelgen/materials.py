"""The materials every model draws from, by the names the game gives meaning to.

Colours are picked in sRGB, as a painter would, and stored linear as glTF wants them.
"""


def linear(channel):
    c = channel / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def rgb(hex_colour):
    """'#f2c230' as linear (r, g, b)."""
    h = hex_colour.lstrip("#")
    return tuple(round(linear(int(h[i:i + 2], 16)), 4) for i in (0, 2, 4))


class Material:
    """A glTF metallic-roughness material; `alpha` below 1 blends (glass)."""

    def __init__(self, name, colour, metallic=0.0, roughness=0.7, emissive=None, alpha=1.0):
        self.name = name
        self.colour = rgb(colour)
        self.metallic = metallic
        self.roughness = roughness
        self.emissive = rgb(emissive) if emissive else None
        self.alpha = alpha

    def to_gltf(self):
        out = {
            "name": self.name,
            "pbrMetallicRoughness": {
                "baseColorFactor": list(self.colour) + [self.alpha],
                "metallicFactor": self.metallic,
                "roughnessFactor": self.roughness,
            },
        }
        if self.emissive:
            out["emissiveFactor"] = list(self.emissive)
        if self.alpha < 1.0:
            out["alphaMode"] = "BLEND"
        return out


def livery(colour):
    """A vehicle's paint: the renderer may tint it, so each model still ships its own colour."""
    return Material("livery", colour, metallic=0.3, roughness=0.45)


def glass(colour):
    return Material("glass", colour, metallic=0.1, roughness=0.05, alpha=0.35)


GLASS = glass("#7fa3b8")
TINTED_GLASS = glass("#3f5666")
LAMP_HEAD = Material("lamp_head", "#fff6d8", roughness=0.2, emissive="#fff1c9")
LAMP_BRAKE = Material("lamp_brake", "#b3121b", roughness=0.3, emissive="#5a0508")
LAMP_REVERSE = Material("lamp_reverse", "#f4f4f4", roughness=0.3, emissive="#303030")
LAMP_INDICATOR = Material("indicator", "#f39c12", roughness=0.3)
# The indicators flash, so each side is a material of its own the game lights and darkens.
LAMP_INDICATOR_LEFT = Material("lamp_indicator_left", "#8a5410", roughness=0.3, emissive="#ffa41c")
LAMP_INDICATOR_RIGHT = Material("lamp_indicator_right", "#8a5410", roughness=0.3, emissive="#ffa41c")
# A traffic light's lenses are dark until lit, and glow past the daylight when they are: a
# driver tells the lit one at a glance.
LAMP_RED = Material("lamp_red", "#4a1512", roughness=0.3, emissive="#ff2a1f")
LAMP_YELLOW = Material("lamp_yellow", "#4a3a10", roughness=0.3, emissive="#ffbf1a")
LAMP_GREEN = Material("lamp_green", "#123d1c", roughness=0.3, emissive="#1fff6a")
LAMP = Material("lamp", "#fdf3c4", roughness=0.3, emissive="#ffd98a")
WINDOW_DARK = Material("window", "#33485a", metallic=0.2, roughness=0.15)

TYRE = Material("tyre", "#1d1d1f", roughness=0.9)
RIM = Material("rim", "#c9ccd1", metallic=0.8, roughness=0.3)
CHROME = Material("chrome", "#d9dde2", metallic=0.9, roughness=0.2)
RUBBER = Material("rubber", "#2a2b2e", roughness=0.85)
CHASSIS = Material("chassis", "#2f3236", metallic=0.4, roughness=0.7)
SEAT = Material("seat", "#284b8c", roughness=0.85)
SEAT_FRAME = Material("seat_frame", "#8e949c", metallic=0.6, roughness=0.4)
INTERIOR = Material("interior", "#7d7a72", roughness=0.8)
FLOOR = Material("floor", "#4a4d52", roughness=0.9)
SIGN = Material("sign", "#1b1b1b", roughness=0.5, emissive="#ffa21a")
PLATE = Material("plate", "#f4f1e6", roughness=0.5)
WHITE = Material("white", "#f2f2f0", roughness=0.6)
BLACK = Material("black", "#151515", roughness=0.6)
METAL = Material("metal", "#8a9097", metallic=0.7, roughness=0.45)
STEEL_DARK = Material("steel", "#4b5057", metallic=0.6, roughness=0.5)
RED = Material("red", "#d32f2f", roughness=0.5)
CONCRETE = Material("concrete", "#a7a49c", roughness=0.95)
WOOD = Material("wood", "#9a6a3c", roughness=0.85)
