#!/usr/bin/env python3
"""Finds stone throws that clear a stage file and records them as a scenario.

    python3 scripts/stages/solve_stage.py build/grumo assets/resources/Stage/Chapter2/Stage3.json \
        --throws 3 --record tests/scenarios/chapter2_stage3.script --teaches "a plank falls on its Grumo"

Plays the stage headless in the stage controller's test mode (`play FILE 1 1 THROWS`: the stone alone at
level 1) through long-lived game processes in conversation mode (`--script -`), one per worker. A beam
search tries every aim of AIMS as the next throw of each kept sequence and keeps the best few (fewest
Grumos left, then fewest hit points left). A sequence that clears counts only when it clears again in
fresh processes under every timing of TIMINGS (wait before the first throw, wait between throws) and
every seed of SEEDS, so neither a single frame nor a random draw of debris decides it.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

AIMS = [round(i / 10, 1) for i in range(-28, 29)]
TIMINGS = [(0.5, 8.6), (0.8, 9.4), (0.6, 10.2)]
SEEDS = [1, 2, 3, 4, 5, 6, 7, 8]
STAGE = re.compile(r"^stage .*enemies=(\d+) .*state=(\w+)")
HP = re.compile(r"^object \S+ tag=Grumo .* hp=(-?\d+)/")


class Game:
    """One game process held in conversation: each play reloads the stage file afresh."""

    def __init__(self, grumo, seed):
        self.save = tempfile.TemporaryDirectory()
        self.proc = subprocess.Popen([grumo, "--headless", "--lang", "en", "--seed", str(seed), "--save-dir",
                                      self.save.name, "--script", "-"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def ask(self, lines, until):
        self.proc.stdin.write("".join(line + "\n" for line in lines))
        self.proc.stdin.flush()
        answer = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("the game ended: " + " | ".join(answer[-3:]))
            answer.append(line.rstrip("\n"))
            if line.startswith(until):
                return answer

    def play(self, path, throws, seq, first_wait, turn_wait):
        """Plays seq; returns (cleared, Grumos left, their hit points, throws used)."""
        self.ask(["play %s 1 1 %d" % (path, throws), "wait %g" % first_wait, "stage"], "stage ")
        used = 0
        for x in seq:
            used += 1
            out = self.ask(["throw %g" % x, "wait %g" % turn_wait, "stage"], "stage ")
            m = STAGE.match(out[-1])
            if m.group(2) in ("cleared", "failed") or m.group(2) != "loaded":
                break
        out = self.ask(["objects Grumo", "stage"], "stage ")
        m = STAGE.match(out[-1])
        hp = sum(max(0, int(h.group(1))) for h in map(HP.match, out) if h)
        return (m.group(2) == "cleared", int(m.group(1)), hp, used)

    def close(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
            self.proc.wait(timeout=10)
        except (OSError, subprocess.TimeoutExpired):
            self.proc.kill()
        self.save.cleanup()


class Pool:
    """A game process per worker thread, started again when one dies."""

    def __init__(self, grumo, workers):
        self.grumo, self.workers, self.local = grumo, workers, threading.local()
        self.games = []
        self.lock = threading.Lock()

    def game(self):
        g = getattr(self.local, "game", None)
        if g is None or g.proc.poll() is not None:
            g = Game(self.grumo, 1)
            self.local.game = g
            with self.lock:
                self.games.append(g)
        return g

    def play(self, path, throws, seq, timing=TIMINGS[0]):
        for _ in range(2):
            try:
                return self.game().play(path, throws, seq, *timing)
            except (RuntimeError, AttributeError, BrokenPipeError):
                self.local.game = None
        return (False, 99, 9999, 0)

    def map(self, fn, items):
        with ThreadPoolExecutor(self.workers) as ex:
            return list(ex.map(fn, items))

    def close(self):
        for g in self.games:
            g.close()


def holds(grumo, path, throws, seq):
    """2 when seq clears with its last throw in fresh processes under every timing and seed; 1 when it clears
    under all of them but some clear it a throw early (the recorded timing and seed 1 still need every throw,
    so the scenario stays valid); 0 otherwise."""
    level = 2
    for seed in SEEDS:
        for timing in TIMINGS:
            g = Game(grumo, seed)  # fresh, so the first play of each run is the one a scenario replays
            try:
                cleared, _, _, used = g.play(path, throws, seq, *timing)
            except (RuntimeError, BrokenPipeError):
                cleared, used = False, 0
            g.close()
            if not cleared or (used != len(seq) and seed == SEEDS[0] and timing == TIMINGS[0]):
                return 0
            if used != len(seq):
                level = 1
    return level


def solve(pool, grumo, path, throws, beam_width=6, max_tries=40):
    """Returns (the fewest-throw robust clear or None, number of single-throw aims that clear)."""
    beam = [[]]
    single = 0
    for k in range(throws):
        seqs = [b + [x] for b in beam for x in AIMS]
        results = pool.map(lambda s: pool.play(path, throws, s), seqs)
        # a clear before the last throw is recorded without the throws after it
        clears = list(dict.fromkeys(tuple(s[:r[3]]) for s, r in zip(seqs, results) if r[0]))
        clears = [list(s) for s in clears]
        if k == 0:
            single = len(clears)

        # a clear whose neighbouring aims clear too forgives a player's finger and the timing
        def forgiving(s):
            return sum(1 for d in (-0.2, -0.1, 0.1, 0.2) if s[:-1] + [round(s[-1] + d, 1)] in clears)

        clears.sort(key=forgiving, reverse=True)
        checked = pool.map(lambda s: holds(grumo, path, throws, s), clears[:max_tries])
        best = max(range(len(checked)), key=lambda i: checked[i], default=None)
        if best is not None and checked[best]:
            return clears[best], single
        order = sorted(range(len(seqs)), key=lambda i: (results[i][1], results[i][2]))
        kept = []
        for i in order:  # keep sequences that differ in their last aim by more than a finger's width
            if all(seqs[i][:-1] != o[:-1] or abs(seqs[i][-1] - o[-1]) > 0.25 for o in kept) and not results[i][0]:
                kept.append(seqs[i])
            if len(kept) == beam_width:
                break
        beam = kept
    return None, single


def record(out, path, seq, throws, teaches):
    """Writes the scenario: a regular stage is reached as a player reaches it, a hard stage is played as a file."""
    m = re.search(r"(Stage/Chapter(\d+)/(Random)?Stage(\d+))\.json$", path.replace(os.sep, "/"))
    name, chapter, hard, n = m.group(1), int(m.group(2)), m.group(3), int(m.group(4))
    lines = ["# %s" % teaches,
             "# Recorded by scripts/stages/solve_stage.py: the stone alone at level 1 clears %s with %d of its %d"
             " throws, under other waits and seeds too." % (name, len(seq), throws),
             "#> args --lang en --seed 1"]
    if hard:
        lines += ['#> sh cp "$(dirname "$script")/../../assets/resources/%s.json" stage.json' % name,
                  "play stage.json 1 1 %d" % throws]
    else:
        lines += ["pref set Chapter %d" % chapter, "pref set rdChapterClearCount%d %d" % (chapter, n - 1),
                  "load Play"]
    lines += ["wait %g" % TIMINGS[0][0]]
    if not hard:
        lines += ['expect get CGameManager stagePath "%s"' % name]
    lines += ["stage", "#> stdout throws=%d" % throws]
    for x in seq:
        lines += ["throw %g" % x, "wait %g" % TIMINGS[0][1]]
    lines += ["stage", "#> stdout enemies=0 loaded=0 cards=0 bullet=0 state=cleared", "quit"]
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("grumo")
    ap.add_argument("stage", help="a stage file")
    ap.add_argument("--throws", type=int, default=3)
    ap.add_argument("--beam", type=int, default=6)
    ap.add_argument("--workers", type=int, default=os.cpu_count())
    ap.add_argument("--record", help="scenario file to write the solution to")
    ap.add_argument("--teaches", default="", help="the scenario's first line: what the stage teaches")
    a = ap.parse_args()
    path = os.path.abspath(a.stage)
    pool = Pool(os.path.abspath(a.grumo), a.workers)
    try:
        seq, single = solve(pool, os.path.abspath(a.grumo), path, a.throws, a.beam)
    finally:
        pool.close()
    print("%s: single-throw clears %d of %d aims" % (a.stage, single, len(AIMS)))
    if seq is None:
        print("%s: no clear that holds within %d throws" % (a.stage, a.throws))
        return 1
    print("%s: solution %s" % (a.stage, " ".join("%g" % x for x in seq)))
    if a.record:
        record(a.record, path, seq, a.throws, a.teaches)
    return 0


if __name__ == "__main__":
    sys.exit(main())
