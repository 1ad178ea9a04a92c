"""Lobby map and markers, stories, and the puzzle picture."""

import math

from .svg import Svg, circle, ellipse, rect, path, polygon, line, g, tr, smooth_path, star_pts, light, dark, mix, Rand, blob_pts
from .style import OUTLINE, INK, WHITE, RED, GOLD, SILVER, stroke
from . import scenery as sc_
from . import characters as ch
from . import stage as st
from . import icons as ic
from . import food as fd

# Where the map shows each destination (pixel centres on the 720 x 1280 map); the markers are placed here.
DESTINATIONS = {1: (200, 930), 2: (540, 860), 3: (190, 720), 4: (520, 610), 5: (210, 470), 6: (500, 330), 7: (360, 130)}
HOME = (380, 1090)
MARKER_COLOR = {1: "#5cbf3c", 2: "#3fb8f0", 3: "#2f8a4a", 4: "#f0a04a", 5: "#8fb8e8", 6: "#f0483e", 7: "#9b6bf2"}


def house(s):
    """The chick's house, in a 128 box."""
    return [ellipse(64, 118, 52, 7, fill="#2a1530", opacity=0.15),
            rect(24, 56, 80, 60, rx=4, fill=s.vert("#fff0d0", 0.3, 0.12), **stroke(3.5)),
            path("M12 62 L64 18 L116 62 Q116 68 110 68 L18 68 Q12 68 12 62Z", fill=s.vert("#f0483e", 0.3, 0.2), **stroke(3.5)),
            rect(84, 22, 14, 26, fill=s.vert("#b06a3a"), **stroke(3)),
            path("M52 116 L52 88 Q64 74 76 88 L76 116Z", fill=s.vert("#ffb031", 0.3, 0.2), **stroke(3)),
            circle(70, 100, 2.5, fill=OUTLINE),
            rect(30, 76, 16, 16, rx=3, fill="#8fd4ff", **stroke(2.6)),
            rect(84, 76, 16, 16, rx=3, fill="#8fd4ff", **stroke(2.6)),
            path("M34 80 L42 80 M88 80 L96 80", fill="none", stroke=WHITE, stroke_width=2.5, stroke_linecap="round"),
            circle(64, 48, 8, fill="#ffd83d", **stroke(2.6)),
            path("M30 58 Q56 32 64 26", fill="none", stroke=WHITE, stroke_width=3, opacity=0.5, stroke_linecap="round")]


def arrival():
    s = Svg(128, 128)
    s.add(house(s))
    return s


def balloon_trip(s):
    """A hot-air balloon carrying the chick, in a 96 box."""
    out = [path("M30 58 L38 74 M66 58 L58 74", fill="none", **stroke(2.2)),
           path("M48 4 Q84 4 84 36 Q84 54 62 64 L34 64 Q12 54 12 36 Q12 4 48 4Z", fill=s.ball("#ff5a5a", 0.4, 0.25), **stroke(3)),
           path("M48 4 Q30 30 40 64 L56 64 Q66 30 48 4Z", fill=s.vert("#ffd23f", 0.3, 0.15)),
           path("M12 36 Q48 46 84 36", fill="none", stroke=WHITE, stroke_width=4, opacity=0.8),
           path("M48 4 Q84 4 84 36 Q84 54 62 64 L34 64 Q12 54 12 36 Q12 4 48 4Z", fill="none", **stroke(3)),
           path("M22 26 Q24 14 36 10", fill="none", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.7)]
    out.append(g(ch.chick_shapes(s, "idle"), transform="translate(27 40) scale(.27)"))
    out.append(rect(32, 74, 32, 18, rx=4, fill=s.vert("#c07a44", 0.25, 0.25), **stroke(3)))
    out.append(path("M36 80 L60 80 M36 86 L60 86", fill="none", stroke=dark("#c07a44", 0.35), stroke_width=1.6))
    return out


def trip_icon():
    s = Svg(96, 96)
    s.add(balloon_trip(s))
    return s


def lobby_cloud(k):
    s = Svg(256, 128)
    r = Rand(k)
    layouts = {1: [(128, 70, 1.8)], 2: [(90, 76, 1.3), (170, 62, 1.5)], 3: [(70, 80, 1.1), (140, 64, 1.4), (200, 82, 1.0)]}
    for cx, cy, scl in layouts[k]:
        s.add(sc_.cloud(cx, cy, scl, seed=k * 5 + int(cx)))
    return s


