#!/usr/bin/env python3
"""Writes every sprite of the game as SVG under assets/sprites/ (run from anywhere).

    python3 scripts/sprites/make_sprites.py            # all groups
    python3 scripts/sprites/make_sprites.py Chick Tool # only these folders
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from spritelib import groups  # noqa: E402
from spritelib.svg import Writer  # noqa: E402


def main(argv):
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites"))
    wanted = set(argv[1:])
    w = Writer(root)
    for name, fn in groups.ALL:
        if wanted and name not in wanted:
            continue
        fn(w)
    print(f"{w.count} sprites, {w.bytes / 1024:.0f} KiB, in {root}")


if __name__ == "__main__":
    main(sys.argv)
