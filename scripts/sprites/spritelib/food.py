"""Cooking materials (96 x 96) and dishes (160 x 160)."""

import math

from .svg import Svg, circle, ellipse, rect, path, polygon, line, g, tr, smooth_path, star_pts, light, dark, mix, Rand
from .style import OUTLINE, INK, WHITE, RED, GOLD, stroke
from . import tools as tl

W = 3.0


def hi(d, width=4, op=0.7):
    return path(d, fill="none", stroke=WHITE, stroke_width=width, stroke_linecap="round", opacity=op)


def leaf(x, y, rot, sc=1.0, col="#5cbf4a"):
    return path("M0 0 Q8 -10 20 -6 Q12 4 0 0Z", fill=col, transform=f"translate({x} {y}) rotate({rot}) scale({sc})",
                **stroke(2.2 / sc))


def egg(s):
    return [path("M48 10 Q74 12 76 52 Q76 84 48 86 Q20 84 20 52 Q22 12 48 10Z", fill=s.ball("#fff6e4", 0.5, 0.12), **stroke(W)),
            hi("M32 30 Q36 20 44 18", 4.5, 0.9)]


def flour(s):
    return [path("M20 30 Q18 22 28 20 L68 20 Q78 22 76 30 L80 78 Q80 86 70 86 L26 86 Q16 86 16 78Z",
                 fill=s.vert("#f6ecd8", 0.4, 0.12), **stroke(W)),
            path("M26 20 Q34 6 48 12 Q62 6 70 20Z", fill="#f0e2c4", **stroke(W)),
            path("M30 20 L66 20", fill="none", **stroke(4, "#c99a5a")),
            path("M48 74 L48 40", fill="none", **stroke(2.6, "#d9a040")),
            *[ellipse(48 + dx * 6, 44 + i * 8, 4, 2.6, fill="#e8b650", transform=f"rotate({dx * 30} {48 + dx * 6} {44 + i * 8})",
                      **stroke(1.4, "#b07a30")) for i in range(3) for dx in (-1, 1)],
            circle(40, 14, 4, fill=WHITE, opacity=0.9)]


def milk(s):
    return [path("M28 30 L40 14 L56 14 L68 30 L68 84 Q68 88 64 88 L32 88 Q28 88 28 84Z", fill=s.vert(WHITE, 0, 0.12), **stroke(W)),
            path("M28 30 L68 30", fill="none", **stroke(2.4)),
            rect(38, 6, 20, 9, rx=3, fill=s.vert("#3f9cf0"), **stroke(2.4)),
            path("M28 50 Q38 44 48 50 Q58 56 68 50 L68 84 Q68 88 64 88 L32 88 Q28 88 28 84Z", fill=s.vert("#5aa9f0", 0.3, 0.15)),
            path("M28 30 L68 30 L68 84 Q68 88 64 88 L32 88 Q28 88 28 84Z", fill="none", **stroke(W)),
            ellipse(48, 66, 9, 7, fill=WHITE, opacity=0.9), circle(45, 64, 2, fill="#5aa9f0"), circle(51, 68, 1.6, fill="#5aa9f0"),
            hi("M34 34 L34 46", 3.5, 0.8)]


def butter(s):
    return [ellipse(48, 66, 40, 16, fill=s.vert("#dfe8f2", 0.3, 0.15), **stroke(W)),
            path("M20 50 L44 38 L78 46 L78 60 L54 74 L20 64Z", fill=s.vert("#ffe27a", 0.3, 0.25), **stroke(W)),
            path("M20 50 L54 58 L78 46 M54 58 L54 74", fill="none", **stroke(2.4)),
            path("M20 50 L44 38 L78 46 L54 58Z", fill=light("#ffe27a", 0.45)),
            path("M20 50 L44 38 L78 46 L54 58Z", fill="none", **stroke(2.4)),
            hi("M30 50 L44 44", 3, 0.8)]


