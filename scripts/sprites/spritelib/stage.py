"""Stage pictures: backgrounds, ground strips, gadgets, decorations and effects."""

import math

from .svg import (Svg, circle, ellipse, rect, path, polygon, line, g, tr, smooth_path, star_pts, light, dark, mix, Rand,
                  pts_path, blob_pts)
from .style import OUTLINE, WHITE, RED, GOLD, SILVER, STEEL, stroke
from . import scenery as sc_

GROUND = {   # top cap, cap shade, soil, soil dark, pebble
    1: ("#7ed957", "#4caf3a", "#b9794a", "#8a5432", "#d8a878"),
    2: ("#ffe7a8", "#f2c27a", "#f0c98a", "#d9a060", "#fff2d0"),
    3: ("#4fae5a", "#2f8a4a", "#7a5038", "#553424", "#a07a5a"),
    4: ("#ffcf7a", "#f0a04a", "#e8a060", "#c07440", "#ffe0a8"),
    5: ("#ffffff", "#cfe6ff", "#8ea4c4", "#6a7ea0", "#c8d8ee"),
    6: ("#5a4650", "#3a2a34", "#3e2e38", "#2a1e28", "#ff7a3a"),
    7: ("#ffffff", "#dfe8ff", "#c9c2e8", "#a49ad0", "#f2eeff"),
}
SURFACE = 20   # px from the top of a ground strip to where things stand


def background(c):
    W, H = 720, 1280
    s = Svg(W, H)
    s.add(sc_.landscape(s, c, W, H, 1000, 1.6, seed=c * 3))
    return s


def _wave(W, y, amp, k, ph):
    return [(x, y + amp * math.sin(2 * math.pi * k * x / W + ph)) for x in range(0, W + 1, 24)]


def ground(c):
    W, H = 720, 192
    s = Svg(W, H)
    top, cap2, soil, soil2, peb = GROUND[c]
    r = Rand(c * 17)
    s.add(rect(0, SURFACE, W, H - SURFACE, fill=s.lin([soil, soil2])))
    # strata band, periodic over the strip so it tiles
    band = _wave(W, 120, 8, 3, c)
    s.add(path(pts_path(band, False) + f" L{W} {H} L0 {H}Z", fill=soil2, opacity=0.45))
    for i in range(26):
        x = r.uniform(30, W - 30)
        y = r.uniform(60, H - 16)
        rr = r.uniform(4, 9)
        col = peb if c != 6 else ("#ff7a3a" if i % 3 == 0 else "#5a4650")
        s.add(ellipse(x, y, rr * 1.3, rr, fill=col, opacity=0.8 if c != 6 else 0.9))
        if c != 6:
            s.add(ellipse(x - rr * 0.3, y - rr * 0.35, rr * 0.5, rr * 0.3, fill=WHITE, opacity=0.35))
    if c == 6:   # glowing lava seams
        for k in range(3):
            x0 = 120 + k * 240
            s.add(path(f"M{x0} 60 L{x0+20} 90 L{x0+6} 120 L{x0+30} 160", fill="none", stroke="#ff8a2a", stroke_width=4,
                       stroke_linecap="round", stroke_linejoin="round"))
    # top cap with a wavy lower edge (periodic so the strip tiles)
    lower = _wave(W, SURFACE + 26, 6, 6, c * 0.7)
    cap = f"M0 {SURFACE} L{W} {SURFACE} " + " ".join(f"L{x} {y:.1f}" for x, y in reversed(lower)) + "Z"
    s.add(path(cap, fill=s.lin([(0, top), (1, cap2)])))
    s.add(path(pts_path(lower, False), fill="none", stroke=dark(cap2, 0.3), stroke_width=3))
    # grass blades / snow lumps / sand ripples just above the surface, periodic
    if c in (1, 3):
        for i in range(48):
            x = i * 15 + 4
            hgt = 8 + 5 * math.sin(i * 1.7)
            s.add(path(f"M{x} {SURFACE+2} Q{x+2} {SURFACE-hgt/2} {x+5} {SURFACE-hgt} Q{x+6} {SURFACE-hgt/2} {x+9} {SURFACE+2}Z",
                       fill=top, stroke=dark(cap2, 0.25), stroke_width=1.6, stroke_linejoin="round"))
    elif c in (5, 7):
        for i in range(24):
            x = i * 30 + 15
            s.add(ellipse(x, SURFACE, 18, 6, fill=top))
    s.add(path(f"M0 {SURFACE} L{W} {SURFACE}", fill="none", stroke=OUTLINE, stroke_width=3))
    s.add(path(f"M0 {SURFACE+5} L{W} {SURFACE+5}", fill="none", stroke=WHITE, stroke_width=3, opacity=0.45))
    if c == 1:
        for x in (110, 330, 560):
            s.add(flower_shapes(s, x, SURFACE + 12, 0.35, "#ff8fb8"))
    elif c == 2:
        for x in (160, 470):
            s.add(path(f"M{x} {SURFACE+40} q8 -14 16 0 q-8 6 -16 0z", fill="#ffb0a0", **stroke(2)))
    return s


