#!/usr/bin/env python3
"""Gives stage files their place's look again (backdrop, ground, ledge pictures, decorations) without touching
where anything stands, so recorded solutions stay valid.

    python3 scripts/stages/restyle_stages.py assets/resources/Stage/Chapter2/*.json

The place is the chapter of the file's folder. Every piece's line is kept as it is, except a ledge's, which gets
its place's picture; the look lines are written anew in front of them (as stagekit writes a stage).
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from stagekit import LOOK_NAMES, look, restyle_platform, stage_text  # noqa: E402

DECO = re.compile(r"^Deco\d+$")


def is_look(obj):
    return "template" not in obj and (obj.get("name") in LOOK_NAMES or DECO.match(obj.get("name", "")))


def restyle(path):
    chapter = int(re.search(r"Chapter(\d+)", path).group(1))
    data = json.load(open(path, encoding="utf-8"))
    lines = [ln.strip().rstrip(",") for ln in open(path, encoding="utf-8").read().splitlines()[3:-2]]
    if len(lines) != len(data["children"]) or any(json.loads(ln) != c for ln, c in zip(lines, data["children"])):
        sys.exit("%s: not one object a line" % path)
    pieces, kept = [], []
    for ln, obj in zip(lines, data["children"]):
        if is_look(obj):
            continue
        if obj.get("template", "").startswith("templates/World/Platform_"):
            restyle_platform(obj, chapter)
            ln = json.dumps(obj)
        pieces.append(obj)
        kept.append(ln)
    out = [json.dumps(c) for c in look(chapter, data["name"], pieces)] + kept
    with open(path, "w", encoding="utf-8") as f:
        f.write(stage_text(data["name"], out))


def main(argv):
    for path in argv[1:]:
        restyle(path)
        print(path)


if __name__ == "__main__":
    main(sys.argv)
