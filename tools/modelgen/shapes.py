"""Low-poly primitives as triangle soups, built in glTF's axes (+Y up, front +Z, right -X).

A Part holds positions, normals and counter-clockwise triangles (seen from outside). Flat faces
get their own vertices so they shade flat; round surfaces share vertices around their axis so
they shade smooth there and stay faceted along their profile, the look of a hand-made low-poly
asset at a fraction of the triangles.
"""

import math


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _unit(v):
    n = math.sqrt(_dot(v, v))
    return (v[0] / n, v[1] / n, v[2] / n) if n > 1e-12 else (0.0, 1.0, 0.0)


class Part:
    """Geometry of one material: vertices with normals and triangle indices."""

    def __init__(self):
        self.positions = []
        self.normals = []
        self.indices = []

    def triangle_count(self):
        return len(self.indices) // 3

    def vertex(self, p, n):
        self.positions.append(tuple(float(c) for c in p))
        self.normals.append(_unit(n))
        return len(self.positions) - 1

    def face(self, points):
        """A flat convex polygon, its points counter-clockwise seen from its front."""
        n = (0.0, 0.0, 0.0)
        for i in range(1, len(points) - 1):
            c = _cross(_sub(points[i], points[0]), _sub(points[i + 1], points[0]))
            n = (n[0] + c[0], n[1] + c[1], n[2] + c[2])
        first = len(self.positions)
        for p in points:
            self.vertex(p, n)
        for i in range(1, len(points) - 1):
            self.indices += [first, first + i, first + i + 1]
        return self

    def add(self, *others):
        for other in others:
            base = len(self.positions)
            self.positions += other.positions
            self.normals += other.normals
            self.indices += [base + i for i in other.indices]
        return self

    def transformed(self, m, t=(0.0, 0.0, 0.0)):
        """This part under the 3x3 matrix m (rows) then moved by t."""
        out = Part()
        inv_t = _inverse_transpose(m)
        out.positions = [_add3(_mul(m, p), t) for p in self.positions]
        out.normals = [_unit(_mul(inv_t, n)) for n in self.normals]
        out.indices = list(self.indices)
        if _det(m) < 0:  # a mirror turns the triangles inside out: wind them back
            for i in range(0, len(out.indices), 3):
                out.indices[i + 1], out.indices[i + 2] = out.indices[i + 2], out.indices[i + 1]
        return out

    def moved(self, x=0.0, y=0.0, z=0.0):
        return self.transformed(IDENTITY, (x, y, z))

    def scaled(self, x=1.0, y=1.0, z=1.0):
        return self.transformed(((x, 0, 0), (0, y, 0), (0, 0, z)))

    def mirrored_x(self):
        return self.scaled(-1.0, 1.0, 1.0)

    def rotated_x(self, degrees):
        c, s = _cos_sin(degrees)
        return self.transformed(((1, 0, 0), (0, c, -s), (0, s, c)))

    def rotated_y(self, degrees):
        c, s = _cos_sin(degrees)
        return self.transformed(((c, 0, s), (0, 1, 0), (-s, 0, c)))

    def rotated_z(self, degrees):
        c, s = _cos_sin(degrees)
        return self.transformed(((c, -s, 0), (s, c, 0), (0, 0, 1)))


IDENTITY = ((1, 0, 0), (0, 1, 0), (0, 0, 1))


def _cos_sin(degrees):
    r = math.radians(degrees)
    return math.cos(r), math.sin(r)


def _mul(m, v):
    return tuple(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] for i in range(3))


