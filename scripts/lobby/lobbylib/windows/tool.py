"""The tool list ("tool"): the tool-box panel on top; the tool rows are still to come."""
from ..base import DARK, SOFT, button, call, img, label, main_lobby_window, main_window, text, ui

NAME = "tool"
OBJECT = "ToolWindow"
_BOX = f"Canvas/{OBJECT}/Panel/Viewport/Content/ToolBoxPanel/"
LINKS = {
    "CMenuSelectManager": {"_toolWindow": f"Canvas/{OBJECT}",
                           "_toolScroll": f"Canvas/{OBJECT}/Panel/Viewport/Content"},
    "CTimeManager": {"_toolBoxCountText": _BOX + "Count", "_toolBoxOpenTimeText": _BOX + "OpenTime",
                     "_toolBoxButton": _BOX + "ToolBoxButton", "_toolBoxButtonGray": _BOX + "ToolBoxButtonGray"},
}


def build():
    box = ui("ToolBoxPanel", 0, -10, 440, 150, [img("UI/Panel")], [
        ui("Icon", -165, 10, 96, 96, [img("Icon/Icon_ToolBox", preserveAspect=True)]),
        label("Caption", -20, 40, 200, 40, "도구 상자", "Tool Box", 26, DARK, True, "MiddleLeft"),
        ui("Count", -20, 2, 200, 36, [text("Today 5 / 5", 24, SOFT, True, "MiddleLeft")]),
        ui("Clock", -115, -32, 32, 32, [img("Icon/Icon_Clock", preserveAspect=True)]),
        ui("OpenTime", -20, -32, 130, 32, [text("0:0", 24, SOFT, True, "MiddleLeft")]),
        button("ToolBoxButton", 140, 0, 130, 110, "UI/Button_Green", [call("ButtonSound1")],
               [ui("Video", 0, 6, 72, 72, [img("Icon/Icon_Video", preserveAspect=True)])], active=False),
        button("ToolBoxButtonGray", 140, 0, 130, 110, "UI/Button_Gray", [call("ButtonSound2")],
               [ui("Video", 0, 6, 72, 72, [img("Icon/Icon_Video", preserveAspect=True, color="#ffffffaa")])]),
    ], anchor=[0.5, 1], pivot=[0.5, 1])
    return main_window(OBJECT, "도구", "Tools", NAME, [box], content_height=400,
                       comps=[main_lobby_window(NAME, "CToolWindow", ["RefreshToolInfo"])])
