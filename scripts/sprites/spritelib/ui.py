"""The UI kit: buttons, windows, gauges, ribbons, the title logo and small controls."""

import math

from .svg import Svg, circle, ellipse, rect, path, polygon, line, g, tr, smooth_path, star_pts, light, dark, mix, Rand
from .style import OUTLINE, INK, WHITE, RED, GOLD, SILVER, stroke
from . import characters as ch
from . import scenery as sc_
from . import icons as ic

BUTTON = {"Green": "#5cc94a", "Blue": "#3f9cf0", "Red": "#f0483e", "Yellow": "#ffc531", "Gray": "#a8a4b4"}


def hi(d, width=4, op=0.7):
    return path(d, fill="none", stroke=WHITE, stroke_width=width, stroke_linecap="round", opacity=op)


def button(col):
    """Rounded button with a darker lip below; the face has a flat middle so it stretches cleanly."""
    s = Svg(240, 96, content=(14, 8, 14, 18))
    c = BUTTON[col]
    s.add(rect(4, 12, 232, 80, rx=26, fill=dark(c, 0.4), **stroke(4)))
    s.add(rect(4, 4, 232, 78, rx=26, fill=s.lin([(0, light(c, 0.3)), (0.5, c), (1, dark(c, 0.1))]), **stroke(4)))
    s.add(rect(18, 10, 204, 26, rx=13, fill=WHITE, opacity=0.28))
    s.add(circle(28, 22, 4, fill=WHITE, opacity=0.7))
    return s


def round_button(col):
    s = Svg(96, 96, content=(8, 8, 8, 10))
    c = BUTTON[col]
    s.add(circle(48, 52, 42, fill=dark(c, 0.4), **stroke(4)))
    s.add(circle(48, 46, 42, fill=s.lin([(0, light(c, 0.3)), (0.55, c), (1, dark(c, 0.1))]), **stroke(4)))
    s.add(ellipse(48, 26, 28, 13, fill=WHITE, opacity=0.28))
    return s


def _circle_control(s, c, icon_elems):
    s.add(circle(40, 43, 35, fill=dark(c, 0.4), **stroke(3.5)))
    s.add(circle(40, 38, 35, fill=s.lin([(0, light(c, 0.3)), (0.55, c), (1, dark(c, 0.1))]), **stroke(3.5)))
    s.add(ellipse(40, 20, 22, 9, fill=WHITE, opacity=0.28))
    s.add(icon_elems)
    return s


def close_button():
    s = Svg(80, 80)
    x = "M27 25 L53 51 M53 25 L27 51"
    return _circle_control(s, "#f0483e", [path(x, fill="none", **stroke(13)), path(x, fill="none", stroke=WHITE, stroke_width=7,
                                                                                   stroke_linecap="round")])


def back_button():
    s = Svg(80, 80)
    a = "M46 22 L28 38 L46 54"
    return _circle_control(s, "#3f9cf0", [path(a, fill="none", **stroke(14)), path(a, fill="none", stroke=WHITE, stroke_width=8,
                                                                                   stroke_linecap="round", stroke_linejoin="round")])