def flower_shapes(s, x, y, sc, col):
    out = [path(f"M{x} {y} L{x} {y-40*sc}", fill="none", stroke="#4caf3a", stroke_width=5 * sc, stroke_linecap="round")]
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(circle(x + 13 * sc * math.cos(a), y - 52 * sc + 13 * sc * math.sin(a), 10 * sc, fill=col,
                          **stroke(2.5 * sc)))
    out.append(circle(x, y - 52 * sc, 8 * sc, fill=GOLD, **stroke(2.5 * sc)))
    return out


# ---------------------------------------------------------------- stage objects

def platform(wu):
    W, H = wu * 64, 32
    s = Svg(W, H)
    s.add(rect(2, 4, W - 4, 26, rx=8, fill=s.vert("#b9a48e", 0.2, 0.3), **stroke(3)))
    s.add(rect(2, 2, W - 4, 13, rx=6, fill=s.vert("#7ed957", 0.25, 0.2), **stroke(3)))
    for i in range(wu * 4):
        x = 8 + i * 16
        if x < W - 10:
            s.add(path(f"M{x} 14 q4 6 8 0", fill="#4caf3a"))
    for x in range(32, W, 64):
        s.add(line(x, 16, x, 28, stroke=dark("#b9a48e", 0.35), stroke_width=2))
    s.add(line(10, 6, W - 10, 6, stroke=WHITE, stroke_width=2.5, opacity=0.5, stroke_linecap="round"))
    return s


def wall():
    W, H = 32, 1280
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill="#6a6f7e"))
    for i in range(40):
        y = i * 32
        off = 0 if i % 2 == 0 else -16
        for x in (off, off + 32):
            x0, x1 = max(x, 0), min(x + 32, W)
            if x1 - x0 > 4:
                s.add(rect(x0 + 1.5, y + 1.5, x1 - x0 - 3, 29, rx=3, fill="#9aa2b0" if (i + x) % 3 else "#8e96a6"))
                s.add(line(x0 + 4, y + 4, x1 - 4, y + 4, stroke=WHITE, stroke_width=1.5, opacity=0.4))
    s.add(line(1, 0, 1, H, stroke=OUTLINE, stroke_width=2))
    s.add(line(31, 0, 31, H, stroke=OUTLINE, stroke_width=2))
    return s


def roof():
    W, H = 720, 32
    s = Svg(W, H)
    s.add(rect(0, 2, W, 28, fill=s.vert("#b06a3a", 0.2, 0.3)))
    for x in range(0, W, 90):
        s.add(line(x, 2, x, 30, stroke=dark("#b06a3a", 0.4), stroke_width=2))
        s.add(circle(x + 10, 16, 2.5, fill="#5a4a48"))
        s.add(circle(x + 80, 16, 2.5, fill="#5a4a48"))
    for x in range(30, W, 90):
        s.add(path(f"M{x} 12 q14 -3 28 0", fill="none", stroke=dark("#b06a3a", 0.3), stroke_width=1.5, opacity=0.6))
    s.add(line(0, 7, W, 7, stroke=WHITE, stroke_width=2.5, opacity=0.35))
    s.add(line(0, 2, W, 2, stroke=OUTLINE, stroke_width=3))
    s.add(line(0, 30, W, 30, stroke=OUTLINE, stroke_width=3))
    return s


def crate():
    s = Svg(64, 64)
    c = "#d99a55"
    s.add(rect(2, 2, 60, 60, rx=5, fill=s.vert(c, 0.25, 0.2), **stroke(3)))
    s.add(rect(10, 10, 44, 44, fill=s.vert(dark(c, 0.1), 0.1, 0.2), **stroke(2.5, dark(c, 0.45))))
    s.add(path("M12 14 L50 52 M14 12 L52 50", fill="none", stroke=s.vert(c, 0.2, 0.1), stroke_width=7))
    s.add(path("M10 16 L48 54 M16 10 L54 48", fill="none", **stroke(2.2, dark(c, 0.45))))
    for x, y in ((6, 6), (58, 6), (6, 58), (58, 58)):
        s.add(circle(x, y, 2, fill="#6d5a52"))
    s.add(line(6, 4, 40, 4, stroke=WHITE, stroke_width=2, opacity=0.5))
    return s


