"""Icons (96 x 96) and the tool-list pictures."""

import math

from .svg import Svg, circle, ellipse, rect, path, polygon, line, g, tr, star_pts, light, dark, mix
from .style import OUTLINE, INK, WHITE, RED, GOLD, SILVER, STEEL, FAMILY, TOOL_FAMILY, stroke
from . import tools as tl

W = 3.0


def hi(d, width=4, op=0.7):
    return path(d, fill="none", stroke=WHITE, stroke_width=width, stroke_linecap="round", opacity=op)


HEART = "M48 84 Q14 60 12 38 Q12 18 30 16 Q42 15 48 28 Q54 15 66 16 Q84 18 84 38 Q82 60 48 84Z"


def heart(s, empty=False):
    if empty:
        return [path(HEART, fill=s.vert("#c9c2cf", 0.2, 0.2), **stroke(W)),
                path(HEART, fill="#7d7288", opacity=0.35, transform="translate(48 50) scale(.62) translate(-48 -50)")]
    return [path(HEART, fill=s.ball("#ff4a5e", 0.45, 0.25), **stroke(W)),
            hi("M22 30 Q24 22 32 22", 5, 0.85), circle(24, 40, 2.6, fill=WHITE, opacity=0.8)]


def plus_badge(s, x, y, r):
    return [circle(x, y, r, fill=s.ball("#5cd44a", 0.4, 0.25), **stroke(W)),
            path(f"M{x-r*0.5} {y} L{x+r*0.5} {y} M{x} {y-r*0.5} L{x} {y+r*0.5}", fill="none", stroke=WHITE,
                 stroke_width=r * 0.3, stroke_linecap="round")]


def spanner(s):
    d = ("M62 12 Q80 10 86 26 L72 30 L68 40 L78 48 Q86 42 88 34 Q92 54 74 60 Q66 62 60 58 L30 86 Q20 94 12 86"
         " Q4 78 12 68 L40 40 Q36 32 40 22 Q48 12 62 12Z")
    return [path(d, fill=s.diag(SILVER, 0.45, 0.35), **stroke(W)),
            circle(19, 79, 4, fill=dark(SILVER, 0.35)),
            hi("M46 28 Q50 18 60 17", 3.5, 0.8), hi("M22 70 L44 48", 3, 0.6)]


def padlock(s, x=48, y=54, sc=1.0, body_c=GOLD):
    return g([path("M30 44 L30 32 Q30 14 48 14 Q66 14 66 32 L66 44", fill="none", **stroke(14)),
              path("M30 44 L30 32 Q30 14 48 14 Q66 14 66 32 L66 44", fill="none", stroke=SILVER, stroke_width=8),
              rect(20, 40, 56, 44, rx=9, fill=s.vert(body_c, 0.35, 0.25), **stroke(W)),
              path("M48 56 m-6 0 a6 6 0 1 1 12 0 q0 4 -3 6 l2 10 l-10 0 l2 -10 q-3 -2 -3 -6z", fill=dark(body_c, 0.55)),
              hi("M26 48 L26 70", 3.5, 0.6)],
             transform=f"translate({x - 48 * sc} {y - 54 * sc}) scale({sc})" if (sc != 1 or x != 48 or y != 54) else None)


def toolbox(s):
    return [path("M34 30 L34 20 Q34 14 40 14 L56 14 Q62 14 62 20 L62 30", fill="none", **stroke(10)),
            path("M34 30 L34 20 Q34 14 40 14 L56 14 Q62 14 62 20 L62 30", fill="none", stroke=dark("#e8413a", 0.3), stroke_width=5),
            rect(8, 28, 80, 56, rx=8, fill=s.vert("#f0483e", 0.3, 0.25), **stroke(W)),
            rect(8, 28, 80, 18, rx=8, fill=s.vert("#ff6a5a", 0.3, 0.1), **stroke(W)),
            rect(40, 40, 16, 12, rx=3, fill=s.vert(GOLD), **stroke(2.6)),
            hi("M16 36 L40 36", 3, 0.7)]


def gem_star(s, c="#5ad0ff"):
    return [polygon(star_pts(48, 50, 40, 18), fill=s.ball(c, 0.45, 0.3), **stroke(W, dark(c, 0.55)) | {"stroke_linejoin": "round"}),
            polygon(star_pts(48, 50, 18, 8), fill=light(c, 0.55), opacity=0.7),
            circle(36, 34, 3, fill=WHITE)]


