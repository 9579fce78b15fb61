#!/usr/bin/env python3
"""Lays Farebox's levels out on each driving scene's streets and writes data/levels/*.json.

The first level of each mode is kept as it is (the scripts and the tests drive it) and only
gets its path; every later level and each scene's world are laid out here. The written files
are what a designer edits afterwards: run this again only to lay everything out anew.
"""

import json
import math
import random
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LEVELS = ROOT / "data" / "levels"

TURN_RADIUS = 15.0  # metres: a 13.5 m bus takes a street corner on it
STOP_AFTER_TURN = 27.0  # the bus is straight again before it pulls in
MIN_SEATS = 12  # the garage's smallest bus
STREET_SETBACK = 12.0  # buildings, trees and rocks keep this far from a street's centre line
WHEEL_OFFSET = 1.1  # a land mine lies under the right wheels
PASSENGER_SIDE = 4.5  # kerb-side distance of the waiting passengers from the stop
BAY_BEFORE_TURN = 14.0  # a lot's zone lies this far short of the turn after it
BAY_AFTER_TURN = 16.0  # and this far past the turn before it: the bus is straight by its barriers
BAY_LENGTH = 16  # metres: a zone holds the garage's longest bus (13.5 m) with room to stop


# --- geometry on the ground plane: points are (x, z) ------------------------------------------

def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def norm(a):
    n = math.hypot(a[0], a[1])
    return (a[0] / n, a[1] / n)


def right_of(h):
    return (h[1], -h[0])


def yaw_of(h):
    return round(math.degrees(math.atan2(h[0], h[1])) % 360.0, 1)


def rounded(corners, radius=TURN_RADIUS, samples=5):
    """The polyline through `corners` with each corner replaced by an arc of `radius`."""
    out = [corners[0]]
    for i in range(1, len(corners) - 1):
        a, b, c = corners[i - 1], corners[i], corners[i + 1]
        d1, d2 = norm(sub(b, a)), norm(sub(c, b))
        cross = d1[0] * d2[1] - d1[1] * d2[0]
        if abs(cross) < 1e-6:
            continue
        angle = math.acos(max(-1.0, min(1.0, d1[0] * d2[0] + d1[1] * d2[1])))
        cut = radius * math.tan(angle / 2)
        start, end = sub(b, mul(d1, cut)), add(b, mul(d2, cut))
        side = (-d1[1], d1[0]) if cross > 0 else (d1[1], -d1[0])
        centre = add(start, mul(side, radius))
        a0 = math.atan2(start[1] - centre[1], start[0] - centre[0])
        a1 = math.atan2(end[1] - centre[1], end[0] - centre[0])
        sweep = (a1 - a0 + math.pi) % (2 * math.pi) - math.pi
        for k in range(samples):
            t = a0 + sweep * k / (samples - 1)
            out.append((centre[0] + radius * math.cos(t), centre[1] + radius * math.sin(t)))
    out.append(corners[-1])
    return out


class Line:
    """A path with distances along it, and which stretches are straight."""

    def __init__(self, points):
        self.points = points
        self.along = [0.0]
        for a, b in zip(points, points[1:]):
            self.along.append(self.along[-1] + math.dist(a, b))
        self.length = self.along[-1]
        self.bends = []  # (start, end) distances of curved stretches
        for i in range(1, len(points) - 1):
            d1, d2 = norm(sub(points[i], points[i - 1])), norm(sub(points[i + 1], points[i]))
            if d1[0] * d2[0] + d1[1] * d2[1] >= 0.9999:
                continue
            chord = self.along[i] - self.along[i - 1] < 8.0
            if self.bends and self.bends[-1][2] == i - 1 and chord:
                self.bends[-1] = (self.bends[-1][0], self.along[i], i)
            else:
                self.bends.append((self.along[i], self.along[i], i))
        self.bends = [(b0, b1) for b0, b1, _ in self.bends]

    def at(self, s):
        s = max(0.0, min(self.length, s))
        for i in range(1, len(self.points)):
            if self.along[i] >= s or i == len(self.points) - 1:
                a, b = self.points[i - 1], self.points[i]
                seg = self.along[i] - self.along[i - 1]
                t = (s - self.along[i - 1]) / seg if seg > 0 else 0.0
                return add(a, mul(sub(b, a), t)), norm(sub(b, a))
        raise ValueError(s)

    def straight(self, s, margin):
        return all(s < b0 - margin or s > b1 + margin for b0, b1 in self.bends)

    def after_turn(self, s):
        ends = [b1 for b0, b1 in self.bends if b1 <= s]
        return s - max(ends) if ends else s

    def with_points(self, extra):
        """The path's points with the points at distances `extra` added in order."""
        keyed = [(s, p) for s, p in zip(self.along, self.points)]
        keyed += [(s, self.at(s)[0]) for s in extra]
        keyed.sort(key=lambda k: k[0])
        out = []
        for s, p in keyed:
            if not out or math.dist(out[-1], p) > 0.05:
                out.append(p)
        return out


