#!/usr/bin/env python3
"""Writes the stage files of the chapters under scripts/stages/chapters/ into assets/resources/Stage/.

    python3 scripts/stages/make_stages.py 2 3        # chapters 2 and 3 (--only=Stage4 for one stage)
    python3 scripts/stages/settle_units.py build/grumo assets/resources/Stage/Chapter2/*.json   # then settle
"""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "chapters"))


def main(argv):
    only = [a[len("--only="):] for a in argv[1:] if a.startswith("--only=")]
    for c in (a for a in argv[1:] if not a.startswith("--")):
        for stage in importlib.import_module("chapter%s" % c).build():
            if not only or stage.name in only:
                print(stage.write())


if __name__ == "__main__":
    main(sys.argv)
