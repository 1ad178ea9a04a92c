#!/usr/bin/env python3
"""Writes assets/scenes/Lobby.json and the lobby's icon templates.

The lobby holds many near-identical pieces (seven trip rows, a dozen pop-up
windows, sixteen panels per tool table), so the scene is generated: change
this file, run it, commit both.

    python3 scripts/lobby/make_lobby_scene.py

UI positions are in reference pixels relative to the parent's centre, y up,
unless a helper says otherwise. The map is a world layer (1 unit = 100 px
through a camera of size 6.4), so the flying trip icon moves with physics.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
MGR = "LobbyManager"
CHAPTERS = 7

# --- text ---------------------------------------------------------------------------

DARK = "#4a2c40"
WHITE = "#ffffff"
SOFT = "#8a6a78"
GREEN_DARK = "#2f6b2a"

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

# Destination centres on the map picture (pixels from its top left); home first.
HOME = (380, 1090)
DESTS = [(200, 930), (540, 860), (190, 720), (520, 610), (210, 470), (500, 330), (360, 130)]


MAP_SCALE = 0.9
MAP_TOP = 105  # screen pixels
MAP_Y = round((640 - (MAP_TOP + 640 * MAP_SCALE)) / 100.0, 3)


def world(px, py):
    """Map picture pixels to the map's own (unscaled) units."""
    return [round((px - 360) / 100.0, 3), round((640 - py) / 100.0, 3)]


def map_local(sx, sy):
    """A screen point (top-left pixels) in the map's own units."""
    return [round((sx - 360) / 100.0 / MAP_SCALE, 3), round(((640 - sy) / 100.0 - MAP_Y) / MAP_SCALE, 3)]


def screen(x, y):
    """Top-left screen pixels to a canvas child's offset from the centre."""
    return (x - 360, 640 - y)


# --- object helpers -----------------------------------------------------------------


def rect(x=0, y=0, w=100, h=100, anchor=None, pivot=None, stretch=False):
    r = {"type": "RectTransform"}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
        return r
    if anchor:
        r["anchorMin"] = anchor
        r["anchorMax"] = anchor
    if pivot:
        r["pivot"] = pivot
    r["anchoredPosition"] = [x, y]
    r["sizeDelta"] = [w, h]
    return r


def node(name, comps=None, children=None, active=True, tag=None, transform=None):
    n = {"name": name}
    if tag:
        n["tag"] = tag
    if not active:
        n["active"] = False
    if transform:
        n["transform"] = transform
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def ui(name, x, y, w, h, comps=None, children=None, active=True, transform=None, **kw):
    return node(name, [rect(x, y, w, h, **kw)] + (comps or []), children, active, transform=transform)


def img(sprite=None, color=None, raycast=False, **extra):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c.update(extra)
    return c


def text(s="", size=28, color=DARK, bold=False, align="MiddleCenter", wrap=True):
    return {"type": "Text", "text": s, "fontSize": size, "color": color, "bold": bold, "alignment": align,
            "wrap": wrap}


def loc(ko, en):
    return {"type": "CLocalizedText", "_texts": [ko, en]}


def label(name, x, y, w, h, ko, en, size=28, color=DARK, bold=False, align="MiddleCenter"):
    return ui(name, x, y, w, h, [text(en, size, color, bold, align), loc(ko, en)])


def call(op, *args, target=MGR):
    return {"target": target, "call": op, "args": list(args)}


def button(name, x, y, w, h, sprite, calls, children=None, active=True, comps=None):
    return ui(name, x, y, w, h,
              [img(sprite, raycast=True), {"type": "Button", "onClick": calls}, {"type": "CButtonPunch"}] +
              (comps or []), children, active)


def text_button(name, x, y, w, h, sprite, calls, ko, en, size=30, active=True, color=WHITE):
    return button(name, x, y, w, h, sprite, calls,
                  [label("Label", 0, 4, w - 24, h - 16, ko, en, size, color, True)], active)


def close_button(x, y, window):
    return button("CloseButton", x, y, 80, 80, "UI/Close", [call("CloseWindow", window)])


def audio(name, clip, loop=False, play=False):
    c = {"type": "AudioSource", "clip": clip}
    if loop:
        c["loop"] = True
    if play:
        c["playOnAwake"] = True
    return node(name, [c])


def dim():
    return node("Dim", [rect(stretch=True), img("UI/Dim", raycast=True)])


