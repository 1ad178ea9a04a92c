"""Parts of the splitting, grabbing and bouncing tools: the rock's cracks and small rocks, the bee's wing, the
hedgehog's thorn and its hit spark, the ghost's vanishing puff and the bomb bug's gas cloud."""

import math

from .svg import Svg, circle, ellipse, path, polygon, g, light, dark, star_pts
from .style import OUTLINE, WHITE, stroke
from . import tools as tl

ROCK = "#9c8a7a"


def rock_crack(stage):
    """The rock after `stage` hits: the same rock, split by more and deeper cracks."""
    s = Svg(96, 96)
    s.add(tl.rock(s))
    cracks = ["M30 20 L38 36 L30 48 L40 60", "M74 30 L62 44 L70 56 M62 44 L50 46"]
    if stage >= 2:
        cracks += ["M18 60 L32 62 L40 74 L36 84", "M84 52 L70 64 L66 80", "M48 14 L50 26 L58 30"]
    for d in cracks:
        s.add(path(d, fill="none", stroke=light(ROCK, 0.45), stroke_width=4.5, stroke_linecap="round",
                   stroke_linejoin="round", opacity=0.7))
        s.add(path(d, fill="none", **stroke(2.6 if stage == 1 else 3.2, dark(ROCK, 0.55))))
    if stage >= 2:  # a chip already knocked out of one edge
        s.add(polygon([(80, 26), (88, 52), (78, 40)], fill=dark(ROCK, 0.4), opacity=0.9))
    return s


def sub_rock(n):
    """One of three small rocks the rock splits into (48 box)."""
    shapes = [[(8, 30), (12, 14), (26, 8), (40, 16), (40, 32), (28, 40), (14, 40)],
              [(6, 24), (16, 10), (34, 8), (42, 22), (36, 38), (18, 40)],
              [(10, 34), (8, 18), (22, 8), (38, 12), (42, 28), (30, 40)]]
    s = Svg(48, 48)
    pts = shapes[n - 1]
    s.add(polygon(pts, fill=s.ball(ROCK, 0.4, 0.35), **stroke(2.4)))
    a, b = pts[1], pts[2]
    s.add(path(f"M{a[0] + 3} {a[1] + 3} L{b[0]} {b[1] + 4}", fill="none", stroke=WHITE, stroke_width=2.5,
               stroke_linecap="round", opacity=0.6))
    s.add(circle(26, 26, 2, fill=dark(ROCK, 0.35)))
    return s


def bee_wing():
    s = Svg(32, 32)
    s.add(ellipse(16, 16, 12, 8, fill="#eaf6ff", opacity=0.85, transform="rotate(-25 16 16)", **stroke(1.6)))
    s.add(path("M8 19 Q16 14 24 12", fill="none", stroke="#b9d6ef", stroke_width=1.4))
    return s


def thorn():
    """A spine pointing right along +x (64 x 24)."""
    s = Svg(64, 24)
    s.add(polygon([(4, 6), (60, 12), (4, 18)], fill=s.lin([(0, "#6b4128"), (0.7, "#a8764f"), (1, "#f1d2a8")],
                                                         0, 0, 1, 0), **stroke(2.2)))
    s.add(path("M8 10 L44 11.5", fill="none", stroke=WHITE, stroke_width=1.6, stroke_linecap="round", opacity=0.5))
    return s


def thorn_hit():
    s = Svg(48, 48)
    s.add(circle(24, 24, 18, fill=s.rad([(0, "#fff3c0", 0.9), (1, "#ffb45a", 0)])))
    s.add(polygon(star_pts(24, 24, 18, 6, 6), fill="#ffd86a", **stroke(1.8, "#c9752a")))
    s.add(circle(24, 24, 4, fill=WHITE))
    return s


def ghost_vanish():
    """The ghost's puff as it vanishes: pale wisps curling out of a soft glow."""
    s = Svg(128, 128)
    s.add(circle(64, 64, 54, fill=s.rad([(0, WHITE, 0.85), (0.6, "#dfe8ff", 0.5), (1, "#b9c9ff", 0)])))
    for a in range(0, 360, 60):
        r = math.radians(a)
        x, y = 64 + 34 * math.cos(r), 64 + 34 * math.sin(r)
        s.add(g([path("M0 0 Q10 -14 22 -6 Q14 -2 16 8", fill="#f2f6ff", opacity=0.9, **stroke(2.4, "#9fb3e8"))],
                transform=f"translate({x:.1f} {y:.1f}) rotate({a + 90})"))
    for x, y, rr in ((40, 38, 6), (90, 46, 5), (84, 92, 7), (36, 88, 5)):
        s.add(circle(x, y, rr, fill=WHITE, opacity=0.9, **stroke(1.8, "#9fb3e8")))
    return s


def gas_cloud():
    """The bomb bug's gas: a puffy green-yellow cloud with darker billows."""
    s = Svg(160, 160)
    s.add(circle(80, 80, 74, fill=s.rad([(0, "#d9f27a", 0.55), (1, "#9ccc3a", 0)])))
    for x, y, r, c in ((56, 84, 30, "#b8e05a"), (100, 78, 32, "#a8d64a"), (80, 56, 28, "#c6e86a"),
                       (78, 100, 26, "#9ccc3a"), (50, 60, 18, "#cdee7c"), (112, 104, 18, "#b0da52")):
        s.add(circle(x, y, r, fill=c, opacity=0.75, **stroke(2.4, "#6d9a2a")))
    s.add(path("M62 70 Q70 62 80 66 M92 70 Q100 64 108 70", fill="none", stroke=WHITE, stroke_width=3,
               stroke_linecap="round", opacity=0.5))
    return s


def bullet_parts_group(w):
    w.save("Bullet/Rock_Crack_1", rock_crack(1))
    w.save("Bullet/Rock_Crack_2", rock_crack(2))
    for n in (1, 2, 3):
        w.save(f"Bullet/SubRock_{n}", sub_rock(n))
    w.save("Bullet/Bee_Wing", bee_wing())
    w.save("Bullet/Thorn", thorn())
    w.save("Bullet/Thorn_Hit", thorn_hit())
    w.save("Bullet/Ghost_Vanish", ghost_vanish())
    w.save("Bullet/BombBug_Gas", gas_cloud())
