"""The sixteen tools, their extra parts and their debris, drawn in a 96 box (the statue in 128 x 192)."""

import math

from .svg import (Svg, circle, ellipse, rect, path, polygon, line, g, tr, smooth_path, blob_pts, star_pts,
                  light, dark, mix, Rand, pts_path)
from .style import OUTLINE, INK, WHITE, RED, GOLD, SILVER, STEEL, stroke

W = 3.0  # outline at 96 px


def hi(d, width=4, op=0.7):
    """A white highlight stroke."""
    return path(d, fill="none", stroke=WHITE, stroke_width=width, stroke_linecap="round", opacity=op)


def face(x, y, sc=1.0, mood="happy"):
    """Tiny cute face used by the living tools (ghost, hedgehog, bee, bug)."""
    out = []
    for dx in (-8, 8):
        out.append(ellipse(x + dx * sc, y, 2.8 * sc, 3.6 * sc, fill=INK))
        out.append(circle(x + dx * sc + 0.9 * sc, y - 1.2 * sc, 1.1 * sc, fill=WHITE))
    if mood == "happy":
        out.append(path(f"M{x-3*sc} {y+5*sc} Q{x} {y+8*sc} {x+3*sc} {y+5*sc}", fill="none", **stroke(1.8 * sc, INK)))
    elif mood == "o":
        out.append(ellipse(x, y + 6.5 * sc, 2.4 * sc, 3 * sc, fill="#5a1f33"))
    out.append(ellipse(x - 13 * sc, y + 4 * sc, 3.5 * sc, 2.2 * sc, fill="#ff7a9a", opacity=0.5))
    out.append(ellipse(x + 13 * sc, y + 4 * sc, 3.5 * sc, 2.2 * sc, fill="#ff7a9a", opacity=0.5))
    return out


def stone(s):
    pts = [(18, 56), (22, 34), (40, 20), (62, 20), (78, 34), (80, 58), (66, 76), (40, 78), (24, 70)]
    return [path(smooth_path(pts), fill=s.ball("#a3acb8", 0.45, 0.35), **stroke(W)),
            hi("M28 44 Q32 30 46 26", 4.5),
            circle(56, 52, 3, fill=dark("#a3acb8", 0.3)), circle(42, 62, 2.2, fill=dark("#a3acb8", 0.3)),
            circle(64, 38, 1.8, fill=dark("#a3acb8", 0.25)),
            path("M48 70 Q60 70 68 62", fill="none", stroke=dark("#a3acb8", 0.3), stroke_width=2.5, stroke_linecap="round")]


def ball(s):
    out = [circle(48, 48, 32, fill=s.ball("#ff5a4a", 0.45, 0.3), **stroke(W))]
    out.append(path("M17 42 Q48 56 79 42 L79.5 54 Q48 68 16.5 54Z", fill=s.vert("#ffe15a", 0.3, 0.15)))
    out.append(path("M17 42 Q48 56 79 42 M16.5 54 Q48 68 79.5 54", fill="none", **stroke(2, dark("#ff5a4a", 0.35))))
    out.append(polygon(star_pts(48, 30, 8, 3.6), fill=WHITE, opacity=0.95))
    out.append(hi("M26 34 Q30 24 40 20", 5))
    return out


def magnet(s):
    body = "M22 24 L22 50 A26 26 0 0 0 74 50 L74 24 L56 24 L56 50 A8 8 0 0 1 40 50 L40 24Z"
    return [path(body, fill=s.vert("#f0483e", 0.35, 0.2), **stroke(W)),
            rect(22, 14, 18, 14, rx=2, fill=s.vert(SILVER, 0.4, 0.2), **stroke(W)),
            rect(56, 14, 18, 14, rx=2, fill=s.vert(SILVER, 0.4, 0.2), **stroke(W)),
            hi("M28 34 L28 52 Q30 66 40 72", 4.5, 0.6),
            path("M10 12 L4 6 M12 4 L12 0 M4 16 L-1 16", fill="none", **stroke(2.6, "#3f9cf0")),
            path("M86 12 L92 6 M84 4 L84 0 M92 16 L97 16", fill="none", **stroke(2.6, "#3f9cf0"))]


