"""The dish made by a cook ("cookResult"): opened without a sound."""
from ..base import DARK, call, img, lobby_window, ok_button, popup, text, ui

NAME = "cookResult"
OBJECT = "CookResultWindow"
LINKS = {"CMenuSelectManager": {"_cookResultWindow": f"Canvas/{OBJECT}"}}


def build():
    return popup(OBJECT, "요리 완성!", "Dish Ready!", None, [
        ui("Dish", 0, 40, 200, 200, [img("Cook/Cook_Silhouette", preserveAspect=True)]),
        ui("Result", 0, -100, 460, 50, [text("", 28, DARK, True)]),
        ok_button(-200, [call("CloseWindow", NAME)]),
    ], size=(560, 600), comps=[lobby_window(NAME, openSound="")])
