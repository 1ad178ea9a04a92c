"""The trip list ("trip"): one row per chapter, started, unlocked and redrawn
by CTripInfo on the window object."""
from ..base import CHAPTERS, DARK, SOFT, call, gauge, img, main_lobby_window, main_window, node, rect, text, \
    text_button, ui

from . import hidden

NAME = "trip"
OBJECT = "TripWindow"

CHAPTER_NUMS = [[f"제{c}장", f"Chapter {c}"] for c in range(1, CHAPTERS + 1)]
CHAPTER_NAMES = [
    ["햇살 초원", "Sunny Meadow"],
    ["반짝 해변", "Sparkle Beach"],
    ["속삭이는 숲", "Whispering Forest"],
    ["모래 사막", "Sandy Desert"],
    ["눈꽃 설원", "Snowflake Fields"],
    ["불꽃 화산", "Fire Volcano"],
    ["구름 위 성", "Castle in the Clouds"],
]
MISSION = ["이전 여행의 모든 스테이지를 클리어하면 열려요", "Clear every stage of the previous trip to open"]

# Fields of the lobby's managers that point into this window.
LINKS = {"CMenuSelectManager": {"_tripWindow": f"Canvas/{OBJECT}",
                                "_tripScroll": f"Canvas/{OBJECT}/Panel/Viewport/Content"}}


def trip_row(c):
    i = c - 1
    unlock = [
        text_button("StartButton", 112, -40, 196, 84, "UI/Button_Green",
                    [call("TripStartButtonClick", c), call("TripDesPosOn", c, target="Map/Destinations"),
                     call("TripPrefabCreate"), call("CloseWindow", "trip")], "", f"Stage {c}-1", 30),
        text_button("StartButtonGray", 112, -40, 196, 84, "UI/Button_Gray", [call("ButtonSound2")], "",
                    f"Stage {c}-1", 30, active=False, color="#f4f0f2"),
    ]
    # Rows below the newest are cleared through, so their gauges read full; the
    # last chapter has none (nothing to unlock after it).
    if c < CHAPTERS:
        unlock.append(gauge("Gauge", -100, -42, 190, 36, "UI/Gauge_Fill_Green", 1.0, "100.0%", 20))
    lock = [
        ui("LockIcon", -166, -36, 52, 52, [img("Icon/Icon_Lock")]),
        # Between the lock and the unlock button, wrapping short of the button.
        ui("Mission", -31, -36, 206, 72, [text(MISSION[1], 18, SOFT, False, "MiddleLeft")]),
    ]
    if c >= 2:
        lock.append(text_button("UnLockButton", 142, -40, 126, 80, "UI/Button_Yellow",
                                [call("TripUnlock", c), call("SetScrollTrip", c)], "열기", "Unlock", 28,
                                active=False))
        lock.append(text_button("UnLockButtonGray", 142, -40, 126, 80, "UI/Button_Gray", [call("ButtonSound2")],
                                "열기", "Unlock", 28, color="#f4f0f2"))
    return ui(f"Row{c}", 0, -10 - i * 230, 440, 210, [img("UI/Panel")], [
        ui("Marker", -170, 40, 72, 90, [img(f"Lobby/Marker_{c}", preserveAspect=True)]),
        ui("ChapterNum", 20, 62, 300, 36, [text(CHAPTER_NUMS[i][1], 24, SOFT, True, "MiddleLeft")]),
        ui("ChapterName", 20, 26, 300, 44, [text(CHAPTER_NAMES[i][1], 32, DARK, True, "MiddleLeft")]),
        node("UnLockFrame", [rect(stretch=True)], unlock),
        node("LockFrame", [rect(stretch=True)], lock, active=False),
    ], anchor=[0.5, 1], pivot=[0.5, 1], active=c == 1)


def build():
    rows = [trip_row(c) for c in range(1, CHAPTERS + 1)]
    base = "Panel/Viewport/Content/"
    r = lambda c, p: f"Canvas/TripWindow/{base}Row{c}{p}"  # noqa: E731
    info = {
        "type": "CTripInfo",
        "_frames": [r(c, "") for c in range(1, 8)],
        "_unLockFrames": [r(c, "/UnLockFrame") for c in range(1, 8)],
        "_lockFrames": [r(c, "/LockFrame") for c in range(1, 8)],
        "_startButtons": [r(c, "/UnLockFrame/StartButton") for c in range(1, 8)],
        "_startButtonGrays": [r(c, "/UnLockFrame/StartButtonGray") for c in range(1, 8)],
        "_stageGauges": [r(c, "/UnLockFrame/Gauge/Fill") if c < 7 else None for c in range(1, 8)],
        "_stageGaugeTexts": [r(c, "/UnLockFrame/Gauge/Text") if c < 7 else None for c in range(1, 8)],
        "_stageTexts": [r(c, "/UnLockFrame/StartButton/Label") for c in range(1, 8)],
        "_stageGrayTexts": [r(c, "/UnLockFrame/StartButtonGray/Label") for c in range(1, 8)],
        "_unLockButtons": [r(c, "/LockFrame/UnLockButton") for c in range(2, 8)],
        "_unLockButtonGrays": [r(c, "/LockFrame/UnLockButtonGray") for c in range(2, 8)],
        "_chapterNumTexts": [r(c, "/ChapterNum") for c in range(1, 8)],
        "_chapterNameTexts": [r(c, "/ChapterName") for c in range(1, 8)],
        "_missonNameTexts": [r(c, "/LockFrame/Mission") for c in range(2, 8)],
        "_missonName": MISSION,
    }
    for k in range(7):
        info[f"_chapterNum0{k + 1}"] = CHAPTER_NUMS[k]
        info[f"_chapterName0{k + 1}"] = CHAPTER_NAMES[k]
    # Labels written by code must not be overwritten by a fixed caption.
    for row in rows:
        for frame in row["children"]:
            for b in frame.get("children", []):
                if b["name"].startswith("Start"):
                    b["children"][0]["components"] = b["children"][0]["components"][:2]
    return main_window(OBJECT, "여행", "Trips", NAME, rows, content_height=1860, extra=[hidden.piece_label(NAME)],
                       comps=[info, main_lobby_window(NAME, "CTripWindow", ["TripInfoRefresh"])])
