#!/usr/bin/env python3
"""Finds stone throws that clear a stage file and records them as a scenario.

    python3 scripts/stages/solve_stage.py build/grumo assets/resources/Stage/Chapter2/Stage3.json \
        --throws 3 --record tests/scenarios/chapter2_stage3.script --teaches "a plank falls on its Grumo"

Plays the stage headless in the stage controller's test mode (`play FILE 1 1 THROWS`: the stone alone at
level 1) through long-lived game processes in conversation mode (`--script -`), one per worker. A beam
search tries every aim of AIMS as the next throw of each kept sequence and keeps the best few, ranked by the
worse of two plays under different waits (fewest Grumos left, then fewest hit points left).

Broken pieces touch only the fixed world, so what the random draws pick (a Grumo's drop, a balloon's look, how
many pieces fly and how) moves nothing in play. The waits still matter: a throw during the thrower's walk after
a turn leaves from another point, balloons and shuttles move, a structure still settling is struck otherwise.
So a sequence that clears counts only when it clears in fresh processes, as a scenario replays it, under
every condition of ACCEPT (seed, wait before the first throw, waits between throws: short, long and mixed),
and then under every condition of HELD_OUT, whose seeds and waits the acceptance never saw.
Of the clears found at a throw count, those whose neighbouring aims clear too are tried first: a solution
with room on both sides of its aims holds better than one on a knife's edge. The checker of every recorded
solution under other seeds and waits is scripts/stages/check_solutions.py.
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
# A condition: (seed, wait before the first throw, waits after each throw, repeated as needed). A turn of the
# stone ends by 8 s after its throw and the thrower's walk by 0.84 s after that, so waits from 8.6 s on never
# throw into a turn still running; 8.6 may throw during the walk.
RECORDED = (1, 0.5, (9.0,))
FIRST_WAITS = (0.3, 0.5, 0.8, 1.2, 2.0, 3.0)  # balloons and shuttles move: the moment of the first throw counts
TURN_WAITS = ((8.6,), (9.0,), (9.4,), (10.2,), (11.5,), (13.0,), (8.6, 11.5), (12.5, 9.0, 10.0), (9.4, 8.8, 13.0))
ACCEPT_SEEDS = (2, 3, 4, 5, 6, 7, 8, 9, 10, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40)
ACCEPT = [RECORDED] + [(seed, FIRST_WAITS[i % len(FIRST_WAITS)], TURN_WAITS[i % len(TURN_WAITS)])
                       for i, seed in enumerate(ACCEPT_SEEDS)]
# Never seen by the acceptance: other seeds, other waits.
HELD_OUT = [(51, 0.4, (9.7,)), (52, 1.6, (12.2,)), (53, 0.7, (14.5,)), (54, 1.0, (9.2, 12.0)),
            (55, 0.35, (10.6,)), (56, 2.5, (8.8, 14.0, 9.6)), (57, 3.6, (11.0,)), (58, 0.6, (13.6, 9.3))]
# Search plays run in a held conversation, so their random draws carry on from the plays before them.
SEARCH = [(0, 0.5, (9.0,)), (0, 1.1, (10.6,))]
STAGE = re.compile(r"^stage .*enemies=(\d+) .*state=(\w+)")
HP = re.compile(r"^object \S+ tag=Grumo .* hp=(-?\d+)/")


def turn_wait(condition, k):
    waits = condition[2]
    return waits[k % len(waits)]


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

    def play(self, path, throws, seq, condition):
        """Plays seq under condition; returns (cleared, Grumos left, their hit points, throws used)."""
        self.ask(["play %s 1 1 %d" % (path, throws), "wait %g" % condition[1], "stage"], "stage ")
        used = 0
        for k, x in enumerate(seq):
            used += 1
            out = self.ask(["throw %g" % x, "wait %g" % turn_wait(condition, k), "stage"], "stage ")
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

    def play(self, path, throws, seq, condition=SEARCH[0]):
        for _ in range(2):
            try:
                return self.game().play(path, throws, seq, condition)
            except (RuntimeError, AttributeError, BrokenPipeError):
                self.local.game = None
        return (False, 99, 9999, 0)

    def map(self, fn, items):
        with ThreadPoolExecutor(self.workers) as ex:
            return list(ex.map(fn, items))

    def close(self):
        for g in self.games:
            g.close()


def clears_fresh(grumo, path, throws, seq, condition):
    """Whether seq clears with its last throw in a fresh process under condition, as a scenario replays it (a
    clear one throw early fails the scenario too: its next throw finds no stone loaded)."""
    g = Game(grumo, condition[0])
    try:
        cleared, _, _, used = g.play(path, throws, seq, condition)
        return cleared and used == len(seq)
    except (RuntimeError, BrokenPipeError):
        return False
    finally:
        g.close()


def holds(grumo, path, throws, seq):
    """True when seq clears under every acceptance condition and then every held-out one."""
    for condition in ACCEPT:
        if not clears_fresh(grumo, path, throws, seq, condition):
            return False
    for condition in HELD_OUT:
        if not clears_fresh(grumo, path, throws, seq, condition):
            # worth knowing: the acceptance alone would have let this one through
            print("%s: %s passed the acceptance but fails held-out seed %d" %
                  (os.path.basename(path), " ".join("%g" % x for x in seq), condition[0]), file=sys.stderr)
            return False
    return True


def solve(pool, grumo, path, throws, beam_width=6, max_tries=40):
    """Returns (the fewest-throw robust clear or None, number of single-throw aims that clear)."""
    beam = [[]]
    single = 0
    for k in range(throws):
        seqs = [b + [x] for b in beam for x in AIMS]
        results = pool.map(lambda s: [pool.play(path, throws, s, c) for c in SEARCH], seqs)
        # a clear before the last throw is recorded without the throws after it
        clears = list(dict.fromkeys(tuple(s[:max(r[3] for r in rs)]) for s, rs in zip(seqs, results)
                                    if all(r[0] for r in rs)))
        clears = [list(s) for s in clears]
        if k == 0:
            single = sum(1 for rs in results if rs[0][0])

        # a clear whose neighbouring aims clear too forgives a player's finger and the timing
        def forgiving(s):
            return sum(1 for d in (-0.2, -0.1, 0.1, 0.2) if s[:-1] + [round(s[-1] + d, 1)] in clears)

        clears.sort(key=forgiving, reverse=True)
        for start in range(0, min(len(clears), max_tries), pool.workers):
            batch = clears[start:min(start + pool.workers, max_tries)]
            checked = pool.map(lambda s: holds(grumo, path, throws, s), batch)
            if any(checked):
                return batch[checked.index(True)], single
        # Carried on: sequences that cleared in no play (one that sometimes clears would sometimes leave the
        # scenario's next throw without a stage), the worst of their plays first (fewest Grumos, then hit points).
        order = sorted((i for i in range(len(seqs)) if not any(r[0] for r in results[i])),
                       key=lambda i: (max(r[1] for r in results[i]), max(r[2] for r in results[i])))
        kept = []
        for i in order:  # keep sequences that differ in their last aim by more than a finger's width
            if all(seqs[i][:-1] != o[:-1] or abs(seqs[i][-1] - o[-1]) > 0.25 for o in kept):
                kept.append(seqs[i])
            if len(kept) == beam_width:
                break
        beam = kept
    return None, single


def record(out, path, seq, throws, teaches, level=1):
    """Writes the scenario: a regular stage is reached as a player reaches it, a hard stage is played as a file."""
    m = re.search(r"(Stage/Chapter(\d+)/(Random)?Stage(\d+))\.json$", path.replace(os.sep, "/"))
    name, chapter, hard, n = m.group(1), int(m.group(2)), m.group(3), int(m.group(4))
    lines = ["# %s" % teaches,
             "# Recorded by scripts/stages/solve_stage.py: the stone alone at level 1 clears %s with %d of its %d"
             " throws, and so it does under %d other seeds and waits." % (name, len(seq), throws,
                                                                         len(ACCEPT) + len(HELD_OUT) - 1),
             "#> args --lang en --seed %d" % RECORDED[0]]
    if hard:
        lines += ['#> sh cp "$(dirname "$script")/../../assets/resources/%s.json" stage.json' % name,
                  "play stage.json 1 1 %d" % throws]
    else:
        lines += ["pref set Chapter %d" % chapter, "pref set rdChapterClearCount%d %d" % (chapter, n - 1)]
        if level > 1:  # the level the chapter expects sets the throws
            lines += ["pref set gdPlayerLevel %d" % level]
        lines += ["load Play"]
    lines += ["wait %g" % RECORDED[1]]
    if not hard:
        lines += ['expect get CGameManager stagePath "%s"' % name]
    lines += ["stage", "#> stdout throws=%d" % throws]
    for k, x in enumerate(seq):
        lines += ["throw %g" % x, "wait %g" % turn_wait(RECORDED, k)]
    # the last stone may still be rolling when the last Grumo goes: the check asks for the clear only
    lines += ["stage", "#> stdout enemies=0", "#> stdout state=cleared", "quit"]
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("grumo")
    ap.add_argument("stage", help="a stage file")
    ap.add_argument("--throws", type=int, default=3)
    ap.add_argument("--level", type=int, default=1, help="the player level a regular stage's scenario starts at")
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
        record(a.record, path, seq, a.throws, a.teaches, a.level)
    return 0


if __name__ == "__main__":
    sys.exit(main())