def dynamite(s):
    out = [path("M60 18 Q66 6 76 10", fill="none", **stroke(3.2, "#5a3a2a"))]
    out += spark(s, 78, 9, 7)
    stick = s.vert("#e8413a", 0.35, 0.2)
    for x, y, rot in ((30, 30, -8), (58, 30, 8), (44, 26, 0)):
        out.append(g([rect(-11, 0, 22, 56, rx=5, fill=stick, **stroke(W)),
                      ellipse(0, 2, 11, 4, fill=light("#e8413a", 0.3), **stroke(2)),
                      hi("M-5 10 L-5 48", 3.5, 0.55)], transform=f"translate({x} {y}) rotate({rot})"))
    out.append(rect(16, 52, 64, 11, rx=3, fill=s.vert("#ffd23f", 0.3, 0.2), **stroke(W)))
    return out


def spark(s, x, y, r):
    return [polygon(star_pts(x, y, r * 1.5, r * 0.55, 8, -90), fill="#ffb12e", **stroke(1.6, "#e86a1a")),
            polygon(star_pts(x, y, r * 0.8, r * 0.35, 4, -45), fill="#fff7a0")]


def boomerang(s):
    d = ("M12 26 Q14 12 28 12 L80 24 Q92 28 88 40 Q84 48 72 45 L42 38 Q36 38 37 45 L44 74 Q47 88 35 88"
         " Q24 88 22 76 L12 32Z")
    out = [path(d, fill=s.diag("#ffa64a", 0.35, 0.25), **stroke(W))]
    out.append(path("M20 24 L78 34 M22 26 L32 78", fill="none", stroke="#c2561f", stroke_width=3,
                    stroke_dasharray="6 6", stroke_linecap="round"))
    out.append(path("M30 17 L70 26", fill="none", stroke=WHITE, stroke_width=3.5, stroke_linecap="round", opacity=0.6))
    out.append(circle(24, 26, 4, fill="#f0483e", **stroke(1.8)))
    return out


def cola(s):
    can = "M26 22 Q26 14 34 14 L62 14 Q70 14 70 22 L70 76 Q70 84 62 84 L34 84 Q26 84 26 76Z"
    out = [path(can, fill=s.lin([(0, dark("#e8322c", 0.2)), (0.3, light("#ff4a3a", 0.35)), (0.6, "#e8322c"),
                                (1, dark("#e8322c", 0.35))], 0, 0, 1, 0), **stroke(W))]
    out.append(path("M26 48 Q40 38 52 50 Q62 58 70 50 L70 58 Q62 66 52 58 Q40 48 26 58Z", fill=WHITE))
    out.append(rect(27, 16, 42, 6, fill=s.lin([SILVER, WHITE, dark(SILVER, 0.2)], 0, 0, 1, 0)))
    out.append(rect(27, 76, 42, 6, fill=s.lin([SILVER, WHITE, dark(SILVER, 0.2)], 0, 0, 1, 0)))
    out.append(path(can, fill="none", **stroke(W)))
    out.append(path("M42 12 Q48 6 56 12", fill="none", **stroke(2.6, dark(SILVER, 0.3))))
    out.append(hi("M34 28 L34 44 M34 64 L34 72", 3.5, 0.6))
    return out


def ghost(s):
    d = ("M20 50 Q18 16 48 14 Q78 16 76 50 L80 80 Q72 74 66 82 Q58 74 48 82 Q40 74 32 82 Q24 74 16 80Z")
    out = [path(d, fill=s.rad([(0, WHITE), (0.7, "#eef4ff"), (1, "#b9c9ff")], 0.4, 0.3, 0.8), **stroke(W)),
           path("M18 56 Q8 54 8 64 Q14 62 20 66Z", fill="#e6eeff", **stroke(2.4)),
           path("M78 56 Q88 54 88 64 Q82 62 76 66Z", fill="#e6eeff", **stroke(2.4)),
           hi("M28 36 Q30 24 42 20", 4, 0.9)]
    out += face(48, 44, 1.0, "o")
    return out