def barrel():
    s = Svg(64, 80)
    c = "#c07a44"
    body = "M12 4 L52 4 Q62 40 52 76 L12 76 Q2 40 12 4Z"
    s.add(path(body, fill=s.lin([(0, dark(c, 0.25)), (0.35, light(c, 0.3)), (1, dark(c, 0.3))], 0, 0, 1, 0)))
    for x in (22, 32, 42):
        s.add(path(f"M{x} 6 Q{x + (x - 32) * 0.3} 40 {x} 74", fill="none", stroke=dark(c, 0.35), stroke_width=1.8))
    for y in (16, 64):
        s.add(path(f"M{9 if y < 40 else 9} {y} Q32 {y + 3} {55} {y}", fill="none", **stroke(7)))
        s.add(path(f"M{9} {y} Q32 {y + 3} {55} {y}", fill="none", stroke=SILVER, stroke_width=3.5))
    s.add(path(body, fill="none", **stroke(3)))
    s.add(ellipse(32, 5, 20, 3, fill=dark(c, 0.2), **stroke(2.5)))
    return s


def balloon():
    s = Svg(64, 96)
    s.add(path("M32 70 Q26 80 34 88 Q40 94 32 96", fill="none", stroke="#7a6a78", stroke_width=2))
    s.add(path("M32 4 Q58 4 58 32 Q58 56 32 68 Q6 56 6 32 Q6 4 32 4Z", fill=s.ball("#ff4a5e", 0.45, 0.25), **stroke(3)))
    s.add(path("M28 68 L36 68 L38 74 L26 74Z", fill="#e0323f", **stroke(2.5)))
    s.add(path("M16 24 Q18 12 28 10", fill="none", stroke=WHITE, stroke_width=4.5, stroke_linecap="round", opacity=0.8))
    return s


def rope():
    s = Svg(16, 128)
    c = "#d8b07a"
    s.add(rect(3, 0, 10, 128, fill=s.lin([(0, dark(c, 0.2)), (0.4, light(c, 0.2)), (1, dark(c, 0.3))], 0, 0, 1, 0)))
    for i in range(8):   # twist marks, 16 px apart so the strip tiles
        y = i * 16
        s.add(path(f"M3 {y + 2} Q8 {y + 6} 13 {y + 12}", fill="none", stroke=dark(c, 0.45), stroke_width=1.8))
    s.add(line(3, 0, 3, 128, stroke=OUTLINE, stroke_width=2))
    s.add(line(13, 0, 13, 128, stroke=OUTLINE, stroke_width=2))
    return s


def spring():
    s = Svg(64, 48)
    s.add(rect(6, 40, 52, 7, rx=3, fill=s.vert(STEEL), **stroke(2.5)))
    coil = "M14 40 " + " ".join(f"L50 {36 - i * 8} L14 {32 - i * 8}" for i in range(3))
    s.add(path(coil, fill="none", **stroke(6)))
    s.add(path(coil, fill="none", stroke=SILVER, stroke_width=3, stroke_linejoin="round"))
    s.add(rect(4, 2, 56, 10, rx=4, fill=s.vert("#f0483e", 0.3, 0.2), **stroke(2.5)))
    s.add(line(10, 5, 40, 5, stroke=WHITE, stroke_width=2, opacity=0.6, stroke_linecap="round"))
    return s


def fan():
    s = Svg(96, 96)
    s.add(circle(48, 48, 44, fill=s.vert("#5d6577", 0.3, 0.2), **stroke(3)))
    s.add(circle(48, 48, 36, fill="#2f3442"))
    for i in range(4):
        a = i * 90 + 20
        s.add(path("M0 0 Q6 -30 24 -30 Q30 -16 0 0Z", fill=s.vert("#8fd4ff", 0.3, 0.2), transform=f"translate(48 48) rotate({a})",
                   **stroke(2.2)))
    s.add(circle(48, 48, 8, fill=s.ball(SILVER), **stroke(2.2)))
    for rr in (20, 30):
        s.add(circle(48, 48, rr, fill="none", stroke=SILVER, stroke_width=1.5, opacity=0.5))
    s.add(path("M14 34 Q20 16 38 8", fill="none", stroke=WHITE, stroke_width=3, opacity=0.5, stroke_linecap="round"))
    return s