def sugar(s):
    out = []
    for x, y in ((22, 46), (50, 46), (36, 22)):
        out.append(path(f"M{x} {y+8} L{x+12} {y} L{x+36} {y} L{x+36} {y+28} L{x+24} {y+36} L{x} {y+36}Z", fill=s.vert(WHITE, 0, 0.15), **stroke(W)))
        out.append(path(f"M{x} {y+8} L{x+24} {y+8} L{x+36} {y} M{x+24} {y+8} L{x+24} {y+36}", fill="none", **stroke(2)))
        out.append(path(f"M{x} {y+8} L{x+12} {y} L{x+36} {y} L{x+24} {y+8}Z", fill="#eef4ff"))
        out.append(path(f"M{x} {y+8} L{x+12} {y} L{x+36} {y} L{x+24} {y+8}Z", fill="none", **stroke(2)))
    return out


def strawberry(s):
    out = [path("M48 88 Q18 66 18 40 Q20 24 48 26 Q76 24 78 40 Q78 66 48 88Z", fill=s.ball("#ff3b4a", 0.4, 0.25), **stroke(W))]
    for i, (x, y) in enumerate(((34, 42), (48, 40), (62, 42), (30, 56), (44, 54), (58, 56), (68, 52), (38, 68), (52, 68), (46, 80))):
        out.append(ellipse(x, y, 1.8, 2.6, fill="#ffe27a"))
    out.append(path("M30 28 L40 18 L48 26 L56 16 L66 28 L54 32 L48 28 L42 32Z", fill="#5cbf4a", **stroke(2.6)))
    out.append(path("M48 22 L50 10", fill="none", **stroke(3.2, "#3f8a3a")))
    out.append(hi("M26 44 Q28 34 36 32", 3.5, 0.7))
    return out


def apple(s):
    return [path("M48 26 Q70 14 80 34 Q88 60 66 82 Q56 90 48 84 Q40 90 30 82 Q8 60 16 34 Q26 14 48 26Z", fill=s.ball("#ff4a3a", 0.4, 0.25), **stroke(W)),
            path("M48 28 Q46 16 52 8", fill="none", **stroke(3.6, "#7a4a2c")),
            leaf(52, 14, -20, 1.1),
            hi("M24 42 Q26 32 34 28", 4.5, 0.8)]


def carrot(s):
    return [path("M30 24 Q50 16 62 30 Q50 60 22 84 Q16 86 18 78 Q24 50 30 24Z", fill=s.diag("#ff8a2a", 0.35, 0.2),
                 transform="rotate(12 48 48)", **stroke(W)),
            path("M34 40 L42 42 M30 54 L38 55 M25 68 L32 68", fill="none", transform="rotate(12 48 48)", **stroke(2.2, dark("#ff8a2a", 0.4))),
            path("M52 22 Q52 6 60 4 Q60 14 56 22 M56 24 Q70 10 78 14 Q72 22 58 26 M50 22 Q40 8 34 12 Q40 20 50 24", fill="#5cbf4a", **stroke(2.4))]


def potato(s):
    pts = [(16, 50), (22, 30), (42, 22), (66, 24), (82, 40), (80, 62), (62, 76), (36, 76), (20, 66)]
    return [path(smooth_path(pts), fill=s.ball("#d9a868", 0.35, 0.25), **stroke(W)),
            circle(40, 40, 2.2, fill=dark("#d9a868", 0.4)), circle(60, 52, 2.2, fill=dark("#d9a868", 0.4)),
            circle(36, 60, 2, fill=dark("#d9a868", 0.4)), circle(66, 36, 1.8, fill=dark("#d9a868", 0.4)),
            hi("M26 40 Q30 30 40 28", 4, 0.6)]


def onion(s):
    return [path("M48 20 Q82 36 78 62 Q74 84 48 86 Q22 84 18 62 Q14 36 48 20Z", fill=s.ball("#c98ad8", 0.4, 0.2), **stroke(W)),
            path("M48 22 Q36 44 38 84 M48 22 Q60 44 58 84", fill="none", **stroke(2, dark("#c98ad8", 0.35))),
            path("M44 22 Q42 8 48 4 Q54 8 52 22Z", fill="#7ed957", **stroke(2.4)),
            path("M40 86 L38 92 M48 86 L48 93 M56 86 L58 92", fill="none", **stroke(2, "#b08a6a")),
            hi("M26 52 Q28 40 36 34", 4, 0.7)]


def tomato(s):
    return [path("M48 24 Q82 22 82 54 Q80 84 48 84 Q16 84 14 54 Q14 22 48 24Z", fill=s.ball("#ff3b30", 0.4, 0.25), **stroke(W)),
            path("M32 26 L42 30 L40 18 L50 28 L58 18 L56 30 L66 26 L58 36 L48 32 L38 36Z", fill="#4caf3a", **stroke(2.4)),
            hi("M24 46 Q26 36 34 32", 4.5, 0.8)]