def rock(s):
    pts = [(10, 62), (14, 34), (32, 16), (58, 12), (80, 26), (88, 52), (80, 76), (56, 86), (28, 82)]
    c = "#9c8a7a"
    out = [polygon(pts, fill=s.ball(c, 0.4, 0.35), **stroke(W))]
    out.append(polygon([(32, 16), (58, 12), (52, 30), (36, 32)], fill=light(c, 0.35), opacity=0.8))
    out.append(polygon([(80, 76), (56, 86), (62, 66), (84, 60)], fill=dark(c, 0.25), opacity=0.8))
    out.append(path("M40 40 L50 52 L46 64 M50 52 L62 50", fill="none", **stroke(2.4, dark(c, 0.45))))
    out.append(path("M18 48 Q16 38 24 30", fill="none", stroke=WHITE, stroke_width=3.5, stroke_linecap="round", opacity=0.6))
    out.append(ellipse(70, 36, 8, 5, fill="#7bbf4a", opacity=0.9))
    return out


def tornado(s):
    out = []
    col = s.lin([(0, "#e6f2ff"), (1, "#8fa8cc")])
    bands = [(14, 82, 18), (22, 74, 32), (30, 64, 46), (36, 56, 60), (41, 50, 72), (44, 47, 82)]
    for i, (x0, x1, y) in enumerate(bands):
        h = 12 - i
        out.append(path(f"M{x0} {y} Q{(x0+x1)/2} {y-h} {x1} {y} Q{(x0+x1)/2+4} {y+h} {x0} {y}Z", fill=col, **stroke(2.6)))
    out.append(path("M20 16 Q48 10 80 18", fill="none", stroke=WHITE, stroke_width=3, stroke_linecap="round", opacity=0.8))
    out.append(path("M8 40 Q4 30 12 26 M88 52 Q94 44 86 38", fill="none", **stroke(2.4, "#8fa8cc")))
    for x, y in ((12, 60), (84, 70), (26, 84)):
        out.append(circle(x, y, 2.6, fill="#a58a6a", **stroke(1.4)))
    return out


def bomb_bug(s):
    out = []
    for i, (x, y) in enumerate(((26, 66), (20, 56), (28, 76))):
        pass
    legs = "M30 62 L16 70 M34 72 L22 84 M62 62 L78 70 M58 72 L72 84 M40 76 L36 88 M54 76 L60 88"
    out.append(path(legs, fill="none", **stroke(3.2)))
    out.append(path("M58 30 Q62 12 72 10", fill="none", **stroke(3, "#5a3a2a")))
    out += spark(s, 74, 9, 6)
    out.append(ellipse(46, 56, 28, 24, fill=s.ball("#3b3a4e", 0.35, 0.3), **stroke(W)))
    out.append(path("M46 32 L46 80", fill="none", **stroke(2, "#20202c")))
    out.append(rect(50, 26, 14, 10, rx=2, transform="rotate(20 57 31)", fill=s.vert(SILVER), **stroke(2.4)))
    # face on the front (left) end
    out.append(circle(24, 54, 12, fill=s.ball("#ffcf3f", 0.4, 0.25), **stroke(2.6)))
    out.append(circle(20, 52, 2.6, fill=INK)); out.append(circle(28, 52, 2.6, fill=INK))
    out.append(path("M20 59 Q24 62 28 59", fill="none", **stroke(1.6, INK)))
    out.append(path("M18 44 Q10 32 4 34 M26 43 Q26 30 20 26", fill="none", **stroke(2.2)))
    out.append(hi("M40 40 Q46 36 54 37", 3.5, 0.5))
    return out


def _hedgehog_body(s, naked=False):
    out = []
    if not naked:
        spikes = []
        for i in range(11):
            a = math.radians(200 + i * 16)
            spikes += [(50 + 40 * math.cos(a), 54 + 36 * math.sin(a)),
                       (50 + 28 * math.cos(a + 0.14), 54 + 25 * math.sin(a + 0.14))]
        spikes = [(18, 70)] + spikes + [(84, 66)]
        out.append(polygon(spikes, fill=s.vert("#8a5a3c", 0.25, 0.3), **stroke(2.6)))
    skin = "#f6c7a8" if naked else "#e9b98a"
    out.append(ellipse(50, 58, 30, 24, fill=s.ball(skin, 0.4, 0.2), **stroke(W)))
    out.append(ellipse(22, 64, 12, 10, fill=s.ball(skin, 0.4, 0.2), **stroke(W)))
    out.append(circle(12, 62, 3.6, fill=INK))
    out.append(circle(26, 58, 2.8, fill=INK))
    out.append(circle(27, 57, 1, fill=WHITE))
    out.append(ellipse(34, 68, 4, 2.5, fill="#ff7a9a", opacity=0.55))
    for x in (40, 62):
        out.append(ellipse(x, 82, 6, 4, fill=s.vert(skin), **stroke(2.4)))
    if naked:   # blushing and a little embarrassed
        out.append(ellipse(52, 50, 10, 4, fill="#ff7a9a", opacity=0.5))
        out.append(path("M70 30 Q74 24 78 30 M80 40 Q86 36 88 42", fill="none", **stroke(2.2, "#5aa9f0")))
    return out