def deco(kind):
    s = Svg(128, 96)
    if kind == "Flower":
        s.add(flower_shapes(s, 40, 92, 0.9, "#ff8fb8"))
        s.add(flower_shapes(s, 84, 92, 0.7, "#ffd23f"))
        s.add(flower_shapes(s, 104, 92, 0.5, "#b58cff"))
        s.add(path("M30 92 Q36 74 48 80 Q44 90 30 92Z", fill="#5cbf4a", **stroke(2)))
    elif kind == "Bush":
        blobs = [(30, 66, 26), (60, 52, 32), (94, 64, 28), (64, 74, 26)]
        s.add([circle(x, y, r, fill=OUTLINE, stroke=OUTLINE, stroke_width=6) for x, y, r in blobs])
        s.add([circle(x, y, r, fill=s.ball("#5cbf4a", 0.35, 0.2)) for x, y, r in blobs])
        s.add(rect(6, 88, 116, 8, fill="#4caf3a"))
        for x, y in ((44, 50), (80, 60), (60, 76)):
            s.add(circle(x, y, 4.5, fill="#ff5a6a", **stroke(1.5)))
        s.add(path("M40 40 Q48 28 62 26", fill="none", stroke=WHITE, stroke_width=4, opacity=0.4, stroke_linecap="round"))
    else:
        s.add(sc_.cloud(64, 56, 1.0, seed=5))
    return s


# ---------------------------------------------------------------- effects

def explosion():
    s = Svg(256, 256)
    s.add(circle(128, 128, 120, fill=s.rad([(0, "#fff3a0", 0.9), (0.5, "#ffb14a", 0.6), (1, "#ff5a2a", 0)])))
    s.add(polygon(star_pts(128, 128, 118, 70, 12, -90), fill="#ff7a2a", **stroke(5, "#c2401a")))
    s.add(polygon(star_pts(128, 128, 88, 52, 12, -75), fill="#ffb12e"))
    s.add(polygon(star_pts(128, 128, 56, 34, 10, -90), fill="#fff3a0"))
    s.add(circle(128, 128, 22, fill=WHITE, opacity=0.9))
    r = Rand(9)
    for i in range(8):
        a = math.radians(i * 45 + 20)
        x, y = 128 + 104 * math.cos(a), 128 + 104 * math.sin(a)
        s.add(circle(x, y, r.uniform(10, 16), fill="#7a6a78", opacity=0.6))
    return s


def puff():
    s = Svg(128, 128)
    blobs = [(40, 72, 26), (64, 50, 32), (90, 70, 26), (62, 84, 26), (34, 50, 16), (98, 46, 14)]
    s.add([circle(x, y, r, fill="#c8c0d0", stroke="#c8c0d0", stroke_width=5, opacity=0.8) for x, y, r in blobs])
    s.add([circle(x, y, r, fill=WHITE) for x, y, r in blobs])
    s.add([circle(x - r * 0.3, y - r * 0.3, r * 0.4, fill=WHITE, opacity=0.8) for x, y, r in blobs[:3]])
    return s


def effect_star():
    s = Svg(64, 64)
    s.add(circle(32, 32, 28, fill=s.rad([(0, "#fff6b0", 0.8), (1, "#fff6b0", 0)])))
    s.add(polygon(star_pts(32, 33, 26, 11), fill=s.ball(GOLD, 0.5, 0.2), **stroke(2.5) | {"stroke_linejoin": "round"}))
    s.add(circle(25, 25, 3, fill=WHITE))
    return s


def effect_heal():
    s = Svg(96, 96)
    s.add(circle(48, 48, 44, fill=s.rad([(0, "#b6ff9a", 0.7), (1, "#b6ff9a", 0)])))
    s.add(path("M38 18 L58 18 L58 38 L78 38 L78 58 L58 58 L58 78 L38 78 L38 58 L18 58 L18 38 L38 38Z",
               fill=s.vert("#5cd44a", 0.35, 0.2), **stroke(3)))
    s.add(line(42, 24, 42, 40, stroke=WHITE, stroke_width=3, opacity=0.7, stroke_linecap="round"))
    for x, y, r in ((80, 18, 6), (16, 80, 5), (84, 80, 4)):
        s.add(polygon(star_pts(x, y, r * 1.6, r * 0.5, 4, -90), fill=WHITE))
    return s