def cheese(s):
    return [path("M12 44 L62 22 L84 40 L84 72 L12 76Z", fill=s.vert("#ffd23f", 0.3, 0.2), **stroke(W)),
            path("M12 44 L62 22 L84 40Z", fill=light("#ffd23f", 0.45), **stroke(W)),
            path("M12 44 L84 40", fill="none", **stroke(2.4)),
            ellipse(34, 58, 6, 5, fill=dark("#ffd23f", 0.2)), ellipse(60, 62, 4, 3.5, fill=dark("#ffd23f", 0.2)),
            ellipse(72, 52, 5, 4, fill=dark("#ffd23f", 0.2)), ellipse(56, 34, 5, 2.6, fill=dark("#ffd23f", 0.15)),
            path("M22 76 Q22 66 30 66 Q36 66 36 76", fill=dark("#ffd23f", 0.2))]


def fish(s):
    return [path("M70 48 L88 30 L86 48 L88 66Z", fill=s.vert("#5aa9f0", 0.3, 0.2), **stroke(W)),
            path("M10 48 Q24 24 52 26 Q72 30 74 48 Q72 66 52 70 Q24 72 10 48Z", fill=s.vert("#6ab8f5", 0.4, 0.2), **stroke(W)),
            path("M36 30 Q44 20 56 28", fill="#5aa9f0", **stroke(2.4)),
            path("M34 40 Q40 48 34 58", fill="none", **stroke(2.4, dark("#5aa9f0", 0.35))),
            path("M12 50 Q30 64 52 66 Q70 62 72 50", fill=WHITE, opacity=0.45),
            circle(24, 44, 4.5, fill=WHITE, **stroke(1.8)), circle(23, 44, 2.4, fill=INK),
            path("M46 46 q4 -4 8 0 M54 54 q4 -4 8 0", fill="none", stroke=WHITE, stroke_width=2, opacity=0.6)]


def shrimp(s):
    c = "#ff8a5a"
    segs = []
    for i in range(5):
        a = math.radians(200 - i * 36)
        x, y = 48 + 22 * math.cos(a), 50 + 22 * math.sin(a)
        segs.append(circle(x, y, 13 - i, fill=s.ball(c, 0.35, 0.2), **stroke(2.6)))
    return [path("M66 66 L84 62 L80 76 Z M66 66 L76 84 L64 80Z", fill=s.vert(c), **stroke(2.4)),
            *segs[::-1],
            path("M26 46 Q10 30 14 14 M30 42 Q22 24 30 10", fill="none", **stroke(2, dark(c, 0.4))),
            circle(24, 44, 3, fill=INK), circle(23, 43, 1, fill=WHITE)]


def mushroom(s):
    return [path("M36 52 L34 80 Q48 88 62 80 L60 52Z", fill=s.vert("#fff0d8", 0.3, 0.12), **stroke(W)),
            path("M10 56 Q10 14 48 12 Q86 14 86 56 Q48 64 10 56Z", fill=s.ball("#ff4a3a", 0.4, 0.25), **stroke(W)),
            circle(32, 32, 6, fill=WHITE), circle(56, 24, 5, fill=WHITE), circle(70, 42, 6, fill=WHITE), circle(46, 46, 4, fill=WHITE),
            hi("M20 40 Q22 28 30 22", 3, 0.5)]


def rice(s):
    out = [path("M14 50 Q18 84 48 86 Q78 84 82 50Z", fill=s.vert("#f06a5a", 0.3, 0.25), **stroke(W))]
    mound = "M16 50 Q14 30 32 28 Q40 16 54 22 Q70 18 76 34 Q84 40 80 50Z"
    out.insert(0, path(mound, fill=s.vert(WHITE, 0, 0.1), **stroke(W)))
    for x, y, rot in ((30, 38, 20), (44, 30, -30), (58, 34, 40), (66, 42, -10), (40, 44, 60), (52, 42, 0)):
        out.insert(1, ellipse(x, y, 4, 2.2, fill="#f2eee6", transform=f"rotate({rot} {x} {y})", **stroke(1, "#c8c0b0")))
    out.append(path("M22 62 Q48 70 74 62", fill="none", stroke=WHITE, stroke_width=3, opacity=0.6))
    out.append(ellipse(48, 50, 34, 4, fill=dark("#f06a5a", 0.35)))
    return out


