#!/usr/bin/env python3
"""Save-damage test: mutated copies of a played save folder are each started
once. Every start must end cleanly (no crash, no hang), every recovery must be
told to the player on the start screen, and the progress the backup held must
never be lost (it is either in the running store, in the backup, or kept aside).

usage: save_damage_test.py GRUMO [--count N] [--seed S]
"""
import argparse
import glob
import os
import random
import shutil
import sqlite3
import stat
import subprocess
import sys
import tempfile

ARGS = ["--headless", "--clock", "2026-05-01 09:00:00", "--seed", "3"]
MARK = 4242  # spanners the played save holds; a store without them lost progress
PREFS, BACKUP, ACH = "prefs.sqlite3", "prefs.sqlite3.bak", "achievements.sqlite3"
# setpriv drops root so permission damage bites as it would on a player's device.
AS_USER = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if os.geteuid() == 0 else []


def run(grumo, save, script, lang="en", timeout=30):
    cmd = AS_USER + [grumo, *ARGS, "--lang", lang, "--save-dir", save, "--script", "-"]
    return subprocess.run(cmd, input=script, capture_output=True, text=True, timeout=timeout)


def give_to_player(path):
    """Under setpriv the game runs as nobody: the folder and its files must be its own."""
    if not AS_USER:
        return
    for root, dirs, files in os.walk(path):
        for n in [root] + [os.path.join(root, f) for f in dirs + files]:
            os.lchown(n, 65534, 65534)


def played_folder(grumo, work):
    """A save played over two starts: progress on disk and a backup holding it."""
    save = os.path.join(work, "played")
    os.makedirs(save)
    give_to_player(save)
    p = run(grumo, save, f"frames 2\ncall CGameDataManager SaveSpannerCount {MARK}\n"
            "call CGameDataManager SaveToolOpen 3\nframes 2\nquit\n")
    if p.returncode:
        sys.exit("could not play a save: " + p.stderr[-1000:])
    p = run(grumo, save, "frames 2\ncall CGameDataManager SaveChapterClearCount 1\nframes 2\nquit\n")
    if p.returncode:
        sys.exit("could not play a save: " + p.stderr[-1000:])
    return save


# --- mutations: each takes (folder, rng) and damages the copy in place ---------

def flip(path, rng, n):
    data = bytearray(open(path, "rb").read())
    for _ in range(n):
        i = rng.randrange(len(data))
        data[i] ^= 1 << rng.randrange(8)
    open(path, "wb").write(data)


