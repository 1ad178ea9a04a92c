"""Shared pieces of the lobby scene: colours, object and UI helpers, the two
window frames (main window, pop-up) and the lobby-window component."""
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
MGR = "LobbyManager"
CHAPTERS = 7

# --- text ---------------------------------------------------------------------------

DARK = "#4a2c40"
WHITE = "#ffffff"
SOFT = "#8a6a78"
GREEN_DARK = "#2f6b2a"


def screen(x, y):
    """Top-left screen pixels to a canvas child's offset from the centre."""
    return (x - 360, 640 - y)


# --- object helpers -----------------------------------------------------------------


def rect(x=0, y=0, w=100, h=100, anchor=None, pivot=None, stretch=False):
    r = {"type": "RectTransform"}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
        return r
    if anchor:
        r["anchorMin"] = anchor
        r["anchorMax"] = anchor
    if pivot:
        r["pivot"] = pivot
    r["anchoredPosition"] = [x, y]
    r["sizeDelta"] = [w, h]
    return r


def node(name, comps=None, children=None, active=True, tag=None, transform=None):
    n = {"name": name}
    if tag:
        n["tag"] = tag
    if not active:
        n["active"] = False
    if transform:
        n["transform"] = transform
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def ui(name, x, y, w, h, comps=None, children=None, active=True, transform=None, **kw):
    return node(name, [rect(x, y, w, h, **kw)] + (comps or []), children, active, transform=transform)


def img(sprite=None, color=None, raycast=False, **extra):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c.update(extra)
    return c


def text(s="", size=28, color=DARK, bold=False, align="MiddleCenter", wrap=True):
    return {"type": "Text", "text": s, "fontSize": size, "color": color, "bold": bold, "alignment": align,
            "wrap": wrap}


def loc(ko, en):
    return {"type": "CLocalizedText", "_texts": [ko, en]}


def label(name, x, y, w, h, ko, en, size=28, color=DARK, bold=False, align="MiddleCenter"):
    return ui(name, x, y, w, h, [text(en, size, color, bold, align), loc(ko, en)])


def call(op, *args, target=MGR):
    return {"target": target, "call": op, "args": list(args)}


def button(name, x, y, w, h, sprite, calls, children=None, active=True, comps=None):
    return ui(name, x, y, w, h,
              [img(sprite, raycast=True), {"type": "Button", "onClick": calls}, {"type": "CButtonPunch"}] +
              (comps or []), children, active)


def text_button(name, x, y, w, h, sprite, calls, ko, en, size=30, active=True, color=WHITE):
    return button(name, x, y, w, h, sprite, calls,
                  [label("Label", 0, 4, w - 24, h - 16, ko, en, size, color, True)], active)


def close_button(x, y, window):
    return button("CloseButton", x, y, 80, 80, "UI/Close", [call("CloseWindow", window)])


def audio(name, clip, loop=False, play=False):
    c = {"type": "AudioSource", "clip": clip}
    if loop:
        c["loop"] = True
    if play:
        c["playOnAwake"] = True
    return node(name, [c])


def dim():
    return node("Dim", [rect(stretch=True), img("UI/Dim", raycast=True)])


def banner(ko, en, y, w=520):
    return ui("Banner", 0, y, w, int(w * 0.25), [img("UI/Banner")],
              [label("Title", 0, 8, w - 160, 60, ko, en, 38, WHITE, True)])


def gauge(name, x, y, w, h, fill_sprite, amount=0.0, text_value=None, text_size=24):
    children = [ui("Fill", 0, 0, w - 8, h - 8,
                   [img(fill_sprite, fillMethod="Horizontal", fillAmount=amount)])]
    if text_value is not None:
        children.append(ui("Text", 0, 1, w, h, [text(text_value, text_size, WHITE, True)]))
    return ui(name, x, y, w, h, [img("UI/Gauge_Back")], children)


# --- windows ------------------------------------------------------------------------


def main_window(name, ko, en, window, content_children, extra=None, comps=None, view=(480, 860), view_top=390,
                content_height=1000):
    """A full-screen window shown and hidden by its animation; its list scrolls."""
    vw, vh = view
    viewport = ui("Viewport", 0, view_top, vw, vh,
                  [{"type": "RectMask2D"}, img(color="#00000000", raycast=True),
                   {"type": "ScrollRect", "content": f"Canvas/{name}/Panel/Viewport/Content", "vertical": True}],
                  [ui("Content", 0, 0, 440, content_height, [], content_children, anchor=[0.5, 1], pivot=[0.5, 1])],
                  pivot=[0.5, 1])
    panel = ui("Panel", 0, -20, 620, 1120, [img("UI/Window", raycast=True)],
               [banner(ko, en, 545), close_button(270, 520, window), viewport] + (extra or []))
    return node(name, [rect(stretch=True), {"type": "Animator", "controller": "Window/Main"}] + (comps or []),
                [dim(), panel])


def popup(name, ko, en, window, body, size=(560, 560), controller="Window/Popup", comps=None, closer=True):
    """A pop-up activated when opened; its closing animation hides it."""
    w, h = size
    kids = [banner(ko, en, h // 2 - 10, 480)] + body
    if window:
        kids.append(close_button(w // 2 - 40, h // 2 - 40, window))
    panel = ui("Panel", 0, 0, w, h, [img("UI/Window_Small", raycast=True)], kids)
    c = [rect(stretch=True)]
    if controller:
        c.append({"type": "Animator", "controller": controller})
    if closer:
        c.append({"type": "CWindowClose"})
    return node(name, c + (comps or []), [dim(), panel], active=False)


def ok_button(y, calls, ko="확인", en="OK", x=0, sprite="UI/Button_Green", w=220):
    return text_button("OkButton", x, y, w, 88, sprite, calls, ko, en, 32)




def scroll_text(window, name, y, w, h):
    return ui(name, 0, y + h // 2, w, h,
              [{"type": "RectMask2D"}, img(color="#00000000", raycast=True),
               {"type": "ScrollRect", "content": f"Canvas/{window}/Panel/{name}/Content"}],
              [ui("Content", 0, 0, w, 600, [], [ui("Text", 0, -300, w - 20, 600, [text("", 26, DARK, False,
                                                                                     "UpperLeft")])],
                  anchor=[0.5, 1], pivot=[0.5, 1])],
              pivot=[0.5, 1])


# --- the lobby-window component -----------------------------------------------------

# Field values a CLobbyWindow has unless the content says otherwise.
WINDOW_DEFAULTS = {
    "_stacked": True, "_openSound": "buttonSound1", "_closeSound": "buttonSound2", "_activateOnOpen": True,
    "_deactivateOnClose": False, "_openMessages": [], "_openTrigger": "Open", "_closeTrigger": "Close",
    "_closeNoticesOnOpen": False, "_checkNoticesOnClose": False, "_scrollToTop": None,
}


def lobby_window(name, cls="CLobbyWindow", **fields):
    """The component that lets the lobby controller open and close this object
    as the window `name`; only fields that differ from the defaults are written."""
    c = {"type": cls, "_windowName": name}
    for k, v in fields.items():
        key = "_" + k
        assert key in WINDOW_DEFAULTS, key
        if v != WINDOW_DEFAULTS[key]:
            c[key] = v
    return c


def main_lobby_window(name, cls, messages):
    """A main window: always active, stacked, shown by its animation; opening
    puts the notice badges away and closing asks for them again."""
    return lobby_window(name, cls, activateOnOpen=False, openMessages=messages, closeNoticesOnOpen=True,
                        checkNoticesOnClose=True)