def icon(name):
    s = Svg(96, 96)
    add = s.add
    if name == "ThrowCount_1":
        add(g(tl.stone(s), transform="translate(48 48) scale(1.1) translate(-48 -48)"))
    elif name == "ThrowCount_2":
        add(g(tl.dynamite(s), transform="translate(40 0) scale(.55)"), g(tl.ball(s), transform="translate(4 20) scale(.6)"),
            g(tl.stone(s), transform="translate(30 40) scale(.62)"))
    elif name == "MaxHeart":
        add(heart(s), plus_badge(s, 74, 72, 17))
    elif name == "Heart":
        add(heart(s))
    elif name == "HeartEmpty":
        add(heart(s, empty=True))
    elif name == "ToolBox":
        add(toolbox(s))
    elif name == "Exp":
        add(gem_star(s, "#7ee04a"))
    elif name == "Level":
        add(path("M48 8 L82 20 L80 52 Q76 76 48 90 Q20 76 16 52 L14 20Z", fill=s.vert("#3f9cf0", 0.35, 0.25), **stroke(W)),
            path("M48 16 L74 26 L72 52 Q68 70 48 82Z", fill=WHITE, opacity=0.15),
            polygon(star_pts(48, 46, 20, 9), fill=s.vert(GOLD, 0.4, 0.1), **stroke(2.6)))
    elif name == "Lock":
        add(padlock(s))
    elif name == "Key":  # the recipe code's key: a gold bow and a toothed bit
        add(path("M44 50 L84 50 L84 62 L76 62 L76 56 L68 56 L68 64 L60 64 L60 56 L44 56Z",
                 fill=s.vert(GOLD, 0.35, 0.25), **stroke(W)),
            circle(30, 53, 20, fill=s.ball(GOLD, 0.4, 0.25), **stroke(W)),
            circle(30, 53, 8, fill=dark(GOLD, 0.45), **stroke(2.6)),
            hi("M18 46 Q22 38 30 36", 3.5, 0.7))
    elif name == "Memo":  # the memo of recipe hints: a pinned note with lines
        add(rect(20, 14, 56, 70, rx=6, fill=s.vert("#fff6e0", 0.2, 0.1), **stroke(W)),
            path("M30 34 L66 34 M30 46 L66 46 M30 58 L58 58 M30 70 L50 70", fill="none",
                 stroke=dark("#c9b6a6", 0.2), stroke_width=4, stroke_linecap="round"),
            circle(48, 16, 7, fill=s.ball("#ff3b4a", 0.4, 0.2), **stroke(2.6)))
    elif name == "Notice":
        add(circle(48, 48, 34, fill=s.ball("#ff3b4a", 0.4, 0.2), **stroke(W)),
            rect(43, 24, 10, 30, rx=5, fill=WHITE), circle(48, 66, 6, fill=WHITE),
            hi("M26 40 Q28 28 40 22", 4, 0.5))
    elif name == "Spanner":
        add(spanner(s))
    elif name == "Video":
        add(rect(10, 20, 76, 56, rx=12, fill=s.vert("#9b6bf2", 0.3, 0.25), **stroke(W)),
            rect(18, 28, 60, 40, rx=7, fill=s.vert("#3a2a5a", 0.2, 0.1)),
            path("M40 36 L60 48 L40 60Z", fill=WHITE, **stroke(2, WHITE)),
            hi("M18 24 L40 24", 3, 0.6))
    elif name.startswith("Sound"):
        add(path("M14 36 L30 36 L50 18 L50 78 L30 60 L14 60Z", fill=s.vert("#3f9cf0", 0.35, 0.25), **stroke(W)))
        if name.endswith("On"):
            add(path("M60 36 Q68 48 60 60 M68 26 Q84 48 68 70", fill="none", **stroke(7)),
                path("M60 36 Q68 48 60 60 M68 26 Q84 48 68 70", fill="none", stroke="#8fd4ff", stroke_width=3.5, stroke_linecap="round"))
        else:
            add(path("M60 36 L82 60 M82 36 L60 60", fill="none", **stroke(10)),
                path("M60 36 L82 60 M82 36 L60 60", fill="none", stroke="#ff4a5e", stroke_width=5.5, stroke_linecap="round"))
    elif name.startswith("Music"):
        note = s.vert("#ff9a2e", 0.35, 0.25)
        add(path("M32 22 L76 12 L76 62", fill="none", **stroke(11)),
            path("M32 70 L32 22 L76 12 L76 62", fill="none", stroke=dark("#ff9a2e", 0.1), stroke_width=6, stroke_linejoin="round"),
            path("M32 22 L32 70", fill="none", **stroke(11)), path("M32 22 L32 70", fill="none", stroke=dark("#ff9a2e", 0.1), stroke_width=6),
            ellipse(24, 72, 12, 9, fill=note, **stroke(W)), ellipse(68, 64, 12, 9, fill=note, **stroke(W)))
        if name.endswith("Off"):
            add(path("M14 14 L84 84", fill="none", **stroke(12)), path("M14 14 L84 84", fill="none", stroke="#ff4a5e", stroke_width=6.5, stroke_linecap="round"))
    elif name == "Trophy":
        cup = s.lin([(0, light(GOLD, 0.45)), (0.5, GOLD), (1, dark(GOLD, 0.3))], 0, 0, 1, 0)
        add(path("M26 22 Q8 22 12 38 Q16 52 32 52 M70 22 Q88 22 84 38 Q80 52 64 52", fill="none", **stroke(9)),
            path("M26 22 Q8 22 12 38 Q16 52 32 52 M70 22 Q88 22 84 38 Q80 52 64 52", fill="none", stroke=GOLD, stroke_width=4.5),
            path("M24 12 L72 12 L70 36 Q66 60 48 62 Q30 60 26 36Z", fill=cup, **stroke(W)),
            rect(42, 60, 12, 12, fill=dark(GOLD, 0.2), **stroke(2.6)),
            rect(26, 72, 44, 14, rx=4, fill=s.vert("#a8683a"), **stroke(W)),
            polygon(star_pts(48, 32, 10, 4.5), fill=WHITE, opacity=0.9))
    elif name == "Clock":
        add(circle(48, 50, 38, fill=s.ball("#ff9a2e", 0.35, 0.25), **stroke(W)),
            circle(48, 50, 29, fill=s.vert(WHITE, 0, 0.08), **stroke(2.4)),
            path("M48 30 L48 50 L62 58", fill="none", **stroke(4.5)),
            circle(48, 50, 3.5, fill=RED),
            rect(40, 4, 16, 9, rx=3, fill=s.vert("#ff9a2e"), **stroke(2.6)))
        for a in range(0, 360, 90):
            x, y = 48 + 24 * math.cos(math.radians(a)), 50 + 24 * math.sin(math.radians(a))
            add(circle(x, y, 2.2, fill=OUTLINE))
    return s