def hedgehog(s):
    return _hedgehog_body(s)


def missile(s):
    out = [path("M22 36 L8 22 L14 48Z M22 60 L8 74 L14 48Z", fill=s.vert("#f0483e"), **stroke(W))]
    body = "M16 36 L62 36 Q84 38 90 48 Q84 58 62 60 L16 60Z"
    out.append(path(body, fill=s.lin([(0, WHITE), (0.55, "#dfe6ef"), (1, "#9aa8bb")]), **stroke(W)))
    out.append(path("M62 36 Q84 38 90 48 Q84 58 62 60Z", fill=s.vert("#f0483e", 0.3, 0.25), **stroke(W)))
    out.append(rect(40, 36, 6, 24, fill="#3f9cf0"))
    out.append(path(body, fill="none", **stroke(W)))
    out.append(path("M36 48 L14 48", fill="none", **stroke(2.2, dark("#9aa8bb", 0.2))))
    out.append(circle(54, 48, 4.5, fill="#8fd4ff", **stroke(2)))
    out.append(hi("M20 41 L56 41", 3, 0.8))
    out.append(rect(10, 40, 7, 16, rx=2, fill=s.vert(STEEL), **stroke(2.4)))
    return out


def shuriken(s):
    pts = []
    for i in range(8):
        a = math.radians(-90 + i * 45)
        r = 40 if i % 2 == 0 else 12
        pts.append((48 + r * math.cos(a), 48 + r * math.sin(a)))
    out = [polygon(pts, fill=s.rad([(0, "#eef3f8"), (0.6, "#a8b6c8"), (1, "#6a7890")], 0.4, 0.35, 0.7), **stroke(W))]
    for i in range(4):
        a = math.radians(-90 + i * 90)
        out.append(line(48 + 10 * math.cos(a), 48 + 10 * math.sin(a), 48 + 34 * math.cos(a), 48 + 34 * math.sin(a),
                        stroke=WHITE, stroke_width=2, opacity=0.7, stroke_linecap="round"))
    out.append(circle(48, 48, 8, fill="#8a4fd8", **stroke(2.6)))
    out.append(circle(48, 48, 3, fill=OUTLINE))
    return out


def spike_ball(s):
    out = []
    sp = []
    for i in range(12):
        a = math.radians(i * 30 + 15)
        b1, b2 = a - 0.2, a + 0.2
        sp.append(polygon([(48 + 24 * math.cos(b1), 48 + 24 * math.sin(b1)), (48 + 42 * math.cos(a), 48 + 42 * math.sin(a)),
                           (48 + 24 * math.cos(b2), 48 + 24 * math.sin(b2))], fill=s.vert("#c9d3dd", 0.3, 0.3), **stroke(2.4)))
    out += sp
    out.append(circle(48, 48, 28, fill=s.ball("#5d6577", 0.45, 0.35), **stroke(W)))
    out.append(hi("M30 40 Q34 28 46 26", 4.5, 0.6))
    return out


def _hexagon(cx, cy, r):
    return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(0, 360, 60)]


def honeycomb(s):
    out = []
    cells = [(48, 48), (48, 28), (48, 68), (30.7, 38), (65.3, 38), (30.7, 58), (65.3, 58)]
    fill = s.vert("#ffc531", 0.35, 0.2)
    for x, y in cells:
        out.append(polygon(_hexagon(x, y, 11.5), fill=fill, **stroke(2.6, dark("#d9901a", 0.3))))
        out.append(polygon(_hexagon(x, y, 6.5), fill=dark("#ffb31a", 0.15), opacity=0.9))
    outline = [(p[0], p[1]) for p in _hexagon(48, 48, 32)]
    out.append(path("M56 78 Q58 90 62 90 Q66 90 64 78Z", fill=s.vert("#ffb31a", 0.3, 0.1), **stroke(2.2)))
    out.append(hi("M26 32 L36 24", 3, 0.8))
    out.insert(0, polygon(_hexagon(48, 48, 0.1), fill="none"))
    return out