def dist_to_segment(p, a, b):
    ab = sub(b, a)
    l2 = ab[0] ** 2 + ab[1] ** 2
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / l2))
    return math.dist(p, add(a, mul(ab, t)))


def box_clearance(points, centre, yaw, size):
    """How far the polyline keeps from a box's footprint (0 when it crosses it)."""
    h = (math.sin(math.radians(yaw)), math.cos(math.radians(yaw)))
    r = right_of(h)
    hw, hl = size[0] / 2, size[2] / 2

    def local(p):
        d = sub(p, centre)
        return (d[0] * r[0] + d[1] * r[1], d[0] * h[0] + d[1] * h[1])

    best = float("inf")
    for a, b in zip(points, points[1:]):
        la, lb = local(a), local(b)
        for k in range(21):
            q = add(la, mul(sub(lb, la), k / 20))
            dx, dz = max(abs(q[0]) - hw, 0.0), max(abs(q[1]) - hl, 0.0)
            best = min(best, math.hypot(dx, dz))
    return best


# --- output ------------------------------------------------------------------------------------

def r2(v):
    return round(v, 2)


def place(p, y=0.0, yaw=None):
    out = {"position": [r2(p[0]), y, r2(p[1])]}
    if yaw:
        out["yaw"] = yaw
    return out


def body(kind, p, yaw, size, y=0.0):
    out = {"kind": kind} if kind else {}
    out.update(place(p, y, yaw))
    out["size"] = [r2(v) for v in size]
    return out


def write(name, doc):
    text = json.dumps(doc, indent=2, ensure_ascii=False)
    # Short lists of numbers read best on one line.
    text = re.sub(r"\[\s+([-0-9.e,\s]+?)\s+\]", lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]",
                  text)
    (LEVELS / name).write_text(text + "\n")


# --- routes ------------------------------------------------------------------------------------

