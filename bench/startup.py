#!/usr/bin/env python3
"""Start-up time and peak memory of the game, headless and in a window, side by side.

For each first scene (the lobby and a stage) and each state of the sound cache (cold: an empty cache folder,
warm: the folder a previous run filled) the game is started headless and in a window (under Xvfb when there is no
display). Each run is driven through `--script -`: the time to the first frame is taken when the answer to
`scene` after `frames 1` arrives; the run then stays in the scene for a while of real time (frames keep coming,
music keeps synthesising and streaming) and the peak resident memory is read from /proc (VmHWM) before it quits.

    python3 bench/startup.py [--grumo build/grumo] [--runs 3] [--stay 1.5]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def one_run(grumo, scene, headless, cache_dir, stay, env):
    save = tempfile.mkdtemp(prefix="grumo-bench-save-")
    run_env = dict(env)
    run_env["XDG_CACHE_HOME"] = cache_dir
    args = [grumo, "--save-dir", save, "--scene", scene, "--script", "-"]
    if headless:
        args.insert(1, "--headless")
    t0 = time.perf_counter()
    p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                         env=run_env)

    def ask(cmd):
        p.stdin.write(cmd + "\nscene\n")
        p.stdin.flush()
        while True:
            line = p.stdout.readline()
            if not line:
                raise RuntimeError(f"grumo ended early: {p.stderr.read()}")
            if line.startswith("scene "):
                return line.split()[1]

    got = ask("frames 1")
    first = time.perf_counter() - t0
    if got != scene:
        raise RuntimeError(f"expected scene {scene}, got {got}")
    end = time.perf_counter() + stay
    while time.perf_counter() < end:
        ask("frames 6")
        time.sleep(0.05)
    peak = peak_kb(p.pid)
    p.stdin.write("quit\n")
    p.stdin.close()
    p.wait()
    err = p.stderr.read()
    shutil.rmtree(save, ignore_errors=True)
    backend = ""
    for line in err.splitlines():
        if "Window:" in line:
            backend = line.split("Window:", 1)[1].strip()
    return first, peak, backend


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--grumo", default=os.path.join(here, "..", "build", "grumo"))
    ap.add_argument("--runs", type=int, default=3, help="runs per cell (median time, highest peak)")
    ap.add_argument("--stay", type=float, default=1.5, help="seconds of real time spent in the scene")
    opt = ap.parse_args()

    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        # No display: run the whole measurement under a virtual one.
        if not shutil.which("xvfb-run"):
            sys.exit("no display and no xvfb-run")
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 720x1280x24", sys.executable] + sys.argv)

    env = dict(os.environ)
    env.setdefault("SDL_AUDIODRIVER", "dummy")  # machines without a sound card still mix

    rows = []
    backends = set()
    for scene in ("Lobby", "Play"):
        for cache in ("cold", "warm"):
            cells = []
            for headless in (True, False):
                times, peaks = [], []
                for _ in range(opt.runs):
                    if cache == "cold":
                        cache_dir = tempfile.mkdtemp(prefix="grumo-bench-cache-")
                    else:
                        cache_dir = os.path.join(tempfile.gettempdir(), "grumo-bench-warm-cache")
                        if not os.path.isdir(cache_dir):
                            os.makedirs(cache_dir)
                            one_run(opt.grumo, scene, headless, cache_dir, opt.stay, env)  # fills it
                    t, pk, be = one_run(opt.grumo, scene, headless, cache_dir, opt.stay, env)
                    if be:
                        backends.add(be)
                    times.append(t)
                    peaks.append(pk)
                    if cache == "cold":
                        shutil.rmtree(cache_dir, ignore_errors=True)
                cells.append((statistics.median(times), max(peaks)))
            rows.append((scene, cache, cells))
    shutil.rmtree(os.path.join(tempfile.gettempdir(), "grumo-bench-warm-cache"), ignore_errors=True)

    print(f"first frame (median of {opt.runs}) and peak RSS (highest), after {opt.stay} s in the scene")
    print(f"{'scene':<6} {'cache':<5} | {'headless':>8} {'peak':>8} | {'window':>8} {'peak':>8} | {'diff':>7}")
    for scene, cache, ((ht, hp), (wt, wp)) in rows:
        print(f"{scene:<6} {cache:<5} | {ht:7.3f}s {hp / 1024:6.1f}MB | {wt:7.3f}s {wp / 1024:6.1f}MB | "
              f"{wt - ht:+6.3f}s")
    for be in sorted(backends):
        print("window:", be)


if __name__ == "__main__":
    main()