def effect_arrows(grow):
    s = Svg(96, 96)
    col = "#ff9a2e" if grow else "#9b6bf2"
    s.add(circle(48, 48, 44, fill=s.rad([(0, light(col, 0.5), 0.6), (1, light(col, 0.5), 0)])))
    for i in range(4):
        rot = 45 + i * 90
        if grow:   # arrow pointing outwards
            arrow = "M0 -12 L0 -30 M-9 -22 L0 -32 L9 -22"
        else:
            arrow = "M0 -40 L0 -20 M-9 -28 L0 -18 L9 -28"
        s.add(path(arrow, fill="none", transform=f"translate(48 48) rotate({rot})", **stroke(9)))
        s.add(path(arrow, fill="none", transform=f"translate(48 48) rotate({rot})", stroke=col, stroke_width=5,
                   stroke_linecap="round", stroke_linejoin="round"))
    s.add(circle(48, 48, 10 if grow else 6, fill=light(col, 0.4), **stroke(2.5)))
    return s


def launch_pad():
    s = Svg(160, 64)
    c = "#b07a4a"
    s.add(rect(14, 30, 132, 32, rx=8, fill=s.vert(c, 0.2, 0.3), **stroke(3)))
    for x in (40, 80, 120):
        s.add(line(x, 34, x, 58, stroke=dark(c, 0.4), stroke_width=2))
    s.add(ellipse(80, 30, 70, 14, fill=s.vert("#e8c08a", 0.3, 0.1), **stroke(3)))
    for rr, col in ((52, "#ff5a5a"), (36, WHITE), (20, "#ff5a5a")):
        s.add(ellipse(80, 30, rr, rr * 0.2, fill=col, opacity=0.85))
    s.add(path("M16 26 Q12 8 22 4 Q24 18 30 24Z M144 26 Q148 8 138 4 Q136 18 130 24Z", fill="#7ed957", **stroke(2.2)))
    return s


# ---------------------------------------------------------------- material basket (128 x 128)
# The collector the won materials fly into. Drawn in two halves so the
# materials it holds sit inside it: the back (handle, inner wall) behind
# them, the woven front in front of them.

WICKER = "#d9a05a"
WICKER_DARK = "#a8692f"


def basket_back():
    s = Svg(128, 128)
    # handle arching over the mouth
    s.add(path("M22 62 C22 8 106 8 106 62", fill="none", stroke=OUTLINE, stroke_width=13, stroke_linecap="round"))
    s.add(path("M22 62 C22 8 106 8 106 62", fill="none", stroke=WICKER, stroke_width=7, stroke_linecap="round"))
    s.add(path("M30 50 C34 22 60 16 78 18", fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.5,
               stroke_linecap="round"))
    # the dark inside of the mouth
    s.add(ellipse(64, 64, 50, 15, fill=dark(WICKER_DARK, 0.35), **stroke(3.5)))
    return s


def basket_front():
    s = Svg(128, 128)
    body = "M12 64 Q64 86 116 64 L104 112 Q64 126 24 112 Z"
    s.add(path(body, fill=s.vert(WICKER, 0.15, 0.3), **stroke(3.5)))
    # weave: two rows of staggered strokes between the ribs
    for row, y in enumerate((84, 100)):
        for i in range(6):
            x = 26 + i * 15 + (7 if row else 0)
            s.add(path(f"M{x} {y - 6} q5 6 0 12", fill="none", stroke=WICKER_DARK, stroke_width=2.5,
                       stroke_linecap="round", opacity=0.8))
    for x0, x1 in ((40, 44), (64, 64), (88, 84)):
        s.add(line(x0, 76, x1, 118, stroke=WICKER_DARK, stroke_width=2, opacity=0.7))
    # the rim, over the front edge of the mouth
    s.add(path("M12 64 Q64 86 116 64", fill="none", stroke=OUTLINE, stroke_width=12, stroke_linecap="round"))
    s.add(path("M12 64 Q64 86 116 64", fill="none", stroke=light(WICKER, 0.15), stroke_width=7, stroke_linecap="round"))
    s.add(path("M22 67 Q40 74 58 76", fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.55, stroke_linecap="round"))
    return s


def count_badge():
    s = Svg(64, 64)
    s.add(circle(32, 32, 26, fill=s.vert(RED, 0.2, 0.2), **stroke(3.5)))
    s.add(path("M16 24 Q22 12 36 10", fill="none", stroke=WHITE, stroke_width=3, opacity=0.55, stroke_linecap="round"))
    return s
