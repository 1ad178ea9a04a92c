"""The question before the ending ("endingCaution"), opened from the story window."""
from ..base import DARK, call, lobby_window, ok_button, popup, text, ui

NAME = "endingCaution"
OBJECT = "EndingCautionWindow"
LINKS = {"CMenuSelectManager": {"_endingCautionWindow": f"Canvas/{OBJECT}"}}


def build():
    return popup(OBJECT, "알림", "Notice", NAME, [
        ui("Text", 0, 20, 460, 220, [text("", 28, DARK)]),
        ok_button(-185, [call("CloseWindow", NAME)]),
    ], size=(560, 560), comps=[{
        "type": "CEndingCaution", "_cautionText": f"Canvas/{OBJECT}/Panel/Text",
        "_cautionStrings": ["엔딩을 보면 지금까지의 이야기가 모두 펼쳐져요.\\n준비되면 확인을 눌러 주세요.",
                            "The ending shows the whole story so far.\\nPress OK when you are ready."]},
        lobby_window(NAME)])
