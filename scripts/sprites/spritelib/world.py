"""Stage world kit: every block material and shape with its damage steps, steel and its crush, falling and trigger
blocks, the gadgets (balloons, bubble, tap, fan, shuttle, lid, switch) and the hanging objects with their hooks.

Drawn at 128 px per world unit, the size they show at on a stage at rest.
"""

import math

from .svg import Svg, circle, ellipse, rect, path, polygon, line, g, light, dark, mix, Rand, star_pts
from .style import OUTLINE, WHITE, RED, GOLD, SILVER, STEEL, stroke
from . import blocks as bk

# Block shapes of the kit, in pixels.
SHAPES = {"Square": (64, 64), "Plank": (128, 32), "LongPlank": (256, 32), "Triangle": (64, 64), "Circle": (64, 64)}
MATERIALS = ("Wood", "Glass", "Stone", "Ice")
GLASS = "#9fe3d6"
GLASS_OUT = "#2b7a72"
STEEL_OUT = "#3a4354"


# ---------------------------------------------------------------- silhouettes shared by every material

def _outline(shape, W, H, d, seed):
    """(outline points, convex clip, corner radius) of one block picture at damage step d."""
    if shape == "Triangle":
        full = [(3, 3), (W - 3, H - 3), (3, H - 3)]
        if d < 2:
            return full, full, 4
        bitten = [(3, 3), (W * 0.37, H * 0.37), (W * 0.33, H * 0.52), (W * 0.47, H * 0.53), (W * 0.56, H * 0.66),
                  (W * 0.66, H * 0.66), (W - 10, H - 10), (W - 14, H - 3), (3, H - 3)]
        return bitten, full, 3
    if shape == "Circle":
        r = min(W, H) / 2 - 3
        full = [(W / 2 + r * math.cos(a * math.pi / 12), H / 2 + r * math.sin(a * math.pi / 12)) for a in range(24)]
        if d < 2:
            return full, full, 3
        bitten = [p if not (3 <= i <= 6) else (W / 2 + (p[0] - W / 2) * (0.82 if i % 2 else 0.9),
                                                H / 2 + (p[1] - H / 2) * (0.82 if i % 2 else 0.9))
                  for i, p in enumerate(full)]
        return bitten, full, 3
    outline, convex = bk.shape_poly(W, H, d, seed)
    return outline, convex or outline, 7 if d < 2 else 3


def glass_detail(s, W, H, clip):
    out = []
    # two slanted glints and a bright top edge
    for x0, wdt, op in ((0.12, 0.16, 0.55), (0.36, 0.06, 0.45), (0.7, 0.04, 0.35)):
        x = W * x0
        band = [(x, 0), (x + W * wdt, 0), (x + W * wdt - H * 0.7, H), (x - H * 0.7, H)]
        cp = bk.clip_poly(band, bk.inset(clip, 3.5))
        if len(cp) >= 3:
            out.append(polygon(cp, fill=WHITE, opacity=op))
    top = bk.clip_polyline([(6, 6), (W - 6, 6)], bk.inset(clip, 2))
    if top:
        out.append(path(bk.segs_path(top), fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.85,
                        stroke_linecap="round"))
    return out


def material_block(mat, shape, d, seed):
    W, H = SHAPES[shape]
    if mat in ("Wood", "Stone", "Ice") and shape in ("Square",):
        return bk.block(mat, W, H, d, seed=seed)
    if mat in ("Wood", "Stone", "Ice") and shape in ("Plank", "LongPlank"):
        return bk.block(mat, W, H, d, seed=seed)
    s = Svg(W, H)
    outline, clip, rr = _outline(shape, W, H, d, seed)
    base_d = bk.round_path(outline, rr)
    if mat == "Glass":
        fill = s.lin([(0, "#e6fffa", 0.78), (1, GLASS, 0.62)], 0, 0, 0.5, 1)
        out_col = GLASS_OUT
    elif mat == "Ice":
        fill = s.lin([(0, "#e8fbff", 0.92), (1, "#8fd6f2", 0.85)], 0, 0, 0.5, 1)
        out_col = "#2f6f9a"
    else:
        c = bk.MAT[mat]["c"]
        fill = s.ball(c, 0.35, 0.25) if shape == "Circle" else s.lin([(0, light(c, 0.3)), (1, dark(c, 0.18))], 0, 0,
                                                                     0.4, 1)
        out_col = OUTLINE
    s.add(path(base_d, fill=fill))
    if mat == "Glass":
        s.add(glass_detail(s, W, H, clip))
    elif mat == "Ice":
        s.add(bk.ice_detail(s, W, H, clip, seed))
    elif mat == "Wood" and shape == "Circle":
        # a log end: growth rings around a dark heart
        c = bk.MAT["Wood"]["c"]
        for rr_ in (20, 13, 6):
            s.add(circle(W / 2, H / 2, rr_, fill="none", stroke=dark(c, 0.35), stroke_width=1.6, opacity=0.7))
        s.add(circle(W / 2, H / 2, 2.5, fill=dark(c, 0.45)))
        s.add(path(f"M{W * 0.22} {H * 0.4} Q{W * 0.3} {H * 0.18} {W * 0.5} {H * 0.14}", fill="none", stroke=WHITE,
                   stroke_width=3, opacity=0.45, stroke_linecap="round"))
    elif mat == "Wood":
        s.add(bk.wood_detail(s, W, H, clip, seed))
    elif mat == "Stone" and shape == "Circle":
        return bk.block("Stone", W, H, d, seed=seed, shape="circle")
    elif mat == "Stone":
        c = bk.MAT["Stone"]["c"]
        s.add(path(base_d, fill=dark(c, 0.35)))
        s.add(bk.stone_detail(s, W, H, clip, seed))
    ic = bk.inset(clip, 4.5)
    if len(ic) >= 3:
        s.add(path(bk.round_path(ic, 4), fill="none", stroke=WHITE, stroke_width=2, opacity=0.3))
    crack_col = {"Glass": "#3e9c92", "Ice": "#4aa3cf"}.get(mat, dark(bk.MAT.get(mat, {"c": "#888888"})["c"], 0.6))
    s.add(bk.cracks(W, H, d, seed, bk.inset(clip, 2), crack_col, WHITE))
    s.add(path(base_d, fill="none", **stroke(3 if W >= 64 else 2.5, out_col)))
    return s


