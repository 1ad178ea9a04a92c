"""A tool's description ("toolDesc"): its picture and one panel per tool
(CToolDesc1..16 on the window object) with the title, the ability lines read
from the tool's template and the description, in a scrolling text area."""
from .. import tools as T
from ..base import DARK, SOFT, img, lobby_window, node, popup, rect, text, ui

NAME = "toolDesc"
OBJECT = "ToolDescWindow"
_P = f"Canvas/{OBJECT}/Panel/"
_C = _P + "InfoScroll/Content/"
LINKS = {"CMenuSelectManager": {
    "_toolDescWindow": f"Canvas/{OBJECT}", "_toolDescImage": _P + "Image",
    "_toolDescPanels": [_C + f"ToolDescPanel{n}" for n in range(1, 17)],
    "_toolInfoScroll": _P + "InfoScroll/Content"}}


def panel(n):
    # Positions are from the panel's centre (it is 400 high).
    lines = T.DESC_FIELDS[n]
    kids = [ui("Title", 0, 170, 440, 48, [text("", 30, DARK, True)])]
    for k in range(len(lines)):
        kids.append(ui(f"Ability{k + 1}", 0, 122 - k * 38, 420, 36, [text("", 24, "#2f6b2a", True, "MiddleLeft")]))
    top = 122 - len(lines) * 38
    kids.append(ui("Desc", 0, top - 80, 420, 140, [text("", 24, SOFT, False, "UpperLeft")]))
    return node(f"ToolDescPanel{n}", [rect(0, 0, 440, 400, anchor=[0.5, 1], pivot=[0.5, 1])], kids, active=False)


def desc_component(n):
    p = _C + f"ToolDescPanel{n}/"
    c = {"type": f"CToolDesc{n}", "_toolTitle": p + "Title", "_toolDesc": p + "Desc",
         "_toolInfo": f"Canvas/ToolWindow[_toolIndex={n}]", "_toolCard": T.card(n)}
    for k, field in enumerate(T.DESC_FIELDS[n], start=1):
        c[f"_toolAbility{k}"] = p + f"Ability{k}"
        c[f"_toolAbilities{k}"] = T.label_of(n, field)
    return c


def build():
    scroll = ui("InfoScroll", 0, 90, 460, 380,
                [{"type": "RectMask2D"}, img(color="#00000000", raycast=True),
                 {"type": "ScrollRect", "content": _P + "InfoScroll/Content", "vertical": True}],
                [ui("Content", 0, 0, 460, 400, [], [panel(n) for n in range(1, 17)], anchor=[0.5, 1],
                    pivot=[0.5, 1])],
                pivot=[0.5, 1])
    return popup(OBJECT, "도구 설명", "Tool Guide", NAME, [
        ui("Image", 0, 190, 150, 150, [img("Tool/UI_Tool_1", preserveAspect=True)]),
        scroll,
    ], size=(560, 760), comps=[desc_component(n) for n in range(1, 17)] +
        [lobby_window(NAME, openMessages=["RefreshToolDesc"], scrollToTop=_P + "InfoScroll/Content")])
