"""The question before quitting ("appQuit"), asked by the back key."""
from ..base import DARK, call, lobby_window, popup, text, text_button, ui

NAME = "appQuit"
OBJECT = "AppQuitWindow"
LINKS = {"CMenuSelectManager": {"_appQuitWindow": f"Canvas/{OBJECT}"}}


def build():
    return popup(OBJECT, "종료", "Quit", None, [
        ui("Text", 0, 30, 460, 180, [text("", 30, DARK, True)]),
        text_button("YesButton", -120, -170, 200, 88, "UI/Button_Red",
                    [call("ApplicationQuit")], "종료", "Quit", 32),
        text_button("NoButton", 120, -170, 200, 88, "UI/Button_Green",
                    [call("CloseWindow", NAME)], "계속하기", "Stay", 32),
    ], size=(560, 520), controller="Window/PopIn", closer=False, comps=[{
        "type": "CAppQuitWindow", "_appQuitText": f"Canvas/{OBJECT}/Panel/Text",
        "_appQuitDescs": ["게임을 종료할까요?", "Quit the game?"]},
        lobby_window(NAME, stacked=False, openSound="failSound", openTrigger="", closeTrigger="",
                     deactivateOnClose=True)])
