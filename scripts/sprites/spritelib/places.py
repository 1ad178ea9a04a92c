"""Each place's own stage pieces: its ledges (the fixed platforms) and its decorations.

Ledges are drawn like the meadow's Platform_N (64 px a world unit, a cap over a body) in the place's materials.
Decorations are 128 px a world unit with their foot on the bottom edge, so a stage stands them on the ground.
"""

import math

from .svg import Svg, circle, ellipse, rect, path, polygon, line, light, dark, Rand, blob_pts, smooth_path
from .style import OUTLINE, WHITE, GOLD, stroke
from . import scenery as sc_

# -------------------------------------------------------------------------------------------- ledges

LEDGE = {   # cap, body
    2: ("#ffe3a0", "#e9b47e"),   # sand over sandstone
    3: ("#5cb85a", "#8a5a3c"),   # moss over a log
    4: ("#ffcf7a", "#d98a4e"),   # a layered red-rock slab
    5: ("#ffffff", "#8ea4c4"),   # snow over blue stone
    6: ("#5a4650", "#3e2e38"),   # ash over basalt
    7: ("#ffffff", "#d6cdf0"),   # cloud over the castle's bricks
}


def ledge(c, wu):
    W, H = wu * 64, 32
    s = Svg(W, H)
    cap, body = LEDGE[c]
    r = Rand(c * 31 + wu)
    s.add(rect(2, 4, W - 4, 26, rx=8, fill=s.vert(body, 0.2, 0.3), **stroke(3)))
    if c == 2:      # sandstone with shells pressed in
        for x in range(24, W - 16, 44):
            y = 22 + r.uniform(-2, 2)
            s.add(path(f"M{x - 5} {y + 3} Q{x} {y - 6} {x + 5} {y + 3}Z", fill="#ffb0a0", **stroke(1.6)))
            s.add(line(x, y - 2, x, y + 3, stroke=dark("#ffb0a0", 0.4), stroke_width=1.2))
        s.add(line(8, 26, W - 8, 26, stroke=dark(body, 0.3), stroke_width=1.5, opacity=0.5))
    elif c == 3:    # bark grain and a cut end with rings
        for i, y in enumerate((19, 24)):
            x = 12 + i * 10
            while x < W - 30:
                ln = r.uniform(14, 30)
                s.add(line(x, y, x + ln, y, stroke=dark(body, 0.35), stroke_width=2, stroke_linecap="round"))
                x += ln + r.uniform(10, 22)
        s.add(ellipse(W - 10, 19, 7, 10, fill="#d9a66a", **stroke(2.2)))
        s.add(ellipse(W - 10, 19, 3.5, 5, fill="none", stroke=dark("#d9a66a", 0.3), stroke_width=1.5))
    elif c == 4:    # strata and a crack
        s.add(path(f"M4 21 Q{W / 2} 25 {W - 4} 20", fill="none", stroke=dark(body, 0.3), stroke_width=2, opacity=0.7))
        for x in range(40, W - 20, 80):
            s.add(path(f"M{x} 14 L{x + 4} 20 L{x - 1} 24 L{x + 3} 29", fill="none", stroke=dark(body, 0.45),
                       stroke_width=1.8, stroke_linecap="round", stroke_linejoin="round"))
    elif c == 5:    # frosted stone
        for x in range(32, W, 64):
            s.add(line(x, 16, x, 28, stroke=dark(body, 0.35), stroke_width=2))
        for x in range(18, W - 10, 36):
            s.add(path(f"M{x} 24 l2 -3 l2 3 l-2 3z", fill=WHITE, opacity=0.7))
    elif c == 6:    # glowing seams in the basalt
        for x in range(20, W - 16, 56):
            s.add(path(f"M{x} 15 L{x + 8} 21 L{x + 4} 25 L{x + 14} 29", fill="none", stroke="#ff8a2a", stroke_width=2.6,
                       stroke_linecap="round", stroke_linejoin="round"))
    elif c == 7:    # bricks and a gold trim
        for x in range(24, W - 8, 48):
            s.add(line(x, 16, x, 22, stroke=dark(body, 0.3), stroke_width=1.8))
            s.add(line(x + 24, 22, x + 24, 28, stroke=dark(body, 0.3), stroke_width=1.8))
        s.add(line(6, 22, W - 6, 22, stroke=dark(body, 0.25), stroke_width=1.5))
        s.add(line(8, 27, W - 8, 27, stroke=GOLD, stroke_width=2.2, stroke_linecap="round"))
    # the cap
    if c in (5, 7):     # lumps hanging over the edge
        s.add(rect(2, 2, W - 4, 12, rx=6, fill=cap, **stroke(3)))
        for i, x in enumerate(range(12, W - 8, 22)):
            d = 5 + 3 * math.sin(i * 1.9)
            s.add(ellipse(x, 13, 9, d, fill=cap, **stroke(2.4)))
        s.add(rect(4, 4, W - 8, 9, rx=5, fill=cap))
        for i, x in enumerate(range(12, W - 8, 22)):
            d = 5 + 3 * math.sin(i * 1.9)
            s.add(ellipse(x, 12, 7.5, d - 1, fill=cap))
        shade = "#cfe6ff" if c == 5 else "#e6def8"
        s.add(line(10, 12, W - 10, 12, stroke=shade, stroke_width=2, opacity=0.8, stroke_linecap="round"))
    else:
        s.add(rect(2, 2, W - 4, 13, rx=6, fill=s.vert(cap, 0.25, 0.2), **stroke(3)))
        if c == 3:      # moss drips
            for i in range(wu * 4):
                x = 8 + i * 16
                if x < W - 10:
                    s.add(path(f"M{x} 14 q4 {5 + 3 * math.sin(i)} 8 0", fill=dark(cap, 0.15)))
        elif c == 2:
            for i in range(wu * 3):
                s.add(circle(10 + i * 21 + r.uniform(-3, 3), 9 + r.uniform(-2, 2), 1.3, fill=dark(cap, 0.25)))
        elif c == 6:
            for i in range(wu * 2):
                s.add(circle(14 + i * 31 + r.uniform(-4, 4), 9, 1.8, fill="#ff9a3a"))
    s.add(line(10, 6, W - 10, 6, stroke=WHITE, stroke_width=2.5, opacity=0.5, stroke_linecap="round"))
    return s