def statue(s):
    """A stone idol, 128 x 192: a tall head on a plinth."""
    c = "#a7a9a0"
    out = [rect(14, 150, 100, 36, rx=6, fill=s.vert(dark(c, 0.1), 0.25, 0.3), **stroke(4)),
           path("M14 162 L114 162", fill="none", **stroke(2.5, dark(c, 0.4)))]
    head = "M34 150 L30 60 Q30 20 64 14 Q98 20 98 60 L94 150Z"
    out.append(path(head, fill=s.lin([(0, light(c, 0.35)), (0.6, c), (1, dark(c, 0.3))], 0, 0, 1, 0.3), **stroke(4)))
    out.append(path("M30 56 Q64 40 98 56", fill="none", **stroke(3.5, dark(c, 0.4))))       # brow ridge
    out.append(path("M40 74 Q50 66 58 74 M70 74 Q78 66 88 74", fill="none", **stroke(4.5, dark(c, 0.5))))
    out.append(path("M64 60 L56 104 Q64 110 72 104Z", fill=dark(c, 0.1), **stroke(3)))      # nose
    out.append(path("M46 124 Q64 118 82 124", fill="none", **stroke(4, dark(c, 0.5))))     # mouth
    out.append(path("M38 40 Q44 26 58 22", fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.5))
    out.append(path("M80 90 L88 100 L84 112", fill="none", **stroke(2.4, dark(c, 0.45))))
    out.append(ellipse(44, 140, 10, 5, fill="#7bbf4a", opacity=0.85))
    out.append(ellipse(102, 150, 12, 5, fill="#7bbf4a", opacity=0.85))
    return out


TOOLS = {1: stone, 2: ball, 3: magnet, 4: dynamite, 5: boomerang, 6: cola, 7: ghost, 8: rock, 9: tornado,
         10: bomb_bug, 11: hedgehog, 12: missile, 13: shuriken, 14: spike_ball, 15: honeycomb, 16: statue}
TOOL_NAMES = {1: "stone", 2: "ball", 3: "magnet", 4: "dynamite", 5: "boomerang", 6: "cola", 7: "ghost", 8: "rock",
              9: "tornado", 10: "bomb bug", 11: "hedgehog", 12: "missile", 13: "shuriken", 14: "spike ball",
              15: "honeycomb", 16: "stone statue"}


def tool_art(s, n, x, y, size):
    """Tool n fitted into the square (x, y, size)."""
    if n == 16:
        sc = size / 192
        return g(statue(s), transform=f"translate({x + (size - 128 * sc) / 2} {y}) scale({sc})")
    sc = size / 96
    return g(TOOLS[n](s), transform=tr(x, y, sc))


def bullet(n):
    if n == 16:
        s = Svg(128, 192)
        s.add(statue(s))
        return s
    s = Svg(96, 96)
    s.add(TOOLS[n](s))
    return s


# ---------------------------------------------------------------- extra parts

def magnet_field():
    s = Svg(256, 256)
    for r, op in ((120, 0.22), (92, 0.3), (64, 0.4), (36, 0.5)):
        s.add(circle(128, 128, r, fill="none", stroke="#6fc0ff", stroke_width=10, opacity=op))
        s.add(circle(128, 128, r, fill="none", stroke=WHITE, stroke_width=2.5, opacity=op))
    s.add(circle(128, 128, 124, fill=s.rad([(0, "#6fc0ff", 0.25), (1, "#6fc0ff", 0.04)]), stroke="none"))
    return s


def fuse_spark():
    s = Svg(48, 48)
    s.add(circle(24, 24, 20, fill=s.rad([(0, "#fff3a0", 0.8), (1, "#ff9a2e", 0)])))
    s.add(polygon(star_pts(24, 24, 20, 6, 8), fill="#ffb12e", **stroke(2, "#e8641a")))
    s.add(polygon(star_pts(24, 24, 11, 4, 4, -45), fill="#fff7b0"))
    s.add(circle(24, 24, 3.5, fill=WHITE))
    return s