def _add3(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def _det(m):
    return _dot(m[0], _cross(m[1], m[2]))


def _inverse_transpose(m):
    d = _det(m)
    cols = (_cross(m[1], m[2]), _cross(m[2], m[0]), _cross(m[0], m[1]))
    return tuple(tuple(c / d for c in col) for col in cols)


def join(*parts):
    return Part().add(*parts)


# --- boxes and flat pieces --------------------------------------------------------------------

def box(size, center=(0.0, 0.0, 0.0), skip=""):
    """An axis-aligned box; `skip` names faces left out (letters of "xXyYzZ", lower = minus)."""
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    cx, cy, cz = center
    x0, x1, y0, y1, z0, z1 = cx - hx, cx + hx, cy - hy, cy + hy, cz - hz, cz + hz
    faces = {
        "X": [(x1, y0, z1), (x1, y0, z0), (x1, y1, z0), (x1, y1, z1)],
        "x": [(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)],
        "Y": [(x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (x0, y1, z0)],
        "y": [(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)],
        "Z": [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)],
        "z": [(x1, y0, z0), (x0, y0, z0), (x0, y1, z0), (x1, y1, z0)],
    }
    part = Part()
    for key in "XxYyZz":
        if key not in skip:
            part.face(faces[key])
    return part


def box_between(lo, hi, skip=""):
    size = (hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2])
    center = ((hi[0] + lo[0]) / 2, (hi[1] + lo[1]) / 2, (hi[2] + lo[2]) / 2)
    return box(size, center, skip)


def panel_x(x, z0, z1, y0, y1, facing):
    """A rectangle in the plane x = const, facing +X (facing > 0) or -X."""
    if facing > 0:
        return Part().face([(x, y0, z1), (x, y0, z0), (x, y1, z0), (x, y1, z1)])
    return Part().face([(x, y0, z0), (x, y0, z1), (x, y1, z1), (x, y1, z0)])


def panel_z(z, x0, x1, y0, y1, facing):
    """A rectangle in the plane z = const, facing +Z (facing > 0) or -Z."""
    if facing > 0:
        return Part().face([(x0, y0, z), (x1, y0, z), (x1, y1, z), (x0, y1, z)])
    return Part().face([(x1, y0, z), (x0, y0, z), (x0, y1, z), (x1, y1, z)])


# --- solids of revolution about +Y ------------------------------------------------------------

def lathe(profile, segments, smooth_profile=False, flat=False, phase=0.0):
    """`profile` as (radius, y) points, bottom to top, revolved about Y.

    Each profile segment is a band, smooth around the axis (or `flat` facets); with
    `smooth_profile` the bands blend into each other too (spheres, capsules).
    """
    part = Part()
    angles = [phase + 2 * math.pi * j / segments for j in range(segments)]
    ring = [(math.sin(a), math.cos(a)) for a in angles]
    profile_normals = _profile_normals(profile, smooth_profile)
    for k in range(len(profile) - 1):
        (r0, y0), (r1, y1) = profile[k], profile[k + 1]
        if abs(r0) < 1e-9 and abs(r1) < 1e-9:
            continue
        n0, n1 = profile_normals[k]
        if flat:
            _flat_band(part, ring, r0, y0, r1, y1)
        else:
            _smooth_band(part, ring, (r0, y0, n0), (r1, y1, n1))
    return part


def _profile_normals(profile, smooth):
    """Per band, the (radial, y) normal at its lower and upper end."""
    bands = []
    for k in range(len(profile) - 1):
        dr, dy = profile[k + 1][0] - profile[k][0], profile[k + 1][1] - profile[k][1]
        n = math.hypot(dr, dy) or 1.0
        bands.append((dy / n, -dr / n))
    out = []
    for k, nb in enumerate(bands):
        lo, hi = nb, nb
        if smooth and k > 0:
            lo = _avg2(bands[k - 1], nb)
        if smooth and k < len(bands) - 1:
            hi = _avg2(nb, bands[k + 1])
        out.append((lo, hi))
    return out


def _avg2(a, b):
    s = (a[0] + b[0], a[1] + b[1])
    n = math.hypot(s[0], s[1]) or 1.0
    return (s[0] / n, s[1] / n)


def _smooth_band(part, ring, low, high):
    r0, y0, n0 = low
    r1, y1, n1 = high
    segments = len(ring)
    first = len(part.positions)
    for r, y, n in ((r0, y0, n0), (r1, y1, n1)):
        for s, c in ring:
            part.vertex((r * s, y, r * c), (n[0] * s, n[1], n[0] * c))
    for j in range(segments):
        a, b = first + j, first + (j + 1) % segments
        c, d = b + segments, a + segments
        if abs(r0) > 1e-9:
            part.indices += [a, b, c]
        if abs(r1) > 1e-9:
            part.indices += [a, c, d]


