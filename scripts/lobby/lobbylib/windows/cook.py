"""The recipe list ("cook"); its recipe rows are still to come."""
from ..base import SOFT, label, main_lobby_window, main_window

NAME = "cook"
OBJECT = "CookWindow"
LINKS = {"CMenuSelectManager": {"_cookWindow": f"Canvas/{OBJECT}",
                                "_cookScroll": f"Canvas/{OBJECT}/Panel/Viewport/Content"}}


def build():
    return main_window(OBJECT, "요리", "Cooking", NAME, [], content_height=480,
                       extra=[label("Hint", 0, -492, 520, 50, "재료를 모아 요리를 만들어 보세요", "Gather ingredients and cook",
                                    22, SOFT)],
                       comps=[main_lobby_window(NAME, "CCookWindow", ["RefreshSilhouetteSub", "RefreshCookInfo"])])