def corn(s):
    out = [path("M48 10 Q66 14 66 46 Q64 74 48 84 Q32 74 30 46 Q30 14 48 10Z", fill=s.vert("#ffd23f", 0.35, 0.2), **stroke(W))]
    for row in range(7):
        for col in range(3):
            x = 40 + col * 8
            y = 22 + row * 8
            out.append(circle(x, y, 3.4, fill=light("#ffd23f", 0.3), stroke=dark("#ffd23f", 0.25), stroke_width=1))
    out.append(path("M48 88 Q22 80 18 40 Q30 60 44 62Z", fill=s.vert("#7ed957"), **stroke(2.6)))
    out.append(path("M48 88 Q74 80 78 40 Q66 60 52 62Z", fill=s.vert("#6cc94a"), **stroke(2.6)))
    return out


def honey(s):
    c = "#ffb31a"
    return [path("M22 36 Q18 36 18 44 L20 80 Q22 88 32 88 L64 88 Q74 88 76 80 L78 44 Q78 36 74 36Z", fill=s.vert(c, 0.35, 0.2), **stroke(W)),
            rect(24, 22, 48, 16, rx=4, fill=s.vert("#c9803a"), **stroke(W)),
            path("M24 38 Q30 50 34 40 Q40 56 48 40 Q54 52 60 40 Q66 48 72 38Z", fill=light(c, 0.3), **stroke(2.2)),
            rect(30, 54, 36, 22, rx=4, fill="#fff2c8", **stroke(2)),
            polygon(tl._hexagon(48, 65, 7), fill=c, **stroke(1.6)),
            hi("M26 48 L26 76", 4, 0.6)]


def chocolate(s):
    out = [path("M18 16 L70 16 L78 24 L78 84 L26 84 L18 76Z", fill=s.vert("#8a4a2a", 0.25, 0.25), **stroke(W))]
    for r_ in range(3):
        for c_ in range(2):
            x, y = 24 + c_ * 26, 22 + r_ * 20
            out.append(rect(x, y, 22, 16, rx=3, fill=s.vert("#a05a34", 0.2, 0.2), stroke=dark("#8a4a2a", 0.4), stroke_width=1.6))
            out.append(line(x + 3, y + 3, x + 18, y + 3, stroke=WHITE, stroke_width=1.5, opacity=0.3))
    out.append(path("M42 84 L50 64 L62 70 L70 60 L78 66 L78 84Z", fill=s.vert("#d8d8e6", 0.3, 0.2), **stroke(2.6)))
    return out


def lemon(s):
    return [path("M12 50 Q14 40 20 38 Q30 22 50 22 Q72 24 78 40 Q84 42 86 50 Q84 58 78 60 Q70 78 48 78 Q28 78 20 62 Q14 60 12 50Z",
                 fill=s.ball("#ffe03a", 0.4, 0.2), **stroke(W)),
            leaf(60, 24, -40, 1.0),
            circle(40, 44, 1.5, fill=dark("#ffe03a", 0.3)), circle(56, 54, 1.5, fill=dark("#ffe03a", 0.3)),
            hi("M26 44 Q30 34 40 30", 4, 0.8)]


def pepper(s):
    return [path("M48 26 Q62 18 76 28 Q86 40 80 64 Q74 84 58 84 Q50 84 48 80 Q46 84 38 84 Q22 84 16 64 Q10 40 20 28 Q34 18 48 26Z",
                 fill=s.ball("#4fc44a", 0.35, 0.25), **stroke(W)),
            path("M48 30 Q46 56 48 80", fill="none", **stroke(2, dark("#4fc44a", 0.35))),
            path("M42 24 Q44 14 52 12 Q56 8 60 12", fill="none", **stroke(4.5, "#3f8a3a")),
            hi("M24 40 Q26 32 34 28", 4, 0.7)]


# In chapter order, three a chapter: each chapter's Grumos drop the three
# materials of that chapter's recipe.
MATERIALS = [egg, flour, milk, butter, sugar, strawberry, apple, carrot, potato, onion, tomato, cheese, fish, shrimp,
             mushroom, rice, corn, pepper, chocolate, lemon, honey]