def zero_page(path, rng):
    data = bytearray(open(path, "rb").read())
    page = rng.randrange(max(1, len(data) // 4096))
    data[page * 4096:(page + 1) * 4096] = bytes(min(4096, len(data) - page * 4096))
    open(path, "wb").write(data)


def truncate(path, rng):
    size = os.path.getsize(path)
    os.truncate(path, rng.choice([0, 1, 100, 512, 4096, size // 2, size - 1]))


def sql(path, statement):
    c = sqlite3.connect(path)
    c.executescript(statement)
    c.commit()
    c.close()


def replace_with_dir(path):
    os.remove(path)
    os.mkdir(path)


def replace_with_fifo(path):
    os.remove(path)
    os.mkfifo(path)


def stray_wal(folder, rng):
    # A log of another database beside the save.
    other = os.path.join(folder, "other.sqlite3")
    c = sqlite3.connect(other)
    c.execute("PRAGMA journal_mode=WAL")
    c.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, tval TEXT)")
    c.execute("INSERT INTO prefs VALUES ('gdSpannerCount', 0, 1, NULL)")
    c.commit()
    shutil.copy(other + "-wal", os.path.join(folder, PREFS + "-wal"))
    c.close()
    for f in glob.glob(other + "*"):
        os.remove(f)


def garbage(path, rng, n=4096):
    open(path, "wb").write(bytes(rng.randrange(256) for _ in range(n)))


def P(f):
    return lambda d, r: f(os.path.join(d, PREFS), r)


FIXED = {
    "empty save": lambda d, r: os.truncate(os.path.join(d, PREFS), 0),
    "no tables": lambda d, r: (os.remove(os.path.join(d, PREFS)), sql(os.path.join(d, PREFS), "CREATE TABLE t(a); DROP TABLE t;")),
    "dropped table": lambda d, r: sql(os.path.join(d, PREFS), "DROP TABLE prefs"),
    "rows deleted": lambda d, r: sql(os.path.join(d, PREFS), "DELETE FROM prefs"),
    "64-bit value": lambda d, r: sql(os.path.join(d, PREFS), "UPDATE prefs SET ival = 4294967301 WHERE key = 'gdSpannerCount'"),
    "text where an int was": lambda d, r: sql(os.path.join(d, PREFS), "UPDATE prefs SET ival = 'x' WHERE key = 'gdSpannerCount'"),
    "unknown kind": lambda d, r: sql(os.path.join(d, PREFS), "UPDATE prefs SET kind = 7 WHERE key = 'gdOpenTools'"),
    "failing trigger": lambda d, r: sql(os.path.join(d, PREFS), "CREATE TRIGGER t BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END; CREATE TRIGGER u BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;"),
    "missing save": lambda d, r: os.remove(os.path.join(d, PREFS)),
    "missing save, stray wal": lambda d, r: (os.remove(os.path.join(d, PREFS)), stray_wal(d, r)),
    "stray wal": stray_wal,
    "garbage shm": lambda d, r: garbage(os.path.join(d, PREFS + "-shm"), r, 32768),
    "missing backup": lambda d, r: os.remove(os.path.join(d, BACKUP)),
    "damaged backup and save": lambda d, r: (garbage(os.path.join(d, BACKUP), r), garbage(os.path.join(d, PREFS), r)),
    "folder for the save": lambda d, r: replace_with_dir(os.path.join(d, PREFS)),
    "folder for the shm": lambda d, r: os.mkdir(os.path.join(d, PREFS + "-shm")),
    "fifo for the save": lambda d, r: replace_with_fifo(os.path.join(d, PREFS)),
    "fifo for the achievements": lambda d, r: replace_with_fifo(os.path.join(d, ACH)),
    "symlink to nowhere": lambda d, r: (os.remove(os.path.join(d, PREFS)), os.symlink("/nonexistent/x", os.path.join(d, PREFS))),
    "read-only save": lambda d, r: os.chmod(os.path.join(d, PREFS), 0o444),
    "unreadable save": lambda d, r: os.chmod(os.path.join(d, PREFS), 0),
    "unreadable folder": lambda d, r: os.chmod(d, 0),
    "read-only folder": lambda d, r: os.chmod(d, 0o555),
    "damaged achievements": lambda d, r: garbage(os.path.join(d, ACH), r),
    "achievements folder": lambda d, r: (os.remove(os.path.join(d, ACH)), os.mkdir(os.path.join(d, ACH))),
    "save folder is a file": None,  # handled in main: the folder itself replaced by a file
}
RANDOM = {
    "flipped bits": P(lambda p, r: flip(p, r, r.choice([1, 4, 32]))),
    "zeroed page": P(zero_page),
    "truncated": P(truncate),
    "random bytes": P(lambda p, r: garbage(p, r, r.choice([10, 4096, 20000]))),
    "flipped backup": lambda d, r: flip(os.path.join(d, BACKUP), r, 8),
    "flipped achievements": lambda d, r: flip(os.path.join(d, ACH), r, 8),
}


def holds_mark(path):
    if not os.path.isfile(path):
        return False
    try:
        c = sqlite3.connect(f"file:{path}?mode=ro&immutable=1", uri=True)
        row = c.execute("SELECT ival FROM prefs WHERE key = 'gdSpannerCount'").fetchone()
        c.close()
        return row is not None and row[0] == MARK
    except sqlite3.Error:
        return False


def check(grumo, folder, name, backup_intact, lang):
    script = ("frames 3\npref get gdSpannerCount\nfind Canvas/SaveNotice\n"
              "text Canvas/SaveNotice/Window/Message\nlog\nquit\n")
    try:
        p = run(grumo, folder, script, lang)
    except subprocess.TimeoutExpired:
        return "hang", False
    out = p.stdout
    if p.returncode != 0:
        return f"status {p.returncode}: {(p.stderr.strip().splitlines() or [''])[-1][:200]}", False
    told = "find Canvas/SaveNotice active=1" in out
    message = next((l for l in out.splitlines() if l.startswith("text Canvas/SaveNotice/Window/Message = ")), "")
    recovered = any(w in out for w in ("Save file was", "Save file cannot", "Save folder cannot",
                                      "Achievements file was damaged", "Achievements are kept in memory"))
    if recovered and not (told and len(message) > 45):
        return "a recovery was not told to the player", recovered
    has_mark = f"pref gdSpannerCount = {MARK}" in out
    if not has_mark and not told:
        return "progress lost without a word to the player", recovered
    if lang == "en" and told and any("\uac00" <= ch <= "\ud7a3" for ch in message):
        return "the notice is not in the player's language", recovered
    if backup_intact and not has_mark:
        kept = [f for f in glob.glob(os.path.join(folder, "*")) if os.path.basename(f).startswith(BACKUP)]
        if not any(holds_mark(f) for f in kept):
            return "the backup's progress is gone", recovered
    return None, recovered


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("grumo")
    ap.add_argument("--count", type=int, default=60, help="damaged folders with random mutations")
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    work = tempfile.mkdtemp(prefix="grumo-damage-")
    os.chmod(work, 0o777)
    try:
        base = played_folder(a.grumo, work)
        cases = [(n, f) for n, f in FIXED.items()] + [(n, RANDOM[n]) for n in rng.choices(sorted(RANDOM), k=a.count)]
        failures, recoveries = 0, 0
        for i, (name, mutate) in enumerate(cases):
            folder = os.path.join(work, f"case{i}")
            shutil.copytree(base, folder)
            give_to_player(folder)
            if name == "save folder is a file":
                shutil.rmtree(folder)
                open(folder, "w").write("not a folder")
            else:
                mutate(folder, rng)
                give_to_player(folder)
            backup_intact = "backup" not in name and name not in ("unreadable folder", "read-only folder", "save folder is a file")
            lang = rng.choice(["en", "ko"])
            problem, recovered = check(a.grumo, folder, name, backup_intact, lang)
            recoveries += recovered
            if problem:
                failures += 1
                print(f"{name} ({lang}): {problem}")
            # Restore permissions so the folder can be removed.
            if os.path.isdir(folder):
                os.chmod(folder, 0o755)
                for f in glob.glob(os.path.join(folder, "*")):
                    if not os.path.islink(f):
                        os.chmod(f, 0o755 if os.path.isdir(f) else 0o644)
        print(f"damaged folders {len(cases)}, failures {failures}, recoveries told {recoveries}")
        return 1 if failures else 0
    finally:
        for root, dirs, files in os.walk(work):
            for d in dirs:
                try:
                    os.chmod(os.path.join(root, d), 0o755)
                except OSError:
                    pass
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