def gear(cx, cy, ro, ri, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r_ = ro if (i % 4) in (1, 2) else ri
        pts.append((cx + r_ * math.cos(a), cy + r_ * math.sin(a)))
    return pts


def option_button():
    s = Svg(80, 80)
    return _circle_control(s, "#8a84a0", [polygon(gear(40, 38, 25, 18), fill=WHITE, **stroke(3)),
                                          circle(40, 38, 8, fill="#8a84a0", **stroke(3))])


def star64():
    s = Svg(64, 64)
    s.add(polygon(star_pts(32, 34, 29, 13), fill=s.ball(GOLD, 0.5, 0.25), **stroke(3.5) | {"stroke_linejoin": "round"}))
    s.add(path("M22 24 L28 20", fill="none", stroke=WHITE, stroke_width=3.5, stroke_linecap="round", opacity=0.8))
    return s


def plain(color, op=None):
    s = Svg(8, 8)
    s.add(rect(0, 0, 8, 8, fill=color, fill_opacity=op))
    return s


def window(W, H):
    s = Svg(W, H, content=(24, 24, 24, 32))
    c = "#ff9a4a"
    s.add(rect(4, 12, W - 8, H - 16, rx=40, fill=dark(c, 0.45), **stroke(5)))
    s.add(rect(4, 4, W - 8, H - 16, rx=40, fill=s.lin([(0, light(c, 0.25)), (0.1, c), (1, dark(c, 0.1))]), **stroke(5)))
    s.add(rect(24, 24, W - 48, H - 56, rx=26, fill=s.lin([(0, "#fff3dc"), (0.06, "#fff9ec"), (1, "#fff9ec")]), **stroke(3.5, dark(c, 0.35))))
    s.add(rect(36, 34, W - 72, 10, rx=5, fill=dark(c, 0.2), opacity=0.12))
    s.add(rect(20, 9, W * 0.35, 8, rx=4, fill=WHITE, opacity=0.4))
    for x in (20, W - 20):
        s.add(circle(x, H - 28, 5, fill=light(c, 0.4), **stroke(2)))
    return s


def panel():
    s = Svg(400, 120, content=(8, 8, 8, 14))
    s.add(rect(3, 6, 394, 111, rx=22, fill="#d9c8a8"))
    s.add(rect(3, 3, 394, 108, rx=22, fill=s.vert("#fffaf0", 0, 0.05), **stroke(3, "#b99a78")))
    s.add(rect(12, 12, 376, 90, rx=16, fill="none", stroke="#e8dcc4", stroke_width=2.5))
    return s


def banner():
    s = Svg(640, 160, content=(96, 34, 96, 44))
    c = "#f0483e"
    s.add(path("M10 60 L100 60 L100 140 L10 140 L40 100Z", fill=dark(c, 0.2), **stroke(4)))
    s.add(path("M630 60 L540 60 L540 140 L630 140 L600 100Z", fill=dark(c, 0.2), **stroke(4)))
    s.add(path("M80 120 L100 140 L100 120Z M560 120 L540 140 L540 120Z", fill=dark(c, 0.5), **stroke(3)))
    s.add(path("M80 30 Q320 10 560 30 L560 120 Q320 100 80 120Z", fill=s.lin([(0, light(c, 0.25)), (1, dark(c, 0.1))]), **stroke(4)))
    s.add(path("M96 44 Q320 26 544 44", fill="none", stroke=WHITE, stroke_width=5, opacity=0.35, stroke_linecap="round"))
    s.add(path("M96 108 Q320 90 544 108", fill="none", stroke=WHITE, stroke_width=2.5, stroke_dasharray="10 8", opacity=0.5))
    return s


def gauge_back():
    s = Svg(400, 40, content=(8, 2, 8, 2))
    s.add(rect(2, 2, 396, 36, rx=18, fill=s.vert("#4a3a58", 0.05, 0.1), **stroke(3)))
    s.add(rect(8, 5, 384, 8, rx=4, fill="#2a1a38", opacity=0.5))
    return s


def gauge_fill(c):
    s = Svg(400, 40)
    s.add(rect(5, 5, 390, 30, rx=15, fill=s.lin([(0, light(c, 0.35)), (0.5, c), (1, dark(c, 0.15))])))
    s.add(rect(14, 9, 372, 8, rx=4, fill=WHITE, opacity=0.45))
    return s


def hp_back():
    s = Svg(96, 16)
    s.add(rect(1, 1, 94, 14, rx=7, fill="#3a2a48", **stroke(2)))
    return s


def hp_fill():
    s = Svg(96, 16)
    s.add(rect(3, 3, 90, 10, rx=5, fill=s.lin([(0, "#a8f07a"), (1, "#3fae3a")])))
    s.add(rect(6, 4, 84, 3, rx=1.5, fill=WHITE, opacity=0.5))
    return s


def keypad_key():
    s = Svg(120, 96)
    s.add(rect(4, 10, 112, 82, rx=18, fill="#b9aec8", **stroke(3.5)))
    s.add(rect(4, 4, 112, 80, rx=18, fill=s.vert("#ffffff", 0, 0.1), **stroke(3.5)))
    s.add(rect(14, 10, 92, 18, rx=9, fill="#eef2ff", opacity=0.8))
    return s


def input_box():
    s = Svg(320, 88)
    s.add(rect(3, 3, 314, 82, rx=20, fill=WHITE, **stroke(3.5)))
    s.add(path("M14 16 Q16 10 26 10 L294 10", fill="none", stroke="#cfc8dc", stroke_width=5, stroke_linecap="round"))
    return s


# ---------------------------------------------------------------- logo

LETTERS = [
    # (skeleton, colour)
    (f"M142 142 A54 54 0 1 0 152 196 L112 196", "#ffd23f"),
    ("M198 150 L198 236 M198 178 Q206 146 246 150", "#ff9a2e"),
    ("M276 150 L276 198 Q276 236 306 236 Q336 236 336 198 M336 150 L336 236", "#7ed957"),
    ("M370 236 L370 150 M370 180 Q370 148 396 148 Q420 148 420 180 L420 236 M420 180 Q420 148 446 148 Q472 148 472 180 L472 236",
     "#4fb8ff"),
    ("M518 193 m-43 0 a43 43 0 1 0 86 0 a43 43 0 1 0 -86 0", "#ff7eb6"),
]


def title_logo():
    s = Svg(600, 300)
    s.add(g(ch.chick_shapes(s, "idle"), transform="translate(466 30) scale(.74) rotate(12 80 80)"))
    for d, c in LETTERS:
        s.add(path(d, fill="none", transform="translate(0 8)", stroke=OUTLINE, stroke_width=58, stroke_linecap="round",
                   stroke_linejoin="round"))
    for d, c in LETTERS:
        s.add(path(d, fill="none", stroke=OUTLINE, stroke_width=58, stroke_linecap="round", stroke_linejoin="round"))
    for d, c in LETTERS:
        s.add(path(d, fill="none", transform="translate(0 5)", stroke=dark(c, 0.3), stroke_width=44, stroke_linecap="round",
                   stroke_linejoin="round"))
        s.add(path(d, fill="none", stroke=c, stroke_width=44, stroke_linecap="round", stroke_linejoin="round"))
        s.add(path(d, fill="none", transform="translate(-5 -9)", stroke=WHITE, stroke_width=8, stroke_linecap="round",
                   stroke_linejoin="round", opacity=0.55))
    # the chick's wings hold on to the top of the o
    for x in (494, 540):
        s.add(ellipse(x, 136, 12, 9, fill=s.vert("#ffd83d", 0.2, 0.2), **stroke(3.5)))
    for x, y, r_ in ((40, 70, 14), (300, 60, 10), (240, 110, 7), (585, 250, 9)):
        s.add(polygon(star_pts(x, y, r_, r_ * 0.42), fill=GOLD, **stroke(2.5)))
    return s


def title_background():
    W, H = 720, 1280
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.lin(["#6cc8ff", "#d8f2ff"])))
    cx, cy = 360, 420
    for i in range(18):
        a0, a1 = math.radians(i * 20), math.radians(i * 20 + 10)
        s.add(polygon([(cx, cy), (cx + 1500 * math.cos(a0), cy + 1500 * math.sin(a0)), (cx + 1500 * math.cos(a1), cy + 1500 * math.sin(a1))],
                      fill=WHITE, opacity=0.18))
    s.add(circle(cx, cy, 260, fill=s.rad([(0, "#fff8d0", 0.8), (1, "#fff8d0", 0)])))
    for i, (x, y, sc) in enumerate(((110, 180, 1.2), (600, 240, 1.0), (160, 700, 0.9), (590, 640, 1.3))):
        s.add(sc_.cloud(x, y, sc, seed=i))
    s.add(path(sc_.hills(W, 1000, 90, 1.0, 5), fill=s.vert("#9bdc6a", 0.2, 0.1), **stroke(3)))
    s.add(path(sc_.hills(W, 1110, 60, 0.7, 8, 1.5), fill=s.vert("#6cc94a", 0.2, 0.15), **stroke(3)))
    s.add(sc_.round_tree(90, 960, 1.2, "#5cbf4a"), sc_.round_tree(640, 980, 1.0, "#5cbf4a"))
    for k, x, y, sc in ((1, 70, 1030, 0.9), (3, 520, 1040, 0.95), (5, 250, 1110, 0.8), (6, 610, 1130, 0.8)):
        s.add(g(ch.grumo_shapes(s, k), transform=f"translate({x} {y}) scale({sc})"))
    s.add(g(ch.chick_shapes(s, "walk", 1), transform="translate(340 960) scale(1.3)"))
    return s


