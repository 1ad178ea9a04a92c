"""The tool list ("tool"): the tool-box panel on top, then one row per tool
(CToolInfo on the window object): open tools with their level, pieces and
upgrade button, the next locked tool with its spanner gauge and unlock button."""
from .. import tools as T
from ..base import DARK, SOFT, WHITE, button, call, gauge, img, label, main_lobby_window, main_window, node, rect, \
    text, text_button, ui

from . import hidden

NAME = "tool"
OBJECT = "ToolWindow"
_W = f"Canvas/{OBJECT}"
_ROWS = f"{_W}/Panel/Viewport/Content/"
_BOX = _ROWS + "ToolBoxPanel/"
LINKS = {
    "CMenuSelectManager": {"_toolWindow": _W, "_toolScroll": f"{_W}/Panel/Viewport/Content", "_toolInfo16": _W},
    "CTimeManager": {"_toolBoxCountText": _BOX + "Count", "_toolBoxOpenTimeText": _BOX + "OpenTime",
                     "_toolBoxButton": _BOX + "ToolBoxButton", "_toolBoxButtonGray": _BOX + "ToolBoxButtonGray",
                     "_subToolBoxButton": _BOX + "SubToolBoxButton",
                     "_subToolBoxButtonGray": _BOX + "SubToolBoxButtonGray"},
    "CSubAdsManager": {"_msgText": _BOX + "AdsMessage"},
}

# How the last video on the second network ended, under the two buttons.
AD_MESSAGES = {
    "_failedTexts": ["광고 시청을 실패함", "Ad viewing failed"],
    "_skippedTexts": ["광고 시청을 중단함", "Ad viewing stopped"],
    "_finishedTexts": ["광고 시청을 완료함", "Ad viewing complete"],
}


def call_ref(n):
    """The entry as a bound call's argument."""
    return f"{_W}:CToolInfo[_toolIndex={n}]"


def info_ref(n):
    return f"{_W}[_toolIndex={n}]"


def sprite(n):
    # UI_Tool_16 is the heart reward; the statue shows its description picture.
    return f"Tool/UI_ToolDesc_{n}" if n == 16 else f"Tool/UI_Tool_{n}"


def picture(n):
    return ui("Picture", -160, 22, 110, 110, [img(sprite(n), preserveAspect=True)])


def tool_row(n):
    ko, en = T.name(n)
    unlock = [
        img("UI/Panel"),
    ]
    open_kids = [
        picture(n),
        ui("Title", 60, 62, 300, 40, [text(f"LV1 {en}", 26, DARK, True, "MiddleLeft", wrap=False)]),
        ui("PieceIcon", -55, 18, 44, 44, [img("Tool/UI_ToolPiece", preserveAspect=True)]),
        gauge("PieceGauge", 85, 18, 210, 42, "UI/Gauge_Fill_Green", 0.0, "0.0%", 20),
        text_button("InfoButton", -140, -72, 130, 62, "UI/Button_Blue",
                    [call("ToolDescSet", "@" + call_ref(n)), call("OpenWindow", "toolDesc")], "설명", "About", 24),
        text_button("UpgradeButton", 95, -72, 190, 62, "UI/Button_Green",
                    [call("ToolUpgradeButton", "@" + call_ref(n))], "강화", "Upgrade", 26, active=False),
        text_button("UpgradeButtonGray", 95, -72, 190, 62, "UI/Button_Gray", [call("ButtonSound2")], "강화",
                    "Upgrade", 26, color="#f4f0f2"),
        text_button("UpgradeButtonMax", 95, -72, 190, 62, "UI/Button_Yellow", [call("ButtonSound2")],
                    "최고 레벨", "Max Level", 24, active=False),
    ]
    if n < 16:
        need = [
            ui("SpannerIcon", -55, 18, 48, 48, [img("Icon/Icon_Spanner", preserveAspect=True)]),
            gauge("SpannerGauge", 85, 18, 210, 42, "UI/Gauge_Fill_Green", 0.0, "0.0%", 20),
            ui("Cost", -30, -60, 120, 40, [text("1", 24, SOFT, True, "MiddleLeft", wrap=False)]),
            ui("CostIcon", -120, -60, 40, 40, [img("Icon/Icon_Spanner", preserveAspect=True)]),
        ]
    else:
        need = [
            gauge("SpannerGauge", 60, 18, 260, 42, "UI/Gauge_Fill_Green", 0.0, "0.0%", 20),
            ui("Mission", -62, -72, 200, 64, [text("", 17, SOFT, False, "MiddleLeft"),
                                                {"type": "CToolLastMission", "_missionText": _ROWS + f"Row{n}/LockFrame/Mission",
                                                 "_missionStrings": T.LAST_MISSION}]),
        ]
    lock_kids = [
        ui("Picture", -160, 22, 110, 110, [img(sprite(n), preserveAspect=True, color="#00000099")]),
        ui("Lock", -160, 22, 56, 56, [img("Icon/Icon_Lock", preserveAspect=True)]),
        label("Name", 60, 62, 300, 40, ko, en, 26, DARK, True, "MiddleLeft"),
    ] + need + [
        text_button("UnlockButton", 135, -72, 150, 62, "UI/Button_Yellow",
                    [call("ToolUnlock", "@" + call_ref(n))], "열기", "Unlock", 26, active=False),
        text_button("UnlockButtonGray", 135, -72, 150, 62, "UI/Button_Gray", [call("ButtonSound2")], "열기",
                    "Unlock", 26, color="#f4f0f2"),
    ]
    return ui(f"Row{n}", 0, -200 - (n - 1) * 230, 440, 210, [], [
        node("UnLockFrame", [rect(stretch=True)] + unlock, open_kids, active=n == 1),
        node("LockFrame", [rect(stretch=True), img("UI/Panel")], lock_kids, active=n == 2),
    ], anchor=[0.5, 1], pivot=[0.5, 1])


