#!/usr/bin/env python3
"""Runs every benchmark of a release build, a headless `--autoplay all` and the window's drives
and loads, then prints one figure a line, `bench NAME VALUE UNIT`, so runs can be compared line
by line."""

import json
import os
import pathlib
import re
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
figures["gather_us"] = (microseconds(runs["BM_GatherCityLevel1"]), "us")
figures["particles_update_us"] = (microseconds(runs["BM_ParticlesUpdate"]), "us")
figures["model_load_ms"] = (microseconds(runs["BM_LoadModel/30000"]) / 1e3, "ms")
figures["roads_build_ms"] = (microseconds(runs["BM_RoadsBuild/City"]) / 1e3, "ms")
figures["roads_vertices"] = (int(runs["BM_RoadsBuild/City"]["vertices"]), "vertices")
# How each bus of the garage drives (bench/Handling_bench.cpp), named by the bus.
for entry in runs.values():
    if not entry["name"].startswith("BM_Handling/") or "label" not in entry:
        continue
    bus = entry["label"].lower().replace(" ", "_")
    for counter, unit in (("s_0_50", "s"), ("top_kmh", "km/h"), ("brake_m_50", "m"),
                          ("circle_m", "m")):
        figures[f"handling_{bus}_{counter}"] = (entry[counter], unit)

def start_to_menu():
    """Seconds from the launch to the first frame of the main menu whose buttons take a click,
    as the window reports it (the splash's delay included), on the offscreen driver. Without a
    window, the headless time from the launch to a frame of the main menu."""
    with tempfile.TemporaryDirectory() as save, \
            tempfile.NamedTemporaryFile("w", suffix=".txt") as script:
        script.write("3 quit\n")
        script.flush()
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        window = subprocess.run([str(build / "src/app/farebox"), "--windowed", "1280x720",
                                 "--offline", "--data-dir", save, "--script", script.name],
                                check=False, capture_output=True, text=True, env=env)
        found = re.search(r"window: first frame with a button to click ([0-9.]+) s",
                          window.stdout + window.stderr)
        if found:
            return float(found.group(1))
        print("bench: no window on this machine; start_to_menu_s is the headless start",
              file=sys.stderr)
        script.seek(0)
        script.truncate()
        script.write("0 load MainMenu\n0.02 quit\n")
        script.flush()
        started = time.monotonic()
        farebox("--script", script.name)
        return time.monotonic() - started


figures["start_to_menu_s"] = (start_to_menu(), "s")

def output_and_peak(command, stderr=subprocess.DEVNULL, env=None):
    """What `command` printed and its peak resident memory in kB."""
    child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=stderr, text=True, env=env)
    output = child.stdout.read()
    child.stdout.close()
    _, _, usage = os.wait4(child.pid, 0)
    child.returncode = 0
    return output, usage.ru_maxrss


def autoplay_all():
    """The output of a headless `--autoplay all` and its peak resident memory in kB."""
    with tempfile.TemporaryDirectory() as save:
        return output_and_peak([str(build / "src/app/farebox"), "--headless", "--offline",
                                "--data-dir", save, "--autoplay", "all"])


autoplay, peak_kb = autoplay_all()
summary = [line for line in autoplay.splitlines() if line.startswith("autoplay ")]
if summary:
    fields = dict(part.split("=", 1) for part in summary[-1].split()[1:])
    figures["sim_speed"] = (float(fields["speed"]), "x")
    figures["autoplay_won"] = (int(fields["won"]), "levels")
    figures["autoplay_lost"] = (int(fields["lost"]), "levels")
    figures["autoplay_wall_s"] = (float(fields["wall"]), "s")
else:
    print("bench: --autoplay all printed no summary", file=sys.stderr)
figures["peak_rss_mb"] = (peak_kb / 1024, "MB")