def ribbon(clear):
    s = Svg(600, 180)
    c = "#ffb020" if clear else "#7f8aa8"
    sag = 0 if clear else 22
    s.add(path(f"M14 {86+sag} L96 {86+sag} L96 {164} L14 {164} L44 {125+sag/2}Z", fill=dark(c, 0.2), **stroke(4)))
    s.add(path(f"M586 {86+sag} L504 {86+sag} L504 {164} L586 {164} L556 {125+sag/2}Z", fill=dark(c, 0.2), **stroke(4)))
    top = f"M76 {70} Q300 {40 + sag * 2} 524 {70}"
    s.add(path(f"{top} L524 150 Q300 {120 + sag * 2} 76 150Z", fill=s.lin([(0, light(c, 0.3)), (1, dark(c, 0.1))]), **stroke(4)))
    s.add(path(f"M92 84 Q300 {56 + sag * 2} 508 84", fill="none", stroke=WHITE, stroke_width=5, opacity=0.4, stroke_linecap="round"))
    if clear:
        for x, y, r_ in ((200, 40, 30), (300, 26, 38), (400, 40, 30)):
            s.add(polygon(star_pts(x, y + 4, r_, r_ * 0.45), fill=s.ball(GOLD, 0.5, 0.2), **stroke(3.5) | {"stroke_linejoin": "round"}))
        for x, y in ((130, 30), (470, 28), (60, 60), (540, 58)):
            s.add(polygon(star_pts(x, y, 10, 3, 4, -90), fill=WHITE))
    else:
        s.add(polygon(star_pts(300, 36, 30, 13), fill="#c9c2cf", **stroke(3.5) | {"stroke_linejoin": "round"}))
        s.add(path("M296 8 L306 30 L294 44 L304 66", fill="none", **stroke(4)))
        s.add(path("M420 30 Q430 46 424 54 Q414 54 420 30Z", fill="#9fe2ff", **stroke(2.5)))
    return s