def emblem(s, c):
    """The small picture inside a chapter's marker, in a 48 box centred at 0,0."""
    if c == 1:
        return st.flower_shapes(s, 0, 26, 0.55, "#ff8fb8")
    if c == 2:
        return sc_.palm(-6, 22, 0.42)
    if c == 3:
        return sc_.pine(0, 22, 0.55, "#3f9a4a")
    if c == 4:
        return sc_.cactus(0, 22, 0.55)
    if c == 5:
        out = []
        for a in range(0, 180, 60):
            out.append(path(f"M0 0 L{18*math.cos(math.radians(a))} {18*math.sin(math.radians(a))} M0 0 L{-18*math.cos(math.radians(a))} {-18*math.sin(math.radians(a))}",
                            fill="none", **stroke(7)))
        for a in range(0, 180, 60):
            out.append(path(f"M0 0 L{18*math.cos(math.radians(a))} {18*math.sin(math.radians(a))} M0 0 L{-18*math.cos(math.radians(a))} {-18*math.sin(math.radians(a))}",
                            fill="none", stroke="#8fd4ff", stroke_width=3.5, stroke_linecap="round"))
        return out
    if c == 6:
        return sc_.volcano(0, 20, 0.14)[:3]
    return sc_.castle(0, 18, 0.28)


def marker(c=None):
    s = Svg(96, 120)
    col = MARKER_COLOR[c] if c else "#9a94a8"
    s.add(ellipse(48, 114, 18, 5, fill="#2a1530", opacity=0.2))
    pin = "M48 112 Q40 90 22 74 Q8 60 8 44 Q8 6 48 6 Q88 6 88 44 Q88 60 74 74 Q56 90 48 112Z"
    s.add(path(pin, fill=s.ball(col, 0.4, 0.3), **stroke(3.5)))
    s.add(circle(48, 44, 28, fill=s.vert(WHITE, 0, 0.1), **stroke(3)))
    if c:
        s.add(g(emblem(s, c), transform="translate(48 44)"))
    else:
        s.add(g(ic.padlock(s), transform="translate(48 44) scale(.45) translate(-48 -50)"))
    s.add(path("M18 36 Q22 18 38 12", fill="none", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.55))
    return s


