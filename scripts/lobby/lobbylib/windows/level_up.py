"""The level reached by a cook ("levelUp"), filled by the cooking action."""
from ..base import GREEN_DARK, SOFT, call, img, lobby_window, ok_button, popup, text, ui

NAME = "levelUp"
OBJECT = "LevelUpWindow"
_P = f"Canvas/{OBJECT}/Panel/"
LINKS = {"CMenuSelectManager": {
    "_levelUpWindow": f"Canvas/{OBJECT}", "_resultLevel": _P + "Level", "_iconLevelUpAbility": _P + "Ability",
    "_levelUpRewardBefore": _P + "Before", "_levelUpRewardAfter": _P + "After"}}


def build():
    return popup(OBJECT, "레벨 업!", "Level Up!", None, [
        ui("Level", 0, 110, 400, 80, [text("2", 64, "#e8833a", True)]),
        ui("Ability", -160, 0, 96, 96, [img("Icon/Icon_ThrowCount_1", preserveAspect=True)]),
        ui("Before", -40, 0, 110, 60, [text("3", 40, SOFT, True)]),
        ui("Arrow", 40, 0, 60, 60, [img("UI/Arrow", preserveAspect=True)], transform={"rotation": 90}),
        ui("After", 130, 0, 110, 60, [text("4", 40, GREEN_DARK, True)]),
        ok_button(-200, [call("CloseWindow", NAME)]),
    ], size=(560, 600), comps=[lobby_window(NAME, "CLevelUpWindow", openSound="successSound")])