def material(m):
    s = Svg(96, 96)
    s.add(ellipse(48, 88, 30, 5, fill="#2a1530", opacity=0.15))
    s.add(MATERIALS[m - 1](s))
    return s


def question(s, cx, cy, sc, col=WHITE):
    d = "M-12 -10 Q-12 -26 0 -26 Q14 -26 14 -12 Q14 -4 4 2 Q0 4 0 10"
    return [path(d, fill="none", transform=f"translate({cx} {cy}) scale({sc})", stroke=col, stroke_width=8, stroke_linecap="round"),
            circle(cx, cy + 22 * sc, 5 * sc, fill=col)]


def mtrl_silhouette():
    s = Svg(96, 96)
    s.add(path(smooth_path([(16, 56), (20, 32), (42, 18), (66, 20), (82, 40), (80, 66), (60, 82), (34, 80)]),
               fill=s.vert("#a8a4b4", 0.2, 0.2), **stroke(W, "#6e6880")))
    s.add(question(s, 48, 48, 1.0))
    return s


# ---------------------------------------------------------------- dishes (160 x 160)

def plate(s, cx=80, cy=112, rx=66, ry=26, col=WHITE):
    return [ellipse(cx, cy + 6, rx, ry, fill=dark("#dfe8f2", 0.2), **stroke(W)),
            ellipse(cx, cy, rx, ry, fill=s.vert(col, 0, 0.12), **stroke(W)),
            ellipse(cx, cy, rx * 0.7, ry * 0.62, fill="none", stroke="#c8d4e4", stroke_width=2)]


# Recipe number -> the dish drawn below: pancakes, strawberry cake, salad,
# omelette, fish stew, curry rice, honey cookies (each from its chapter's materials).
DISH_OF_RECIPE = {1: 1, 2: 5, 3: 2, 4: 3, 5: 4, 6: 6, 7: 7}