class Route:
    """One level laid out along a path: its stops and its events, each at a distance along it."""

    def __init__(self, line, rng):
        self.line = line
        self.rng = rng
        self.taken = []  # (distance, room) kept free round each thing placed
        self.stops = []
        self.events = {}
        self.extra = []  # distances the written path passes through

    def free(self, s, room):
        return all(abs(s - t) >= max(room, r) for t, r in self.taken)

    def take(self, s, room):
        self.taken.append((s, room))
        self.extra.append(s)

    def stop(self, s, name, passengers):
        p, h = self.line.at(s)
        self.take(s, 14.0)
        waiting = []
        for n in range(passengers):
            along = (n - (passengers - 1) / 2) * 1.4
            q = add(add(p, mul(right_of(h), PASSENGER_SIDE + 0.4 * (n % 2))), mul(h, along))
            waiting.append(place(q, 0, yaw_of(mul(right_of(h), -1))))
        stop = {"name": name}
        stop.update(place(p, 0, yaw_of(h)))
        if waiting:
            stop["passengers"] = waiting
        self.stops.append((s, stop))

    def slot(self, lo, hi, room, straight=6.0, avoid_stop_ahead=0.0):
        for _ in range(400):
            s = self.rng.uniform(lo, hi)
            if not self.line.straight(s, straight) or not self.free(s, room):
                continue
            if avoid_stop_ahead and any(0 < t - s < avoid_stop_ahead for t, _ in self.stops):
                continue
            return s
        return None

    def event(self, kind, lo=12.0, hi=None, room=9.0, **extra):
        hi = self.line.length - 12.0 if hi is None else hi
        s = self.slot(lo, hi, room, avoid_stop_ahead=30.0 if kind == "landMines" else 0.0)
        if s is None:
            return False
        p, h = self.line.at(s)
        self.take(s, room)
        if kind == "landMines":
            item = place(add(p, mul(right_of(h), WHEEL_OFFSET)), 0)
        elif kind in ("coins", "diamonds"):
            item = place(p, 0.5)
        elif kind == "checkpoints":
            item = place(p, 0, yaw_of(h))
            side = extra["crash_side"]
            zones = []
            for k in range(extra["crash_zones"]):
                # Beside the road past the gate, or before it where the road turns away.
                for ahead in (10.0 + 12.0 * k, -10.0 - 12.0 * k, 0.0):
                    z = add(add(p, mul(h, ahead)), mul(right_of(h), side * 15.0))
                    if min(dist_to_segment(z, a, b) for a, b in zip(self.line.points, self.line.points[1:])) > 10.0:
                        break
                zones.append(place(z, 0))
                side = -side
            item["crashZones"] = zones
        else:
            item = place(p, 0, yaw_of(h))
        self.events.setdefault(kind, []).append((s, item))
        return True

    def traffic(self, count, lane_side=-3.5):
        """Cars waiting in the oncoming lane beside the route (the lanes move them on)."""
        for _ in range(count):
            s = self.rng.uniform(10.0, self.line.length - 10.0)
            if not self.line.straight(s, 8.0):
                continue
            p, h = self.line.at(s)
            q = add(p, mul(right_of(h), lane_side))
            self.events.setdefault("traffic", []).append(
                (s, body(None, q, yaw_of(mul(h, -1)), (1.8, 1.5, 4.3), 0.8)))

    def level(self, description, reward):
        out = {"description": description, "reward": reward}
        p, h = self.line.at(0.0)
        out["spawn"] = place(p, 0, yaw_of(h))
        out["stops"] = [stop for _, stop in sorted(self.stops, key=lambda k: k[0])]
        for kind in ROUTE_KINDS:
            if kind in self.events:
                out[kind] = [item for _, item in sorted(self.events[kind], key=lambda k: k[0])]
        return out

    def path(self):
        last = max(s for s, _ in self.stops)
        pts = Line(self.line.with_points(self.extra)).points
        out, s = [], 0.0
        for i, p in enumerate(pts):
            if i:
                s += math.dist(pts[i - 1], p)
            if s <= last + 1e-3:
                out.append([r2(p[0]), 0, r2(p[1])])
        return out


ROUTE_KINDS = ["tolls", "washStations", "repairShops", "checkpoints", "inspections", "coins",
               "diamonds", "moveables", "landMines", "traffic"]

# Per mode, how many of each route event level n (2 to 10) meets: a few more every level.
EVENT_PLANS = {
    "City": {"coins": lambda n: 2 + n // 2, "tolls": lambda n: 1 + n // 5,
             "washStations": lambda n: int(n >= 3), "diamonds": lambda n: n // 3,
             "repairShops": lambda n: int(n >= 4), "inspections": lambda n: int(n >= 5) + int(n >= 9),
             "checkpoints": lambda n: int(n >= 6), "moveables": lambda n: int(n >= 7),
             "landMines": lambda n: int(n >= 8) + int(n >= 10)},
    "OffRoad": {"coins": lambda n: 2 + n // 2, "landMines": lambda n: 1 + n // 4,
                "checkpoints": lambda n: int(n >= 3) + int(n >= 8), "moveables": lambda n: int(n >= 4),
                "diamonds": lambda n: n // 3, "repairShops": lambda n: int(n >= 5),
                "tolls": lambda n: int(n >= 6), "washStations": lambda n: int(n >= 7),
                "inspections": lambda n: int(n >= 9)},
    "Snow": {"coins": lambda n: 2 + n // 2, "tolls": lambda n: 1 + n // 6,
             "repairShops": lambda n: int(n >= 3), "diamonds": lambda n: n // 3,
             "checkpoints": lambda n: int(n >= 4), "inspections": lambda n: int(n >= 5),
             "washStations": lambda n: int(n >= 6), "moveables": lambda n: int(n >= 7),
             "landMines": lambda n: int(n >= 8) + int(n >= 10)},
}

