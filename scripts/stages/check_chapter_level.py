#!/usr/bin/env python3
"""Fails when the drops of the chapters before a chapter no longer bring the unluckiest tenth of players to the
level the chapter's stages are proven at (CHAPTER_LEVEL of stage_report.py).

    python3 scripts/stages/check_chapter_level.py               # the shipped table
    python3 scripts/stages/check_chapter_level.py --expect 2=9  # as if chapter 2 asked for level 9 (fails)
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "economy"))
import balance  # noqa: E402
import stage_report  # noqa: E402


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--expect", action="append", default=[], metavar="C=L", help="check chapter C against level L")
    a = ap.parse_args(argv)
    wanted = dict(stage_report.CHAPTER_LEVEL)
    for e in a.expect:
        c, level = e.split("=")
        wanted[int(c)] = int(level)
    after = balance.levels()
    chapters = len(after)
    bad = []
    for c in range(1, chapters + 1):
        if c not in wanted:
            bad.append("chapter %d has no entry in CHAPTER_LEVEL" % c)
            continue
        reached = 1 if c == 1 else after[c - 2][1]
        status = "ok" if reached >= wanted[c] else "TOO LOW"
        print("chapter %d: expects level %d, the unluckiest tenth reaches %d  %s" % (c, wanted[c], reached, status))
        if reached < wanted[c]:
            bad.append("chapter %d expects level %d but the unluckiest tenth of players reaches only %d after "
                       "chapters 1..%d" % (c, wanted[c], reached, c - 1))
    for b in bad:
        print("FAIL: " + b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
