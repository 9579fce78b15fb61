"""Where a bus's parts go, worked out from its entry in data/buses.json and its style.

Every length is in metres in glTF's axes: front +Z, the door side (the bus's right) -X.
"""

from shapes import arch_points

ARCH_GAP = 0.1  # the wheel arch clears the tyre by this much
FRONT_DOOR_WIDTH = 0.95
REAR_DOOR_WIDTH = 1.2


class BusLayout:
    """The dimensions one bus model is built on."""

    def __init__(self, entry, style):
        width, height, length = entry["size"]
        vehicle = entry.get("vehicle", {})
        self.width, self.height, self.length = width, height, length
        self.style = style
        self.radius = vehicle.get("wheelRadius", 0.5)
        self.track = vehicle.get("track", width - 0.4)
        self.wheel_width = 0.34
        self.front = length / 2 - 0.1  # the shell's front face; the bumper reaches length / 2
        self.rear = -length / 2 + 0.1
        self.clearance = style["clearance"]
        self.floor = 0.8  # the cabin's walks step up onto it (data/buses.json, cabin)
        self.bands = style["bands"]  # window bands, (bottom, top), lowest first
        self.belt, self.top = self.bands[0]
        self.screen_bottom = style["screen_bottom"]
        self.rake = style["rake"]
        self.roof_top = height - style.get("roof_gear", 0.0)  # the roof's gear fills the rest
        self.arch = self.radius + ARCH_GAP
        door_z = entry.get("door", [width / 2, 0, length / 2 - 1.5])[2]
        self.axles = self._axles(vehicle, door_z)
        self.front_door = (door_z - FRONT_DOOR_WIDTH / 2, door_z + FRONT_DOOR_WIDTH / 2)
        self.rear_door = self._rear_door()

    def _axles(self, vehicle, door_z):
        """Front axle clear of the front door; rear axle as far from the back; bogie if asked."""
        door_clear = self.length / 2 - (door_z - FRONT_DOOR_WIDTH / 2) + self.arch + 0.05
        overhang = max(0.2 * self.length, door_clear)
        half_base = vehicle.get("wheelBase", self.length - 2 * overhang) / 2
        axles = [half_base, -half_base]
        if self.style.get("tag_axle"):
            spacing = 2 * self.arch + 0.15
            axles = [half_base, -half_base + spacing / 2, -half_base - spacing / 2]
        return axles

    def _rear_door(self):
        """Halfway between the front arch and the first rear arch."""
        front_edge = self.axles[0] - self.arch
        rear_edge = self.axles[1] + self.arch
        mid = (front_edge + rear_edge) / 2 + self.style.get("rear_door_shift", 0.0)
        return (mid - REAR_DOOR_WIDTH / 2, mid + REAR_DOOR_WIDTH / 2)

    @property
    def doors(self):
        return [self.front_door, self.rear_door]

    @property
    def wheel_base(self):
        return self.axles[0] - self.axles[-1]

    def front_at(self, y):
        """The front face's z at height y: upright below the windscreen, raked up it."""
        if y <= self.screen_bottom:
            return self.front
        share = min(1.0, (y - self.screen_bottom) / (self.top - self.screen_bottom))
        return self.front - self.rake * share

    def in_door(self, z, margin=0.0):
        return any(lo - margin < z < hi + margin for lo, hi in self.doors)

    def over_arch(self, z, margin=0.0):
        return any(abs(z - a) < self.arch + margin for a in self.axles)

    def arch_points(self, axle_z, bottom, steps=8):
        """The arch's curve from its rear foot (at `bottom`) over the wheel to its front foot."""
        return arch_points(axle_z, self.radius, self.arch, bottom, steps)