ICONS = ["ThrowCount_1", "ThrowCount_2", "MaxHeart", "Heart", "HeartEmpty", "ToolBox", "Exp", "Level", "Lock", "Key", "Memo",
         "Notice", "Spanner", "Video", "Sound_On", "Sound_Off", "Music_On", "Music_Off", "Trophy", "Clock"]


# ---------------------------------------------------------------- tool list pictures

def ui_tool(n):
    s = Svg(128, 128)
    if n == 0:
        s.add(g(spanner(s), transform="translate(8 8) scale(1.2)"))
    elif n == 16:
        s.add(g(heart(s), transform="translate(8 8) scale(1.2)"))
    else:
        fam = FAMILY[TOOL_FAMILY[n]]
        s.add(circle(64, 64, 58, fill=s.rad([(0, light(fam, 0.75)), (0.7, light(fam, 0.45)), (1, light(fam, 0.2))]),
                     **stroke(3.5, dark(fam, 0.3))))
        s.add(tl.tool_art(s, n, 16, 14, 96))
    return s


def tool_piece():
    s = Svg(64, 64)
    d = ("M10 18 L24 18 Q22 8 32 8 Q42 8 40 18 L54 18 L54 30 Q62 28 62 38 Q62 48 54 46 L54 58 L10 58 L10 46"
         " Q18 48 18 38 Q18 28 10 30Z")
    s.add(path(d, fill=s.ball(GOLD, 0.45, 0.3), **stroke(2.8)))
    s.add(hi("M15 24 L30 24", 3, 0.7))
    s.add(polygon(star_pts(34, 40, 9, 4), fill=WHITE, opacity=0.85))
    return s


def tool_locked():
    s = Svg(128, 128)
    s.add(circle(64, 64, 58, fill=s.vert("#8a8496", 0.2, 0.25), **stroke(3.5)))
    s.add(circle(64, 64, 46, fill="#6e6880", opacity=0.5))
    s.add(padlock(s, 64, 68, 0.95, "#c9c2cf"))
    return s


def tool_desc(n):
    s = Svg(240, 240)
    fam = FAMILY[TOOL_FAMILY[n]]
    s.add(rect(6, 6, 228, 228, rx=36, fill=s.rad([(0, light(fam, 0.8)), (0.65, light(fam, 0.45)), (1, fam)]),
               **stroke(6, dark(fam, 0.35))))
    for i in range(12):   # soft sun rays behind the tool
        a0, a1 = math.radians(i * 30), math.radians(i * 30 + 13)
        s.add(polygon([(120, 120), (120 + 104 * math.cos(a0), 120 + 104 * math.sin(a0)),
                       (120 + 104 * math.cos(a1), 120 + 104 * math.sin(a1))], fill=WHITE, opacity=0.18))
    s.add(rect(6, 6, 228, 228, rx=36, fill="none", **stroke(6, dark(fam, 0.35))))
    s.add(ellipse(120, 200, 70, 12, fill="#2a1530", opacity=0.15))
    s.add(tl.tool_art(s, n, 30, 26, 180))
    s.add(path("M26 70 Q30 36 64 28", fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round", opacity=0.5))
    return s
