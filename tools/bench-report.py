#!/usr/bin/env python3
"""Runs every benchmark of a release build and a headless `--autoplay all`, then prints one
figure a line, `bench NAME VALUE UNIT`, so runs can be compared line by line."""

import json
import pathlib
import resource
import subprocess
import sys
import tempfile
import time

build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/release")
results = build / "bench-results"
results.mkdir(parents=True, exist_ok=True)
figures = {}


def run_benchmarks():
    runs = {}
    for binary in sorted((build / "bench").glob("*_bench")):
        out = results / (binary.name + ".json")
        subprocess.run([str(binary), "--benchmark_format=json", f"--benchmark_out={out}",
                        "--benchmark_out_format=json"], check=True, stdout=subprocess.DEVNULL)
        for entry in json.loads(out.read_text())["benchmarks"]:
            runs[entry["name"]] = entry
    return runs


def microseconds(entry):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[entry["time_unit"]]
    return entry["real_time"] * scale


def farebox(*args):
    with tempfile.TemporaryDirectory() as save:
        return subprocess.run([str(build / "src/app/farebox"), "--headless", "--offline",
                               "--data-dir", save, *args],
                              check=False, capture_output=True, text=True)


runs = run_benchmarks()
frame = runs["BM_DrivingFrameWithTraffic"]
physics = runs["BM_PhysicsStepWithTraffic"]
figures["frame_total_us"] = (microseconds(frame), "us")
figures["frame_physics_us"] = (microseconds(physics), "us")
figures["frame_logic_us"] = (microseconds(frame) - microseconds(physics), "us")
figures["allocations_per_frame"] = (frame["allocs_per_iter"], "allocations")
figures["scene_load_ms"] = (microseconds(runs["BM_SceneLoad"]) / 1e3, "ms")
figures["commit_us"] = (microseconds(runs["BM_CommitOneChangedKey"]), "us")

with tempfile.NamedTemporaryFile("w", suffix=".txt") as script:
    script.write("0 load MainMenu\n0.02 quit\n")
    script.flush()
    started = time.monotonic()
    farebox("--script", script.name)
    figures["start_to_menu_s"] = (time.monotonic() - started, "s")

autoplay = farebox("--autoplay", "all")
summary = [line for line in autoplay.stdout.splitlines() if line.startswith("autoplay ")]
if summary:
    fields = dict(part.split("=", 1) for part in summary[-1].split()[1:])
    figures["sim_speed"] = (float(fields["speed"]), "x")
    figures["autoplay_won"] = (int(fields["won"]), "levels")
    figures["autoplay_lost"] = (int(fields["lost"]), "levels")
    figures["autoplay_wall_s"] = (float(fields["wall"]), "s")
else:
    print("bench: --autoplay all printed no summary", file=sys.stderr)
# Only the finished runs count: the largest of them is the autoplay.
figures["peak_rss_mb"] = (resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024, "MB")

for name, (value, unit) in figures.items():
    shown = f"{value:.0f}" if isinstance(value, int) else f"{value:.3f}"
    print(f"bench {name} {shown} {unit}")
