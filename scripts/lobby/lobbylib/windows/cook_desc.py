"""A recipe's description ("cookDesc"), filled by CookDescSet."""
from ..base import DARK, img, lobby_window, popup, scroll_text, text, ui

NAME = "cookDesc"
OBJECT = "CookDescWindow"
_P = f"Canvas/{OBJECT}/Panel/"
LINKS = {"CMenuSelectManager": {
    "_cookDescWindow": f"Canvas/{OBJECT}", "_cookDescImage": _P + "Image", "_cookDescTitle": _P + "Title",
    "_cookDescText": _P + "InfoScroll/Content/Text", "_cookInfoScroll": _P + "InfoScroll/Content"}}


def build():
    return popup(OBJECT, "요리 설명", "Recipe", NAME, [
        ui("Image", 0, 150, 160, 160, [img("Cook/Cook_Silhouette", preserveAspect=True)]),
        ui("Title", 0, 45, 460, 50, [text("", 32, DARK, True)]),
        scroll_text(OBJECT, "InfoScroll", -150, 440, 250),
    ], size=(560, 700), comps=[lobby_window(NAME, scrollToTop=_P + "InfoScroll/Content")])
