#!/usr/bin/env python3
"""Sets every unit of a stage file down where it comes to rest, so no unit drops onto its surface at stage start.

    python3 scripts/stages/settle_units.py build/grumo assets/resources/Stage/Chapter1/Stage2.json [...]

Plays each stage in the game's test mode for two seconds without a throw, reads where each unit (an object with
hit points) came to rest and writes that position back into the file's line for it. Run it again until it reports
no unit moved. A unit riding a shuttle keeps its place.
"""

import json
import os
import re
import subprocess
import sys
import tempfile

LINE = re.compile(r"^object (\S+) tag=\S+ pos=\(([-\d.e]+),([-\d.e]+)\) hp=(-?\d+)/(\d+)$")


def riders(text):
    """Names of the units placed on a shuttle: where one comes to rest depends on where its shuttle has gone, so
    they keep the place the file gives them (a unit standing over a shuttle, a little above its top)."""
    objects = [json.loads(line.strip().rstrip(",")) for line in text.splitlines() if line.strip().startswith('{"template"')]
    shuttles = [o["transform"]["position"] for o in objects if o["template"].endswith("/Shuttle")]
    return {o["name"] for o in objects for sx, sy in shuttles
            if abs(o["transform"]["position"][0] - sx) < 0.05 and 0 < o["transform"]["position"][1] - sy < 0.7}


def settle(grumo, path):
    with tempfile.TemporaryDirectory() as save:
        script = f"play {path}\nwait 2\nobjects\n"
        out = subprocess.run([grumo, "--headless", "--save-dir", save, "--script", "-"], input=script, text=True,
                             capture_output=True, check=True).stdout
    text = open(path, encoding="utf-8").read()
    keep = riders(text)
    moved = 0
    for line in out.splitlines():
        m = LINE.match(line)
        if not m:
            continue
        parts = m.group(1).split("/", 1)
        if len(parts) < 2 or "/" in parts[1]:
            continue  # built by the stage at run time (a hanging object) or a part of a unit, placed with it
        name = parts[1]
        if name in keep:
            continue
        x, y = float(m.group(2)), float(m.group(3))
        pat = re.compile(r'("name": "' + re.escape(name) + r'", "transform": \{"position": \[)([-\d.]+), ([-\d.]+)(\])')
        found = pat.search(text)
        if not found:
            print(f"{path}: no position line for {name}")
            continue
        old = (float(found.group(2)), float(found.group(3)))
        if abs(old[0] - x) < 0.002 and abs(old[1] - y) < 0.002 and m.group(4) == m.group(5):
            continue
        text = text[:found.start()] + f"{found.group(1)}{x:.3f}, {y:.3f}{found.group(4)}" + text[found.end():]
        moved += 1
        print(f"{path}: {name} {old} -> ({x:.3f}, {y:.3f}), hp {m.group(4)}/{m.group(5)}")
    open(path, "w", encoding="utf-8").write(text)
    return moved


def main(argv):
    grumo, files = argv[1], argv[2:]
    total = sum(settle(grumo, os.path.abspath(f)) for f in files)
    print(f"{total} unit(s) moved")


if __name__ == "__main__":
    main(sys.argv)