def _flat_band(part, ring, r0, y0, r1, y1):
    segments = len(ring)
    for j in range(segments):
        (s0, c0), (s1, c1) = ring[j], ring[(j + 1) % segments]
        a, b = (r0 * s0, y0, r0 * c0), (r0 * s1, y0, r0 * c1)
        c, d = (r1 * s1, y1, r1 * c1), (r1 * s0, y1, r1 * c0)
        if abs(r0) < 1e-9:
            part.face([a, c, d])
        elif abs(r1) < 1e-9:
            part.face([a, b, c])
        else:
            part.face([a, b, c, d])


def cylinder(radius, height, segments=12, caps=True):
    """Standing on y = 0, `height` tall."""
    profile = [(radius, 0.0), (radius, height)]
    if caps:
        profile = [(0.0, 0.0)] + profile + [(0.0, height)]
    return lathe(profile, segments)


def cylinder_x(radius, length, segments=12, caps=True):
    """Centred on the origin, its axis along X (wheels, axles, brushes lying down)."""
    return cylinder(radius, length, segments, caps).moved(y=-length / 2).rotated_z(-90)


def cylinder_z(radius, length, segments=12, caps=True):
    """Centred on the origin, its axis along Z."""
    return cylinder(radius, length, segments, caps).moved(y=-length / 2).rotated_x(90)


def frustum(r_bottom, r_top, height, segments=12):
    profile = [(0.0, 0.0), (r_bottom, 0.0), (r_top, height)]
    if r_top > 1e-9:
        profile.append((0.0, height))
    return lathe(profile, segments)


def cone(radius, height, segments=12):
    return frustum(radius, 0.0, height, segments)


def sphere(radius, segments=12, rings=8):
    """Centred on the origin."""
    profile = [(radius * math.sin(math.pi * i / rings), -radius * math.cos(math.pi * i / rings))
               for i in range(rings + 1)]
    return lathe(profile, segments, smooth_profile=True)


def capsule(radius, length, segments=10, rings=6):
    """Standing on y = 0, `length` tall overall (two half-spheres and a tube)."""
    half = rings // 2
    profile = []
    for i in range(half + 1):
        a = math.pi / 2 * i / half
        profile.append((radius * math.sin(a), radius - radius * math.cos(a)))
    top = max(length - radius, radius)
    for i in range(half + 1):
        a = math.pi / 2 * i / half
        profile.append((radius * math.cos(a), top + radius * math.sin(a)))
    return lathe(profile, segments, smooth_profile=True)


# --- extrusions -------------------------------------------------------------------------------

def extrude_x(profile, x0, x1, skip_caps=False):
    """A side profile of (z, y) points, either winding, swept across from x0 to x1 (x0 < x1).

    The walls are flat facets; the two caps are the profile itself, ear-clipped, so a bus or a
    car side with its sloped windscreen and rounded nose is one solid.
    """
    part = Part()
    if _area2(profile) < 0:
        profile = list(reversed(profile))
    n = len(profile)
    for i in range(n):
        (z0, y0), (z1, y1) = profile[i], profile[(i + 1) % n]
        part.face([(x0, y0, z0), (x1, y0, z0), (x1, y1, z1), (x0, y1, z1)])
    if not skip_caps:
        for a, b, c in _ear_clip(profile):
            part.face([(x1, a[1], a[0]), (x1, c[1], c[0]), (x1, b[1], b[0])])
            part.face([(x0, a[1], a[0]), (x0, b[1], b[0]), (x0, c[1], c[0])])
    return part


def extrude_z(profile, z0, z1):
    """A cross-section of (x, y) points, either winding, swept from z0 to z1 (roofs, arms)."""
    return extrude_x(profile, -z1, -z0).rotated_y(90)


def _area2(poly):
    return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly)))