# -------------------------------------------------------------------------------------------- decorations
# Each function gets a canvas of W x H px (128 px a unit) and returns the shapes with their foot at y = H.

def _fit(W, H, wide, tall):
    """The scale that fits scenery `wide` x `tall` (in its own units) into the picture with a margin."""
    return min((W - 8) / wide, (H - 6) / tall)


def _tree(W, H):
    sc = _fit(W, H, 60, 78)
    return sc_.round_tree(W / 2 + 1.5 * sc, H - 2, sc, "#6cc94a", seed=3)


def _shells(W, H):
    out = [ellipse(W / 2, H - 6, W / 2 - 6, 6, fill="#f2c27a", opacity=0.6)]
    for x, sc, col in ((30, 1.0, "#ffb0a0"), (70, 0.8, "#fff2d0"), (100, 0.9, "#ffc8e0")):
        y = H - 6
        fan = f"M{x - 16 * sc} {y} Q{x - 18 * sc} {y - 22 * sc} {x} {y - 26 * sc} Q{x + 18 * sc} {y - 22 * sc} {x + 16 * sc} {y}Z"
        out.append(path(fan, fill=col, **stroke(2.5)))
        for k in (-8, 0, 8):
            out.append(path(f"M{x} {y - 2} L{x + k * sc * 1.4} {y - 22 * sc}", fill="none", stroke=dark(col, 0.35),
                            stroke_width=1.6, stroke_linecap="round"))
        out.append(rect(x - 5 * sc, y - 3, 10 * sc, 5, rx=2, fill=dark(col, 0.15), **stroke(2)))
    star = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = 20 if i % 2 == 0 else 9
        star.append((52 + rr * math.cos(a), H - 34 + rr * math.sin(a) * 0.6))
    out.append(path(smooth_path(star, k=0.25), fill="#ff8a5a", **stroke(2.5)))
    for i in range(5):
        a = math.radians(-90 + i * 72)
        out.append(circle(52 + 10 * math.cos(a), H - 34 + 6 * math.sin(a), 1.8, fill=light("#ff8a5a", 0.5)))
    return out


