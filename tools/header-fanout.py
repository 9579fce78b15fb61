#!/usr/bin/env python3
"""How many of a build's objects include a header: what touching it rebuilds.

    tools/header-fanout.py BUILD_DIR HEADER...   (e.g. build/debug sdk/ads/AdsProfile.h)

Reads ninja's record of each object's headers (`ninja -t deps`), so the build must have run once.
"""
import subprocess
import sys


def object_headers(build_dir):
    deps = subprocess.run(["ninja", "-C", build_dir, "-t", "deps"], check=True,
                          capture_output=True, text=True).stdout
    objects, current = {}, None
    for line in deps.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":")[0]
            objects[current] = []
        elif line.strip() and current:
            objects[current].append(line.strip())
    return {name: headers for name, headers in objects.items() if name.endswith(".o")}


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    objects = object_headers(sys.argv[1])
    for header in sys.argv[2:]:
        users = [name for name, headers in objects.items()
                 if any(h.endswith("/" + header) for h in headers)]
        print(f"{header}: {len(users)} of {len(objects)} objects")


if __name__ == "__main__":
    main()
