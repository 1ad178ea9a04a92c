#!/usr/bin/env python3
"""Content fuzz test: mutated copies of the shipped JSON files are loaded
through every scene and a stage played with every built tool. Each run must
end cleanly (no crash, no hang); a file that cannot be used must be named in a
clear message; and a scene that cannot be built must leave the game where it
was, never half-running.

usage: content_fuzz.py GRUMO ASSETS [--count N] [--seed S]
"""
import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

STAGE = "resources/Stage/Chapter1/Stage1.json"
CRASH_MARKS = ("AddressSanitizer", "runtime error:", "Assertion", "terminate called", "Segmentation")


def built_tools(assets):
    tools = []
    for n in range(1, 17):
        card = os.path.join(assets, "templates/Card", f"Card_{n}.json")
        if not os.path.exists(card):
            continue
        m = re.search(r'"_bulletPrefab": "([^"]+)"', open(card).read())
        if m and os.path.exists(os.path.join(assets, m.group(1) + ".json")):
            tools.append(n)
    return tools


def script(assets_copy, tools):
    lines = ["frames 3", "scene", "load Lobby", "frames 30", "scene", "call CGameDataManager SaveToolOpen 16",
             "pref set Chapter 1", "load Play", "frames 30", "scene", "stage"]
    # Each tool thrown in a fresh copy of a shipped stage.
    for t in tools:
        lines += [f"play {os.path.join(assets_copy, STAGE)} 16 1 40", "frames 30", f"tool {t}", "throw 2.5", "wait 3",
                  "stage"]
    lines += ["load Lobby", "frames 10", "scene", "quit"]
    return "\n".join(lines) + "\n"


# --- mutations of one JSON value tree -------------------------------------------

def nodes(value, path=()):
    yield path, value
    if isinstance(value, dict):
        for k, v in value.items():
            yield from nodes(v, path + (k,))
    elif isinstance(value, list):
        for i, v in enumerate(value):
            yield from nodes(v, path + (i,))


def set_at(root, path, value):
    if not path:
        return value
    parent = root
    for p in path[:-1]:
        parent = parent[p]
    parent[path[-1]] = value
    return root


def mutate_tree(root, rng, own_path):
    spots = list(nodes(root))
    path, value = rng.choice(spots)
    kind = rng.choice(["number", "number", "type", "delete", "string", "self", "deep", "empty"])
    if kind == "number":
        nums = [p for p, v in spots if isinstance(v, (int, float)) and not isinstance(v, bool)]
        if nums:
            path = rng.choice(nums)
            return set_at(root, path, rng.choice([1e30, -1e30, 0, -1, 1e9, 2147483648, -2147483649, 1e-30, 3.5])), \
                f"number at {path}"
    if kind == "type":
        return set_at(root, path, rng.choice([None, True, "x", 7, [], {}, [1, 2, 3]])), f"type at {path}"
    if kind == "delete" and path:
        parent = root
        for p in path[:-1]:
            parent = parent[p]
        del parent[path[-1]]
        return root, f"deleted {path}"
    if kind == "string":
        strs = [p for p, v in spots if isinstance(v, str)]
        if strs:
            path = rng.choice(strs)
            return set_at(root, path, rng.choice(["", "x", "templates/Nowhere", "../../etc/passwd", "Canvas/Missing"])), \
                f"string at {path}"
    if kind == "self" and isinstance(root, dict):
        # The file includes itself as a child.
        root.setdefault("children", [])
        if isinstance(root["children"], list):
            root["children"].append({"template": own_path})
            return root, "includes itself"
    if kind == "deep" and isinstance(root, dict):
        root.setdefault("children", [])
        if isinstance(root["children"], list):
            root["children"].append(f"__DEEP{rng.choice([100, 2000])}__")  # spelled out as text below
            return root, "deep chain"
    if kind == "empty":
        return rng.choice([{}, [], None, 0]), "emptied"
    return set_at(root, path, None), f"null at {path}"


def mutate_file(path, rel, rng):
    text = open(path, encoding="utf-8").read()
    if rng.random() < 0.15:
        cut = rng.randrange(len(text))
        open(path, "w", encoding="utf-8").write(text[:cut])
        return f"truncated at {cut}"
    try:
        root = json.loads(text)
    except ValueError:
        return "unparsable already"
    own = os.path.splitext(rel)[0]
    root, what = mutate_tree(root, rng, own)
    text = json.dumps(root)
    m = re.search(r'"__DEEP(\d+)__"', text)
    if m:
        depth = int(m.group(1))
        text = text.replace(m.group(0), '{"name": "N", "children": [' * depth + '{"name": "Leaf"}' + "]}" * depth)
    open(path, "w", encoding="utf-8").write(text)
    return what


def run_one(grumo, assets_copy, tools, save):
    env = dict(os.environ, GRUMO_ASSETS=assets_copy)
    cmd = [grumo, "--headless", "--seed", "5", "--clock", "2026-05-01 09:00:00", "--save-dir", save, "--script", "-"]
    try:
        p = subprocess.run(cmd, input=script(assets_copy, tools), capture_output=True, text=True, timeout=90, env=env)
    except subprocess.TimeoutExpired:
        return "hang"
    if p.returncode < 0 or p.returncode > 2 or any(m in p.stderr for m in CRASH_MARKS):
        last = [l for l in p.stderr.splitlines() if any(m in l for m in CRASH_MARKS)] or p.stderr.splitlines()[-1:]
        return f"crash (status {p.returncode}): {last[0][:200] if last else ''}"
    if p.returncode == 1 and not re.search(r"^(script:\d+: .+|grumo: the first scene .+)", p.stderr, re.M):
        return "failed without a message"
    if p.returncode == 1 and "Content error" not in p.stderr and "cannot be loaded" not in p.stderr \
            and not re.search(r"^script:\d+: ", p.stderr, re.M):
        return "failed without naming the content"
    scenes = re.findall(r"^scene (\S*)$", p.stdout, re.M)
    if "" in scenes:
        return "no scene running (half-running game)"
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("grumo")
    ap.add_argument("assets")
    ap.add_argument("--count", type=int, default=20)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    files = sorted(os.path.relpath(os.path.join(d, f), a.assets)
                   for d, _, fs in os.walk(a.assets) for f in fs if f.endswith(".json"))
    tools = built_tools(a.assets)
    work = tempfile.mkdtemp(prefix="grumo-fuzz-")
    try:
        copy = os.path.join(work, "assets")
        shutil.copytree(a.assets, copy, symlinks=True)
        base = run_one(a.grumo, copy, tools, os.path.join(work, "base-save"))
        if base:
            sys.exit(f"the unmutated content does not run: {base}")
        failures, rejected = 0, 0
        for i in range(a.count):
            rel = rng.choice(files)
            target = os.path.join(copy, rel)
            original = open(target, "rb").read()
            what = mutate_file(target, rel, rng)
            save = os.path.join(work, f"save{i}")
            problem = run_one(a.grumo, copy, tools, save)
            open(target, "wb").write(original)
            shutil.rmtree(save, ignore_errors=True)
            if problem:
                failures += 1
                print(f"{rel} ({what}): {problem}")
        print(f"mutations {a.count}, tools played {len(tools)}, failures {failures}")
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