def _palm(W, H):
    sc = _fit(W, H, 106, 124)
    return sc_.palm(W / 2 - 18 * sc, H - 2, sc)


def _mushrooms(W, H):
    out = []
    for x, sc, cap in ((40, 1.0, "#f0483e"), (84, 0.75, "#ff9a5a"), (108, 0.55, "#f0483e")):
        y = H - 2
        out.append(path(f"M{x - 8 * sc} {y} Q{x - 6 * sc} {y - 24 * sc} {x - 5 * sc} {y - 34 * sc} L{x + 5 * sc} {y - 34 * sc}"
                        f" Q{x + 6 * sc} {y - 24 * sc} {x + 8 * sc} {y}Z", fill="#fff1dc", **stroke(2.5)))
        out.append(path(f"M{x - 26 * sc} {y - 30 * sc} Q{x - 24 * sc} {y - 62 * sc} {x} {y - 64 * sc} Q{x + 24 * sc} {y - 62 * sc}"
                        f" {x + 26 * sc} {y - 30 * sc} Q{x} {y - 24 * sc} {x - 26 * sc} {y - 30 * sc}Z", fill=cap, **stroke(2.8)))
        for dx, dy, rr in ((-12, -42, 4.5), (6, -52, 5), (14, -38, 3.5)):
            out.append(circle(x + dx * sc, y + dy * sc, rr * sc, fill=WHITE, opacity=0.9))
    out.append(path(f"M10 {H - 2} Q20 {H - 14} 30 {H - 4} Q40 {H - 16} 52 {H - 2}Z", fill="#4fae5a", **stroke(2)))
    return out


def _fir(W, H):
    return sc_.pine(W / 2, H - 2, _fit(W, H, 62, 86), "#2f8a4a")


def _rocks(W, H):
    out = []
    for cx, rx, ry, col, seed in ((44, 34, 26, "#d99a66", 3), (92, 24, 18, "#e8b07a", 5), (18, 12, 9, "#c98a58", 7)):
        pts = blob_pts(cx, H - ry + 2, rx, ry, 9, 0.12, seed)
        pts = [(x, min(y, H - 2)) for x, y in pts]
        out.append(path(smooth_path(pts, k=0.6), fill=col, **stroke(2.8)))
        out.append(path(f"M{cx - rx * 0.5} {H - ry * 1.5} Q{cx - rx * 0.1} {H - ry * 1.85} {cx + rx * 0.3} {H - ry * 1.6}",
                        fill="none", stroke=WHITE, stroke_width=3, opacity=0.45, stroke_linecap="round"))
        out.append(path(f"M{cx + rx * 0.1} {H - ry * 0.9} l6 6 l-3 6", fill="none", stroke=dark(col, 0.4), stroke_width=1.8,
                        stroke_linecap="round"))
    return out


def _cactus(W, H):
    sc = _fit(W, H, 60, 70)
    return sc_.cactus(W / 2 - 0.5 * sc, H - 2, sc)


def _snow_pine(W, H):
    return sc_.pine(W / 2, H - 2, _fit(W, H, 62, 86), "#3f8a6a", snow=True)


def _snowman(W, H):
    x = W / 2
    out = [ellipse(x, H - 6, 40, 6, fill="#cfe6ff", opacity=0.8)]
    for cy, rr in ((H - 30, 28), (H - 74, 20)):
        out.append(circle(x, cy, rr, fill="#ffffff", **stroke(3)))
        out.append(circle(x - rr * 0.35, cy - rr * 0.35, rr * 0.3, fill=WHITE, opacity=0.9))
        out.append(path(f"M{x + rr * 0.2} {cy + rr * 0.9} Q{x + rr * 0.8} {cy + rr * 0.6} {x + rr * 0.9} {cy}", fill="none",
                        stroke="#cfe6ff", stroke_width=4, stroke_linecap="round"))
    hy = H - 94
    out.append(rect(x - 14, hy - 22, 28, 22, rx=3, fill="#3d4a7a", **stroke(2.5)))
    out.append(rect(x - 22, hy - 4, 44, 7, rx=3, fill="#3d4a7a", **stroke(2.5)))
    out.append(path(f"M{x - 20} {H - 56} Q{x} {H - 48} {x + 20} {H - 56} L{x + 22} {H - 50} Q{x} {H - 42} {x - 22} {H - 50}Z",
                    fill="#f0483e", **stroke(2.2)))
    out.append(path(f"M{x + 10} {H - 52} l4 18 l8 -2 l-4 -16z", fill="#f0483e", **stroke(2.2)))
    for dx in (-7, 7):
        out.append(circle(x + dx, H - 78, 3, fill=OUTLINE))
    out.append(path(f"M{x - 2} {H - 72} L{x + 16} {H - 69} L{x - 2} {H - 67}Z", fill="#ff9a2e", **stroke(1.8)))
    for cy in (H - 38, H - 24):
        out.append(circle(x, cy, 3, fill=OUTLINE))
    for sgn in (-1, 1):   # twig arms
        out.append(path(f"M{x + sgn * 18} {H - 64} L{x + sgn * 44} {H - 80} M{x + sgn * 36} {H - 75} L{x + sgn * 40} {H - 88}",
                        fill="none", stroke="#7a4a2c", stroke_width=3.5, stroke_linecap="round"))
    return out