def island_map():
    # The island is laid out on 720 x 1280; the sea runs on past it on every
    # side (MX, MY) so the shrunk map still fills the screen edge to edge.
    W, H, MX, MY = 720, 1280, 40, 150
    s = Svg(W + 2 * MX, H + 2 * MY, (-MX, -MY, W + 2 * MX, H + 2 * MY))
    s.add(rect(-MX, -MY, W + 2 * MX, H + 2 * MY, fill=s.lin(["#4fb8ff", "#2f8ee0"])))
    r = Rand(3)
    for i in range(40):   # sea sparkles
        x, y = r.uniform(10, W - 10), r.uniform(10, H - 10)
        s.add(path(f"M{x:.0f} {y:.0f} q8 -6 16 0 q8 6 16 0", fill="none", stroke=WHITE, stroke_width=3, opacity=0.35, stroke_linecap="round"))
    isl = [(360, 230), (520, 250), (640, 380), (660, 560), (690, 760), (640, 960), (560, 1160), (380, 1230), (190, 1180),
           (70, 1020), (40, 800), (60, 560), (110, 360), (220, 250)]
    s.add(path(smooth_path(isl, k=1.0), fill="#ffe3a0", stroke=WHITE, stroke_width=26, opacity=0.5))
    s.add(path(smooth_path(isl, k=1.0), fill=s.vert("#ffe3a0", 0.1, 0.1), **stroke(4)))
    inner = [(x * 0.9 + 36, y * 0.93 + 40) for x, y in isl]
    s.add(path(smooth_path(inner, k=1.0), fill=s.lin(["#8ee06a", "#6cc94a"]), **stroke(3.5)))
    # regions
    s.add(path(smooth_path(blob_pts(520, 620, 120, 90, 10, 0.12, 4), k=1.0), fill=s.vert("#ffd08a", 0.2, 0.1), **stroke(3)))
    s.add(path(smooth_path(blob_pts(220, 460, 140, 110, 10, 0.12, 5), k=1.0), fill=s.vert(WHITE, 0, 0.08), **stroke(3)))
    s.add(path(smooth_path(blob_pts(500, 360, 130, 100, 10, 0.12, 6), k=1.0), fill=s.vert("#7a5a66", 0.15, 0.15), **stroke(3)))
    s.add(path(smooth_path(blob_pts(190, 720, 120, 90, 10, 0.12, 7), k=1.0), fill="#3f9a4a", **stroke(3)))
    # scenery per destination
    s.add(sc_.snow_mountain(170, 480, 150, 120), sc_.snow_mountain(270, 500, 120, 90, "#a3b8d8"))
    s.add(sc_.volcano(510, 360, 0.62))
    for x, y in ((130, 720), (170, 690), (210, 740), (250, 700), (150, 770), (230, 780)):
        s.add(sc_.pine(x, y, 0.7, "#2f7a3a"))
    s.add(sc_.cactus(480, 630, 0.7), sc_.cactus(570, 600, 0.55))
    s.add(polygon([(520, 620), (560, 560), (600, 620)], fill=s.vert("#f2c27a"), **stroke(3)))
    s.add(sc_.palm(590, 880, 0.6), sc_.palm(630, 820, 0.45))
    for x, y in ((160, 940), (220, 960), (250, 910)):
        s.add(st.flower_shapes(s, x, y, 0.3, "#ff8fb8"))
    s.add(sc_.round_tree(100, 1000, 0.7, "#5cbf4a"), sc_.round_tree(300, 990, 0.6, "#5cbf4a"))
    # the sky castle above the island
    s.add(sc_.cloud(250, 160, 1.4, seed=1), sc_.cloud(470, 160, 1.3, seed=2))
    s.add(path("M260 170 Q360 150 460 170 Q420 220 360 240 Q300 220 260 170Z", fill=s.vert("#b08a6a", 0.1, 0.2), **stroke(3)))
    s.add(path("M260 170 Q360 150 460 170 Q360 186 260 170Z", fill="#7fd858", **stroke(3)))
    s.add(sc_.castle(360, 166, 0.8))
    s.add(sc_.cloud(360, 220, 1.2, seed=3))
    # dotted road from home through every destination
    road = [HOME] + [DESTINATIONS[c] for c in range(1, 8)]
    s.add(path(smooth_path(road, closed=False, k=0.8), fill="none", stroke="#fff6e0", stroke_width=10, stroke_linecap="round",
               stroke_dasharray="2 22", opacity=0.95))
    s.add(g(house(s), transform=f"translate({HOME[0]-48} {HOME[1]-80}) scale(.75)"))
    # compass rose
    s.add(circle(630, 1180, 40, fill=s.vert("#fff6e0", 0.1, 0.1), **stroke(3)))
    s.add(polygon([(630, 1146), (640, 1180), (630, 1214), (620, 1180)], fill=RED, **stroke(2)))
    s.add(polygon([(596, 1180), (630, 1170), (664, 1180), (630, 1190)], fill="#c9c2cf", **stroke(2)))
    return s


# ---------------------------------------------------------------- stories (440 x 300)

def foreground(s, c, W, H, top):
    gc = st.GROUND[c]
    return [rect(0, top, W, H - top, fill=s.lin([gc[0], gc[1]])),
            path(f"M0 {top} L{W} {top}", fill="none", **stroke(3))]


def frame(s, W, H, col="#fff6e0"):
    return [rect(5, 5, W - 10, H - 10, rx=14, fill="none", stroke=col, stroke_width=10),
            rect(1.5, 1.5, W - 3, H - 3, rx=18, fill="none", **stroke(3)),
            rect(10, 10, W - 20, H - 20, rx=10, fill="none", **stroke(2.5))]


def story(n):
    W, H = 440, 300
    s = Svg(W, H)
    # Stories 1 to 7 are told at chapter n's place; the hidden last one back
    # on the home meadow.
    c = n if n <= 7 else 1
    s.add(sc_.landscape(s, c, W, H, 220, 0.62, seed=n))
    s.add(foreground(s, c, W, H, 246))
    if n == 1:   # leaving home: waving goodbye with a backpack
        s.add(g(house(s), transform="translate(270 104) scale(1.1)"))
        s.add(path("M60 250 Q140 244 290 248", fill="none", stroke="#fff6e0", stroke_width=8, stroke_dasharray="2 14", stroke_linecap="round"))
        s.add(rect(84, 178, 30, 36, rx=8, fill=s.vert("#3f9cf0"), **stroke(3)))
        s.add(g(ch.chick_shapes(s, "walk", 1), transform="translate(70 160) scale(.58)"))
    else:
        s.add(g(ch.chick_shapes(s, "aim"), transform="translate(60 160) scale(.58)"))
        kind = n - 1
        s.add(g(ch.grumo_shapes(s, kind), transform="translate(270 160) scale(.68)"))
        if n == 8:
            s.add(g(ch.crown(s, 0, 0, 40), transform="translate(318 182)"))
        # a wooden block shelter beside the Grumo
        s.add(rect(350, 140, 30, 108, rx=4, fill=s.vert("#d99a55", 0.25, 0.2), **stroke(3)))
        s.add(rect(236, 140, 30, 108, rx=4, fill=s.vert("#d99a55", 0.25, 0.2), **stroke(3)))
        s.add(rect(228, 120, 160, 22, rx=4, fill=s.vert("#d99a55", 0.25, 0.2), **stroke(3)))
    s.add(frame(s, W, H))
    return s