def banner(ko, en, y, w=520):
    return ui("Banner", 0, y, w, int(w * 0.25), [img("UI/Banner")],
              [label("Title", 0, 8, w - 160, 60, ko, en, 38, WHITE, True)])


def gauge(name, x, y, w, h, fill_sprite, amount=0.0, text_value=None, text_size=24):
    children = [ui("Fill", 0, 0, w - 8, h - 8,
                   [img(fill_sprite, fillMethod="Horizontal", fillAmount=amount)])]
    if text_value is not None:
        children.append(ui("Text", 0, 1, w, h, [text(text_value, text_size, WHITE, True)]))
    return ui(name, x, y, w, h, [img("UI/Gauge_Back")], children)


# --- windows ------------------------------------------------------------------------


def main_window(name, ko, en, window, content_children, extra=None, comps=None, view=(480, 860), view_top=390,
                content_height=1000):
    """A full-screen window shown and hidden by its animation; its list scrolls."""
    vw, vh = view
    viewport = ui("Viewport", 0, view_top, vw, vh,
                  [{"type": "RectMask2D"}, img(color="#00000000", raycast=True),
                   {"type": "ScrollRect", "content": f"Canvas/{name}/Panel/Viewport/Content", "vertical": True}],
                  [ui("Content", 0, 0, 440, content_height, [], content_children, anchor=[0.5, 1], pivot=[0.5, 1])],
                  pivot=[0.5, 1])
    panel = ui("Panel", 0, -20, 620, 1120, [img("UI/Window", raycast=True)],
               [banner(ko, en, 545), close_button(270, 520, window), viewport] + (extra or []))
    return node(name, [rect(stretch=True), {"type": "Animator", "controller": "Window/Main"}] + (comps or []),
                [dim(), panel])