def _ember_crack(d):
    """A glowing seam: a soft orange halo under a bright core."""
    return [path(d, fill="none", stroke="#ff6a2a", stroke_width=7, opacity=0.45, stroke_linecap="round",
                 stroke_linejoin="round"),
            path(d, fill="none", stroke="#ffb14a", stroke_width=3, stroke_linecap="round", stroke_linejoin="round")]


def _lava_rocks(W, H):
    def rocks(s):
        out = []
        for cx, rx, ry, seed in ((48, 36, 26, 11), (96, 22, 18, 13)):
            pts = blob_pts(cx, H - ry + 2, rx, ry, 8, 0.16, seed)
            pts = [(x, min(y, H - 2)) for x, y in pts]
            out.append(path(smooth_path(pts, k=0.5), fill=s.vert("#6a4a5a", 0.2, 0.3), **stroke(2.8)))
            out += _ember_crack(f"M{cx - rx * 0.4} {H - ry * 1.3} L{cx - rx * 0.05} {H - ry * 0.9} L{cx - rx * 0.2}"
                                f" {H - ry * 0.5} L{cx + rx * 0.3} {H - ry * 0.2}")
            out.append(path(f"M{cx - rx * 0.6} {H - ry * 1.4} Q{cx - rx * 0.2} {H - ry * 1.85} {cx + rx * 0.2}"
                            f" {H - ry * 1.7}", fill="none", stroke="#b898a8", stroke_width=3, opacity=0.7,
                            stroke_linecap="round"))
        return out
    return rocks


def _flame(x, y, h, col):
    return path(f"M{x} {y} Q{x - h * 0.45} {y - h * 0.45} {x} {y - h} Q{x + h * 0.45} {y - h * 0.45} {x} {y}Z", fill=col,
                **stroke(2.2))


def _lava_glow(W, H):
    def pool(s):
        return [ellipse(W / 2, H - 22, W / 2 - 2, 34, fill=s.rad([(0, "#ffd23f", 0.8), (0.5, "#ff8a2a", 0.45),
                                                                    (1, "#ff6a2a", 0)])),
                ellipse(W / 2, H - 10, 54, 10, fill="#ff6a2a", **stroke(2.8)),
                ellipse(W / 2, H - 11, 40, 6, fill="#ffd23f"),
                ellipse(W / 2 - 14, H - 12, 10, 2.5, fill=WHITE, opacity=0.8),
                _flame(W / 2 - 20, H - 12, 26, "#ff8a2a"), _flame(W / 2 + 6, H - 13, 38, "#ffb14a"),
                _flame(W / 2 + 28, H - 12, 22, "#ff8a2a")] + \
            [circle(x, y, rr, fill="#ffd23f") for x, y, rr in ((W / 2 - 34, H - 44, 3.5), (W / 2 + 24, H - 58, 3),
                                                                (W / 2 - 6, H - 66, 2.5))]
    return pool


