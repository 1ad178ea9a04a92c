#!/usr/bin/env python3
"""Writes assets/templates/Services/AdVideoOverlay.json: the local networks'
rewarded video, a short house ad of the Grumos over everything."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "lobby"))
from lobbylib.base import ROOT, img, node, rect, text, ui  # noqa: E402

NAME = "AdVideoOverlay"
WHITE = "#ffffffff"
BROWN = "#7a4a1eff"


def build():
    grumos = [ui(f"Grumo{n}", x, -250, 150, 150, [img(f"Grumo/Grumo_{n}", preserveAspect=True)])
              for n, x in [(1, -240), (2, -80), (3, 80), (4, 240)]]
    stage = ui("Stage", 0, 0, 720, 1280, [img("UI/Title_Background", raycast=True)], [
        ui("Logo", 0, 360, 560, 280, [img("UI/Title_Logo", preserveAspect=True)]),
        ui("Chick", -230, -470, 170, 170, [img("Chick/Chick_ShotRight", preserveAspect=True)]),
        ui("Stone", 0, -40, 90, 90, [img("Tool/UI_Tool_1", preserveAspect=True)]),
        ui("Caption", 0, 90, 640, 110, [text("", 44, WHITE, True)]),
    ] + grumos)
    badge = ui("Badge", 70, -50, 100, 56, [img("UI/Button_Yellow")], [
        ui("Label", 0, 2, 90, 48, [text("AD", 30, BROWN, True)])], anchor=[0, 1])
    countdown = ui("Countdown", -140, -56, 80, 80, [img("UI/Button_Round_Blue")], [
        ui("Number", 0, 2, 70, 70, [text("", 36, WHITE, True)])], anchor=[1, 1])
    close = ui("Close", -50, -56, 80, 80,
               [img("UI/Close", raycast=True), {"type": "Button", "onClick": [{"target": NAME, "call": "Close"}]}],
               anchor=[1, 1])
    comps = [
        {"type": "Canvas", "sortOrder": 200}, rect(stretch=True),
        {"type": "CAdVideoOverlay", "_countdownText": "Countdown/Number", "_captionText": "Stage/Caption",
         "_actors": [f"Stage/Grumo{n}" for n in range(1, 5)] + ["Stage/Stone"], "_jingle": "Jingle"},
    ]
    return node(NAME, comps, [node("Dim", [rect(stretch=True), img("UI/Dim", raycast=True)]), stage,
                              badge, countdown, close,
                              node("Jingle", [{"type": "AudioSource", "clip": "adJingle"}])])


def main():
    path = os.path.join(ROOT, "assets/templates/Services", NAME + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(build(), f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
