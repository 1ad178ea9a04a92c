#!/usr/bin/env python3
"""Cooking balance: the player level reached by clearing each chapter's
regular stages once and cooking everything the materials allow.

Reads the recipes (scripts/lobby/lobbylib/windows/cook.py), the level tables
(assets/templates/Data/GameDataManager.json) and each chapter's stages: every
Grumo's drop list (the stage's override, else its template's). A chapter
without stage files yet is assumed to hold GRUMOS_PER_STAGE Grumos a stage,
each dropping one of the chapter's three materials. Prints, per chapter, the
level after clearing it (median and the unluckiest tenth of players).

usage: balance.py [--runs N] [--seed S] [--own]   (--own: as if every Grumo dropped its chapter's materials)
"""
import argparse
import glob
import json
import os
import random
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts", "lobby"))
from lobbylib.windows import cook  # noqa: E402

GRUMOS_PER_STAGE = 2.5


def design():
    with open(os.path.join(ROOT, "assets/templates/Data/GameDataManager.json"), encoding="utf-8") as f:
        for c in json.load(f)["components"]:
            if c["type"] == "CGameDataManager":
                return c
    raise SystemExit("no CGameDataManager in the data template")


def template_drops(path):
    with open(os.path.join(ROOT, "assets", path + ".json"), encoding="utf-8") as f:
        tpl = json.load(f)
    for c in tpl.get("components", []):
        if c["type"] == "CItemDrop":
            return c.get("_dropItems", [])
    return []


def mtrl(entry):
    m = re.search(r"Mtrl_(\d+)$", entry or "")
    return int(m.group(1)) if m else None


def chapter_drops(c, stage_count, own_only=False):
    """One list of possible materials (None for an empty entry) per Grumo of the chapter's stages."""
    grumos = []
    found = 0
    for n in range(1, stage_count + 1):
        file = os.path.join(ROOT, f"assets/resources/Stage/Chapter{c}/Stage{n}.json")
        if not os.path.exists(file):
            continue
        found += 1
        with open(file, encoding="utf-8") as f:
            stage = json.load(f)
        for child in stage.get("children", []):
            t = child.get("template", "")
            if "/Grumo" not in t:
                continue
            drops = template_drops(t)
            for comp in child.get("components", []):
                if comp.get("type") == "CItemDrop":
                    drops = comp.get("_dropItems", drops)
            grumos.append([3 * c - 2, 3 * c - 1, 3 * c] if own_only else ([mtrl(d) for d in drops] or [None]))
    missing = stage_count - found
    own = [3 * c - 2, 3 * c - 1, 3 * c]
    grumos += [own] * round(missing * GRUMOS_PER_STAGE)
    return grumos, found


def play(d, chapters, rng):
    R = d["levelRequireExp"]
    level, exp, stock = 1, 0, {}
    out = []
    for c, grumos in enumerate(chapters, start=1):
        for g in grumos:
            m = rng.choice(g)
            if m:
                stock[m] = stock.get(m, 0) + 1
        # Recipes 1 .. c are open once chapter c is being played; cook all that the stock allows.
        for k in range(1, c + 1):
            mats, counts, x, _, _ = cook.RECIPES[k - 1]
            while all(stock.get(m, 0) >= n for m, n in zip(mats, counts)):
                for m, n in zip(mats, counts):
                    stock[m] -= n
                exp += x
                if level < len(R) + 1 and exp >= R[level - 1]:
                    exp -= R[level - 1]
                    level += 1
        out.append(level)
    return out


def levels(runs=2000, seed=1, own=False):
    """Per chapter: (median level after clearing chapters 1..c once, the unluckiest tenth's level, a note)."""
    d = design()
    chapters, notes = [], []
    for c, count in enumerate(d["stages"], start=1):
        g, found = chapter_drops(c, count, own)
        chapters.append(g)
        notes.append(f"{found}/{count} stage files, {len(g)} Grumos")
    rng = random.Random(seed)
    results = [play(d, chapters, rng) for _ in range(runs)]
    out = []
    for i, note in enumerate(notes):
        col = sorted(r[i] for r in results)
        out.append((col[len(col) // 2], col[len(col) // 10], note))
    return out


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--own", action="store_true", help="every Grumo drops its own chapter's materials")
    a = ap.parse_args(argv)
    throws = design()["levelThrowCount"]
    print("chapter  drops                          level after it: median  unluckiest 10%  throws")
    for i, (med, low, note) in enumerate(levels(a.runs, a.seed, a.own)):
        print(f"{i + 1:>7}  {note:<30} {med:>21}  {low:>14}  {throws[low - 1]:>6}")


if __name__ == "__main__":
    main(sys.argv[1:])