def popup(name, ko, en, window, body, size=(560, 560), controller="Window/Popup", comps=None, closer=True):
    """A pop-up activated when opened; its closing animation hides it."""
    w, h = size
    kids = [banner(ko, en, h // 2 - 10, 480)] + body
    if window:
        kids.append(close_button(w // 2 - 40, h // 2 - 40, window))
    panel = ui("Panel", 0, 0, w, h, [img("UI/Window_Small", raycast=True)], kids)
    c = [rect(stretch=True)]
    if controller:
        c.append({"type": "Animator", "controller": controller})
    if closer:
        c.append({"type": "CWindowClose"})
    return node(name, c + (comps or []), [dim(), panel], active=False)


def ok_button(y, calls, ko="확인", en="OK", x=0, sprite="UI/Button_Green", w=220):
    return text_button("OkButton", x, y, w, 88, sprite, calls, ko, en, 32)


# --- trip window --------------------------------------------------------------------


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
        unlock.append(gauge("Gauge", -100, -42, 190, 36, "UI/Gauge_Fill_Green", 1.0, "100.0%", 22))
    lock = [
        ui("LockIcon", -160, -38, 56, 56, [img("Icon/Icon_Lock")]),
        ui("Mission", -40, -38, 200, 80, [text(MISSION[1], 19, SOFT, False, "MiddleLeft")]),
    ]
    if c >= 2:
        lock.append(text_button("UnLockButton", 130, -40, 150, 80, "UI/Button_Yellow",
                                [call("TripUnlock", c), call("SetScrollTrip", c)], "열기", "Unlock", 28,
                                active=False))
        lock.append(text_button("UnLockButtonGray", 130, -40, 150, 80, "UI/Button_Gray", [call("ButtonSound2")],
                                "열기", "Unlock", 28, color="#f4f0f2"))
    return ui(f"Row{c}", 0, -10 - i * 230, 440, 210, [img("UI/Panel")], [
        ui("Marker", -170, 40, 72, 90, [img(f"Lobby/Marker_{c}", preserveAspect=True)]),
        ui("ChapterNum", 20, 62, 300, 36, [text(CHAPTER_NUMS[i][1], 24, SOFT, True, "MiddleLeft")]),
        ui("ChapterName", 20, 26, 300, 44, [text(CHAPTER_NAMES[i][1], 32, DARK, True, "MiddleLeft")]),
        node("UnLockFrame", [rect(stretch=True)], unlock),
        node("LockFrame", [rect(stretch=True)], lock, active=False),
    ], anchor=[0.5, 1], pivot=[0.5, 1], active=c == 1)


def trip_window():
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
    return main_window("TripWindow", "여행", "Trips", "trip", rows, comps=[info], content_height=1860)


# --- other main windows -------------------------------------------------------------


def empty_hint(ko, en):
    return label("EmptyHint", 0, -120, 400, 120, ko, en, 26, SOFT)


def cook_window():
    return main_window("CookWindow", "요리", "Cooking", "cook", [], content_height=480,
                       extra=[label("Hint", 0, -505, 520, 50, "재료를 모아 요리를 만들어 보세요", "Gather ingredients and cook",
                                    22, SOFT)])


def tool_window():
    box = ui("ToolBoxPanel", 0, -10, 440, 150, [img("UI/Panel")], [
        ui("Icon", -165, 10, 96, 96, [img("Icon/Icon_ToolBox", preserveAspect=True)]),
        label("Caption", -20, 40, 200, 40, "도구 상자", "Tool Box", 26, DARK, True, "MiddleLeft"),
        ui("Count", -20, 2, 200, 36, [text("Today 5 / 5", 24, SOFT, True, "MiddleLeft")]),
        ui("Clock", -115, -38, 32, 32, [img("Icon/Icon_Clock", preserveAspect=True)]),
        ui("OpenTime", -20, -38, 130, 36, [text("0:0", 24, SOFT, True, "MiddleLeft")]),
        button("ToolBoxButton", 140, 0, 130, 110, "UI/Button_Green", [call("ButtonSound1")],
               [ui("Video", 0, 6, 72, 72, [img("Icon/Icon_Video", preserveAspect=True)])], active=False),
        button("ToolBoxButtonGray", 140, 0, 130, 110, "UI/Button_Gray", [call("ButtonSound2")],
               [ui("Video", 0, 6, 72, 72, [img("Icon/Icon_Video", preserveAspect=True, color="#ffffffaa")])]),
    ], anchor=[0.5, 1], pivot=[0.5, 1])
    return main_window("ToolWindow", "도구", "Tools", "tool", [box], content_height=400)


def story_window():
    puzzle = ui("PuzzleSet", 0, 170, 420, 420, [img("Puzzle/Frame")], [
        ui(f"Slot{n}", -157.5 + ((n - 1) % 4) * 105, 102 - ((n - 1) // 4) * 204, 101, 200,
           [img(color="#e9dccf")]) for n in range(1, 9)])
    ending = text_button("EndingButton", 0, -505, 300, 80, "UI/Button_Blue", [call("OpenWindow", "endingCaution")],
                         "엔딩 보기", "Watch Ending", 28)
    return main_window("StoryWindow", "이야기", "Stories", "story", [], view=(480, 420), view_top=-40,
                       content_height=420, extra=[puzzle, ending])


# --- pop-ups -----------------------------------------------------------------------


def popups():
    out = []
    out.append(popup("CookResultWindow", "요리 완성!", "Dish Ready!", None, [
        ui("Dish", 0, 40, 200, 200, [img("Cook/Cook_Silhouette", preserveAspect=True)]),
        ui("Result", 0, -100, 460, 50, [text("", 28, DARK, True)]),
        ok_button(-200, [call("CloseWindow", "cookResult")]),
    ], size=(560, 600)))
    out.append(popup("LevelUpWindow", "레벨 업!", "Level Up!", None, [
        ui("Level", 0, 110, 400, 80, [text("2", 64, "#e8833a", True)]),
        ui("Ability", -160, 0, 96, 96, [img("Icon/Icon_ThrowCount_1", preserveAspect=True)]),
        ui("Before", -40, 0, 110, 60, [text("3", 40, SOFT, True)]),
        ui("Arrow", 40, 0, 60, 60, [img("UI/Arrow", preserveAspect=True)], transform={"rotation": 90}),
        ui("After", 130, 0, 110, 60, [text("4", 40, GREEN_DARK, True)]),
        ok_button(-200, [call("CloseWindow", "levelUp")]),
    ], size=(560, 600)))
    out.append(popup("ToolResultWindow", "강화 성공!", "Upgrade Done!", None, [
        ui("ToolImage", 0, 60, 180, 180, [img("Tool/UI_Tool_1", preserveAspect=True)]),
        ui("ToolLevel", 0, -60, 300, 50, [text("LV2", 36, "#e8833a", True)]),
        node("UpgradeInfos", [rect(0, -120, 460, 60)],
             [node(f"ToolUpgradeInfo{n}", [rect(stretch=True)], active=False) for n in range(1, 17)]),
        ok_button(-215, [call("CloseWindow", "toolResult")]),
    ], size=(560, 620)))
    out.append(popup("CookDescWindow", "요리 설명", "Recipe", "cookDesc", [
        ui("Image", 0, 150, 160, 160, [img("Cook/Cook_Silhouette", preserveAspect=True)]),
        ui("Title", 0, 45, 460, 50, [text("", 32, DARK, True)]),
        scroll_text("CookDescWindow", "InfoScroll", -150, 440, 250),
    ], size=(560, 700)))
    out.append(popup("ToolDescWindow", "도구 설명", "Tool Guide", "toolDesc", [
        ui("Image", 0, 170, 180, 180, [img("Tool/UI_ToolDesc_1", preserveAspect=True)]),
        node("DescPanels", [rect(0, 40, 460, 60)],
             [node(f"ToolDescPanel{n}", [rect(stretch=True)], active=False) for n in range(1, 17)]),
        scroll_text("ToolDescWindow", "InfoScroll", -160, 440, 250),
    ], size=(560, 760)))
    out.append(popup("StoryDescWindow", "이야기", "Story", "storyDesc", [
        ui("Image", 0, 170, 440, 300, [img("Story/Story_1", preserveAspect=True)]),
        scroll_text("StoryDescWindow", "InfoScroll", -190, 440, 240),
    ], size=(560, 820)))
    out.append(popup("AdsRewardWindow", "보상 획득!", "Reward!", None, [
        ui("Glow", 0, 30, 260, 260, [img("UI/Star", preserveAspect=True, color="#ffe27a88")]),
        ui("RewardImage", 0, 30, 180, 180, [img("Tool/UI_Tool_0", preserveAspect=True)]),
        ok_button(-200, [call("CloseWindow", "adsReward"), call("ToolPrefabCreate")]),
    ], size=(560, 600)))
    out.append(popup("EndingCautionWindow", "알림", "Notice", "endingCaution", [
        ui("Text", 0, 20, 460, 220, [text("", 28, DARK)]),
        ok_button(-185, [call("CloseWindow", "endingCaution")]),
    ], size=(560, 560), comps=[{
        "type": "CEndingCaution", "_cautionText": "Canvas/EndingCautionWindow/Panel/Text",
        "_cautionStrings": ["엔딩을 보면 지금까지의 이야기가 모두 펼쳐져요.\\n준비되면 확인을 눌러 주세요.",
                            "The ending shows the whole story so far.\\nPress OK when you are ready."]}]))
    out.append(option_window())
    out.append(node("CreditWindow", [rect(stretch=True), img("UI/Dim", raycast=True), {"type": "CCredit"},
                                     {"type": "Animator", "controller": "Window/PopIn"}], [
        node("Dim", [rect(stretch=True), img(color="#00000000")]),
        ui("Panel", 0, 0, 600, 900, [img("UI/Window")], [
            banner("만든 사람들", "Credits", 440, 500),
            ui("Logo", 0, 230, 420, 210, [img("UI/Title_Logo", preserveAspect=True)]),
            label("Roles", 0, -90, 520, 380,
                  "기획 · 그래픽 · 프로그래밍\\n그루모 팀\\n\\n사운드\\n그루모 사운드 공방\\n\\n함께해 주셔서 고마워요!",
                  "Design · Art · Code\\nThe Grumo Team\\n\\nSound\\nGrumo Sound Workshop\\n\\nThank you for playing!",
                  28, DARK),
            label("TapToClose", 0, -400, 520, 40, "화면을 누르면 닫혀요", "Tap to close", 22, SOFT),
        ]),
    ], active=False))
    out.append(popup("AppQuitWindow", "종료", "Quit", None, [
        ui("Text", 0, 30, 460, 180, [text("", 30, DARK, True)]),
        text_button("YesButton", -120, -170, 200, 88, "UI/Button_Red",
                    [call("ApplicationQuit")], "종료", "Quit", 32),
        text_button("NoButton", 120, -170, 200, 88, "UI/Button_Green",
                    [call("CloseWindow", "appQuit")], "계속하기", "Stay", 32),
    ], size=(560, 520), controller="Window/PopIn", closer=False, comps=[{
        "type": "CAppQuitWindow", "_appQuitText": "Canvas/AppQuitWindow/Panel/Text",
        "_appQuitDescs": ["게임을 종료할까요?", "Quit the game?"]}]))
    out.append(popup("OfflineCautionWindow", "알림", "Notice", None, [
        ui("Text", 0, 30, 460, 200, [text("", 28, DARK)]),
        ok_button(-170, [call("CloseWindow", "offlineCaution")]),
    ], size=(560, 520), controller="Window/PopIn", closer=False, comps=[{
        "type": "COfflineCautionWindow", "_offlineCautionText": "Canvas/OfflineCautionWindow/Panel/Text",
        "_offlineCautionDescs": ["인터넷에 연결되어 있지 않아요.\\n연결을 확인한 뒤 다시 시도해 주세요.",
                                 "You are not connected to the internet.\\nCheck the connection and try again."]}]))
    return out


def scroll_text(window, name, y, w, h):
    return ui(name, 0, y + h // 2, w, h,
              [{"type": "RectMask2D"}, img(color="#00000000", raycast=True),
               {"type": "ScrollRect", "content": f"Canvas/{window}/Panel/{name}/Content"}],
              [ui("Content", 0, 0, w, 600, [], [ui("Text", 0, -300, w - 20, 600, [text("", 26, DARK, False,
                                                                                     "UpperLeft")])],
                  anchor=[0.5, 1], pivot=[0.5, 1])],
              pivot=[0.5, 1])


def option_window():
    def row(name, y, ko, en, on_icon, off_icon):
        return ui(name, 0, y, 480, 110, [img("UI/Panel")], [
            label("Caption", -120, 0, 200, 50, ko, en, 28, DARK, True, "MiddleLeft"),
            button("OnButton", 90, 0, 96, 96, "UI/Button_Round_Green", [call("ButtonSound1")],
                   [ui("Icon", 0, 2, 60, 60, [img(on_icon, preserveAspect=True)])]),
            button("OffButton", 190, 0, 96, 96, "UI/Button_Round_Gray", [call("ButtonSound1")],
                   [ui("Icon", 0, 2, 60, 60, [img(off_icon, preserveAspect=True)])]),
        ])
    body = [
        row("SoundRow", 170, "효과음", "Sound", "Icon/Icon_Sound_On", "Icon/Icon_Sound_Off"),
        row("BgmRow", 50, "배경음악", "Music", "Icon/Icon_Music_On", "Icon/Icon_Music_Off"),
        ui("LanguageRow", 0, -70, 480, 110, [img("UI/Panel")], [
            label("Caption", -150, 0, 150, 50, "언어", "Language", 28, DARK, True, "MiddleLeft"),
            text_button("KoreanButton", 30, 0, 140, 80, "UI/Button_Blue", [call("ButtonSound1")], "한국어", "한국어",
                        26),
            text_button("EnglishButton", 170, 0, 140, 80, "UI/Button_Blue", [call("ButtonSound1")], "English",
                        "English", 26),
        ]),
        text_button("CreditButton", -125, -190, 230, 80, "UI/Button_Yellow", [call("OpenWindow", "credit")],
                    "만든 사람들", "Credits", 26),
        text_button("AchievementButton", 125, -190, 230, 80, "UI/Button_Yellow", [call("AchievementShow")],
                    "업적", "Achievements", 26),
        ui("DeleteWarning", 0, -270, 480, 60, [text("", 20, SOFT)]),
    ]
    return popup("OutgameOptionWindow", "설정", "Settings", "option", body, size=(580, 700), comps=[{
        "type": "CAppDeleteWarning", "_appDeleteWarningText": "Canvas/OutgameOptionWindow/Panel/DeleteWarning",
        "_appDeleteWarningDescs": ["게임을 삭제하면 모든 진행 상황이 사라져요.",
                                   "Deleting the game deletes all of its progress."]}])


# --- HUD ----------------------------------------------------------------------------


def notice_badge(name):
    return ui(name, 62, 62, 60, 60, [img("Icon/Icon_Notice"), {"type": "Animator", "controller": "Window/Notice"},
                                     {"type": "CWindowClose"}],
              [ui("Text", 0, 2, 160, 40, [text("!", 30, WHITE, True, wrap=False)])], active=False)


def hud():
    x, y = screen(360, 70)
    top = ui("TopBar", x, y, 700, 120, [], [
        ui("LevelBadge", -300, 4, 100, 100, [img("Icon/Icon_Level", preserveAspect=True)], [
            ui("Sticker", 30, -32, 50, 50, [img("UI/Button_Round_Red")], [
                ui("Level", 0, 2, 50, 40, [text("1", 26, WHITE, True, wrap=False)])])]),
        gauge("ExpGauge", -125, -6, 220, 44, "UI/Gauge_Fill_Green", 0.0, "0 / 20", 22),
        label("ExpCaption", -125, 34, 220, 30, "경험치", "EXP", 20, WHITE, True),
        ui("Heart", 90, 0, 96, 96, [img("Icon/Icon_Heart")]),
        gauge("HeartGauge", 225, -6, 200, 44, "UI/Gauge_Fill_Red", 1.0, "5 / 5", 22),
        ui("HeartTime", 225, 34, 200, 30, [text("MAX", 22, WHITE, True)]),
    ])
    side = [
        button("OptionButton", *screen(660, 200), 84, 84, "UI/Option", [call("WindowOpen", "option",
                                                                            target="Canvas/HUD/OptionButton")],
               comps=[{"type": "CWindowOpen"}]),
        button("AchievementButton", *screen(660, 295), 84, 84, "UI/Button_Round_Yellow", [call("AchievementShow")],
               [ui("Icon", 0, 2, 56, 56, [img("Icon/Icon_Trophy", preserveAspect=True)])]),
    ]

    def main_button(name, cx, sprite, ko, en, window, badge=None):
        kids = [ui("Icon", 0, 14, 100, 100, [img(sprite, preserveAspect=True)]),
                label("Label", 0, -52, 150, 36, ko, en, 26, WHITE, True)]
        if badge:
            kids.append(notice_badge(badge))
        return button(name, *screen(cx, 1190), 150, 150, "UI/Button_Round_" + {"trip": "Green", "cook": "Yellow",
                                                                               "tool": "Blue", "story": "Red"}[window],
                      [call("WindowOpen", window, target=f"Canvas/HUD/BottomBar/{name}")], kids,
                      comps=[{"type": "CWindowOpen"}])
    bottom = node("BottomBar", [rect(stretch=True)], [
        ui("Shelf", *screen(360, 1200), 720, 200, [img(color="#3d243866")]),
        main_button("TripButton", 95, "Lobby/TripIcon", "여행", "Trips", "trip"),
        main_button("CookButton", 275, "Cook/Cook_1", "요리", "Cooking", "cook", "CookNotice"),
        main_button("ToolButton", 455, "Tool/UI_Tool_1", "도구", "Tools", "tool", "ToolNotice"),
        main_button("StoryButton", 635, "Story/Story_1", "이야기", "Stories", "story", "StoryNotice"),
    ])
    shade = ui("TopShade", *screen(360, 75), 720, 150, [img(color="#3d243866")])
    return node("HUD", [rect(stretch=True)], [shade, top] + side + [bottom])


# --- world --------------------------------------------------------------------------


def sprite(name, path, pos, order=0, scale=None, comps=None, children=None, active=True, tag=None):
    t = {"position": pos}
    if scale:
        t["scale"] = scale
    return node(name, [{"type": "SpriteRenderer", "sprite": path, "pixelsPerUnit": 100, "sortingOrder": order}] +
                (comps or []), children, active, tag, t)


def map_layer():
    flags, dests = [], []
    for c, (px, py) in enumerate(DESTS, start=1):
        wx, wy = world(px, py)
        flags.append(sprite(f"Flag{c}", f"Lobby/Marker_{c}", [wx, round(wy + 0.52, 3)], 2))
        dests.append(sprite(f"Destination{c}", "Bullet/TargetMark", [wx, wy], 3, [0.6, 0.6],
                            [{"type": "CircleCollider2D", "radius": 0.35, "isTrigger": True},
                             {"type": "CTripUIMoveEnd"}, {"type": "Animator", "controller": "Lobby/Pulse"}],
                            active=False, tag="TripPrefabDesPos"))
    clouds = [node(f"Cloud{k}", None, [sprite("Drift", f"Lobby/Cloud_{k}", [0, 0], 5, comps=[
        {"type": "Animator", "controller": "Lobby/CloudDrift", "speed": s}], )],
        transform={"position": world(*p), "scale": [0.6, 0.6]})
        for k, p, s in ((1, (620, 540), 1.0), (2, (90, 1010), 0.8), (3, (110, 160), 1.2))]
    hx, hy = world(*HOME)
    # Scaled so every flag sits clear of the top and bottom bars.
    return node("Map", [{"type": "SpriteRenderer", "sprite": "Lobby/Map", "pixelsPerUnit": 100, "sortingOrder": 0}], [
        node("Flags", [{"type": "CTripMapMarkers", "_markers": [f"Map/Flags/Flag{c}" for c in range(1, 8)]}], flags),
        node("Destinations", [{"type": "CTripPrefabDesPoses",
                               "_tripPrefabDesPoses": [f"Map/Destinations/Destination{c}" for c in range(1, 8)]}],
             dests),
        node("TripStartPos", transform={"position": [hx, round(hy + 0.2, 3)]}),
        node("FlyingIcons"),
        node("Clouds", None, clouds),
    ], transform={"position": [0, MAP_Y], "scale": [MAP_SCALE, MAP_SCALE]})


# --- the scene ----------------------------------------------------------------------


def manager():
    W = "Canvas/"
    menu = {
        "type": "CMenuSelectManager",
        "buttonSound1": f"{MGR}/buttonSound1", "buttonSound2": f"{MGR}/buttonSound2",
        "successSound": f"{MGR}/successSound", "failSound": f"{MGR}/failSound",
        "_level": W + "HUD/TopBar/LevelBadge/Sticker/Level",
        "_expGauge": W + "HUD/TopBar/ExpGauge/Fill", "_expText": W + "HUD/TopBar/ExpGauge/Text",
        "_tripWindow": W + "TripWindow", "_cookWindow": W + "CookWindow", "_toolWindow": W + "ToolWindow",
        "_storyWindow": W + "StoryWindow",
        "_cookResultWindow": W + "CookResultWindow", "_levelUpWindow": W + "LevelUpWindow",
        "_toolResultWindow": W + "ToolResultWindow", "_cookDescWindow": W + "CookDescWindow",
        "_toolDescWindow": W + "ToolDescWindow", "_storyDescWindow": W + "StoryDescWindow",
        "_adsRewardWindow": W + "AdsRewardWindow", "_endingCautionWindow": W + "EndingCautionWindow",
        "_outgameOptionWindow": W + "OutgameOptionWindow", "_creditWindow": W + "CreditWindow",
        "_appQuitWindow": W + "AppQuitWindow", "_offlineCautionWindow": W + "OfflineCautionWindow",
        "_cookNotice": W + "HUD/BottomBar/CookButton/CookNotice",
        "_toolNotice": W + "HUD/BottomBar/ToolButton/ToolNotice",
        "_storyNotice": W + "HUD/BottomBar/StoryButton/StoryNotice",
        "_resultLevel": W + "LevelUpWindow/Panel/Level",
        "_iconLevelUpAbility": W + "LevelUpWindow/Panel/Ability",
        "_levelUpRewardBefore": W + "LevelUpWindow/Panel/Before",
        "_levelUpRewardAfter": W + "LevelUpWindow/Panel/After",
        "_toolImage": W + "ToolResultWindow/Panel/ToolImage", "_toolLevel": W + "ToolResultWindow/Panel/ToolLevel",
        "_toolUpgradeInfoes": [W + f"ToolResultWindow/Panel/UpgradeInfos/ToolUpgradeInfo{n}" for n in range(1, 17)],
        "_puzzleSet": W + "StoryWindow/Panel/PuzzleSet",
        "_cookDescImage": W + "CookDescWindow/Panel/Image", "_cookDescTitle": W + "CookDescWindow/Panel/Title",
        "_cookDescText": W + "CookDescWindow/Panel/InfoScroll/Content/Text",
        "_toolDescImage": W + "ToolDescWindow/Panel/Image",
        "_toolDescPanels": [W + f"ToolDescWindow/Panel/DescPanels/ToolDescPanel{n}" for n in range(1, 17)],
        "_storyImage": W + "StoryDescWindow/Panel/Image",
        "_storyDescText": W + "StoryDescWindow/Panel/InfoScroll/Content/Text",
        "_adsRewardImage": W + "AdsRewardWindow/Panel/RewardImage",
        "_tripScroll": W + "TripWindow/Panel/Viewport/Content",
        "_cookScroll": W + "CookWindow/Panel/Viewport/Content",
        "_toolScroll": W + "ToolWindow/Panel/Viewport/Content",
        "_cookInfoScroll": W + "CookDescWindow/Panel/InfoScroll/Content",
        "_toolInfoScroll": W + "ToolDescWindow/Panel/InfoScroll/Content",
        "_storyInfoScroll": W + "StoryDescWindow/Panel/InfoScroll/Content",
    }
    tool = W + "ToolWindow/Panel/Viewport/Content/ToolBoxPanel/"
    timer = {
        "type": "CTimeManager",
        "_heartGauge": W + "HUD/TopBar/HeartGauge/Fill", "_heartText": W + "HUD/TopBar/HeartGauge/Text",
        "_heartTimeText": W + "HUD/TopBar/HeartTime",
        "_toolBoxCountText": tool + "Count", "_toolBoxOpenTimeText": tool + "OpenTime",
        "_toolBoxButton": tool + "ToolBoxButton", "_toolBoxButtonGray": tool + "ToolBoxButtonGray",
        # The rewarded-video manager arrives with the ads; until then no video is ever ready.
        "_adsManager": None,
    }
    prefab = {
        "type": "CLobbyPrefabCreate",
        "_lobbyUiCanvasPos": "Map/FlyingIcons", "_tripStartPos": "Map/TripStartPos",
        "_tripPrefab": "templates/Lobby/TripIcon",
        "_cookStartPoses": [f"Map/CookStartPos{n}" for n in range(1, 8)],
        "_cookPrefabs": [f"templates/Lobby/CookIcon{n}" for n in range(1, 8)],
        "_toolStartPos": "Map/ToolStartPos",
        "_toolPrefabs": [f"templates/Lobby/RewardIcon{n}" for n in range(0, 17)],
    }
    return node(MGR, [menu, timer, prefab, {"type": "CEscapeKey", "waitingTime": 0.3}], [
        audio("buttonSound1", "lobbyButton1"), audio("buttonSound2", "lobbyButton2"),
        audio("successSound", "lobbySuccess"), audio("failSound", "lobbyFail"),
    ])


def sound_manager():
    # The music manager mutes and unmutes with the music switch; the lobby
    # music itself starts with the scene.
    return node("LobbySoundManager", [{"type": "CLobbySoundManager", "bgmLobby": "LobbySoundManager/bgmLobby",
                                       "bgmEnd": "LobbySoundManager/bgmEnd"}], [
        audio("bgmLobby", "bgmLobby", loop=True, play=True), audio("bgmEnd", "bgmEnd", loop=True)])


def scene():
    mp = map_layer()
    # Start points of the dish and reward icons, where their buttons sit on screen.
    for n in range(1, 8):
        mp["children"].append(node(f"CookStartPos{n}", transform={"position": map_local(275, 1190)}))
    mp["children"].append(node("ToolStartPos", transform={"position": map_local(455, 1190)}))
    canvas = node("Canvas", [{"type": "Canvas", "sortOrder": 0}],
                  [hud(), trip_window(), cook_window(), tool_window(), story_window()] + popups())
    return {"objects": [
        {"template": "templates/Data/GameDataManager"},
        node("Main Camera", [{"type": "Camera", "size": 6.4, "backgroundColor": "#3fa2ee"}]),
        mp,
        canvas,
        manager(),
        sound_manager(),
    ]}


def templates():
    out = {"TripIcon": node("TripIcon", [
        {"type": "SpriteRenderer", "sprite": "Lobby/TripIcon", "pixelsPerUnit": 100, "sortingOrder": 10},
        {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.3},
        {"type": "CTripUIMove"}], tag="TripPrefab", transform={"scale": [0.8, 0.8]})}
    for n in range(1, 8):
        out[f"CookIcon{n}"] = node(f"CookIcon{n}", [
            {"type": "SpriteRenderer", "sprite": f"Cook/Cook_{n}", "pixelsPerUnit": 160, "sortingOrder": 10}])
    for n in range(0, 17):
        out[f"RewardIcon{n}"] = node(f"RewardIcon{n}", [
            {"type": "SpriteRenderer", "sprite": f"Tool/UI_Tool_{n}", "pixelsPerUnit": 128, "sortingOrder": 10}])
    return out


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("assets/scenes/Lobby.json", scene())
    for name, t in templates().items():
        write(f"assets/templates/Lobby/{name}.json", t)


if __name__ == "__main__":
    main()