def bee_shapes(s):
    out = [ellipse(20, 12, 9, 7, fill="#eaf6ff", opacity=0.85, **stroke(1.6)),
           ellipse(30, 11, 8, 6, fill="#eaf6ff", opacity=0.85, **stroke(1.6))]
    out.append(ellipse(25, 28, 15, 12, fill=s.ball("#ffcf2f", 0.4, 0.2), **stroke(2)))
    out.append(path("M22 17 Q26 28 22 39 M30 18 Q34 28 30 38", fill="none", stroke=OUTLINE, stroke_width=3.5))
    out.append(path("M40 27 L46 29 L40 31Z", fill=OUTLINE))
    out.append(circle(14, 26, 2.2, fill=INK))
    out.append(circle(13.5, 25.2, .8, fill=WHITE))
    out.append(path("M12 15 Q8 8 5 9 M16 15 Q15 8 12 5", fill="none", **stroke(1.5)))
    return out


def bee():
    s = Svg(48, 48)
    s.add(bee_shapes(s))
    return s


def hedgehog_naked():
    s = Svg(96, 96)
    s.add(_hedgehog_body(s, naked=True))
    return s


def missile_flame():
    s = Svg(48, 96)
    s.add(path("M6 4 Q4 40 24 92 Q44 40 42 4Z", fill=s.lin([(0, "#ff5a2a"), (0.6, "#ff9a2e", 0.8), (1, "#ffd23f", 0)])))
    s.add(path("M14 4 Q14 34 24 66 Q34 34 34 4Z", fill=s.lin([(0, "#fff7b0"), (1, "#ffd23f", 0)])))
    return s


def boomerang_trail():
    s = Svg(96, 96)
    s.add(path("M10 70 Q24 20 80 14 Q40 30 22 76Z", fill=s.lin([(0, WHITE, 0.1), (1, "#ffb45a", 0.95)], 0, 1, 1, 0)))
    s.add(path("M24 82 Q40 40 88 34 Q52 50 34 86Z", fill=s.lin([(0, WHITE, 0.1), (1, "#ffb45a", 0.7)], 0, 1, 1, 0)))
    return s


def target_mark():
    s = Svg(128, 128)
    red = "#ff3b4a"
    for r, wdt in ((52, 6), (30, 5)):
        s.add(circle(64, 64, r, fill="none", stroke=WHITE, stroke_width=wdt + 4, opacity=0.8))
        s.add(circle(64, 64, r, fill="none", stroke=red, stroke_width=wdt))
    for a in range(0, 360, 90):
        x1, y1 = 64 + 40 * math.cos(math.radians(a)), 64 + 40 * math.sin(math.radians(a))
        x2, y2 = 64 + 62 * math.cos(math.radians(a)), 64 + 62 * math.sin(math.radians(a))
        s.add(line(x1, y1, x2, y2, stroke=WHITE, stroke_width=10, stroke_linecap="round", opacity=0.8))
        s.add(line(x1, y1, x2, y2, stroke=red, stroke_width=6, stroke_linecap="round"))
    s.add(circle(64, 64, 7, fill=red, stroke=WHITE, stroke_width=3))
    return s


def dot():
    # A preview dot must read over pale sky, clouds and grass alike: a white
    # bead in a full dark ring, with a soft shadow below it.
    s = Svg(32, 32)
    s.add(circle(17, 18.5, 11.5, fill="#3d2438", opacity=0.28))
    s.add(circle(15, 15, 11, fill=WHITE, stroke="#3d2438", stroke_width=3))
    s.add(circle(12, 11.5, 3.5, fill="#eaf2ff"))
    return s


# ---------------------------------------------------------------- debris (32 x 32)

def _chip(s, pts, c, extra=()):
    return [polygon(pts, fill=s.ball(c, 0.4, 0.3), **stroke(1.8))] + list(extra)


