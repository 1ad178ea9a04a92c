#!/usr/bin/env python3
"""Kill test: a scripted play loop that writes progress every few frames is
killed (SIGKILL) at random moments; each restart must find the store exactly as
a reference run of the same script left it after the last step it reported, or
after the step that was running. Nothing else counts as sound.

usage: kill_test.py GRUMO [--runs N] [--seed S] [--steps K]
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ARGS = ["--headless", "--lang", "en", "--clock", "2026-05-01 09:00:00", "--seed", "7", "--scene", "Lobby"]
# Keys every start rewrites before its first commit, so they say nothing about what survived.
# The lobby's tool-box refresh stamps the box count's date at its start and again whenever a
# video has loaded.
VOLATILE = ("gdCountry", "gdHiddenCode", "gdToolBoxCountNowTime")


def step_lines(k):
    """One step of play: progress writes of several kinds, then a few frames."""
    return [
        f"call CGameDataManager SaveChapterClearCount {1 + k % 3}",
        f"call CGameDataManager SaveSpannerCount {k}",
        "call CGameDataManager HeartUse 0",
        f"pref set killStep {k}",
        f"frames {4 + k % 5}",
        "pref get killStep",  # printed (and flushed) only once the step's frames have run
    ]


def script(steps, dump_each):
    lines = ["frames 2"]
    for k in range(1, steps + 1):
        lines += step_lines(k)
        if dump_each:
            lines += ["pref dump", "scene"]
    lines.append("quit")
    return "\n".join(lines) + "\n"


def parse_dump(lines):
    out = {}
    for line in lines:
        if line.startswith("pref ") and " = " in line:
            key, value = line[5:].split(" = ", 1)
            if not key.startswith(VOLATILE):
                out[key] = value
    return out


def reference(grumo, steps, work):
    """The store after each step of an undisturbed run."""
    save = os.path.join(work, "reference")
    p = subprocess.run([grumo, *ARGS, "--save-dir", save, "--script", "-"], input=script(steps, True),
                       capture_output=True, text=True, timeout=120)
    if p.returncode != 0:
        sys.exit("reference run failed:\n" + p.stderr[-2000:])
    dumps, block = [], []
    for line in p.stdout.splitlines():
        if line.startswith("scene "):  # each dump ends with the scene line
            dumps.append(parse_dump(block))
            block = []
        elif not line.startswith("pref killStep = ") or block:
            block.append(line)
    if len(dumps) != steps:
        sys.exit(f"reference run printed {len(dumps)} dumps for {steps} steps")
    return dumps


def restart_state(grumo, save):
    p = subprocess.run([grumo, *ARGS, "--save-dir", save, "--script", "-"], input="pref dump\nlog\nquit\n",
                       capture_output=True, text=True, timeout=60)
    return p, parse_dump(p.stdout.splitlines())


def one_kill(grumo, steps, states, work, rng, window):
    save = tempfile.mkdtemp(prefix="kill-", dir=work)
    # A first, finished start so a backup exists, as on any played device.
    subprocess.run([grumo, *ARGS, "--save-dir", save, "--script", "-"], input="frames 2\nquit\n",
                   capture_output=True, text=True, timeout=60)
    proc = subprocess.Popen([grumo, *ARGS, "--save-dir", save, "--script", "-"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
    proc.stdin.write(script(steps, False))
    proc.stdin.flush()
    time.sleep(rng.uniform(*window))
    proc.send_signal(signal.SIGKILL)
    out, _ = proc.communicate()
    reported = 0
    for line in out.splitlines():
        if line.startswith("pref killStep = "):
            reported = int(line.split(" = ")[1])
    p, state = restart_state(grumo, save)
    problem = None
    if p.returncode != 0:
        problem = f"restart failed with status {p.returncode}: {p.stderr[-500:]}"
    else:
        step = int(state.get("killStep", "0"))
        if step not in (reported, reported + 1) and not (reported == 0 and step == 0):
            problem = f"restart holds step {step}, the run had reported step {reported}"
        elif step > 0 and state != states[step - 1]:
            diff = sorted(k for k in set(state) | set(states[step - 1]) if state.get(k) != states[step - 1].get(k))
            problem = f"store after step {step} differs from the reference in {diff[:6]}"
    recovered = "Save file was" in p.stdout
    shutil.rmtree(save, ignore_errors=True)
    return reported, problem, recovered


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("grumo")
    ap.add_argument("--runs", type=int, default=20)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--steps", type=int, default=30)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    work = tempfile.mkdtemp(prefix="grumo-kill-")
    try:
        states = reference(a.grumo, a.steps, work)
        # Kills land anywhere from the late start-up of the process to a little past its end.
        t0 = time.monotonic()
        p = subprocess.Popen([a.grumo, *ARGS, "--save-dir", os.path.join(work, "timing"), "--script", "-"],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                             bufsize=1)
        p.stdin.write(script(a.steps, False))
        p.stdin.close()
        first = None
        for line in p.stdout:
            if first is None and line.startswith("pref killStep"):
                first = time.monotonic() - t0
        p.wait()
        window = (first * 0.7, (time.monotonic() - t0) * 1.05)
        failures, recoveries, mid = 0, 0, 0
        for i in range(a.runs):
            reported, problem, recovered = one_kill(a.grumo, a.steps, states, work, rng, window)
            recoveries += recovered
            mid += 0 < reported < a.steps
            if problem:
                failures += 1
                print(f"kill {i + 1}: {problem}")
        print(f"kills {a.runs}, killed mid-play {mid}, unsound restarts {failures}, recoveries {recoveries}")
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