def _ear_clip(poly):
    """Triangles of a simple counter-clockwise polygon in 2D."""
    pts = list(poly)
    if _area2(pts) < 0:
        pts.reverse()
    tris = []
    while len(pts) > 3:
        for i in range(len(pts)):
            a, b, c = pts[i - 1], pts[i], pts[(i + 1) % len(pts)]
            if _is_ear(a, b, c, pts):
                tris.append((a, b, c))
                del pts[i]
                break
        else:  # numerically stuck on a degenerate outline: fan the rest
            tris += [(pts[0], pts[k], pts[k + 1]) for k in range(1, len(pts) - 1)]
            return tris
    tris.append(tuple(pts))
    return tris


def _is_ear(a, b, c, pts):
    if (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) <= 1e-12:
        return False
    return not any(p not in (a, b, c) and _inside(p, a, b, c) for p in pts)


def _inside(p, a, b, c):
    def side(u, v):
        return (v[0] - u[0]) * (p[1] - u[1]) - (v[1] - u[1]) * (p[0] - u[0])
    return side(a, b) >= 0 and side(b, c) >= 0 and side(c, a) >= 0


def arch_points(centre_z, centre_y, radius, bottom, steps=8):
    """A wheel arch cut up into a side outline: from its rear foot on the line y = `bottom`,
    over the wheel, to its front foot (the notch an outline's bottom edge takes)."""
    rise = min(1.0, max(-1.0, (centre_y - bottom) / radius))
    start, end = math.pi + math.asin(rise), -math.asin(rise)
    return [(centre_z + radius * math.cos(a), centre_y + radius * math.sin(a))
            for a in (start + (end - start) * i / steps for i in range(steps + 1))]


def rounded_rect(z0, z1, y0, y1, radius, steps=3):
    """A rectangle's outline in (z, y) with rounded corners, counter-clockwise."""
    pts = []
    corners = [(z1 - radius, y0 + radius, -90), (z1 - radius, y1 - radius, 0),
               (z0 + radius, y1 - radius, 90), (z0 + radius, y0 + radius, 180)]
    for cz, cy, start in corners:
        for i in range(steps + 1):
            a = math.radians(start + 90 * i / steps)
            pts.append((cz + radius * math.cos(a), cy + radius * math.sin(a)))
    return pts


# --- irregular solids -------------------------------------------------------------------------

class Rng:
    """A tiny xorshift generator: the same seed gives the same rocks on any Python."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 1) & 0xFFFFFFFF or 1

    def uniform(self, lo, hi):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return lo + (hi - lo) * (x / 0xFFFFFFFF)


def icosphere(subdivisions=1):
    """Unit icosahedron triangles, split `subdivisions` times, as lists of three points."""
    t = (1 + math.sqrt(5)) / 2
    v = [_unit(p) for p in [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t),
                            (0, -1, -t), (0, 1, -t), (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4),
             (11, 10, 2), (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8),
             (3, 8, 9), (4, 9, 5), (2, 4, 11), (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    tris = [(v[a], v[b], v[c]) for a, b, c in faces]
    for _ in range(subdivisions):
        split = []
        for a, b, c in tris:
            ab, bc, ca = (_unit(_mid(a, b)), _unit(_mid(b, c)), _unit(_mid(c, a)))
            split += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
        tris = split
    return tris


def _mid(a, b):
    return ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2)


def lumpy(radii, seed, roughness=0.25, subdivisions=1, flat=True, floor=None):
    """A seeded irregular blob of `radii` (x, y, z) round the origin: rocks, bushes, crowns.
    With a `floor`, everything below that height is pressed flat onto it (a rock's seat)."""
    rng = Rng(seed)
    displaced = {}

    def bump(p):
        key = tuple(round(c, 6) for c in p)
        if key not in displaced:
            k = 1 + rng.uniform(-roughness, roughness)
            y = p[1] * radii[1] * k
            displaced[key] = (p[0] * radii[0] * k, y if floor is None else max(y, floor), p[2] * radii[2] * k)
        return displaced[key]

    part = Part()
    for tri in icosphere(subdivisions):
        pts = [bump(p) for p in tri]
        if flat:
            part.face(pts)
        else:
            first = len(part.positions)
            for p, q in zip(pts, tri):
                part.vertex(p, (q[0] / radii[0], q[1] / radii[1], q[2] / radii[2]))
            part.indices += [first, first + 1, first + 2]
    return part