def piece(n):
    s = Svg(32, 32)
    chipA = [(6, 18), (10, 7), (22, 5), (27, 16), (20, 27), (9, 26)]
    shard = [(4, 22), (14, 4), (28, 10), (22, 28)]
    if n in (1, 8, 16):
        c = {1: "#a3acb8", 8: "#9c8a7a", 16: "#a7a9a0"}[n]
        s.add(_chip(s, chipA, c, [circle(14, 13, 1.6, fill=light(c, 0.5))]))
    elif n == 2:
        s.add(path("M4 20 Q10 4 28 8 L24 16 Q14 14 10 24Z", fill=s.vert("#ff5a4a"), **stroke(1.8)))
    elif n == 3:
        s.add(path("M6 8 L14 8 L14 20 Q14 24 18 24 L18 28 Q6 28 6 20Z", fill=s.vert("#f0483e"), **stroke(1.8)))
        s.add(rect(6, 4, 8, 5, fill=SILVER, **stroke(1.5)))
    elif n in (4, 6, 12):
        c = {4: "#e8413a", 6: "#e8322c", 12: "#dfe6ef"}[n]
        s.add(polygon(shard, fill=s.vert(c), **stroke(1.8)))
        if n == 4:
            s.add(path("M10 14 L20 20", fill="none", **stroke(1.5, "#ffd23f")))
    elif n == 5:
        s.add(path("M4 24 Q10 10 26 6 L28 12 Q14 16 9 28Z", fill=s.vert("#ffa64a"), **stroke(1.8)))
    elif n in (7, 9):
        col = "#eef4ff" if n == 7 else "#cfe0f5"
        s.add(path("M4 20 Q6 10 16 12 Q18 4 26 8 Q30 16 24 20 Q18 26 10 24Z", fill=col, opacity=0.85, **stroke(1.6)))
    elif n == 10:
        s.add(path("M6 22 Q6 8 18 6 Q26 6 28 12 L18 16Z", fill=s.ball("#3b3a4e"), **stroke(1.8)))
    elif n == 11:
        s.add(polygon([(4, 26), (24, 6), (28, 10)], fill=s.vert("#8a5a3c"), **stroke(1.6)))
    elif n in (13, 14):
        s.add(polygon([(6, 26), (16, 4), (26, 26), (16, 20)], fill=s.vert("#b8c4d4"), **stroke(1.8)))
    elif n == 15:
        s.add(polygon(_hexagon(16, 16, 11), fill=s.vert("#ffc531"), **stroke(1.8, dark("#d9901a", 0.3))))
        s.add(polygon(_hexagon(16, 16, 6), fill="#ffb31a"))
    return s


# ---------------------------------------------------------------- fuse badge, cola steps, marks, strikes

def timer_badge():
    """The round badge the fuse and countdown numbers sit on (white digits are drawn by the engine)."""
    s = Svg(48, 48)
    s.add(circle(25, 26, 19, fill=OUTLINE, opacity=0.3))
    s.add(circle(24, 24, 19, fill=s.ball("#5a3550", 0.35, 0.3), stroke=WHITE, stroke_width=3))
    s.add(path("M12 18 Q16 9 26 8", fill="none", stroke=WHITE, stroke_width=2.5, stroke_linecap="round", opacity=0.45))
    return s


def cola_step(n):
    """The cola shaken up: 2 bulging with bubbles, 3 about to burst with foam at the lid."""
    s = Svg(96, 96)
    bulge = 3 if n == 2 else 7
    can = (f"M26 22 Q26 14 34 14 L62 14 Q70 14 70 22 Q{70 + bulge} 49 70 76 Q70 84 62 84 L34 84"
           f" Q26 84 26 76 Q{26 - bulge} 49 26 22Z")
    red = "#e8322c" if n == 2 else "#f0243a"
    out = []
    if n == 3:
        out.append(circle(48, 50, 44, fill=s.rad([(0, "#ff5a4a", 0.35), (1, "#ff5a4a", 0)])))
    out.append(path(can, fill=s.lin([(0, dark(red, 0.2)), (0.3, light(red, 0.35)), (0.6, red), (1, dark(red, 0.35))],
                                    0, 0, 1, 0), **stroke(W)))
    out.append(path("M26 48 Q40 38 52 50 Q62 58 70 50 L70 58 Q62 66 52 58 Q40 48 26 58Z", fill=WHITE))
    out.append(rect(27, 16, 42, 6, fill=s.lin([SILVER, WHITE, dark(SILVER, 0.2)], 0, 0, 1, 0)))
    out.append(rect(27, 76, 42, 6, fill=s.lin([SILVER, WHITE, dark(SILVER, 0.2)], 0, 0, 1, 0)))
    out.append(path(can, fill="none", **stroke(W)))
    out.append(hi("M34 28 L34 44 M34 64 L34 72", 3.5, 0.6))
    # shake lines on both sides
    for k in range(n - 1):
        o = 8 * k
        out.append(path(f"M{14 - o} 30 Q{10 - o} 40 {14 - o} 50 M{82 + o} 30 Q{86 + o} 40 {82 + o} 50", fill="none",
                        **stroke(2.6, "#ffb12e")))
    if n == 2:
        out.append(path("M42 12 Q48 6 56 12", fill="none", **stroke(2.6, dark(SILVER, 0.3))))
        for x, y, r in ((44, 8, 3), (54, 4, 2.2), (60, 10, 1.8)):
            out.append(circle(x, y, r, fill="#fff3e6", **stroke(1.4)))
    else:
        foam = blob_pts(48, 10, 16, 8, 9, 0.25, 6)
        out.append(path(smooth_path(foam), fill="#fff6ea", **stroke(2.2)))
        for x, y, r in ((34, 6, 3.5), (62, 4, 3), (48, 0, 2.5)):
            out.append(circle(x, y + 2, r, fill="#fff6ea", **stroke(1.5)))
    s.add(out)
    return s


