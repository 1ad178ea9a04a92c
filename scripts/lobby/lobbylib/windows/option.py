"""The lobby options ("option"): sound, music, language, credits, achievements."""
from ..base import DARK, SOFT, button, call, img, label, lobby_window, popup, text, text_button, ui

NAME = "option"
OBJECT = "OutgameOptionWindow"
LINKS = {"CMenuSelectManager": {"_outgameOptionWindow": f"Canvas/{OBJECT}"}}


def build():
    def row(name, y, ko, en, on_icon, off_icon):
        return ui(name, 0, y, 480, 110, [img("UI/Panel")], [
            label("Caption", -120, 0, 200, 50, ko, en, 28, DARK, True, "MiddleLeft"),
            button("OnButton", 76, 0, 96, 96, "UI/Button_Round_Green", [call("ButtonSound1")],
                   [ui("Icon", 0, 2, 60, 60, [img(on_icon, preserveAspect=True)])]),
            button("OffButton", 176, 0, 96, 96, "UI/Button_Round_Gray", [call("ButtonSound1")],
                   [ui("Icon", 0, 2, 60, 60, [img(off_icon, preserveAspect=True)])]),
        ])
    body = [
        row("SoundRow", 170, "효과음", "Sound", "Icon/Icon_Sound_On", "Icon/Icon_Sound_Off"),
        row("BgmRow", 50, "배경음악", "Music", "Icon/Icon_Music_On", "Icon/Icon_Music_Off"),
        ui("LanguageRow", 0, -70, 480, 110, [img("UI/Panel")], [
            label("Caption", -144, 0, 150, 50, "언어", "Language", 28, DARK, True, "MiddleLeft"),
            text_button("KoreanButton", 22, 0, 124, 76, "UI/Button_Blue", [call("ButtonSound1")], "한국어", "한국어",
                        26),
            text_button("EnglishButton", 160, 0, 124, 76, "UI/Button_Blue", [call("ButtonSound1")], "English",
                        "English", 26),
        ]),
        text_button("CreditButton", -125, -190, 230, 80, "UI/Button_Yellow", [call("OpenWindow", "credit")],
                    "만든 사람들", "Credits", 26),
        text_button("AchievementButton", 125, -190, 230, 80, "UI/Button_Yellow", [call("AchievementShow")],
                    "업적", "Achievements", 26),
        ui("DeleteWarning", 0, -270, 480, 60, [text("", 20, SOFT)]),
    ]
    return popup(OBJECT, "설정", "Settings", NAME, body, size=(580, 700), comps=[{
        "type": "CAppDeleteWarning", "_appDeleteWarningText": f"Canvas/{OBJECT}/Panel/DeleteWarning",
        "_appDeleteWarningDescs": ["게임을 삭제하면 모든 진행 상황이 사라져요.",
                                   "Deleting the game deletes all of its progress."]},
        lobby_window(NAME, closeNoticesOnOpen=True)])

