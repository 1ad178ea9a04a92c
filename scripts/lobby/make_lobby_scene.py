#!/usr/bin/env python3
"""Writes assets/scenes/Lobby.json and the lobby's icon templates (run from anywhere).

The lobby holds many near-identical pieces (seven trip rows, a dozen pop-up
windows, sixteen panels per tool table), so the scene is generated: change
the modules under lobbylib/ (one per window; lobbylib/__init__.py tells how to
add one), run this, commit both.

    python3 scripts/lobby/make_lobby_scene.py

UI positions are in reference pixels relative to the parent's centre, y up,
unless a helper says otherwise.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lobbylib import scene  # noqa: E402

if __name__ == "__main__":
    scene.main()