def zoom(plus):
    s = Svg(96, 96)
    s.add(path("M60 60 L84 84", fill="none", **stroke(18)))
    s.add(path("M60 60 L84 84", fill="none", stroke="#b06a3a", stroke_width=11, stroke_linecap="round"))
    s.add(circle(40, 40, 30, fill=s.rad([(0, "#eaf8ff"), (1, "#9fd8f5")]), **stroke(9)))
    s.add(circle(40, 40, 30, fill="none", stroke=SILVER, stroke_width=4))
    sign = "M26 40 L54 40" + (" M40 26 L40 54" if plus else "")
    s.add(path(sign, fill="none", **stroke(10)))
    s.add(path(sign, fill="none", stroke="#3f9cf0", stroke_width=5.5, stroke_linecap="round"))
    s.add(path("M22 30 Q26 20 36 16", fill="none", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.9))
    return s


def turn_end():
    s = Svg(120, 120)
    c = "#ff9a2e"
    s.add(circle(60, 65, 52, fill=dark(c, 0.4), **stroke(4)))
    s.add(circle(60, 58, 52, fill=s.lin([(0, light(c, 0.3)), (0.55, c), (1, dark(c, 0.1))]), **stroke(4)))
    s.add(ellipse(60, 30, 34, 14, fill=WHITE, opacity=0.28))
    tri = "M34 38 L58 58 L34 78Z M60 38 L84 58 L60 78Z"
    s.add(path(tri, fill=WHITE, **stroke(4) | {"stroke_linejoin": "round"}))
    s.add(rect(86, 38, 9, 40, rx=3, fill=WHITE, **stroke(4)))
    return s


def hand():
    """A pointing hand; the fingertip is at the top (about x 38, y 6)."""
    s = Svg(96, 96)
    skin = s.vert("#ffe0c4", 0.3, 0.15)
    d = ("M30 46 L30 14 Q30 4 38 4 Q46 4 46 14 L46 40 Q50 34 57 36 Q62 30 69 33 Q74 28 81 33 Q88 36 88 46 L88 66"
         " Q88 90 64 92 L50 92 Q38 92 30 80 L14 60 Q8 52 14 48 Q20 44 26 50Z")
    s.add(path(d, fill=skin, **stroke(3.5)))
    s.add(path("M46 40 L46 54 M62 37 L62 54 M76 35 L76 54", fill="none", **stroke(2.5)))
    s.add(path("M34 14 L34 30", fill="none", stroke=WHITE, stroke_width=3.5, stroke_linecap="round", opacity=0.7))
    s.add(rect(44, 80, 40, 12, rx=4, fill="#3f9cf0", **stroke(3)))
    return s


def arrow():
    """A chunky arrow pointing down."""
    s = Svg(96, 96)
    d = "M32 6 L64 6 L64 44 L86 44 L48 90 L10 44 L32 44Z"
    s.add(path(d, fill=s.vert("#ffd23f", 0.35, 0.25), **stroke(4)))
    s.add(path("M38 12 L38 48 L24 50", fill="none", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.6,
               stroke_linejoin="round"))
    return s