def glass_piece():
    s = Svg(32, 32)
    s.add(polygon([(5, 27), (11, 4), (27, 12), (19, 28)], fill=s.lin([(0, "#f2fffc", 0.9), (1, GLASS, 0.75)]),
                  **stroke(2, GLASS_OUT)))
    s.add(path("M11 10 L10 20", fill="none", stroke=WHITE, stroke_width=2, opacity=0.9, stroke_linecap="round"))
    return s


# ---------------------------------------------------------------- steel

def steel_block(shape, crushed):
    W, H = SHAPES[shape]
    s = Svg(W, H)
    c = STEEL
    if not crushed:
        body = bk.round_path([(3, 3), (W - 3, 3), (W - 3, H - 3), (3, H - 3)], 6)
    else:   # dented: the top sags and one corner folds in
        r = Rand(W + H)
        top = [(3, 5)] + [(W * t, 3 + (H * 0.14 if H > 40 else 3) * math.sin(math.pi * t) + r.uniform(-1, 1))
                          for t in (0.25, 0.5, 0.75)] + [(W - 8, 4), (W - 3, 10)]
        body = bk.round_path(top + [(W - 3, H - 3), (10, H - 3), (3, H - 9)], 4)
    s.add(path(body, fill=s.lin([(0, light(c, 0.45)), (0.5, c), (1, dark(c, 0.3))], 0, 0, 0.3, 1)))
    # brushed lines and a bright upper edge
    for y in range(8, H - 6, 6):
        s.add(line(8, y, W - 8, y, stroke=WHITE, stroke_width=1, opacity=0.12))
    s.add(line(8, 7, W - 12, 7, stroke=WHITE, stroke_width=2.2, opacity=0.6, stroke_linecap="round"))
    # rivets
    rv = [(8, 8), (W - 8, 8), (8, H - 8), (W - 8, H - 8)] if H > 40 else [(8, H / 2), (W - 8, H / 2)]
    if W > 140:
        rv += [(W / 2, H / 2)]
    for x, y in rv:
        if crushed and x > W - 12 and y < 12:
            continue
        s.add(circle(x, y, 2.8, fill=s.ball(SILVER, 0.5, 0.3), **stroke(1.2, STEEL_OUT)))
    if H > 40:   # a cross brace on the square plate
        s.add(path(f"M14 14 L{W - 14} {H - 14} M{W - 14} 14 L14 {H - 14}", fill="none", stroke=dark(c, 0.25),
                   stroke_width=4, opacity=0.55, stroke_linecap="round"))
    if crushed:
        s.add(path(f"M{W * 0.3} {H * 0.2} Q{W * 0.42} {H * 0.45} {W * 0.35} {H * 0.75}", fill="none",
                   stroke=dark(c, 0.5), stroke_width=2.2, stroke_linecap="round"))
        s.add(path(f"M{W * 0.62} {H * 0.3} L{W * 0.7} {H * 0.6}", fill="none", stroke=dark(c, 0.5), stroke_width=2,
                   stroke_linecap="round"))
    s.add(path(body, fill="none", **stroke(3 if H > 40 else 2.5, STEEL_OUT)))
    return s


