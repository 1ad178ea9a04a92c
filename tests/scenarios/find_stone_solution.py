#!/usr/bin/env python3
"""Finds stone throws that clear a chapter-1 stage, for the chapter1_*.script scenarios.

    tests/scenarios/find_stone_solution.py build/grumo 7            # Stage7 (six stages cleared before it)
    tests/scenarios/find_stone_solution.py build/grumo hard --seed 3  # the hard stage that seed 3 draws

Plays the stage headless with `throw X` for X from -3.0 to 3.0 in steps of 0.1, keeps the best few
sequences after each throw (fewest Grumos left, then least hit points) and stops at the first throw
count that clears. A sequence counts only when it clears under every timing of TIMINGS (the wait
before the first throw and between throws), so a recorded solution does not hang on a single frame.
Re-record the scenarios with it when the stone, the stages or the order of random draws change.
"""
import argparse
import re
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

TIMINGS = [(0.5, 8.6), (0.6, 8.8), (0.55, 8.7)]
AIMS = [i / 10 for i in range(-30, 31)]


def play(grumo, cleared, seed, throws, first_wait, turn_wait):
    lines = ["pref set Chapter 1", "pref set rdChapterClearCount1 %d" % cleared, "load Play",
             "wait %g" % first_wait, "get CGameManager stagePath"]
    for x in throws:
        lines += ["throw %g" % x, "wait %g" % turn_wait]
    lines += ["objects Grumo", "get CGameManager stageCleared"]
    with tempfile.TemporaryDirectory() as d:
        with open(d + "/s", "w") as f:
            f.write("\n".join(lines) + "\n")
        out = subprocess.run([grumo, "--headless", "--lang", "en", "--seed", str(seed), "--save-dir", d + "/save",
                              "--script", d + "/s"], capture_output=True, text=True).stdout
    hp = sum(int(h) for h in re.findall(r" hp=(-?\d+)/", out))
    left = len(re.findall(r"^object ", out, re.M))
    path = re.search(r'stagePath = "([^"]*)"', out)
    return ("stageCleared = true" in out, left, hp, path.group(1) if path else "?")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("grumo")
    ap.add_argument("stage", help="1..8, or 'hard' for the random stage that --seed draws")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--throws", type=int, default=3)
    ap.add_argument("--beam", type=int, default=5)
    a = ap.parse_args()
    cleared = 8 if a.stage == "hard" else int(a.stage) - 1

    def worst(seq):
        results = [play(a.grumo, cleared, a.seed, seq, w0, w1) for w0, w1 in TIMINGS]
        return min(results, key=lambda r: (r[0], -r[1], -r[2]))

    beam = [[]]
    for k in range(a.throws):
        seqs = [b + [x] for b in beam for x in AIMS]
        with ThreadPoolExecutor(12) as ex:
            results = list(ex.map(worst, seqs))
        clears = [s for s, r in zip(seqs, results) if r[0]]
        print("%s, throw %d: %d sequences tried, %d clear" % (results[0][3], k + 1, len(seqs), len(clears)))
        if clears:
            # the clear whose last aim has clearing neighbours forgives a player's finger too
            def forgiving(s):
                return sum(1 for d in (-0.1, 0.1) if s[:-1] + [round(s[-1] + d, 1)] in clears)
            best = max(clears, key=forgiving)
            print("solution: seed %d, throws %s" % (a.seed, " ".join("%g" % x for x in best)))
            return 0
        order = sorted(range(len(seqs)), key=lambda i: (-results[i][1], -results[i][2]), reverse=True)
        beam = [seqs[i] for i in order[:a.beam]]
    print("no clearing sequence within %d throws" % a.throws)
    return 1


if __name__ == "__main__":
    raise SystemExit(main())
