#!/usr/bin/env python3
"""Fails when game code spells a save key or a tag as a literal.

Save keys live in game/data/SaveKeys.h and tags in game/data/Tags.h; every
other file names them through those constants, so a key or tag is spelled
once. A literal that equals a tag but means something else carries the
comment "not a tag" on its line.

usage: check_names.py [DIR ...]   (default: game/, from the repository root)
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
HEADERS = {ROOT / "game/data/SaveKeys.h", ROOT / "game/data/Tags.h"}
CONSTANT = re.compile(r'inline constexpr const char\* k\w+ = "([^"]+)";')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def constants(path):
    return set(CONSTANT.findall(path.read_text()))


def code_lines(text):
    """Yields (line number, code) with comments blanked out."""
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    for n, line in enumerate(text.split("\n"), 1):
        # A // inside a literal is rare in this code; cut at the first one outside quotes.
        out, quoted, i = [], False, 0
        while i < len(line):
            ch = line[i]
            if ch == "\\" and quoted:
                out.append(line[i : i + 2])
                i += 2
                continue
            if ch == '"':
                quoted = not quoted
            elif not quoted and line.startswith("//", i):
                yield n, "".join(out), line[i:]
                break
            out.append(ch)
            i += 1
        else:
            yield n, "".join(out), ""


def main(argv):
    keys = constants(ROOT / "game/data/SaveKeys.h")
    tags = constants(ROOT / "game/data/Tags.h")
    key_re = re.compile("^(?:" + "|".join(re.escape(k) for k in sorted(keys, key=len, reverse=True)) + r")\d*$")
    dirs = [pathlib.Path(a).resolve() for a in argv] or [ROOT / "game"]
    faults = []
    for d in dirs:
        for f in sorted(list(d.rglob("*.cpp")) + list(d.rglob("*.h"))):
            if f in HEADERS:
                continue
            for n, code, comment in code_lines(f.read_text()):
                for lit in LITERAL.findall(code):
                    if key_re.match(lit):
                        faults.append(f"{f}:{n}: save key \"{lit}\" spelled here; use game/data/SaveKeys.h")
                    elif lit in tags and "not a tag" not in comment:
                        faults.append(f"{f}:{n}: tag \"{lit}\" spelled here; use game/data/Tags.h")
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
