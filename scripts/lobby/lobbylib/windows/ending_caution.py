"""The question before the ending ("endingCaution"), opened from the story window."""
from ..base import DARK, SOFT, call, label, lobby_window, popup, text, text_button, ui

NAME = "endingCaution"
OBJECT = "EndingCautionWindow"
LINKS = {"CMenuSelectManager": {"_endingCautionWindow": f"Canvas/{OBJECT}"}}


def build():
    return popup(OBJECT, "알림", "Notice", NAME, [
        ui("Text", 0, 20, 460, 220, [text("", 28, DARK)]),
        label("Need", 0, -95, 460, 40, "퍼즐 조각 8개를 모두 맞추면 볼 수 있어요",
              "Put all eight puzzle pieces to watch it", 20, SOFT),
        text_button("WatchButton", 0, -185, 220, 88, "UI/Button_Green",
                    [call("CloseWindow", NAME), call("PlayEnding", target="Canvas/Ending:CEnding")], "확인", "OK", 32),
        text_button("WatchButtonGray", 0, -185, 220, 88, "UI/Button_Gray", [call("ButtonSound2")], "확인", "OK", 32,
                    color="#f4f0f2"),
    ], size=(560, 560), comps=[{
        "type": "CEndingGate", "_watchButton": f"Canvas/{OBJECT}/Panel/WatchButton",
        "_watchButtonGray": f"Canvas/{OBJECT}/Panel/WatchButtonGray", "_needLine": f"Canvas/{OBJECT}/Panel/Need"}, {
        "type": "CEndingCaution", "_cautionText": f"Canvas/{OBJECT}/Panel/Text",
        "_cautionStrings": ["엔딩을 보면 지금까지의 이야기가 모두 펼쳐져요.\\n준비되면 확인을 눌러 주세요.",
                            "The ending shows the whole story so far.\\nPress OK when you are ready."]},
        lobby_window(NAME, openMessages=["RefreshEndingGate"])])