# City level 1 driving in its traffic at 1280x720 on the offscreen driver (Mesa's software
# renderer), no vsync and no cap, at each graphics choice held by the settings' key, with 4
# render threads and with 2 pinned to two cores. The frame figures are of the window's last
# frames (up to 1023), the level start included when fewer were drawn; the allocations are those
# of the frames from 3 s to 7.5 s, driving steadily in the traffic. Eight seconds in all: three
# drives of twelve spread as widely as three of eight here (p99 25-50 ms against 28-36 ms, fps
# 50-59 against 41-58), and the six drives take 24 s less of a CI run.
WINDOW_DRIVE = """0 set-pref int graphicsQuality {quality}
1.2 click LetsGoButton
1.3 call GameManager.ActivateTraffic
1.5 drive 1 0 0
3 dump allocations
7.5 dump allocations
8 dump frames
8 dump fps
8.1 quit
"""


def window_drive(quality, threads):
    """fps, the 99th-percentile frame in ms, the heap allocations per frame (None when not
    counted) and the peak resident kB, or None without a window."""
    with tempfile.TemporaryDirectory() as save, \
            tempfile.NamedTemporaryFile("w", suffix=".txt") as script:
        script.write(WINDOW_DRIVE.format(quality=quality))
        script.flush()
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   LP_NUM_THREADS=str(threads))
        pin = ["taskset", "-c", ",".join(str(c) for c in range(threads))] \
            if threads <= (os.cpu_count() or 1) else []
        output, peak = output_and_peak(
            pin + [str(build / "src/app/farebox"), "--windowed", "1280x720", "--no-vsync",
                   "--fps-cap", "0", "--offline", "--mode", "0", "--level", "0", "--data-dir",
                   save, "--script", script.name],
            stderr=subprocess.STDOUT, env=env)
        frames = re.search(r"frames n=\d+ median=[0-9.]+ p99=([0-9.]+)", output)
        fps = re.search(r"^fps ([0-9.]+)", output, re.M)
        allocations = re.findall(r"^allocations frames=\d+ per-frame=([0-9.]+)", output, re.M)
        if not frames or not fps:
            return None
        steady = float(allocations[-1]) if len(allocations) == 2 else None
        return float(fps.group(1)), float(frames.group(1)), steady, peak


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


window_peak_kb = 0
window_allocations = []
for quality, name in ((0, "low"), (1, "medium"), (2, "high")):
    for threads in (2, 4):
        measured = window_drive(quality, threads)
        if measured is None:
            print(f"bench: no window on this machine for {name} with {threads} threads",
                  file=sys.stderr)
            continue
        fps, p99, allocations, peak = measured
        figures[f"window_fps_{name}_{threads}"] = (fps, "fps")
        figures[f"window_frame_p99_ms_{name}_{threads}"] = (p99, "ms")
        window_peak_kb = max(window_peak_kb, peak)
        if allocations is not None:
            window_allocations.append(allocations)
if window_peak_kb:
    figures["window_peak_rss_mb"] = (window_peak_kb / 1024, "MB")
if window_allocations:
    figures["window_allocations_per_frame"] = (median(window_allocations), "allocations")


def window_loads(runs=3, rounds=3):
    """The milliseconds from asking for City level 1 to its first frame drawn in the window at
    1280x720, as `--autoplay --in-window` reports them: each run's first load (a level started
    after the launch) and the loads after it in the same run (the level played again)."""
    first, again = [], []
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    for _ in range(runs):
        run = subprocess.run([str(build / "src/app/farebox"), "--autoplay", "--mode", "0",
                              "--level", "0", "--in-window", "--windowed", "1280x720",
                              "--no-vsync", "--fps-cap", "0", "--offline", "--rounds",
                              str(rounds), "--level-seconds", "0.5"],
                             check=False, capture_output=True, text=True, env=env)
        loads = [float(ms) for ms in re.findall(r"^load mode=0 level=0 ms=([0-9.]+)",
                                                run.stdout, re.M)]
        if loads:
            first.append(loads[0])
            again.extend(loads[1:])
    return first, again


first_loads, later_loads = window_loads()
if first_loads:
    figures["window_scene_load_ms"] = (median(first_loads), "ms")
if later_loads:
    figures["window_scene_reload_ms"] = (median(later_loads), "ms")
if not first_loads:
    print("bench: no window on this machine for the scene loads", file=sys.stderr)

for name, (value, unit) in figures.items():
    shown = f"{value:.0f}" if isinstance(value, int) else f"{value:.3f}"
    print(f"bench {name} {shown} {unit}")