def steel_piece():
    s = Svg(32, 32)
    hexa = [(16 + 11 * math.cos(math.radians(a)), 16 + 11 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    s.add(polygon(hexa, fill=s.ball(SILVER, 0.5, 0.3), **stroke(2, STEEL_OUT)))
    s.add(circle(16, 16, 4.5, fill=dark(STEEL, 0.35), **stroke(1.5, STEEL_OUT)))
    return s


# ---------------------------------------------------------------- falling blocks

def weight(crushed):
    """A heavy iron weight with a ring on top, as hung in cartoons."""
    W, H = 96, 96
    s = Svg(W, H)
    c = "#5f6778"
    s.add(path("M38 22 Q38 6 48 6 Q58 6 58 22", fill="none", **stroke(8, OUTLINE)))
    s.add(path("M38 22 Q38 6 48 6 Q58 6 58 22", fill="none", stroke=SILVER, stroke_width=4))
    body = "M20 24 L76 24 L90 90 L6 90Z" if not crushed else "M20 28 Q48 34 76 26 L90 90 L6 90 L10 70Z"
    s.add(path(body, fill=s.lin([(0, light(c, 0.35)), (1, dark(c, 0.3))], 0, 0, 0.4, 1)))
    s.add(path("M24 30 L30 30 L20 84 L14 84Z", fill=WHITE, opacity=0.25))
    s.add(rect(30, 52, 36, 20, rx=4, fill=dark(c, 0.25), **stroke(2, OUTLINE)))
    for i, x in enumerate((38, 48, 58)):   # "1 t" mark drawn as bars
        s.add(rect(x - 2.5, 56, 5, 12, rx=2, fill=GOLD if i != 1 else light(GOLD, 0.3)))
    if crushed:
        s.add(path("M30 40 L40 48 L36 58 M66 36 L60 46", fill="none", stroke=dark(c, 0.6), stroke_width=2.5,
                   stroke_linecap="round"))
    s.add(path(body, fill="none", **stroke(3)))
    return s


def crack_overlay(W, H):
    """Cracks drawn over a falling block's step picture once a landing has crushed it."""
    s = Svg(W, H)
    col = "#5a3a2a"
    for d_ in (f"M{W * 0.1} {H * 0.3} L{W * 0.3} {H * 0.42} L{W * 0.26} {H * 0.62} L{W * 0.42} {H * 0.8}",
               f"M{W * 0.9} {H * 0.2} L{W * 0.72} {H * 0.36} L{W * 0.78} {H * 0.5}",
               f"M{W * 0.55} {H * 0.95} L{W * 0.6} {H * 0.7} L{W * 0.5} {H * 0.55}"):
        s.add(path(d_, fill="none", stroke=WHITE, stroke_width=4.5, opacity=0.4, stroke_linecap="round",
                   stroke_linejoin="round"))
        s.add(path(d_, fill="none", stroke=col, stroke_width=2.6, stroke_linecap="round", stroke_linejoin="round"))
    return s


def shine_overlay(W, H):
    """The intact gleam of a falling block; a crushing landing takes it away."""
    s = Svg(W, H)
    s.add(path(f"M{W * 0.14} {H * 0.24} Q{W * 0.2} {H * 0.12} {W * 0.36} {H * 0.1}", fill="none", stroke=WHITE,
               stroke_width=3.5, opacity=0.7, stroke_linecap="round"))
    s.add(circle(W * 0.8, H * 0.18, 2.2, fill=WHITE, opacity=0.8))
    return s


# ---------------------------------------------------------------- trigger blocks

def ham_block():
    """The breakable trigger block: a big ham on the bone."""
    W, H = 96, 64
    s = Svg(W, H)
    meat = "#e2606a"
    body = "M14 32 Q14 8 46 8 Q80 8 84 32 Q80 58 46 58 Q14 58 14 32Z"
    s.add(path("M82 26 L92 22 Q96 32 92 42 L82 38Z", fill=s.vert("#fff1dc", 0.2, 0.2), **stroke(2.5)))
    s.add(ellipse(93, 24, 4, 4, fill="#fff1dc", **stroke(2)))
    s.add(ellipse(93, 40, 4, 4, fill="#fff1dc", **stroke(2)))
    s.add(path(body, fill=s.ball(meat, 0.35, 0.25)))
    s.add(path("M22 32 Q22 16 46 16 Q72 16 74 32", fill="none", stroke="#ffd0c8", stroke_width=6, opacity=0.75,
               stroke_linecap="round"))
    for x, y in ((36, 36), (54, 30), (46, 46)):
        s.add(ellipse(x, y, 4, 2.4, fill="#ffc8c0", opacity=0.8))
    s.add(path(body, fill="none", **stroke(3)))
    return s


def iron_box():
    """The indestructible trigger block: a riveted strongbox with a lock."""
    W, H = 64, 64
    s = Svg(W, H)
    c = "#4a6fa8"
    s.add(rect(3, 3, 58, 58, rx=6, fill=s.vert(c, 0.35, 0.3), **stroke(3)))
    s.add(rect(10, 10, 44, 44, rx=3, fill="none", stroke=dark(c, 0.35), stroke_width=2.5))
    for x, y in ((8, 8), (56, 8), (8, 56), (56, 56)):
        s.add(circle(x, y, 2.6, fill=s.ball(SILVER), **stroke(1.2)))
    s.add(path("M25 30 Q25 20 32 20 Q39 20 39 30", fill="none", **stroke(4.5)))
    s.add(path("M25 30 Q25 20 32 20 Q39 20 39 30", fill="none", stroke=SILVER, stroke_width=2.2))
    s.add(rect(22, 29, 20, 16, rx=3, fill=s.vert(GOLD, 0.3, 0.25), **stroke(2.2)))
    s.add(circle(32, 36, 2.4, fill=OUTLINE))
    s.add(line(32, 37, 32, 41, stroke=OUTLINE, stroke_width=2, stroke_linecap="round"))
    s.add(line(10, 7, 40, 7, stroke=WHITE, stroke_width=2, opacity=0.55, stroke_linecap="round"))
    return s


def meat_piece():
    s = Svg(32, 32)
    s.add(path("M6 18 Q6 6 18 6 Q28 8 27 18 Q24 28 14 27 Q6 26 6 18Z", fill=s.ball("#e2606a", 0.4, 0.25), **stroke(2)))
    s.add(ellipse(15, 14, 4, 2.5, fill="#ffc8c0", opacity=0.8))
    return s


# ---------------------------------------------------------------- balloons and bubble

BALLOON_LOOKS = {"Red": "#ff4a5e", "Blue": "#4aa8ff", "Yellow": "#ffd23f"}


def balloon(col, mark):
    s = Svg(64, 96)
    s.add(path("M32 70 Q26 80 34 88 Q40 94 32 96", fill="none", stroke="#7a6a78", stroke_width=2))
    body = "M32 4 Q58 4 58 32 Q58 56 32 68 Q6 56 6 32 Q6 4 32 4Z"
    s.add(path(body, fill=s.ball(col, 0.45, 0.25), **stroke(3)))
    if mark == "star":
        s.add(polygon(star_pts(32, 34, 12, 5.5), fill=WHITE, opacity=0.85))
    elif mark == "stripes":
        for y in (22, 40):
            s.add(path(f"M9 {y} Q32 {y + 6} 55 {y}", fill="none", stroke=WHITE, stroke_width=4, opacity=0.6))
    else:   # a heart
        s.add(path("M32 44 Q18 34 22 26 Q26 20 32 27 Q38 20 42 26 Q46 34 32 44Z", fill=WHITE, opacity=0.85))
    s.add(path("M28 68 L36 68 L38 74 L26 74Z", fill=dark(col, 0.2), **stroke(2.5)))
    s.add(path("M16 24 Q18 12 28 10", fill="none", stroke=WHITE, stroke_width=4.5, stroke_linecap="round", opacity=0.8))
    return s


def pop_burst(col):
    s = Svg(96, 96)
    s.add(polygon(star_pts(48, 48, 40, 18, 8, -90), fill=light(col, 0.5), opacity=0.9, **stroke(2.5, dark(col, 0.2))))
    s.add(polygon(star_pts(48, 48, 22, 10, 8, -68), fill=WHITE, opacity=0.9))
    r = Rand(3)
    for i in range(6):
        a = math.radians(i * 60 + 15)
        s.add(circle(48 + 42 * math.cos(a), 48 + 42 * math.sin(a), r.uniform(3, 5), fill=col, **stroke(1.5)))
    return s


def balloon_machine():
    """A pump box that puffs out balloons from a nozzle on top."""
    W, H = 128, 112
    s = Svg(W, H)
    c = "#ff9a2e"
    s.add(rect(8, 36, 112, 72, rx=12, fill=s.vert(c, 0.3, 0.25), **stroke(3)))
    s.add(rect(18, 48, 92, 34, rx=8, fill=s.vert("#fff6e0", 0.1, 0.15), **stroke(2.5)))
    for i, col in enumerate(BALLOON_LOOKS.values()):   # a little window of waiting balloons
        x = 36 + i * 28
        s.add(ellipse(x, 64, 9, 11, fill=s.ball(col, 0.45, 0.2), **stroke(2)))
    s.add(rect(50, 14, 28, 24, rx=4, fill=s.vert(STEEL, 0.4, 0.25), **stroke(2.5)))
    s.add(path("M44 16 L84 16 L80 4 L48 4Z", fill=s.vert(SILVER, 0.4, 0.2), **stroke(2.5)))
    s.add(circle(28, 94, 7, fill=s.ball(RED), **stroke(2)))
    s.add(circle(100, 94, 7, fill=s.ball("#5cd44a"), **stroke(2)))
    s.add(rect(44, 88, 40, 12, rx=5, fill=dark(c, 0.3), **stroke(2)))
    s.add(line(16, 42, 60, 42, stroke=WHITE, stroke_width=2.5, opacity=0.55, stroke_linecap="round"))
    return s


def bubble():
    s = Svg(96, 96)
    s.add(circle(48, 48, 44, fill=s.rad([(0, "#ffffff", 0.05), (0.7, "#bfe9ff", 0.25), (1, "#7fc8ff", 0.6)])))
    s.add(circle(48, 48, 44, fill="none", stroke="#5aa8e0", stroke_width=3, opacity=0.9))
    s.add(path("M20 40 Q22 22 40 16", fill="none", stroke=WHITE, stroke_width=6, opacity=0.85, stroke_linecap="round"))
    s.add(circle(66, 70, 5, fill=WHITE, opacity=0.6))
    s.add(path("M70 22 Q78 28 80 38", fill="none", stroke="#ff9ad0", stroke_width=3, opacity=0.5,
               stroke_linecap="round"))
    return s


# ---------------------------------------------------------------- tap and water

WATER = "#4ab8ff"


def tap():
    """A brass tap on a wall pipe, its spout pointing down on the right."""
    W, H = 128, 96
    s = Svg(W, H)
    brass = "#e8b04a"
    s.add(rect(2, 26, 30, 28, rx=4, fill=s.vert(STEEL, 0.35, 0.25), **stroke(2.5)))
    s.add(rect(28, 30, 60, 20, rx=6, fill=s.vert(brass, 0.4, 0.3), **stroke(3)))
    s.add(path("M80 30 Q112 30 112 60 L112 80 L96 80 L96 62 Q96 50 80 50Z", fill=s.vert(brass, 0.4, 0.3), **stroke(3)))
    s.add(rect(92, 78, 24, 8, rx=3, fill=dark(brass, 0.2), **stroke(2.5)))
    s.add(rect(52, 16, 8, 16, fill=dark(brass, 0.15), **stroke(2.5)))
    s.add(path("M36 8 Q56 2 76 8 L76 16 Q56 12 36 16Z", fill=s.vert(RED, 0.35, 0.25), **stroke(2.5)))
    s.add(line(34, 35, 80, 35, stroke=WHITE, stroke_width=2.5, opacity=0.6, stroke_linecap="round"))
    s.add(path("M86 35 Q104 36 106 54", fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.5, stroke_linecap="round"))
    return s


def water_drop():
    s = Svg(32, 48)
    body = "M16 4 Q28 24 28 32 Q28 44 16 44 Q4 44 4 32 Q4 24 16 4Z"
    s.add(path(body, fill=s.ball(WATER, 0.5, 0.25), **stroke(2.2, "#1f6fa8")))
    s.add(path("M10 30 Q10 24 14 20", fill="none", stroke=WHITE, stroke_width=3, opacity=0.8, stroke_linecap="round"))
    return s


def water_splash():
    s = Svg(32, 32)
    s.add(circle(16, 16, 10, fill=s.ball(WATER, 0.5, 0.2), **stroke(2, "#1f6fa8")))
    s.add(circle(12, 12, 3, fill=WHITE, opacity=0.8))
    return s


# ---------------------------------------------------------------- fan

def fan_body():
    """A box fan on a stand, blowing to the right."""
    W, H = 96, 128
    s = Svg(W, H)
    c = "#5d6577"
    s.add(rect(30, 96, 12, 24, fill=s.vert(c, 0.3, 0.2), **stroke(2.5)))
    s.add(rect(14, 116, 44, 10, rx=4, fill=s.vert(c, 0.3, 0.2), **stroke(2.5)))
    s.add(rect(6, 8, 60, 92, rx=14, fill=s.vert(c, 0.35, 0.25), **stroke(3)))
    s.add(ellipse(66, 54, 22, 42, fill=s.vert("#3a4050", 0.2, 0.2), **stroke(3)))
    s.add(ellipse(66, 54, 15, 34, fill="none", stroke=SILVER, stroke_width=1.8, opacity=0.55))
    s.add(rect(16, 22, 16, 10, rx=3, fill="#2f3442"))
    s.add(circle(24, 80, 6, fill=s.ball("#5cd44a"), **stroke(2)))
    s.add(line(14, 14, 50, 14, stroke=WHITE, stroke_width=2.5, opacity=0.5, stroke_linecap="round"))
    return s


def fan_blade():
    """The blades seen edge-on in the fan's opening, turned by its animation."""
    W, H = 48, 96
    s = Svg(W, H)
    for a in (0, 120, 240):
        s.add(path("M0 0 Q10 -8 6 -38 Q-6 -30 0 0Z", fill=s.vert("#8fd4ff", 0.3, 0.2), transform=f"translate(24 48) "
                   f"scale(0.5 1) rotate({a})", **stroke(2.2)))
    s.add(circle(24, 48, 5, fill=s.ball(SILVER), **stroke(2)))
    return s


def wind():
    """Streaks of moving air, drawn while the fan blows (left to right)."""
    W, H = 256, 128
    s = Svg(W, H)
    r = Rand(11)
    for i, y in enumerate((18, 44, 64, 86, 110)):
        x0 = r.uniform(4, 40)
        x1 = x0 + r.uniform(120, 190)
        s.add(path(f"M{x0} {y} Q{(x0 + x1) / 2} {y - 8} {x1} {y}", fill="none", stroke=WHITE, stroke_width=4,
                   opacity=0.55, stroke_linecap="round"))
        s.add(path(f"M{x1} {y} q10 -2 10 -10 q0 -6 -6 -6", fill="none", stroke=WHITE, stroke_width=3, opacity=0.5,
                   stroke_linecap="round"))
    return s


# ---------------------------------------------------------------- shuttle platform

def shuttle():
    W, H = 192, 40
    s = Svg(W, H)
    c = "#3f9cf0"
    s.add(rect(3, 6, W - 6, 26, rx=10, fill=s.vert(c, 0.35, 0.3), **stroke(3)))
    s.add(rect(12, 2, W - 24, 10, rx=4, fill=s.vert("#fff6e0", 0.1, 0.2), **stroke(2.5)))
    for x in range(22, W - 16, 24):   # hazard stripes on the deck
        s.add(path(f"M{x} 3 L{x + 8} 3 L{x + 2} 11 L{x - 6} 11Z", fill="#ffc531", opacity=0.9))
    for x in (28, W - 28):
        s.add(circle(x, 32, 6, fill=s.ball(SILVER), **stroke(2)))
    s.add(circle(W / 2, 22, 5, fill=s.ball("#5cd44a"), **stroke(2)))
    s.add(line(16, 16, W - 40, 16, stroke=WHITE, stroke_width=2, opacity=0.45, stroke_linecap="round"))
    return s


def shuttle_marker():
    """An end post: the shuttle turns back when it reaches one."""
    W, H = 32, 96
    s = Svg(W, H)
    s.add(rect(12, 24, 8, 70, rx=3, fill=s.vert(SILVER, 0.3, 0.3), **stroke(2.2)))
    s.add(circle(16, 16, 12, fill=s.ball("#ffc531", 0.45, 0.25), **stroke(2.5)))
    s.add(path("M10 16 L16 10 L22 16 M10 22 L16 16 L22 22", fill="none", stroke=OUTLINE, stroke_width=2.2,
               stroke_linecap="round", stroke_linejoin="round", transform="rotate(90 16 16)"))
    for y in (40, 60, 80):
        s.add(rect(12, y, 8, 8, fill=RED, opacity=0.85))
    return s


# ---------------------------------------------------------------- lid and switch

def lid(crushed):
    """A sliding steel shutter with warning stripes."""
    W, H = 128, 32
    s = Svg(W, H)
    body = bk.round_path([(3, 3), (W - 3, 3), (W - 3, H - 3), (3, H - 3)], 5) if not crushed else \
        bk.round_path([(3, 4), (W * 0.4, 8), (W * 0.7, 5), (W - 3, 3), (W - 3, H - 3), (8, H - 3), (3, H - 8)], 4)
    s.add(path(body, fill=s.lin([(0, light(STEEL, 0.4)), (1, dark(STEEL, 0.3))], 0, 0, 0, 1)))
    for x in range(10, W - 10, 20):
        s.add(path(f"M{x} {H - 6} L{x + 10} 6 L{x + 18} 6 L{x + 8} {H - 6}Z", fill="#ffc531", opacity=0.9))
    s.add(line(8, 6, W - 8, 6, stroke=WHITE, stroke_width=1.8, opacity=0.55, stroke_linecap="round"))
    if crushed:
        s.add(path(f"M{W * 0.35} 8 L{W * 0.45} 20 L{W * 0.4} {H - 5}", fill="none", stroke=dark(STEEL, 0.5),
                   stroke_width=2.2, stroke_linecap="round"))
    s.add(path(body, fill="none", **stroke(2.5, STEEL_OUT)))
    return s


def lid_rail():
    """The guide rails a lid slides in."""
    W, H = 160, 112
    s = Svg(W, H)
    for x in (4, W - 20):
        s.add(rect(x, 4, 16, H - 8, rx=5, fill=s.vert("#6a6f7e", 0.3, 0.25), **stroke(2.5)))
        for y in range(14, H - 10, 20):
            s.add(circle(x + 8, y, 2.4, fill=s.ball(SILVER), **stroke(1)))
    return s


def lever(on):
    """The lid switch: a lever on a box, pointing left when off and right when on."""
    W, H = 64, 64
    s = Svg(W, H)
    s.add(rect(6, 34, 52, 26, rx=6, fill=s.vert("#6a6f7e", 0.35, 0.25), **stroke(2.5)))
    s.add(rect(16, 42, 32, 10, rx=4, fill="#2f3442"))
    ang = 35 if on else -35
    s.add(g([line(0, 0, 0, -26, **stroke(7)), line(0, 0, 0, -26, stroke=SILVER, stroke_width=3.5,
                                                   stroke_linecap="round"),
             circle(0, -28, 7, fill=s.ball("#5cd44a" if on else RED), **stroke(2.2))],
            transform=f"translate(32 46) rotate({ang})"))
    s.add(circle(32, 46, 4, fill=s.ball(SILVER), **stroke(1.5)))
    s.add(circle(52, 40, 3, fill="#5cd44a" if on else "#3a4050", **stroke(1)))
    return s


# ---------------------------------------------------------------- hanging objects

def hook(d):
    """The wooden bracket a hanging object hangs from; it breaks in three steps."""
    W, H = 96, 48
    s = Svg(W, H)
    c = "#b07a4a"
    outline = [(3, 3), (W - 3, 3), (W - 3, 22), (3, 22)] if d < 2 else \
        [(3, 3), (W - 20, 3), (W - 12, 9), (W - 3, 8), (W - 3, 22), (24, 22), (16, 17), (3, 22)]
    body = bk.round_path(outline, 4)
    s.add(path(body, fill=s.vert(c, 0.3, 0.25)))
    s.add(line(8, 12, W - 8, 12, stroke=dark(c, 0.3), stroke_width=1.5, opacity=0.6))
    for x in (10, W - 10):
        s.add(circle(x, 12, 2.6, fill="#6d5a52"))
    s.add(bk.cracks(W, 24, d, 5, [(3, 3), (W - 3, 3), (W - 3, 21), (3, 21)], dark(c, 0.6), WHITE))
    s.add(path(body, fill="none", **stroke(3)))
    # the iron eye the rope is tied to
    s.add(path(f"M{W / 2 - 6} 22 L{W / 2 - 6} 30 Q{W / 2 - 6} 44 {W / 2} 44 Q{W / 2 + 6} 44 {W / 2 + 6} 30 "
               f"L{W / 2 + 6} 22", fill="none", **stroke(6)))
    s.add(path(f"M{W / 2 - 6} 22 L{W / 2 - 6} 30 Q{W / 2 - 6} 44 {W / 2} 44 Q{W / 2 + 6} 44 {W / 2 + 6} 30 "
               f"L{W / 2 + 6} 22", fill="none", stroke=SILVER, stroke_width=2.5))
    return s


def flower_pot():
    W, H = 96, 112
    s = Svg(W, H)
    clay = "#d8683a"
    for x, y, r_, col in ((30, 28, 12, "#ff8fb8"), (62, 22, 13, "#ffd23f"), (48, 14, 11, "#b58cff")):
        s.add(path(f"M{x} {y + 8} Q{x + 2} 50 {48} 56", fill="none", stroke="#4caf3a", stroke_width=4))
        for k in range(5):
            a = math.radians(k * 72 - 90)
            s.add(circle(x + r_ * 0.55 * math.cos(a), y + r_ * 0.55 * math.sin(a), r_ * 0.5, fill=s.ball(col, 0.4, 0.2),
                         **stroke(1.8)))
        s.add(circle(x, y, r_ * 0.35, fill=GOLD if col != "#ffd23f" else "#ff9a2e", **stroke(1.5)))
    s.add(path("M26 52 Q20 40 32 44 Q30 50 26 52Z M70 52 Q78 40 64 44 Q66 50 70 52Z", fill="#5cbf4a", **stroke(2)))
    s.add(path("M14 56 L82 56 L72 106 L24 106Z", fill=s.lin([(0, light(clay, 0.3)), (1, dark(clay, 0.25))], 0, 0, 1, 0)))
    s.add(rect(8, 50, 80, 16, rx=5, fill=s.vert(clay, 0.35, 0.2), **stroke(3)))
    s.add(path("M14 66 L82 66 L72 106 L24 106Z", fill="none", **stroke(3)))
    s.add(path("M22 72 L28 100", fill="none", stroke=WHITE, stroke_width=3, opacity=0.45, stroke_linecap="round"))
    s.add(line(14, 54, 50, 54, stroke=WHITE, stroke_width=2.5, opacity=0.55, stroke_linecap="round"))
    return s


def chandelier():
    W, H = 128, 104
    s = Svg(W, H)
    s.add(rect(60, 0, 8, 20, fill=s.vert(GOLD, 0.3, 0.3), **stroke(2)))
    s.add(path("M14 46 Q64 78 114 46", fill="none", **stroke(8)))
    s.add(path("M14 46 Q64 78 114 46", fill="none", stroke=GOLD, stroke_width=4))
    s.add(ellipse(64, 30, 18, 12, fill=s.ball(GOLD, 0.45, 0.3), **stroke(2.5)))
    for x, y in ((14, 46), (40, 58), (64, 62), (88, 58), (114, 46)):
        s.add(rect(x - 5, y - 20, 10, 18, rx=2, fill=s.vert("#fff6e0", 0.1, 0.15), **stroke(2)))
        s.add(path(f"M{x} {y - 30} Q{x + 5} {y - 24} {x} {y - 21} Q{x - 5} {y - 24} {x} {y - 30}Z",
                   fill="#ffb12e", **stroke(1.5, "#c2401a")))
        s.add(path(f"M{x - 5} {y + 4} L{x} {y + 22} L{x + 5} {y + 4}Z", fill=s.lin([(0, "#f0fcff"), (1, "#9fd8ff")]),
                   **stroke(1.8, "#2f6f9a")))
    s.add(circle(64, 92, 8, fill=s.lin([(0, "#f0fcff"), (1, "#9fd8ff")]), **stroke(2, "#2f6f9a")))
    s.add(path("M52 26 Q56 20 64 19", fill="none", stroke=WHITE, stroke_width=2.5, opacity=0.7, stroke_linecap="round"))
    return s


def pot_piece():
    s = Svg(32, 32)
    s.add(path("M5 10 L26 6 L24 20 L12 27Z", fill=s.vert("#d8683a", 0.3, 0.25), **stroke(2)))
    s.add(path("M9 12 L22 10", fill="none", stroke=WHITE, stroke_width=1.5, opacity=0.6))
    return s


def soil_piece():
    s = Svg(32, 32)
    s.add(path("M6 20 Q6 10 16 9 Q27 10 26 20 Q22 27 14 26 Q7 26 6 20Z", fill=s.ball("#8a5432", 0.3, 0.25), **stroke(2)))
    s.add(path("M16 10 Q18 2 24 2 Q22 8 16 10Z", fill="#5cbf4a", **stroke(1.5)))
    return s


def crystal_piece():
    s = Svg(32, 32)
    s.add(polygon([(16, 3), (25, 14), (16, 29), (7, 14)], fill=s.lin([(0, "#f0fcff"), (1, "#9fd8ff")]),
                  **stroke(2, "#2f6f9a")))
    s.add(path("M13 10 L12 18", fill="none", stroke=WHITE, stroke_width=2, opacity=0.9, stroke_linecap="round"))
    return s


def candle_piece():
    s = Svg(32, 32)
    s.add(rect(10, 8, 12, 20, rx=2, fill=s.vert("#fff6e0", 0.1, 0.15), **stroke(2), transform="rotate(20 16 16)"))
    s.add(circle(20, 7, 3, fill=GOLD, **stroke(1.2)))
    return s


# ---------------------------------------------------------------- the group

def block_kit(w):
    seeds = {"Wood": 3, "Glass": 9, "Stone": 17, "Ice": 25}
    for mat in MATERIALS:
        for si, shape in enumerate(SHAPES):
            if (mat, shape) in (("Wood", "Triangle"), ("Stone", "Circle")):
                continue   # drawn with the original block set
            for d in range(3):
                w.save(f"Block/{mat}_{shape}_{d}", material_block(mat, shape, d, seeds[mat] + si * 5))
    w.save("Block/Piece_Glass", glass_piece())
    for shape in ("Square", "Plank", "LongPlank"):
        w.save(f"Block/Steel_{shape}", steel_block(shape, False))
        w.save(f"Block/Steel_{shape}_Crushed", steel_block(shape, True))
    w.save("Block/Piece_Steel", steel_piece())
    w.save("Block/Weight", weight(False))
    w.save("Block/Weight_Crushed", weight(True))
    w.save("Block/Falling_Shine", shine_overlay(64, 64))
    w.save("Block/Falling_Cracks", crack_overlay(64, 64))
    w.save("Block/Ham", ham_block())
    w.save("Block/Piece_Meat", meat_piece())
    w.save("Block/IronBox", iron_box())


def gadget_group(w):
    for name, col in BALLOON_LOOKS.items():
        mark = {"Red": "heart", "Blue": "star", "Yellow": "stripes"}[name]
        w.save(f"Gadget/Balloon_{name}", balloon(col, mark))
    w.save("Gadget/Balloon_Pop", pop_burst("#ff7a8a"))
    w.save("Gadget/BalloonMachine", balloon_machine())
    w.save("Gadget/Bubble", bubble())
    w.save("Gadget/Bubble_Pop", pop_burst("#8fd4ff"))
    w.save("Gadget/Tap", tap())
    w.save("Gadget/WaterDrop", water_drop())
    w.save("Gadget/WaterSplash", water_splash())
    w.save("Gadget/Fan_Body", fan_body())
    w.save("Gadget/Fan_Blade", fan_blade())
    w.save("Gadget/Wind", wind())
    w.save("Gadget/Shuttle", shuttle())
    w.save("Gadget/ShuttleMarker", shuttle_marker())
    w.save("Gadget/Lid", lid(False))
    w.save("Gadget/Lid_Crushed", lid(True))
    w.save("Gadget/LidRail", lid_rail())
    w.save("Gadget/Switch_Off", lever(False))
    w.save("Gadget/Switch_On", lever(True))
    for d in range(3):
        w.save(f"Gadget/Hook_{d}", hook(d))
    w.save("Gadget/FlowerPot", flower_pot())
    w.save("Gadget/Chandelier", chandelier())
    w.save("Gadget/Piece_Pot", pot_piece())
    w.save("Gadget/Piece_Soil", soil_piece())
    w.save("Gadget/Piece_Crystal", crystal_piece())
    w.save("Gadget/Piece_Candle", candle_piece())


# ---------------------------------------------------------------- stage bounds

def wall_tile():
    """One tile of a side wall, 3 x 2.75 units: masonry outside the stage and a stone pillar whose face (the right
    edge) is what tools bounce off. Tiles stack seamlessly; the right wall is the mirror image."""
    W, H = 384, 352
    s = Svg(W, H)
    outer, pillar = "#5a6072", "#9aa2b0"
    s.add(rect(0, 0, 320, H, fill=dark(outer, 0.25)))
    r = Rand(41)
    row = 44
    for i in range(H // row):
        y = i * row
        off = 0 if i % 2 == 0 else -40
        x = off
        while x < 320:
            x0, x1 = max(x, 0), min(x + 80, 320)
            if x1 - x0 > 6:
                tone = mix(outer, "#6d6880", r.uniform(0, 0.5))
                s.add(rect(x0 + 2, y + 2, x1 - x0 - 4, row - 4, rx=5, fill=s.vert(tone, 0.12, 0.12)))
                s.add(line(x0 + 6, y + 5, x1 - 6, y + 5, stroke=WHITE, stroke_width=1.5, opacity=0.12))
            x += 80
    # darker towards the outside, so the eye stays on the stage
    s.add(rect(0, 0, 320, H, fill=s.lin([(0, "#2a1530", 0.55), (1, "#2a1530", 0.0)], 0, 0, 1, 0)))
    s.add(rect(300, 0, 20, H, fill=s.lin([(0, "#2a1530", 0.0), (1, "#2a1530", 0.35)], 0, 0, 1, 0)))
    for i in range(H // 32):
        y = i * 32
        s.add(rect(322, y + 1.5, 60, 29, rx=4, fill=s.vert(pillar if i % 3 else mix(pillar, "#b8aa9a", 0.3), 0.25, 0.2)))
        s.add(line(326, y + 5, 376, y + 5, stroke=WHITE, stroke_width=1.8, opacity=0.45))
    s.add(line(321, 0, 321, H, stroke=OUTLINE, stroke_width=2.5))
    s.add(line(W - 2, 0, W - 2, H, stroke=OUTLINE, stroke_width=4))
    return s


def bounds_group(w):
    w.save("Bounds/WallTile", wall_tile())