def _spire(W, H):
    def spire(s):
        x, base = W / 2, H - 2
        pts = [(x - 34, base), (x - 28, base - 60), (x - 20, base - 104), (x - 12, base - 136), (x + 2, base - 146),
               (x + 14, base - 130), (x + 22, base - 92), (x + 30, base - 50), (x + 36, base)]
        out = [circle(x + dx, base - 150 - dy, rr, fill="#8a7080", opacity=op)
               for dx, dy, rr, op in ((-4, 8, 12, 0.55), (8, 22, 15, 0.45), (-2, 40, 12, 0.35))]
        out.append(path(smooth_path(pts, closed=False, k=0.3) + "Z", fill=s.lin([(0, "#7a5a6a"), (1, "#3e2e38")], 0, 0, 1, 0),
                        **stroke(3)))
        for y0 in (30, 70, 108):
            out.append(path(f"M{x - 24 + y0 * 0.1} {base - y0} q14 4 26 -2", fill="none", stroke="#2a1e28", stroke_width=2,
                            opacity=0.6, stroke_linecap="round"))
        out += _ember_crack(f"M{x - 4} {base - 128} L{x + 4} {base - 96} L{x - 6} {base - 70} L{x + 6} {base - 40}"
                            f" L{x - 2} {base - 12}")
        out.append(path(f"M{x - 16} {base - 100} Q{x - 14} {base - 126} {x - 4} {base - 138}", fill="none",
                        stroke="#b898a8", stroke_width=3, opacity=0.6, stroke_linecap="round"))
        return out
    return spire


def _turret(W, H):
    x = W / 2
    wall, roof = "#f2eefc", "#6f7ff2"
    tw, th, base = 58, 112, H - 2
    out = [rect(x - tw / 2, base - th, tw, th, fill=wall, **stroke(3))]
    for yy in range(int(base - th + 20), int(base), 22):
        out.append(line(x - tw / 2 + 3, yy, x + tw / 2 - 3, yy, stroke="#d6cdf0", stroke_width=2))
    out.append(polygon([(x - tw * 0.7, base - th), (x, base - th - tw * 1.2), (x + tw * 0.7, base - th)], fill=roof, **stroke(3)))
    out.append(rect(x - 7, base - th + 30, 14, 22, rx=7, fill="#4a5aa8", **stroke(2)))
    ty = base - th - tw * 1.2
    out.append(path(f"M{x} {ty} L{x} {ty - 26} L{x + 20} {ty - 20} L{x} {ty - 14}", fill="#ff5a6a", **stroke(2)))
    out.append(path(f"M{x - 12} {base} L{x - 12} {base - 24} Q{x} {base - 36} {x + 12} {base - 24} L{x + 12} {base}Z",
                    fill="#8a5a3c", **stroke(2.5)))
    out.append(line(x - tw / 2 + 6, base - th + 8, x - tw / 2 + 6, base - 8, stroke=WHITE, stroke_width=3, opacity=0.6,
                    stroke_linecap="round"))
    return out


def _cloud_bank(W, H):
    sc = _fit(W, H, 118, 72)
    return sc_.cloud(W / 2, H - 4 - 26 * sc, sc, seed=21)


# name: (picture, width px, height px); 128 px a world unit.
DECOS = {
    "Tree": (_tree, 128, 176),
    "Shells": (_shells, 128, 64),
    "Palm": (_palm, 160, 192),
    "Mushrooms": (_mushrooms, 128, 80),
    "Fir": (_fir, 128, 176),
    "Rocks": (_rocks, 128, 64),
    "Cactus": (_cactus, 128, 144),
    "SnowPine": (_snow_pine, 128, 176),
    "Snowman": (_snowman, 128, 144),
    "LavaRocks": (_lava_rocks, 128, 64),
    "Spire": (_spire, 96, 208),
    "LavaGlow": (_lava_glow, 128, 80),
    "Turret": (_turret, 96, 224),
    "CloudBank": (_cloud_bank, 144, 96),
}


def deco(name):
    fn, W, H = DECOS[name]
    s = Svg(W, H)
    out = fn(W, H)
    s.add(out(s) if callable(out) else out)   # a picture that shades with gradients draws on its canvas
    return s


def place_group(w):
    for c in LEDGE:
        for wu in (2, 3, 4, 6):
            w.save(f"Stage/Ledge_{c}_{wu}", ledge(c, wu))
    for name in DECOS:
        w.save(f"Stage/Deco_{name}", deco(name))