def cola_splash():
    """The fizz of a burst cola: a foamy splash ring with droplets (drawn big, it fades fast)."""
    s = Svg(160, 160)
    rnd = Rand(11)
    s.add(circle(80, 80, 70, fill=s.rad([(0, "#fff6ea", 0.85), (0.55, "#ffb07a", 0.55), (1, "#e8322c", 0)])))
    s.add(path(smooth_path(blob_pts(80, 80, 44, 44, 12, 0.3, 11)), fill="#fff6ea", opacity=0.9, **stroke(3)))
    for i in range(10):
        a = math.radians(i * 36 + rnd.uniform(-10, 10))
        r = rnd.uniform(54, 68)
        s.add(circle(80 + r * math.cos(a), 80 + r * math.sin(a), rnd.uniform(4, 8), fill="#fff6ea", **stroke(2)))
    s.add(polygon(star_pts(80, 80, 24, 10, 8), fill="#ffd23f", opacity=0.85))
    return s


def strike():
    """The boomerang's strike: a sharp orange-white star flash."""
    s = Svg(96, 96)
    s.add(circle(48, 48, 44, fill=s.rad([(0, "#fff7b0", 0.9), (0.6, "#ffb45a", 0.5), (1, "#9b6bf2", 0)])))
    s.add(polygon(star_pts(48, 48, 40, 12, 6, -90), fill="#ffb45a", **stroke(2.6, "#e86a1a")))
    s.add(polygon(star_pts(48, 48, 22, 8, 6, -60), fill="#fff7b0"))
    s.add(circle(48, 48, 6, fill=WHITE))
    return s


def shuriken_mark():
    """Where a shuriken struck: a small purple target with the star's print in it."""
    s = Svg(64, 64)
    purple = "#9b6bf2"
    s.add(circle(32, 32, 28, fill=s.rad([(0, purple, 0.45), (1, purple, 0)])))
    s.add(circle(32, 32, 20, fill="none", stroke=WHITE, stroke_width=7, opacity=0.8))
    s.add(circle(32, 32, 20, fill="none", stroke=purple, stroke_width=4))
    pts = []
    for i in range(8):
        a = math.radians(-90 + i * 45)
        r = 14 if i % 2 == 0 else 5
        pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    s.add(polygon(pts, fill=s.vert("#d8c6ff", 0.3, 0.2), **stroke(2)))
    s.add(circle(32, 32, 3, fill=OUTLINE))
    return s


def magnet_glow():
    """The hum of a magnet that pulls: a blue halo with sparks at both poles."""
    s = Svg(96, 96)
    s.add(circle(48, 48, 44, fill=s.rad([(0, "#6fc0ff", 0.0), (0.55, "#6fc0ff", 0.45), (1, "#3f9cf0", 0)])))
    for x in (31, 65):
        s.add(polygon(star_pts(x, 16, 12, 4, 6, -90), fill="#bfe3ff", **stroke(1.8, "#3f9cf0")))
        s.add(circle(x, 16, 3, fill=WHITE))
    s.add(path("M18 60 Q10 48 18 36 M78 60 Q86 48 78 36", fill="none", stroke=WHITE, stroke_width=3,
               stroke_linecap="round", opacity=0.8))
    return s
