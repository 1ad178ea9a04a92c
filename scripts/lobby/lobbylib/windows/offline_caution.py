"""The no-network notice ("offlineCaution"), opened by the ad managers."""
from ..base import DARK, call, lobby_window, ok_button, popup, text, ui

NAME = "offlineCaution"
OBJECT = "OfflineCautionWindow"
LINKS = {"CMenuSelectManager": {"_offlineCautionWindow": f"Canvas/{OBJECT}"}}


def build():
    return popup(OBJECT, "알림", "Notice", None, [
        ui("Text", 0, 30, 460, 200, [text("", 28, DARK)]),
        ok_button(-170, [call("CloseWindow", NAME)]),
    ], size=(560, 520), controller="Window/PopIn", closer=False, comps=[{
        "type": "COfflineCautionWindow", "_offlineCautionText": f"Canvas/{OBJECT}/Panel/Text",
        "_offlineCautionDescs": ["인터넷에 연결되어 있지 않아요.\\n연결을 확인한 뒤 다시 시도해 주세요.",
                                 "You are not connected to the internet.\\nCheck the connection and try again."]},
        lobby_window(NAME, stacked=False, openTrigger="", closeTrigger="", deactivateOnClose=True)])
