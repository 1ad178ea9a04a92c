"""The lobby's heads-up display: level and experience, hearts, the option and
achievement buttons, the four main-window buttons and the notice badges on
three of them ("cookNotice", "toolNotice", "storyNotice" are lobby windows too)."""
from . import tools
from .windows import cook, story
from .base import DARK, WHITE, button, call, gauge, img, label, lobby_window, node, rect, screen, text, ui

_TOP = "Canvas/HUD/TopBar/"
_BADGES = {"CookNotice": "cookNotice", "ToolNotice": "toolNotice", "StoryNotice": "storyNotice"}
_BUTTONS = {"CookNotice": "CookButton", "ToolNotice": "ToolButton", "StoryNotice": "StoryButton"}
# The badge's words, chosen by the lists' notice checks.
_NOTICE_TEXTS = {"CookNotice": dict({"type": "CCookNoticeInfo"}, **cook.NOTICE),
                 "ToolNotice": dict({"type": "CToolNoticeInfo"}, **tools.NOTICE),
                 "StoryNotice": dict({"type": "CStoryNoticeInfo"}, **story.NOTICE)}
_NOTICE_FIELD = {"CookNotice": "_cookNotice", "ToolNotice": "_toolNotice", "StoryNotice": "_storyNotice"}
LINKS = {
    "CMenuSelectManager": {
        "_level": _TOP + "LevelBadge/Sticker/Level", "_expGauge": _TOP + "ExpGauge/Fill",
        "_expText": _TOP + "ExpGauge/Text",
        "_cookNotice": "Canvas/HUD/BottomBar/CookButton/CookNotice",
        "_toolNotice": "Canvas/HUD/BottomBar/ToolButton/ToolNotice",
        "_storyNotice": "Canvas/HUD/BottomBar/StoryButton/StoryNotice",
    },
    "CTimeManager": {"_heartGauge": _TOP + "HeartGauge/Fill", "_heartText": _TOP + "HeartGauge/Text",
                     "_heartTimeText": _TOP + "HeartTime"},
}


def notice_badge(name):
    # Raised by the lists' notice checks without a sound; put away by its
    # "CloseNotice" animation, whose end hides it.
    window = lobby_window(_BADGES[name], stacked=False, openSound="", openTrigger="", closeTrigger="")
    words = f"Canvas/HUD/BottomBar/{_BUTTONS[name]}/{name}/Bubble/Words"
    comps = [img("Icon/Icon_Notice"), {"type": "Animator", "controller": "Window/Notice"},
             {"type": "CWindowClose"}, window]
    if name in _NOTICE_TEXTS:
        comps.append(dict(_NOTICE_TEXTS[name], **{_NOTICE_FIELD[name]: words}))
    return ui(name, 62, 62, 60, 60, comps,
              [ui("Text", 0, 2, 160, 40, [text("!", 30, WHITE, True, wrap=False)]),
               # Narrower than the 180 between buttons, so neighbours' bubbles never
               # meet; tall enough for a message on two lines.
               ui("Bubble", -62, 72, 172, 60, [img("UI/Panel")],
                  [ui("Words", 0, 0, 160, 52, [text("", 17, DARK, True)])])], active=False)


def build():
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
        kids = [ui("Icon", 0, 18, 90, 90, [img(sprite, preserveAspect=True)]),
                label("Label", 0, -40, 150, 36, ko, en, 26, WHITE, True)]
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
