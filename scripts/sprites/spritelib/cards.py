"""Tool cards (200 x 280), colour-coded by tool family."""

import math

from .svg import Svg, circle, ellipse, rect, path, polygon, g, star_pts, light, dark
from .style import OUTLINE, WHITE, GOLD, FAMILY, TOOL_FAMILY, stroke
from . import tools as tl
from . import characters as ch


def card(n):
    s = Svg(200, 280)
    fam = FAMILY[TOOL_FAMILY[n]]
    s.add(rect(4, 8, 192, 268, rx=24, fill=dark(fam, 0.45)))                      # bottom lip
    s.add(rect(4, 4, 192, 266, rx=24, fill=s.vert(fam, 0.3, 0.2), **stroke(5)))
    s.add(rect(16, 16, 168, 178, rx=16, fill=s.rad([(0, "#fffdf2"), (0.6, light(fam, 0.65)), (1, light(fam, 0.35))],
                                                   0.5, 0.45, 0.65), **stroke(3, dark(fam, 0.35))))
    for i in range(10):
        a0, a1 = math.radians(i * 36), math.radians(i * 36 + 16)
        s.add(polygon([(100, 104), (100 + 78 * math.cos(a0), 104 + 78 * math.sin(a0)),
                       (100 + 78 * math.cos(a1), 104 + 78 * math.sin(a1))], fill=WHITE, opacity=0.35))
    s.add(ellipse(100, 170, 52, 9, fill="#2a1530", opacity=0.15))
    s.add(tl.tool_art(s, n, 32, 34, 136))
    s.add(rect(16, 204, 168, 54, rx=14, fill=dark(fam, 0.25), **stroke(3, dark(fam, 0.45))))
    s.add(rect(22, 208, 156, 14, rx=7, fill=WHITE, opacity=0.12))
    for x in (14, 186):
        s.add(circle(x, 14, 5, fill=light(fam, 0.5), **stroke(2)))
    s.add(path("M14 60 Q14 22 44 14", fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.55))
    return s


def card_back():
    s = Svg(200, 280)
    c = "#3f6fd8"
    s.add(rect(4, 8, 192, 268, rx=24, fill=dark(c, 0.45)))
    s.add(rect(4, 4, 192, 266, rx=24, fill=s.vert(c, 0.3, 0.25), **stroke(5)))
    s.add(rect(18, 18, 164, 238, rx=14, fill=s.vert("#5a8cf0", 0.2, 0.2), **stroke(3, dark(c, 0.4))))
    # a lattice of small diamonds
    for row in range(8):
        for col in range(6):
            x = 30 + col * 28 + (14 if row % 2 else 0)
            y = 34 + row * 30
            if x > 172:
                continue
            s.add(polygon([(x, y - 7), (x + 6, y), (x, y + 7), (x - 6, y)], fill=WHITE, opacity=0.16))
    s.add(circle(100, 137, 56, fill=s.rad([(0, "#fff6c8"), (1, GOLD)]), **stroke(4)))
    s.add(circle(100, 137, 46, fill="none", stroke=WHITE, stroke_width=3, opacity=0.7, stroke_dasharray="6 6"))
    s.add(g(ch.chick_shapes(s, "idle"), transform="translate(58 92) scale(.54)"))
    for x, y in ((34, 34), (166, 34), (34, 240), (166, 240)):
        s.add(polygon(star_pts(x, y, 10, 4.5), fill=GOLD, **stroke(2)))
    return s
