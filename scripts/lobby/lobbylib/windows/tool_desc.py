"""A tool's description ("toolDesc"), one panel per tool."""
from ..base import img, lobby_window, node, popup, rect, scroll_text, ui

NAME = "toolDesc"
OBJECT = "ToolDescWindow"
_P = f"Canvas/{OBJECT}/Panel/"
LINKS = {"CMenuSelectManager": {
    "_toolDescWindow": f"Canvas/{OBJECT}", "_toolDescImage": _P + "Image",
    "_toolDescPanels": [_P + f"DescPanels/ToolDescPanel{n}" for n in range(1, 17)],
    "_toolInfoScroll": _P + "InfoScroll/Content"}}


def build():
    return popup(OBJECT, "도구 설명", "Tool Guide", NAME, [
        ui("Image", 0, 170, 180, 180, [img("Tool/UI_ToolDesc_1", preserveAspect=True)]),
        node("DescPanels", [rect(0, 40, 460, 60)],
             [node(f"ToolDescPanel{n}", [rect(stretch=True)], active=False) for n in range(1, 17)]),
        scroll_text(OBJECT, "InfoScroll", -160, 440, 250),
    ], size=(560, 760), comps=[lobby_window(NAME, openMessages=["RefreshToolDesc"],
                                            scrollToTop=_P + "InfoScroll/Content")])
