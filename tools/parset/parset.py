#!/usr/bin/env python3
"""Sets every level's par from an autoplay run: the autopilot's time with a margin, rounded up.

    build/release/src/app/farebox --headless --autoplay all > run.txt
    python3 tools/parset/parset.py run.txt        # or: ... | python3 tools/parset/parset.py -

A level the run did not win keeps its par. The level files are written as tools/levelgen writes
them, so a run changes only the par lines."""

import json
import math
import re
import sys
from pathlib import Path

LEVELS = Path(__file__).resolve().parents[2] / "data" / "levels"
SCENES = {0: "CityMode", 1: "OffRoadMode", 2: "SnowMode", 4: "ParkingMode"}
MARGIN = 1.5
ROUND_TO = 5
RESULT = re.compile(r"^result won mode=(\d+) level=(\d+) time=([0-9.]+)")


def par_of(seconds):
    """The autopilot's time with the margin, up to the next whole ROUND_TO seconds."""
    return int(math.ceil(seconds * MARGIN / ROUND_TO) * ROUND_TO)


def won_times(lines):
    times = {}
    for line in lines:
        m = RESULT.match(line)
        if m:
            times[(int(m.group(1)), int(m.group(2)))] = float(m.group(3))
    return times


def with_par(level, par):
    """The level with its par right after its reward, where a designer looks for it."""
    out = {}
    for key, value in level.items():
        if key == "par":
            continue
        out[key] = value
        if key == "reward":
            out["par"] = par
    if "par" not in out:
        out["par"] = par
    return out


def write(path, doc):
    text = json.dumps(doc, indent=2, ensure_ascii=False)
    text = re.sub(r"\[\s+([-0-9.e,\s]+?)\s+\]", lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]",
                  text)
    path.write_text(text + "\n")


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    lines = sys.stdin if argv[1] == "-" else open(argv[1], encoding="utf-8")
    times = won_times(lines)
    if not times:
        print("parset: the run won no level; nothing set", file=sys.stderr)
        return 1
    for mode, scene in SCENES.items():
        path = LEVELS / f"{scene}.json"
        doc = json.loads(path.read_text())
        for entry in doc["modes"]:
            if entry["mode"] != mode:
                continue
            for index, level in enumerate(entry["levels"]):
                if (mode, index) in times:
                    entry["levels"][index] = with_par(level, par_of(times[(mode, index)]))
        write(path, doc)
    print(f"parset: {len(times)} pars set")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
