"""The lobby options ("option"): sound, music, language, credits, achievements.
COutgameOptionWindow saves the switches and rewrites the lobby's texts when the
language changes; a yellow ring behind a button marks the current choice."""
from ..base import DARK, SOFT, button, call, img, label, lobby_window, popup, text, text_button, ui
from . import story, tutorial

NAME = "option"
OBJECT = "OutgameOptionWindow"
LINKS = {"CMenuSelectManager": {"_outgameOptionWindow": f"Canvas/{OBJECT}"}}
P = f"Canvas/{OBJECT}/Panel"

# The five labels the window writes itself, in label order.
TITLES = [
    ("SoundRow/Caption", "효과음", "Sound"),
    ("BgmRow/Caption", "배경음악", "Music"),
    ("LanguageRow/Caption", "언어", "Language"),
    ("CreditButton/Label", "만든 사람들", "Credits"),
    ("AchievementButton/Label", "업적", "Achievements"),
]


def mark(name, x, w, h, sprite):
    return ui(name, x, 0, w, h, [img(sprite, color="#ffd54a")], active=False)


def caption(x, w):
    return ui("Caption", x, 0, w, 50, [text("", 28, DARK, True, "MiddleLeft")])


def switch_row(name, y, op, on_icon, off_icon):
    def round_button(bname, x, value, icon, colour):
        return button(bname, x, 0, 96, 96, f"UI/Button_Round_{colour}", [call(op, value, target=f"Canvas/{OBJECT}")],
                      [ui("Icon", 0, 2, 60, 60, [img(icon, preserveAspect=True)])])
    return ui(name, 0, y, 480, 116, [img("UI/Panel")], [
        caption(-120, 200),
        mark("OnMark", 76, 114, 114, "UI/Button_Round_Yellow"),
        mark("OffMark", 184, 114, 114, "UI/Button_Round_Yellow"),
        round_button("OnButton", 76, 1, on_icon, "Green"),
        round_button("OffButton", 184, 0, off_icon, "Gray"),
    ])


# The help the options show again: the four pages as replays, which save nothing, and the two help panels.
HELP = [
    ("Page1", "처음 안내", "Welcome", 1), ("Page2", "요리", "Cooking", 2), ("Page3", "도구", "Tools", 3),
    ("Page4", "이야기", "Stories", 4), ("HowToPlay", "던지기", "Throwing", "HowToPlay"),
    ("ZoomHelp", "넓게 보기", "Zoom", "ZoomHelp"),
]


def help_row():
    buttons = []
    for i, (name, ko, en, what) in enumerate(HELP):
        x, y = -150 + (i % 3) * 150, 24 - (i // 3) * 74
        if isinstance(what, int):
            calls = [call("SetOptionTutorial", target=tutorial.ROOT),
                     call("OpenTutorial", f"@{tutorial.ROOT}/TutorialMenu{what}", target=tutorial.ROOT)]
        else:
            calls = [call("OpenTutorial", f"@{tutorial.ROOT}/{what}", target=tutorial.ROOT)]
        buttons.append(text_button(name, x, y, 140, 66, "UI/Button_Green", calls, ko, en, 22))
    return ui("HelpRow", 0, -112, 480, 200, [img("UI/Panel")], [
        label("Caption", 0, 70, 440, 36, "도움말 다시 보기", "See the help again", 24, DARK, True)] + [
        ui("Buttons", 0, -14, 480, 160, [], buttons)])


def build():
    target = f"Canvas/{OBJECT}"
    language = ui("LanguageRow", 0, 60, 480, 116, [img("UI/Panel")], [
        caption(-152, 150),
        mark("KoreanMark", 12, 146, 96, "UI/Button_Yellow"),
        mark("EnglishMark", 158, 146, 96, "UI/Button_Yellow"),
        text_button("KoreanButton", 12, 0, 130, 78, "UI/Button_Blue", [call("LanguageSelect", 0, target=target)],
                    "한국어", "한국어", 26),
        text_button("EnglishButton", 158, 0, 130, 78, "UI/Button_Blue", [call("LanguageSelect", 1, target=target)],
                    "English", "English", 26),
    ])
    body = [
        switch_row("SoundRow", 300, "SoundOnOff", "Icon/Icon_Sound_On", "Icon/Icon_Sound_Off"),
        switch_row("BgmRow", 180, "BgmOnOff", "Icon/Icon_Music_On", "Icon/Icon_Music_Off"),
        language,
        help_row(),
        button("CreditButton", -125, -280, 230, 80, "UI/Button_Yellow", [call("OpenWindow", "credit")],
               [ui("Label", 0, 4, 206, 64, [text("", 26, "#ffffff", True)])]),
        button("AchievementButton", 125, -280, 230, 80, "UI/Button_Yellow", [call("AchievementShow")],
               [ui("Label", 0, 4, 206, 64, [text("", 26, "#ffffff", True)])]),
        ui("DeleteWarning", 0, -350, 480, 60, [text("", 20, SOFT)]),
    ]
    window = {
        "type": "COutgameOptionWindow",
        "lobbySoundManager": "LobbySoundManager",
        "_outgameOptionTexts": [f"{P}/{path}" for path, _, _ in TITLES],
        "_soundOnSelect": f"{P}/SoundRow/OnMark", "_soundOffSelect": f"{P}/SoundRow/OffMark",
        "_bgmOnSelect": f"{P}/BgmRow/OnMark", "_bgmOffSelect": f"{P}/BgmRow/OffMark",
        "_languageKorOnSelect": f"{P}/LanguageRow/KoreanMark", "_languageUsaOnSelect": f"{P}/LanguageRow/EnglishMark",
        "_soundOnButton": f"{P}/SoundRow/OnButton", "_soundOffButton": f"{P}/SoundRow/OffButton",
        "_bgmOnButton": f"{P}/BgmRow/OnButton", "_bgmOffButton": f"{P}/BgmRow/OffButton",
        "_languageKorOnButton": f"{P}/LanguageRow/KoreanButton",
        "_languageUsaOnButton": f"{P}/LanguageRow/EnglishButton",
        "_tripInfo": "Canvas/TripWindow",
        "_storyInfos": [story.info_ref(n) for n in range(1, 9)],
        "_endingCaution": "Canvas/EndingCautionWindow",
        "_offlineCautionWindow": "Canvas/OfflineCautionWindow",
        "_appQuitWindow": "Canvas/AppQuitWindow",
        **tutorial.PANELS,
        "_toolLastMission": "Canvas/ToolWindow/Panel/Viewport/Content/Row16/LockFrame/Mission",
    }
    for i, (_, ko, en) in enumerate(TITLES, 1):
        window[f"_outgameOptionTitles{i}"] = [ko, en]
    return popup(OBJECT, "설정", "Settings", NAME, body, size=(580, 920), comps=[{
        "type": "CAppDeleteWarning", "_appDeleteWarningText": f"{P}/DeleteWarning",
        "_appDeleteWarningDescs": ["게임을 삭제하면 모든 진행 상황이 사라져요.",
                                   "Deleting the game deletes all of its progress."]},
        window, lobby_window(NAME, closeNoticesOnOpen=True)])
