#!/usr/bin/env python3
"""Solves every stage of the chapters given and prints, per stage, the fewest throws the solver found, how many
single-throw aims clear it and its Grumo count, so a designer sees which stages are too easy or too hard.

    python3 scripts/stages/stage_report.py build/grumo 2 3            # the table
    python3 scripts/stages/stage_report.py build/grumo 2 --record     # and (re)write tests/scenarios/chapterC_*.script

The throws allowed are those of the player level a chapter expects (CHAPTER_LEVEL below).
"""
import argparse
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "chapters"))
import solve_stage  # noqa: E402

REPO = os.path.join(HERE, "..", "..")
# The player level the design expects on reaching each chapter: the level that the unluckiest tenth of players
# has after clearing chapters 1..c-1 once and cooking what their drops allow (scripts/economy/balance.py, whose
# table reads, after chapters 1..6 as shipped: 2, 4, 5, 7, 9, 10). A chapter's stages may ask for the throws of
# that level (levelThrowCount of the design table): 3 throws in chapters 1-2, 4 in chapters 3-4, 5 in chapters 5-7.
# scripts/stages/check_chapter_level.py (run by CTest) fails when the drops no longer reach these levels.
CHAPTER_LEVEL = {1: 1, 2: 2, 3: 4, 4: 5, 5: 7, 6: 9, 7: 10}


def throws_for(chapter):
    table = json.load(open(os.path.join(REPO, "assets", "templates", "Data", "GameDataManager.json")))
    design = next(c for c in table["components"] if c["type"] == "CGameDataManager")
    return design["levelThrowCount"][CHAPTER_LEVEL[chapter] - 1]


def scenario_name(chapter, stage):
    n = stage.replace("RandomStage", "random").replace("Stage", "stage")
    return os.path.join(REPO, "tests", "scenarios", "chapter%d_%s.script" % (chapter, n))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("grumo")
    ap.add_argument("chapters", nargs="+", type=int)
    ap.add_argument("--record", action="store_true")
    ap.add_argument("--only", help="stage names, e.g. Stage4 or Stage4,RandomStage2")
    ap.add_argument("--workers", type=int, default=os.cpu_count())
    ap.add_argument("--beam", type=int, default=6)
    a = ap.parse_args()
    grumo = os.path.abspath(a.grumo)
    pool = solve_stage.Pool(grumo, a.workers)
    failed = 0
    print("%-24s %7s %12s %7s  %s" % ("stage", "throws", "single-aims", "grumos", "solution"))
    try:
        for c in a.chapters:
            module = importlib.import_module("chapter%d" % c)
            throws = throws_for(c)
            for stage in module.build():
                if a.only and stage.name not in a.only.split(","):
                    continue
                path = os.path.abspath(os.path.join(REPO, "assets", "resources", "Stage", "Chapter%d" % c,
                                                    stage.name + ".json"))
                grumos = sum(1 for ch in stage.children if ch.get("template", "").startswith("templates/World/Grumo"))
                seq, single = solve_stage.solve(pool, grumo, path, throws, a.beam, max_tries=10 * a.beam)
                print("%-24s %7s %8d/%-3d %7d  %s" % ("%d/%s" % (c, stage.name), len(seq) if seq else "-", single,
                                                       len(solve_stage.AIMS), grumos,
                                                       " ".join("%g" % x for x in seq) if seq else "NONE"),
                      flush=True)
                if seq is None:
                    failed += 1
                elif a.record:
                    solve_stage.record(scenario_name(c, stage.name), path, seq, throws, module.TEACHES[stage.name],
                                       CHAPTER_LEVEL[c])
    finally:
        pool.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
