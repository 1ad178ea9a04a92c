#!/usr/bin/env python3
"""Replays the recorded stage solutions (tests/scenarios/chapterC_stageN.script and chapterC_randomN.script) under
other seeds and waits, and prints which fail: the designers' own check that no recorded clear hangs on a random
draw or a single frame.

    python3 scripts/stages/check_solutions.py build/grumo                    # every chapter, the default conditions
    python3 scripts/stages/check_solutions.py build/grumo 2 3 --seeds 21 22 --waits 0.5/9 1.4/12.5 0.3/8.8,13

A condition is a seed and waits FIRST/TURN[,TURN...]: FIRST replaces the wait before the first throw, the TURNs
(repeated as needed) the waits after the throws. Every scenario runs under every seed with every waits, through
the same runner as CTest (tests/scenarios/run_scenario.sh), so a pass here is a pass there.
"""
import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RUNNER = os.path.join(REPO, "tests", "scenarios", "run_scenario.sh")
SOLUTION = re.compile(r"chapter(\d+)_(stage|random)(\d+)\.script$")


def parse_waits(text):
    first, turns = text.split("/")
    return float(first), tuple(float(t) for t in turns.split(","))


def rewrite(lines, seed, waits):
    """The scenario with its seed and its waits replaced."""
    first, turns = waits
    out, loaded, first_done, after_throw, k = [], False, False, False, 0
    for line in lines:
        if line.startswith("#> args"):
            line = re.sub(r"--seed \d+", "--seed %d" % seed, line)
        elif line.startswith("#> sh"):
            line = line.replace('$(dirname "$script")/../..', REPO)
        elif line.startswith("wait ") and loaded and not first_done:
            line, first_done = "wait %g" % first, True
        elif line.startswith("wait ") and after_throw:
            line, k = "wait %g" % turns[k % len(turns)], k + 1
        loaded = loaded or line.startswith(("load Play", "play "))
        after_throw = line.startswith("throw ")
        out.append(line)
    return out


def run(grumo, script, seed, waits, workdir):
    with open(script) as f:
        lines = f.read().splitlines()
    name = os.path.basename(script)
    path = os.path.join(workdir, "%s-%d-%s" % (name, seed, abs(hash(waits))))
    with open(path, "w") as f:
        f.write("\n".join(rewrite(lines, seed, waits)) + "\n")
    p = subprocess.run(["bash", RUNNER, grumo, path, path + ".work"], capture_output=True, text=True)
    why = ""
    if p.returncode:
        text = (p.stdout + p.stderr).splitlines()
        # a script error (a throw with no stone loaded: the stage cleared early or a turn still ran) says most
        fails = [line for line in text if line.startswith("script:")] or \
            [line for line in text if line.startswith("stage ")][-1:] or [line for line in text if "FAIL" in line]
        why = fails[-1] if fails else "exit %d" % p.returncode
    return p.returncode == 0, why


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("grumo")
    ap.add_argument("chapters", nargs="*", type=int, help="chapters to check (default: every chapter)")
    ap.add_argument("--seeds", nargs="+", type=int, default=[21, 22, 23, 24, 25])
    ap.add_argument("--waits", nargs="+", default=["0.5/9", "1.2/11.5", "0.3/8.8,13"], help="FIRST/TURN[,TURN...]")
    ap.add_argument("--workers", type=int, default=4)
    a = ap.parse_args(argv)
    grumo = os.path.abspath(a.grumo)
    waits = [parse_waits(w) for w in a.waits]
    scripts = []
    for path in sorted(glob.glob(os.path.join(REPO, "tests", "scenarios", "chapter*_*.script"))):
        m = SOLUTION.search(path)
        if m and (not a.chapters or int(m.group(1)) in a.chapters):
            scripts.append(path)
    scripts.sort(key=lambda p: tuple(int(g) if g.isdigit() else g for g in SOLUTION.search(p).groups()))
    jobs = [(s, seed, w) for s in scripts for seed in a.seeds for w in waits]
    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor(a.workers) as ex:
        results = list(ex.map(lambda j: run(grumo, j[0], j[1], j[2], work), jobs))
    failing = {}
    for (s, seed, w), (ok, why) in zip(jobs, results):
        if not ok:
            name = os.path.basename(s)[:-len(".script")]
            failing.setdefault(name, []).append("seed %d waits %g/%s: %s" % (
                seed, w[0], ",".join("%g" % t for t in w[1]), why))
    per = len(a.seeds) * len(waits)
    for s in scripts:
        name = os.path.basename(s)[:-len(".script")]
        fails = failing.get(name, [])
        print("%-22s %3d/%d%s" % (name, per - len(fails), per, "" if fails else "  ok"))
        for f in fails:
            print("    FAIL " + f)
    held = len(scripts) - len(failing)
    print("%d of %d recorded solutions clear under all %d conditions (seeds %s; waits %s)" % (
        held, len(scripts), per, " ".join(map(str, a.seeds)), " ".join(a.waits)))
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
