"""The credits ("credit"): opened from the options, put away by a touch (CCredit)."""
from ..base import DARK, SOFT, banner, img, label, lobby_window, node, rect, ui

NAME = "credit"
OBJECT = "CreditWindow"
LINKS = {"CMenuSelectManager": {"_creditWindow": f"Canvas/{OBJECT}"}}


def build():
    return node(OBJECT, [rect(stretch=True), img("UI/Dim", raycast=True), {"type": "CCredit"},
                         {"type": "Animator", "controller": "Window/PopIn"},
                         lobby_window(NAME, stacked=False, openTrigger="", closeTrigger="")], [
        node("Dim", [rect(stretch=True), img(color="#00000000")]),
        ui("Panel", 0, 0, 600, 900, [img("UI/Window")], [
            banner("만든 사람들", "Credits", 440, 500),
            ui("Logo", 0, 230, 420, 210, [img("UI/Title_Logo", preserveAspect=True)]),
            label("Roles", 0, -90, 520, 380,
                  "기획 · 그래픽 · 프로그래밍\\n그루모 팀\\n\\n사운드\\n그루모 사운드 공방\\n\\n함께해 주셔서 고마워요!",
                  "Design · Art · Code\\nThe Grumo Team\\n\\nSound\\nGrumo Sound Workshop\\n\\nThank you for playing!",
                  28, DARK),
            label("TapToClose", 0, -376, 520, 40, "화면을 누르면 닫혀요", "Tap to close", 22, SOFT),
        ]),
    ], active=False)