def tool_info(n):
    r = f"{_ROWS}Row{n}/"
    ko, en = T.name(n)
    c = {"type": "CToolInfo", "_toolIndex": n, "_toolTitles": [ko, en], "_toolDescs": T.TOOLS[n - 1][1],
         "_requireToolPieceCount": T.PIECES, "_openSpannerCount": T.SPANNERS[n - 2] if 2 <= n <= 15 else 0,
         "_unlockFrame": r + "UnLockFrame", "_toolTitleText": r + "UnLockFrame/Title",
         "_toolPieceGauge": r + "UnLockFrame/PieceGauge/Fill", "_pieceCountText": r + "UnLockFrame/PieceGauge/Text",
         "_toolLevelUpButton": r + "UnLockFrame/UpgradeButton",
         "_toolLevelUpButtonGray": r + "UnLockFrame/UpgradeButtonGray",
         "_toolLevelUpButtonMax": r + "UnLockFrame/UpgradeButtonMax",
         "_lockFrame": r + "LockFrame", "_spannerGauge": r + "LockFrame/SpannerGauge/Fill",
         "_spannerGaugeText": r + "LockFrame/SpannerGauge/Text",
         "_unlockButton": r + "LockFrame/UnlockButton", "_unlockButtonGray": r + "LockFrame/UnlockButtonGray"}
    if n < 16:
        c["_maxSpannerCountText"] = r + "LockFrame/Cost"
    return c


def build():
    def video_button(name, x, sprite, calls, gray=False):
        tint = {"color": "#ffffffaa"} if gray else {}
        return button(name, x, 20, 88, 100, sprite, calls,
                      [ui("Video", 0, 4, 58, 58, [img("Icon/Icon_Video", preserveAspect=True, **tint)])],
                      active=gray)

    # One button per ad network, each with its gray stand-in while no box can be opened;
    # below them how the last video on the second network ended.
    box = ui("ToolBoxPanel", 0, -10, 440, 180, [img("UI/Panel")], [
        ui("Icon", -168, 22, 88, 88, [img("Icon/Icon_ToolBox", preserveAspect=True)]),
        label("Caption", -56, 56, 130, 36, "도구 상자", "Tool Box", 25, DARK, True, "MiddleLeft"),
        ui("Count", -56, 22, 130, 30, [text("Today 5 / 5", 22, SOFT, True, "MiddleLeft")]),
        ui("Clock", -106, -10, 26, 26, [img("Icon/Icon_Clock", preserveAspect=True)]),
        ui("OpenTime", -34, -10, 86, 28, [text("0:0", 22, SOFT, True, "MiddleLeft")]),
        video_button("ToolBoxButton", 70, "UI/Button_Green",
                     [call("ButtonSound1"), call("OnShowAdsButtonClick", target="AdsManager")]),
        video_button("ToolBoxButtonGray", 70, "UI/Button_Gray", [call("ButtonSound2")], gray=True),
        video_button("SubToolBoxButton", 164, "UI/Button_Blue",
                     [call("ButtonSound1"), call("OnShowAdsButtonClick", target="SubAdsManager")]),
        video_button("SubToolBoxButtonGray", 164, "UI/Button_Gray", [call("ButtonSound2")], gray=True),
        ui("AdsMessage", 0, -54, 400, 28, [text("", 20, SOFT, False, "MiddleCenter", wrap=False)]),
    ], anchor=[0.5, 1], pivot=[0.5, 1])
    rows = [tool_row(n) for n in range(1, 17)]
    return main_window(OBJECT, "도구", "Tools", NAME, [box] + rows, content_height=660, extra=[hidden.piece_label(NAME)],
                       comps=[tool_info(n) for n in range(1, 17)] +
                             [main_lobby_window(NAME, "CToolWindow", ["RefreshToolInfo"])])