def story_hidden():
    W, H = 440, 300
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.rad([(0, "#5a4a8a"), (1, "#2a2050")])))
    r = Rand(8)
    for i in range(30):
        x, y = r.uniform(20, W - 20), r.uniform(20, H - 20)
        s.add(polygon(star_pts(x, y, r.uniform(3, 7), 1.5, 4, -90), fill=WHITE, opacity=r.uniform(0.4, 0.9)))
    s.add(circle(220, 150, 70, fill=s.rad([(0, "#8a7ad0", 0.6), (1, "#8a7ad0", 0)])))
    s.add(fd.question(s, 220, 140, 2.4, "#fff6e0"))
    s.add(frame(s, W, H, "#c9c2e8"))
    return s


# ---------------------------------------------------------------- puzzle (480 x 480, 8 pieces of 120 x 240)

def puzzle_content(s):
    W = H = 480
    out = list(sc_.landscape(s, 7, W, H, 300, 0.9, seed=21))
    out += foreground(s, 1, W, H, 400)
    for x in range(20, 480, 40):
        out += st.flower_shapes(s, x + (10 if (x // 40) % 2 else 0), 420 + (x % 3) * 14, 0.28,
                                ["#ff8fb8", "#ffd23f", "#b58cff"][x % 3])
    friends = [(1, 40, 300, 0.62), (2, 120, 286, 0.58), (3, 330, 286, 0.58), (4, 400, 300, 0.62),
               (5, 10, 360, 0.5), (6, 180, 350, 0.5), (7, 350, 360, 0.5)]
    for k, x, y, scl in friends[:4]:
        out.append(g(ch.grumo_shapes(s, k), transform=f"translate({x} {y}) scale({scl})"))
    out.append(g(ch.chick_shapes(s, "walk", 1), transform="translate(168 236) scale(.9)"))
    for k, x, y, scl in friends[4:]:
        out.append(g(ch.grumo_shapes(s, k), transform=f"translate({x} {y}) scale({scl})"))
    for x, y in ((60, 90), (420, 70), (250, 40), (120, 200), (380, 210)):
        out.append(polygon(star_pts(x, y, 12, 5), fill=GOLD, **stroke(2)))
    return out


def puzzle_full():
    s = Svg(480, 480)
    s.add(puzzle_content(s))
    return s


def puzzle_piece(n):
    col, row = (n - 1) % 4, (n - 1) // 4
    x0, y0 = col * 120, row * 240
    s = Svg(120, 240, (x0, y0, 120, 240))
    s.add(puzzle_content(s))
    s.add(rect(x0 + 1.5, y0 + 1.5, 117, 237, rx=6, fill="none", stroke=WHITE, stroke_width=3, opacity=0.6))
    return s


def puzzle_frame():
    s = Svg(496, 496)
    ring = "M0 20 Q0 0 20 0 L476 0 Q496 0 496 20 L496 476 Q496 496 476 496 L20 496 Q0 496 0 476Z M8 8 L488 8 L488 488 L8 488Z"
    s.add(path(ring, fill=s.diag("#d99a55", 0.3, 0.3), fill_rule="evenodd"))
    s.add(rect(1.5, 1.5, 493, 493, rx=19, fill="none", **stroke(3)))
    s.add(rect(8, 8, 480, 480, fill="none", **stroke(2.5)))
    for x in (128, 248, 368):
        s.add(line(x, 8, x, 488, stroke=WHITE, stroke_width=2, opacity=0.35, stroke_dasharray="8 8"))
    s.add(line(8, 248, 488, 248, stroke=WHITE, stroke_width=2, opacity=0.35, stroke_dasharray="8 8"))
    for x, y in ((4, 4), (492, 4), (4, 492), (492, 492)):
        s.add(circle(x, y, 6, fill=GOLD, **stroke(2)))
    return s
