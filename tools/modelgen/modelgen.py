#!/usr/bin/env python3
"""Writes every model the game ships as data/models/NAME.glb (or into OUTDIR).

    python3 tools/modelgen/modelgen.py [OUTDIR]

The buses are sized from data/buses.json; everything else is built here. Nothing depends on the
clock or on chance, so a second run writes byte-identical files.
"""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # run from the repo: leave no __pycache__ in it
import buses  # noqa: E402
import cars  # noqa: E402
import city  # noqa: E402
import nature  # noqa: E402
import people  # noqa: E402
import places  # noqa: E402
from glb import glb_bytes, triangle_count  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
BUSES_FILE = ROOT / "data" / "buses.json"
FAMILIES = (cars, people, places, nature, city)


def bus_entries(buses_file):
    """The garage's buses, or none (with a line saying why) when the file cannot be read."""
    try:
        entries = json.loads(buses_file.read_text(encoding="utf-8"))["buses"]
        if isinstance(entries, list):
            return entries
        print(f"modelgen: {buses_file}: \"buses\" is not a list; no bus model is written", file=sys.stderr)
    except (OSError, ValueError, KeyError, TypeError) as err:
        print(f"modelgen: {buses_file}: {err}; no bus model is written", file=sys.stderr)
    return []


def all_models(buses_file):
    """Every model as (name, root node), and whether every garage bus got its model."""
    entries = bus_entries(buses_file)
    found = buses.models(entries)
    complete = bool(entries) and len(found) == len(entries)
    for family in FAMILIES:
        found += family.models()
    return found, complete


def write_all(out_dir, buses_file=BUSES_FILE):
    """Writes each model into out_dir; returns whether all were written and (name, triangles,
    bytes) for each."""
    out_dir.mkdir(parents=True, exist_ok=True)
    models, complete = all_models(buses_file)
    rows = []
    for name, root in models:
        data = glb_bytes(root)
        (out_dir / f"{name}.glb").write_bytes(data)
        rows.append((name, triangle_count(root), len(data)))
    return complete, rows


def main(argv):
    out_dir = Path(argv[1]) if len(argv) > 1 else ROOT / "data" / "models"
    complete, rows = write_all(out_dir)
    for name, triangles, size in rows:
        print(f"{name:22} {triangles:6} triangles {size:8} bytes")
    return 0 if complete else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
