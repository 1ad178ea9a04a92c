"""The result of a tool upgrade ("toolResult"), one info panel per tool."""
from ..base import call, img, lobby_window, node, ok_button, popup, rect, text, ui

NAME = "toolResult"
OBJECT = "ToolResultWindow"
_P = f"Canvas/{OBJECT}/Panel/"
LINKS = {"CMenuSelectManager": {
    "_toolResultWindow": f"Canvas/{OBJECT}", "_toolImage": _P + "ToolImage", "_toolLevel": _P + "ToolLevel",
    "_toolUpgradeInfoes": [_P + f"UpgradeInfos/ToolUpgradeInfo{n}" for n in range(1, 17)]}}


def build():
    return popup(OBJECT, "강화 성공!", "Upgrade Done!", None, [
        ui("ToolImage", 0, 60, 180, 180, [img("Tool/UI_Tool_1", preserveAspect=True)]),
        ui("ToolLevel", 0, -60, 300, 50, [text("LV2", 36, "#e8833a", True)]),
        node("UpgradeInfos", [rect(0, -120, 460, 60)],
             [node(f"ToolUpgradeInfo{n}", [rect(stretch=True)], active=False) for n in range(1, 17)]),
        ok_button(-215, [call("CloseWindow", NAME)]),
    ], size=(560, 620), comps=[lobby_window(NAME, openSound="successSound", openMessages=["RefreshToolUpgradeInfo"])])