def dish(recipe):
    n = DISH_OF_RECIPE[recipe]
    s = Svg(160, 160)
    add = s.add
    if n == 1:   # pancakes
        add(plate(s))
        for i in range(4):
            y = 108 - i * 16
            add(ellipse(80, y + 4, 50, 14, fill="#c88440", **stroke(W)),
                ellipse(80, y, 50, 14, fill=s.vert("#f2b860", 0.3, 0.15), **stroke(W)))
        add(path("M40 60 Q40 70 48 68 Q50 82 58 78 Q70 70 80 76 Q96 82 102 70 Q112 74 118 62 Q110 52 80 50 Q50 52 40 60Z",
                 fill=s.vert("#d9801a", 0.3, 0.2), opacity=0.92, **stroke(2.4)))
        add(path("M68 52 L84 44 L98 50 L82 58Z", fill="#ffe27a", **stroke(2.4)),
            hi("M52 56 Q62 52 72 52", 3, 0.6))
    elif n == 2:   # salad
        add(path("M16 80 Q20 140 80 142 Q140 140 144 80Z", fill=s.vert("#6ab8f5", 0.35, 0.2), **stroke(W)))
        for x, y, r_, c in ((44, 74, 22, "#6cc94a"), (80, 64, 26, "#7ed957"), (116, 74, 22, "#5cb83a"), (64, 80, 18, "#8ee06a"),
                            (98, 82, 18, "#6cc94a")):
            add(circle(x, y, r_, fill=s.ball(c, 0.3, 0.2), **stroke(2.6)))
        add(circle(58, 62, 10, fill=s.ball("#ff3b30", 0.4, 0.2), **stroke(2.4)),
            circle(104, 60, 9, fill=s.ball("#ff3b30", 0.4, 0.2), **stroke(2.4)),
            ellipse(84, 52, 10, 5, fill="#ffe27a", **stroke(2)),
            ellipse(80, 80, 64, 6, fill=dark("#6ab8f5", 0.3)),
            path("M16 80 Q80 92 144 80", fill="none", **stroke(W)),
            hi("M28 96 Q36 122 60 130", 4, 0.5))
    elif n == 3:   # omelette
        add(plate(s))
        add(path("M26 104 Q30 64 80 60 Q130 64 134 104 Q80 116 26 104Z", fill=s.vert("#ffd23f", 0.35, 0.15), **stroke(W)),
            path("M46 84 Q60 78 70 88 Q80 96 94 84 Q104 76 114 86", fill="none", stroke="#e8323a", stroke_width=6, stroke_linecap="round"),
            leaf(100, 70, -20, 1.0),
            hi("M40 90 Q48 72 66 68", 4, 0.6))
    elif n == 4:   # fish stew
        add(path("M18 70 L142 70 L136 124 Q132 140 114 140 L46 140 Q28 140 24 124Z", fill=s.vert("#5d6577", 0.3, 0.25), **stroke(W)),
            rect(6, 74, 16, 10, rx=4, fill="#3a3f4e", **stroke(2.4)), rect(138, 74, 16, 10, rx=4, fill="#3a3f4e", **stroke(2.4)),
            ellipse(80, 70, 64, 14, fill=s.vert("#ff8a3a", 0.3, 0.2), **stroke(W)),
            g(fish(s), transform="translate(52 50) scale(.55)"),
            circle(56, 70, 5, fill="#7ed957", **stroke(1.6)), circle(110, 72, 4, fill="#ffe27a", **stroke(1.6)),
            path("M56 44 Q50 32 58 22 M80 40 Q74 26 82 14 M104 44 Q98 32 106 22", fill="none", stroke=WHITE, stroke_width=4,
                 stroke_linecap="round", opacity=0.7),
            hi("M30 84 L34 120", 4, 0.4))
    elif n == 5:   # strawberry cake
        add(plate(s, cy=124, ry=20))
        add(path("M30 70 L30 116 Q80 132 130 116 L130 70Z", fill=s.vert("#fff0e0", 0.2, 0.12), **stroke(W)),
            path("M30 90 Q80 104 130 90 L130 98 Q80 112 30 98Z", fill="#ff8fb8"),
            ellipse(80, 70, 50, 16, fill=s.vert(WHITE, 0, 0.1), **stroke(W)))
        for x in (48, 64, 80, 96, 112):
            add(path(f"M{x-7} 68 Q{x} 56 {x+7} 68 Q{x} 74 {x-7} 68Z", fill=WHITE, **stroke(2)))
        add(g(strawberry(s), transform="translate(56 18) scale(.5)"),
            hi("M38 80 L38 108", 4, 0.5))
    elif n == 6:   # curry rice
        add(plate(s))
        add(path("M28 108 Q26 70 60 68 Q80 56 96 68 Q110 72 108 104Z", fill=s.vert(WHITE, 0, 0.1), **stroke(W)),
            path("M78 104 Q80 80 100 76 Q130 74 136 100 Q132 118 100 120 Q80 118 78 104Z", fill=s.vert("#d98a2a", 0.3, 0.2), **stroke(W)),
            rect(92, 86, 12, 10, rx=2, fill="#ff8a2a", **stroke(1.8)), rect(112, 92, 12, 10, rx=2, fill="#f2d08a", **stroke(1.8)),
            circle(106, 106, 5, fill="#7ed957", **stroke(1.6)),
            hi("M40 88 Q44 76 56 74", 3.5, 0.7))
    elif n == 7:   # honey cookies
        add(plate(s))
        for x, y in ((52, 96), (108, 96), (80, 82)):
            add(circle(x, y, 26, fill=s.ball("#e8a050", 0.3, 0.25), **stroke(W)))
            for dx, dy in ((-8, -6), (6, -10), (8, 6), (-6, 8)):
                add(circle(x + dx, y + dy, 2.6, fill="#8a4a2a"))
        add(path("M66 70 Q80 60 94 70 Q96 80 88 80 Q86 90 80 90 Q76 82 70 80 Q62 78 66 70Z", fill="#ffb31a", opacity=0.9, **stroke(2)),
            g([polygon(tl._hexagon(0, 0, 8), fill="#ffc531", **stroke(1.8))], transform="translate(124 60)"))
    return s


def cook_silhouette():
    s = Svg(160, 160)
    s.add(plate(s, col="#c8c4d4"))
    s.add(path("M30 110 Q30 50 80 48 Q130 50 130 110Z", fill=s.vert("#a8a4b4", 0.25, 0.2), **stroke(W, "#6e6880")))
    s.add(circle(80, 44, 8, fill="#a8a4b4", **stroke(W, "#6e6880")))
    s.add(question(s, 80, 82, 1.1))
    return s