PLACES = {
    "City": ["Library", "Museum", "Harbour", "Town Hall", "Riverside", "Old Market", "Station Square",
             "Cathedral", "University", "Opera House", "City Park", "Fish Market", "Clock Tower",
             "Bus Depot", "High Street", "Stadium", "Botanic Garden", "Ferry Pier", "Mill Lane",
             "Central Hospital", "Art School", "Zoo Gate", "Castle Hill", "Canal Bridge"],
    "OffRoad": ["Logging Camp", "Sawmill", "Mine Gate", "Canyon View", "Dry Creek", "Fox Hollow",
                "Quarry Rim", "Ranger Post", "Red Rock", "Cattle Ford", "Old Windmill", "Eagle Pass",
                "Bramble Farm", "Gravel Pit", "Pine Bluff", "Stone Bridge", "Lookout Point",
                "Coyote Wells", "Dusty Junction", "Hilltop Chapel", "Echo Gorge", "Miner's Rest",
                "Sandy Flats", "Timber Yard"],
    "Snow": ["Chalet", "Ice Rink", "Cable Car", "Glacier", "Pine Lodge", "Frost Hollow", "Sled Run",
             "Summit Inn", "Snowfield", "Ice Falls", "Reindeer Farm", "Alpine Hut", "Avalanche Post",
             "Cold Springs", "Elk Meadow", "Mountain School", "Ski Jump", "Polar Station",
             "Blizzard Pass", "Hot Springs", "Aurora Hotel", "Birch Valley", "Snowshoe Trail",
             "Frozen Mill"],
}

VERBS = {"City": "Pick up", "OffRoad": "Carry", "Snow": "Bring"}


def street_route(n, xs, top, bottom):
    """The corners of level n's route: north up its own street, and from level 4 on across the
    top street and back down the next one, from level 8 on round into the bottom street too."""
    x = xs[n - 1]
    east = n - 1 + 1 < len(xs)
    x2 = xs[n] if east else xs[n - 2]
    corners = [(x, 0.0)]
    if n == 2:
        corners.append((x, top - 14.0))
    elif n == 3:
        corners += [(x, top), (x + (x2 - x) * 0.75, top)]
    elif n <= 7:
        corners += [(x, top), (x2, top), (x2, bottom + 30.0)]
    else:
        corners += [(x, top), (x2, top), (x2, bottom), (x + (x2 - x) * 0.1, bottom)]
    return corners


def stop_slots(route, count):
    """Distances of `count` stops spread along the route, straight and clear of the turns."""
    line = route.line
    found = []
    end = line.length
    # The last stop ends the route.
    for s in [end - 1.0] + [line.length * (k + 0.5) / count for k in range(count - 1)]:
        for shift in range(0, 400):
            for t in (s - shift, s + shift):
                ok = 20.0 < t <= end - 1.0 and line.straight(t, 2.0)
                ok = ok and line.after_turn(t) >= STOP_AFTER_TURN and route.free(t, 25.0)
                ok = ok and all(b0 - t > 12.0 or t > b1 for b0, b1 in line.bends)
                if ok:
                    found.append(t)
                    route.take(t, 25.0)
                    break
            else:
                continue
            break
    route.taken = [(t, r) for t, r in route.taken if r != 25.0]
    route.extra = []
    return sorted(found)


def driving_level(mode, n, xs, top, bottom, rng, names):
    """Level n, laid out again until every event its plan asks for has found a place."""
    best = None
    for _ in range(60):
        level, missing = driving_attempt(mode, n, xs, top, bottom, rng, list(names))
        if best is None or missing < best[1]:
            best = (level, missing)
        if missing == 0:
            break
    for _ in range(len(best[0]["stops"])):
        names.append(names.pop(0))
    return best[0]


def driving_attempt(mode, n, xs, top, bottom, rng, names):
    line = Line(rounded(street_route(n, xs, top, bottom)))
    route = Route(line, rng)
    count = 2 if n <= 2 else 3 if n <= 5 else 4 if n <= 8 else 5
    slots = stop_slots(route, count)
    boarding = 0
    wanted = []
    for k in range(len(slots) - 1):
        wanted.append(min(4, 1 + (n + k) % 4))
    while sum(wanted) > MIN_SEATS:
        wanted[wanted.index(max(wanted))] -= 1
    stop_names = []
    for _ in slots:
        stop_names.append(names[0])
        names.append(names.pop(0))
    for k, s in enumerate(slots):
        waiting = wanted[k] if k < len(slots) - 1 else 0
        boarding += waiting
        route.stop(s, stop_names[k], waiting)
    plan = EVENT_PLANS[mode]
    missing = 0
    for kind in ["checkpoints", "tolls", "washStations", "repairShops", "inspections",
                 "moveables", "landMines", "diamonds", "coins"]:
        for _ in range(plan[kind](n)):
            room = 6.0 if kind in ("coins", "diamonds") else 10.0
            missing += not route.event(kind, room=room, crash_side=1 if n % 2 else -1,
                                       crash_zones=1 + int(mode == "OffRoad"))
    route.traffic(n // 2)
    first, last = stop_names[0], stop_names[-1]
    middle = ", ".join(stop_names[1:-1])
    task = f"{VERBS[mode]} {boarding} passengers at the {first}"
    task += f" and on at the {middle}" if middle else ""
    task += f", and drive on to the {last}."
    level = route.level(task, 300 + 50 * n + (50 if mode != "City" else 0))
    level["path"] = route.path()
    return level, missing


# --- worlds ------------------------------------------------------------------------------------

def streets_of(roads):
    segs = set()
    for lane in roads["lanes"]:
        if ":" in lane["name"]:
            continue
        a, b = lane["name"].split(" > ")
        pa, pb = tuple(map(float, a.split(","))), tuple(map(float, b.split(",")))
        segs.add(tuple(sorted([pa, pb])))
    return sorted(segs)


def clear_of_streets(streets, centre, size, setback=STREET_SETBACK):
    half = max(size[0], size[2]) / 2 * 1.42
    return all(dist_to_segment(centre, a, b) >= setback + half for a, b in streets)


def blocks(streets, rng, kinds, area, count, height):
    out = []
    tries = 0
    while len(out) < count and tries < count * 60:
        tries += 1
        kind, (w0, w1), (h0, h1) = rng.choice(kinds)
        w = rng.uniform(w0, w1)
        size = (w, rng.uniform(h0, h1) if height is None else height, rng.uniform(w0, w1))
        c = (rng.uniform(area[0], area[1]), rng.uniform(area[2], area[3]))
        if not clear_of_streets(streets, c, size):
            continue
        if any(math.dist(c, (o["position"][0], o["position"][2])) < (w + o["size"][0]) * 0.75 + 3
               for o in out):
            continue
        out.append(body(kind, c, rng.choice([0, 90, 15, 30]) if kind != "Building" else None,
                        size))
    return out


def city_world(streets, rng):
    scenery = []
    for x0 in range(-60, 600, 60):
        for z0, z1 in ((-100, -40), (-40, 55), (55, 130), (130, 190)):
            scenery += blocks(streets, rng, [("Building", (14, 22), (12, 40))],
                              (x0 + 8, x0 + 52, z0 + 8, z1 - 8), 3, None)
    return {"style": "City", "ground": {"kind": "flat", "colour": [0.2, 0.33, 0.13]},
            "scenery": scenery, "fog": {"colour": [0.45, 0.65, 0.92], "start": 200, "end": 1000},
            "dressing": {"seed": 11}}


def offroad_world(streets, rng):
    hills = []
    for _ in range(70):
        c = (rng.uniform(-80, 620), rng.uniform(-90, 210))
        hills.append({"position": [r2(c[0]), r2(c[1])], "radius": r2(rng.uniform(18, 40)),
                      "height": r2(rng.uniform(3, 12))})
    corridors = [{"points": [[a[0], a[1]], [b[0], b[1]]], "halfWidth": 9, "blend": 12}
                 for a, b in streets]
    scenery = []
    for x0 in range(-60, 600, 60):
        scenery += blocks(streets, rng, [("Rock", (2, 5), (1.5, 4)), ("Tree", (1, 1.4), (7, 11))],
                          (x0 + 5, x0 + 55, -80, 200), 14, None)
    # Bridges carry the dirt road over the gullies: their rails stand beside the lanes.
    for x in (90, 330, 510):
        for side in (-6.5, 6.5):
            scenery.append(body("Bridge", (x, 140 + side), 90, (0.4, 1.1, 24)))
    for z in (60,):
        for x in (180, 420):
            for side in (-6.5, 6.5):
                scenery.append(body("Bridge", (x + side, z), 0, (0.4, 1.1, 20)))
    return {"style": "OffRoad",
            "ground": {"kind": "hills", "colour": [0.22, 0.34, 0.13], "center": [270, 60],
                       "size": [760, 360], "spacing": 4, "hills": hills, "corridors": corridors},
            "scenery": scenery, "fog": {"colour": [0.78, 0.72, 0.62], "start": 90, "end": 420},
            "dressing": {"seed": 23}}


def snow_world(streets, rng):
    scenery = []
    # Banks of ploughed snow line the streets, open at the junctions.
    for a, b in streets:
        d = norm(sub(b, a))
        length = math.dist(a, b) - 28.0
        if length < 6:
            continue
        mid = mul(add(a, b), 0.5)
        for side in (-9.5, 9.5):
            c = add(mid, mul(right_of(d), side))
            scenery.append(body("SnowBank", c, yaw_of(d), (1.6, 1.2, length)))
    for x0 in range(-60, 600, 60):
        scenery += blocks(streets, rng, [("Tree", (1, 1.4), (6, 10)), ("SnowPile", (3, 6), (1, 2.5))],
                          (x0 + 5, x0 + 55, -80, 200), 10, None)
    return {"style": "Snow", "ground": {"kind": "flat", "colour": [0.9, 0.92, 0.95]},
            "scenery": scenery, "grip": 0.7,
            "fog": {"colour": [0.86, 0.89, 0.93], "start": 30, "end": 220}, "dressing": {"seed": 31}}


# --- lanes round the waiting passengers ---------------------------------------------------------

KERB_GAP = 2.6  # a lane swings out this far past the passengers waiting beside it
TAPER = 6.0


def swing_lanes(roads, levels):
    """Street lanes swing out behind the passengers waiting on their kerb side, as the designers'
    lanes do; ends stay put, so the links between lanes hold."""
    waiting = [p["position"] for level in levels for stop in level["stops"]
               for p in stop.get("passengers", [])]
    for lane in roads["lanes"]:
        if ":" in lane["name"]:
            continue
        a = (lane["points"][0][0], lane["points"][0][2])
        b = (lane["points"][-1][0], lane["points"][-1][2])
        if a[0] != b[0] and a[1] != b[1]:
            continue  # laid round a stop up to its end by hand: kept as it is
        d = norm(sub(b, a))
        out_side = right_of(d)  # traffic drives on the right: the kerb is to its right
        length = math.dist(a, b)
        spans = []
        for q in waiting:
            v = sub((q[0], q[2]), a)
            along = v[0] * d[0] + v[1] * d[1]
            lateral = v[0] * out_side[0] + v[1] * out_side[1]
            if -1.0 < lateral < KERB_GAP and 0 < along < length:
                spans.append([along - 2.0, along + 2.0, lateral + KERB_GAP])
        spans.sort()
        merged = []
        for sp in spans:
            if merged and sp[0] - TAPER <= merged[-1][1] + TAPER:
                merged[-1][1] = max(merged[-1][1], sp[1])
                merged[-1][2] = max(merged[-1][2], sp[2])
            else:
                merged.append(sp)
        pts = [a]
        for lo, hi, off in merged:
            lo, hi = max(lo, TAPER + 0.5), min(hi, length - TAPER - 0.5)
            if hi <= lo:
                continue
            for along, lateral in ((lo - TAPER, 0), (lo, off), (hi, off), (hi + TAPER, 0)):
                pts.append(add(add(a, mul(d, along)), mul(out_side, lateral)))
        pts.append(b)
        y = lane["points"][0][1]
        lane["points"] = [[r2(p[0]), y, r2(p[1])] for p in pts]


def lane_segments(roads):
    for lane in roads["lanes"]:
        pts = [(p[0], p[2]) for p in lane["points"]]
        for a, b in zip(pts, pts[1:]):
            yield a, b


def snap_traffic(roads, levels):
    """Every waiting car stands on the lane nearest to it, facing along it."""
    segs = list(lane_segments(roads))
    for level in levels:
        for car in level.get("traffic", []):
            q = (car["position"][0], car["position"][2])
            a, b = min(segs, key=lambda s: dist_to_segment(q, s[0], s[1]))
            ab = sub(b, a)
            t = max(0.0, min(1.0, ((q[0] - a[0]) * ab[0] + (q[1] - a[1]) * ab[1]) /
                             (ab[0] ** 2 + ab[1] ** 2)))
            p = add(a, mul(ab, t))
            car["position"] = [r2(p[0]), car["position"][1], r2(p[1])]
            car["yaw"] = yaw_of(norm(ab))


def clear_of_lanes(roads, scenery, room=2.5):
    segs = list(lane_segments(roads))
    kept = []
    for s in scenery:
        c = (s["position"][0], s["position"][2])
        reach = math.hypot(s["size"][0], s["size"][2]) / 2 + room
        near = [(a, b) for a, b in segs if dist_to_segment(c, a, b) < reach]
        if all(box_clearance([a, b], c, s.get("yaw", 0), s["size"]) >= room for a, b in near):
            kept.append(s)
    return kept


# --- parking -----------------------------------------------------------------------------------

BAYS = ["Bay A", "Bay B", "Bay C", "Bay D", "Depot Bay"]


def parking_level(n, rng):
    """Level n's lot: a snake of straights joined by turns, a zone on each straight, narrower
    gates and bays and more zones the further the player gets."""
    # Two rows of lots, all on the scene's ground (2 km either way of the middle).
    x0, z0 = 200.0 * ((n - 1) % 9), 200.0 * ((n - 1) // 9)
    zones = 2 if n <= 5 else 3 if n <= 9 else 4 if n <= 13 else 5
    gate = max(1.75, 2.6 - 0.05 * n)  # centre of a gate's cone from the line
    bay = max(1.9, 2.8 - 0.05 * n)  # a bay's side barriers from its zone
    leg = 2 * TURN_RADIUS + BAY_AFTER_TURN + BAY_BEFORE_TURN
    corners, heading, p = [(x0, z0)], 1, (x0, z0)
    for k in range(zones):
        p = (p[0], p[1] + heading * leg)
        corners.append(p)
        if k < zones - 1:
            p = (p[0] + 32.0, p[1])
            corners.append(p)
            heading = -heading
    line = Line(rounded(corners))
    route = Route(line, rng)
    route.bends = line.bends
    slots = [b0 - BAY_BEFORE_TURN for b0, _ in line.bends]
    slots = [s for s in slots if s > 0][: zones - 1] + [line.length - 0.5]
    props = []
    names = BAYS[:zones - 1] + ["Depot Bay"] if zones < 5 else BAYS
    for k, s in enumerate(slots):
        route.stop(s, names[k], 1 if k < len(slots) - 1 else 0)
        # The zone takes the bus once it stands wholly between the barriers.
        route.stops[-1][1]["bay"] = {"size": [r2(2 * bay), BAY_LENGTH]}
        p, h = line.at(s)
        for side in (-1, 1):
            c = add(p, mul(right_of(h), side * (bay + 0.25)))
            props.append(body("Barrier", c, yaw_of(h), (0.5, 1.2, 8.0)))
    # Cone gates on the straights between the zones; more and narrower on later levels.
    for _ in range(2 + n // 3):
        s = route.slot(10.0, line.length - 18.0, 12.0, straight=4.0)
        if s is None:
            continue
        route.take(s, 12.0)
        p, h = line.at(s)
        for side in (-1, 1):
            props.append(body("Cone", add(p, mul(right_of(h), side * gate)), None, (0.4, 0.7, 0.4)))
    level = route.level("", 150 + 25 * n)
    last_p, last_h = line.at(slots[-1])
    cam = add(last_p, mul(last_h, -12.0))
    level["camPosOnComplete"] = place(cam, 12, yaw_of(last_h))
    level["parkAreaDoor"] = True
    level["props"] = props
    level["path"] = route.path()
    stops = [s["name"] for s in level["stops"]]
    level["description"] = ("Stop in " + ", ".join(stops[:-1]) + " for the lot checkers, then park in the "
                            + stops[-1] + " without touching a cone or a barrier.")
    return level, lot_kerbs(line.points)


def lot_kerbs(points):
    xs, zs = [p[0] for p in points], [p[1] for p in points]
    x0, x1, z0, z1 = min(xs) - 14, max(xs) + 14, min(zs) - 14, max(zs) + 14
    mx, mz = (x0 + x1) / 2, (z0 + z1) / 2
    return [body("Kerb", (mx, z0), 90, (0.4, 0.25, x1 - x0)), body("Kerb", (mx, z1), 90, (0.4, 0.25, x1 - x0)),
            body("Kerb", (x0, mz), None, (0.4, 0.25, z1 - z0)), body("Kerb", (x1, mz), None, (0.4, 0.25, z1 - z0))]


# --- the first levels' paths, through the places they already hold -----------------------------

FIRST_PATHS = {
    "CityMode": [(0, 0), (0, 8), (0, 12), (0, 20), (0, 32), (0, 38), (1.5, 42), (3, 45),
                 (3.2, 46), (3.5, 47.2), (4.6, 49.9), (6.5, 52.2), (8.8, 54.1), (13, 55), (28, 55),
                 (30, 55), (34.1, 54.1), (37.1, 52.1), (39.1, 49.1), (40, 45), (40, 42), (41.5, 38),
                 (43, 34), (43.5, 30), (43, 26), (42, 22), (41.2, 18), (41.1, 14), (40.6, 10),
                 (40, 5)],
    "OffRoadMode": [(0, 0), (0, 12), (0, 16), (0, 25), (0, 38), (0, 48), (0, 70), (0, 80),
                    (-1.1, 88), (-0.5, 92), (0.4, 96), (0.2, 100), (0, 110)],
    "SnowMode": [(0, 0), (0, 15), (0, 30), (0, 45), (0, 50), (1.5, 55), (3.3, 60), (1.5, 65),
                 (0, 70), (0, 75), (0, 85), (0, 95), (0, 120)],
    "ParkingMode": [(0, 0), (0, 15), (0, 18), (1.34, 23), (5, 26.66), (10, 28), (18, 28),
                    (23, 29.34), (26.66, 33), (28, 38), (26.66, 43), (23, 46.66), (18, 48), (10, 48),
                    (5, 46.66), (1.34, 43), (0, 40)],
}


def first_path(scene):
    return [[p[0], 0, p[1]] for p in FIRST_PATHS[scene]]


def main():
    rng = random.Random(20240611)
    for scene, mode in (("CityMode", "City"), ("OffRoadMode", "OffRoad"), ("SnowMode", "Snow")):
        doc = json.loads((LEVELS / f"{scene}.json").read_text())
        streets = streets_of(doc["roads"])
        xs = sorted({a[0] for a, b in streets if a[0] == b[0] and a[0] >= 60}) or [60.0]
        xs = [0.0] + [x for x in xs if x >= 60]
        zs = sorted({a[1] for a, b in streets if a[1] == b[1]})
        top, bottom = max(zs), min(z for z in zs if z > -60)
        levels = doc["modes"][0]["levels"]
        levels[0]["path"] = first_path(scene)
        names = list(PLACES[mode])
        doc["modes"][0]["levels"] = [levels[0]] + [
            driving_level(mode, n, xs, top, bottom, rng, names) for n in range(2, 11)]
        original = json.loads((LEVELS / f"{scene}.json").read_text())["roads"]
        doc["roads"] = original
        swing_lanes(doc["roads"], doc["modes"][0]["levels"])
        snap_traffic(doc["roads"], doc["modes"][0]["levels"])
        world = {"CityMode": city_world, "OffRoadMode": offroad_world, "SnowMode": snow_world}[scene]
        doc["world"] = world(streets, rng)
        doc["world"]["scenery"] = clear_of_lanes(doc["roads"], doc["world"]["scenery"])
        ordered = {k: doc[k] for k in ("scene", "modes", "openWorld", "world", "roads") if k in doc}
        write(f"{scene}.json", ordered)
    doc = json.loads((LEVELS / "ParkingMode.json").read_text())
    levels = doc["modes"][0]["levels"]
    levels[0]["path"] = first_path("ParkingMode")
    kerbs = lot_kerbs([(-10, -5), (30, 50)])
    new = [levels[0]]
    for n in range(2, 19):
        level, lot = parking_level(n, rng)
        new.append(level)
        kerbs += lot
    doc["modes"][0]["levels"] = new
    doc["world"] = {"style": "Parking", "ground": {"kind": "flat", "colour": [0.16, 0.16, 0.17]},
                    "scenery": kerbs, "sky": [0.5, 0.68, 0.9]}
    write("ParkingMode.json", {k: doc[k] for k in ("scene", "modes", "world") if k in doc})


if __name__ == "__main__":
    sys.exit(main())
