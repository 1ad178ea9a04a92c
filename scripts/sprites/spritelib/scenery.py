"""Landscapes of the seven chapters, drawn at any size (stage backgrounds, stories, the title, the puzzle)."""

import math

from .svg import (Svg, circle, ellipse, rect, path, polygon, g, tr, smooth_path, star_pts, light, dark, mix, Rand,
                  pts_path)
from .style import OUTLINE, WHITE, stroke

CHAPTERS = {1: "meadow", 2: "beach", 3: "forest", 4: "desert", 5: "snow", 6: "volcano", 7: "sky castle"}

SKY = {
    1: ("#6cc8ff", "#d4f1ff"),
    2: ("#4fb8ff", "#e0f7ff"),
    3: ("#7fd3c4", "#e6f7e0"),
    4: ("#ffb35a", "#fff0c2"),
    5: ("#9cc8f0", "#f2f8ff"),
    6: ("#6a2a5a", "#ff8a4a"),
    7: ("#8fb8ff", "#ffe6f4"),
}


def cloud(cx, cy, sc=1.0, col=WHITE, op=1.0, outline=True, seed=0):
    """Puffs outlined only on their union: every puff is stroked first, then all are filled on top."""
    r = Rand(seed + 11)
    puffs = [(-34, 6, 20), (-14, -8, 26), (12, -14, 30), (36, 0, 22), (0, 8, 24)]
    puffs = [(x * sc + r.uniform(-3, 3) * sc, y * sc, rr * sc) for x, y, rr in puffs]
    out = []
    if outline:
        out += [circle(cx + x, cy + y, rr, fill=OUTLINE, stroke=OUTLINE, stroke_width=5 * sc) for x, y, rr in puffs]
    out += [circle(cx + x, cy + y, rr, fill=col) for x, y, rr in puffs]
    out += [circle(cx + x - rr * 0.25, cy + y - rr * 0.3, rr * 0.5, fill=WHITE, opacity=0.5) for x, y, rr in puffs[1:3]]
    out.append(ellipse(cx + 2 * sc, cy + 16 * sc, 44 * sc, 8 * sc, fill=mix(col, "#a8c8f0", 0.4), opacity=0.5))
    return g(out, opacity=op) if op != 1 else g(out)


def hills(W, base, amp, n, seed, phase=0.0):
    r = Rand(seed)
    pts = []
    steps = 12
    for i in range(steps + 1):
        x = W * i / steps
        y = base - amp * (0.6 + 0.4 * math.sin(phase + i * n * 2 * math.pi / steps)) - r.uniform(0, amp * 0.25)
        pts.append((x, y))
    # The outline runs down and back outside the picture, so a backdrop seen
    # edge to edge shows no stroke along its sides.
    y0, y1 = pts[0][1], pts[-1][1]
    return smooth_path(pts, closed=False) + f" L{W + 40} {y1:.1f} L{W + 40} 99999 L-40 99999 L-40 {y0:.1f}Z"


def round_tree(x, y, sc, leaf="#4caf3a", seed=0):
    out = [path(f"M{x-4*sc} {y} L{x-3*sc} {y-30*sc} L{x+3*sc} {y-30*sc} L{x+4*sc} {y}Z", fill="#8a5a3c",
                **stroke(2.5 * sc))]
    blobs = [(-14, -40, 16), (10, -44, 17), (0, -58, 18)]
    out += [circle(x + bx * sc, y + by * sc, br * sc, fill=OUTLINE, stroke=OUTLINE, stroke_width=5 * sc) for bx, by, br in blobs]
    out += [circle(x + bx * sc, y + by * sc, br * sc, fill=leaf) for bx, by, br in blobs]
    out.append(circle(x - 6 * sc, y - 60 * sc, 7 * sc, fill=WHITE, opacity=0.25))
    return out


def pine(x, y, sc, leaf="#2f8a4a", snow=False):
    out = [rect(x - 4 * sc, y - 14 * sc, 8 * sc, 14 * sc, fill="#7a4a2c", **stroke(2.5 * sc))]
    for i, (wd, yy) in enumerate(((30, -12), (24, -34), (17, -54))):
        pts = [(x - wd * sc, y + yy * sc), (x, y + (yy - 30) * sc), (x + wd * sc, y + yy * sc)]
        out.append(polygon(pts, fill=leaf, **stroke(3 * sc)))
        if snow:
            out.append(polygon([(x - wd * 0.45 * sc, y + (yy - 16) * sc), (x, y + (yy - 30) * sc),
                                (x + wd * 0.45 * sc, y + (yy - 16) * sc)], fill=WHITE))
    return out


def palm(x, y, sc):
    out = [path(f"M{x-5*sc} {y} Q{x-2*sc} {y-50*sc} {x+14*sc} {y-96*sc} L{x+22*sc} {y-94*sc} Q{x+8*sc} {y-50*sc} {x+7*sc} {y}Z",
                fill="#b07a4a", **stroke(3 * sc))]
    top = (x + 18 * sc, y - 96 * sc)
    for ang, ln in ((-160, 50), (-120, 44), (-60, 46), (-20, 50), (20, 40), (160, 40)):
        a = math.radians(ang)
        ex, ey = top[0] + ln * sc * math.cos(a), top[1] + ln * sc * math.sin(a) + 14 * sc
        mx, my = top[0] + ln * 0.5 * sc * math.cos(a), top[1] + ln * 0.5 * sc * math.sin(a) - 10 * sc
        out.append(path(f"M{top[0]:.1f} {top[1]:.1f} Q{mx:.1f} {my-8*sc:.1f} {ex:.1f} {ey:.1f} Q{mx:.1f} {my+6*sc:.1f} {top[0]:.1f} {top[1]:.1f}Z",
                        fill="#43b04a", **stroke(2.5 * sc)))
    out.append(circle(top[0] - 4 * sc, top[1] + 4 * sc, 6 * sc, fill="#8a5a3c", **stroke(2 * sc)))
    return out


def cactus(x, y, sc):
    c = "#5cae4a"
    return [path(f"M{x-9*sc} {y} L{x-9*sc} {y-60*sc} Q{x} {y-72*sc} {x+9*sc} {y-60*sc} L{x+9*sc} {y}Z", fill=c, **stroke(3 * sc)),
            path(f"M{x-9*sc} {y-30*sc} L{x-22*sc} {y-30*sc} Q{x-28*sc} {y-30*sc} {x-28*sc} {y-38*sc} L{x-28*sc} {y-50*sc}"
                 f" Q{x-22*sc} {y-56*sc} {x-18*sc} {y-50*sc} L{x-18*sc} {y-40*sc} L{x-9*sc} {y-40*sc}Z", fill=c, **stroke(2.5 * sc)),
            path(f"M{x+9*sc} {y-22*sc} L{x+20*sc} {y-22*sc} L{x+20*sc} {y-40*sc} Q{x+25*sc} {y-46*sc} {x+29*sc} {y-40*sc}"
                 f" L{x+29*sc} {y-20*sc} Q{x+29*sc} {y-13*sc} {x+22*sc} {y-13*sc} L{x+9*sc} {y-13*sc}Z", fill=c, **stroke(2.5 * sc)),
            path(f"M{x-3*sc} {y-8*sc} L{x-3*sc} {y-56*sc}", fill="none", stroke=WHITE, stroke_width=2.5 * sc, opacity=0.35)]


def castle(x, y, sc):
    wall = "#f2eefc"
    roof = "#6f7ff2"
    out = []
    def tower(tx, ty, tw, th):
        o = [rect(tx - tw / 2, ty - th, tw, th, fill=wall, **stroke(3 * sc)),
             polygon([(tx - tw * 0.65, ty - th), (tx, ty - th - tw * 1.1), (tx + tw * 0.65, ty - th)], fill=roof, **stroke(3 * sc)),
             rect(tx - tw * 0.15, ty - th * 0.7, tw * 0.3, tw * 0.45, rx=tw * 0.15, fill="#4a5aa8"),
             path(f"M{tx} {ty - th - tw * 1.1} L{tx} {ty - th - tw * 1.5} L{tx + tw * 0.4} {ty - th - tw * 1.38} L{tx} {ty - th - tw * 1.26}",
                  fill="#ff5a6a", **stroke(1.5 * sc))]
        return o
    out += tower(x - 50 * sc, y - 10 * sc, 26 * sc, 70 * sc)
    out += tower(x + 50 * sc, y - 10 * sc, 26 * sc, 70 * sc)
    out.append(rect(x - 40 * sc, y - 60 * sc, 80 * sc, 60 * sc, fill=wall, **stroke(3 * sc)))
    out += tower(x, y - 50 * sc, 34 * sc, 60 * sc)
    out.append(path(f"M{x-12*sc} {y} L{x-12*sc} {y-22*sc} Q{x} {y-36*sc} {x+12*sc} {y-22*sc} L{x+12*sc} {y}Z", fill="#8a5a3c", **stroke(2.5 * sc)))
    return out


def volcano(x, y, sc):
    out = [path(f"M{x-150*sc} {y} L{x-34*sc} {y-150*sc} Q{x} {y-140*sc} {x+34*sc} {y-150*sc} L{x+150*sc} {y}Z",
                fill="#5a3f4a", **stroke(4 * sc)),
           path(f"M{x-34*sc} {y-150*sc} Q{x} {y-140*sc} {x+34*sc} {y-150*sc} L{x+24*sc} {y-128*sc} Q{x+10*sc} {y-110*sc}"
                f" {x+16*sc} {y-80*sc} Q{x} {y-100*sc} {x-12*sc} {y-70*sc} Q{x-14*sc} {y-110*sc} {x-26*sc} {y-130*sc}Z",
                fill="#ff6a2a", **stroke(3 * sc)),
           path(f"M{x-20*sc} {y-140*sc} Q{x} {y-134*sc} {x+20*sc} {y-140*sc}", fill="none", stroke="#ffd23f", stroke_width=5 * sc,
                stroke_linecap="round")]
    for i, (dx, dy, r) in enumerate(((0, -180, 26), (-24, -214, 22), (14, -244, 30), (-10, -284, 24))):
        out.append(circle(x + dx * sc, y + dy * sc, r * sc, fill="#7a6a78", opacity=0.55 - i * 0.1))
    return out


def snow_mountain(x, y, w, h, col="#8fa6c8"):
    pts = [(x - w / 2, y), (x, y - h), (x + w / 2, y)]
    cap = [(x - w * 0.16, y - h * 0.68), (x, y - h), (x + w * 0.16, y - h * 0.68), (x + w * 0.07, y - h * 0.62),
           (x, y - h * 0.7), (x - w * 0.08, y - h * 0.6)]
    return [polygon(pts, fill=col, **stroke(4)), polygon(cap, fill=WHITE, **stroke(3)),
            polygon([(x, y - h), (x + w / 2, y), (x + w * 0.1, y)], fill=dark(col, 0.15), opacity=0.5)]


def sky(s, c, W, H):
    top, bot = SKY[c]
    out = [rect(0, 0, W, H, fill=s.lin([top, bot]))]
    if c == 6:
        out.append(rect(0, 0, W, H, fill=s.rad([(0, "#ffb14a", 0.5), (1, "#ffb14a", 0)], 0.5, 0.75, 0.5)))
    elif c != 3:
        sx, sy = W * 0.78, H * 0.14
        out.append(circle(sx, sy, W * 0.16, fill=s.rad([(0, "#fff7c0", 0.8), (1, "#fff7c0", 0)])))
        out.append(circle(sx, sy, W * 0.07, fill="#fff4a8" if c != 4 else "#fff0a0"))
    return out


def landscape(s, c, W, H, horizon, scale=1.0, seed=1):
    """Far scenery of chapter c above the horizon line (y = horizon), filling down to H."""
    out = sky(s, c, W, H)
    sc = scale
    r = Rand(seed + c)
    # clouds
    ncl = 3 if c != 7 else 5
    for i in range(ncl):
        cx = W * (0.15 + 0.7 * i / max(1, ncl - 1)) + r.uniform(-30, 30) * sc
        cy = horizon * r.uniform(0.15, 0.55)
        col = WHITE if c != 6 else "#b88a9a"
        out.append(cloud(cx, cy, sc * r.uniform(0.8, 1.3), col, op=0.9 if c != 6 else 0.6, outline=(c != 6), seed=i + c))
    if c == 1:
        out.append(path(hills(W, horizon - 10 * sc, 90 * sc, 1.2, seed), fill=s.vert("#9bdc6a", 0.2, 0.1), **stroke(3 * sc)))
        for x in (0.12, 0.3, 0.82):
            out += round_tree(W * x, horizon - 40 * sc + r.uniform(-10, 10) * sc, sc * 0.9, "#5cbf4a")
        out.append(path(hills(W, horizon + 40 * sc, 60 * sc, 0.8, seed + 4, 1.0), fill=s.vert("#6cc94a", 0.2, 0.15), **stroke(3 * sc)))
    elif c == 2:
        out.append(rect(0, horizon - 120 * sc, W, 400 * sc, fill=s.lin(["#3fa8e8", "#7fd4f5"])))
        for i in range(6):
            y = horizon - 100 * sc + i * 22 * sc
            out.append(path(" ".join(f"M{x} {y} q{10*sc} {-6*sc} {20*sc} 0" for x in range(int(r.uniform(0, 40)), W, int(90 * sc) + 1)),
                            fill="none", stroke=WHITE, stroke_width=3 * sc, opacity=0.6, stroke_linecap="round"))
        out.append(path(hills(W, horizon + 30 * sc, 30 * sc, 0.6, seed), fill=s.vert("#ffe3a0", 0.2, 0.1), **stroke(3 * sc)))
        out += palm(W * 0.16, horizon + 10 * sc, sc * 1.2)
        out += palm(W * 0.86, horizon + 16 * sc, sc * 0.95)
    elif c == 3:
        for layer, (col, base, n) in enumerate((("#5aa87a", horizon - 40 * sc, 9), ("#2f8a4a", horizon + 10 * sc, 7))):
            for i in range(n + 1):
                x = W * i / n + (W / n / 2 if layer else 0) + r.uniform(-10, 10) * sc
                out += pine(x, base + r.uniform(-10, 10) * sc, sc * (1.3 + layer * 0.5), col)
        out.append(path(hills(W, horizon + 50 * sc, 30 * sc, 0.7, seed + 3), fill=s.vert("#3f9a4a", 0.15, 0.15), **stroke(3 * sc)))
        for i in range(3):   # light shafts
            x = W * (0.2 + 0.3 * i)
            out.append(polygon([(x, 0), (x + 40 * sc, 0), (x + 160 * sc, horizon), (x + 90 * sc, horizon)], fill=WHITE, opacity=0.12))
    elif c == 4:
        out.append(polygon([(W * 0.55, horizon - 10 * sc), (W * 0.7, horizon - 150 * sc), (W * 0.85, horizon - 10 * sc)],
                           fill=s.lin([(0, "#f2c27a"), (1, "#d99a55")], 0, 0, 1, 0), **stroke(3 * sc)))
        out.append(path(hills(W, horizon - 10 * sc, 50 * sc, 0.7, seed), fill=s.vert("#ffd08a", 0.2, 0.1), **stroke(3 * sc)))
        out += cactus(W * 0.18, horizon + 10 * sc, sc * 1.1)
        out += cactus(W * 0.9, horizon + 20 * sc, sc * 0.8)
        out.append(path(hills(W, horizon + 40 * sc, 30 * sc, 0.5, seed + 2, 2.0), fill=s.vert("#f5b86a", 0.2, 0.1), **stroke(3 * sc)))
    elif c == 5:
        out += snow_mountain(W * 0.3, horizon + 20 * sc, 420 * sc, 300 * sc)
        out += snow_mountain(W * 0.78, horizon + 20 * sc, 360 * sc, 230 * sc, "#a3b8d8")
        out.append(path(hills(W, horizon + 40 * sc, 40 * sc, 0.7, seed), fill=s.vert("#ffffff", 0, 0.1), **stroke(3 * sc)))
        for x in (0.1, 0.9):
            out += pine(W * x, horizon + 30 * sc, sc * 1.1, "#3f8a6a", snow=True)
        for i in range(16):
            out.append(circle(r.uniform(0, W), r.uniform(0, horizon), r.uniform(2, 4.5) * sc, fill=WHITE, opacity=0.85))
    elif c == 6:
        out += volcano(W * 0.5, horizon + 20 * sc, sc * 1.6)
        out.append(path(hills(W, horizon + 40 * sc, 40 * sc, 0.9, seed), fill=s.vert("#4a3440", 0.15, 0.1), **stroke(3 * sc)))
        for i in range(14):
            out.append(circle(r.uniform(0, W), r.uniform(horizon * 0.3, horizon), r.uniform(1.5, 3.5) * sc, fill="#ffb14a",
                              opacity=0.8))
    elif c == 7:
        for i in range(7):   # rainbow
            col = ["#ff5a5a", "#ff9a3a", "#ffd84a", "#6cd44a", "#4ab8ff", "#6a7aff", "#b06aff"][i]
            rr = (W * 0.55 - i * 10 * sc)
            out.append(path(f"M{W*0.5-rr} {horizon} A{rr} {rr} 0 0 1 {W*0.5+rr} {horizon}", fill="none", stroke=col,
                            stroke_width=10 * sc, opacity=0.35))
        # the floating island
        ix, iy = W * 0.5, horizon - 40 * sc
        out.append(path(f"M{ix-120*sc} {iy} Q{ix} {iy-20*sc} {ix+120*sc} {iy} Q{ix+60*sc} {iy+40*sc} {ix+10*sc} {iy+90*sc}"
                        f" Q{ix-40*sc} {iy+40*sc} {ix-120*sc} {iy}Z", fill=s.vert("#b08a6a", 0.1, 0.2), **stroke(3 * sc)))
        out.append(path(f"M{ix-120*sc} {iy} Q{ix} {iy-20*sc} {ix+120*sc} {iy} Q{ix} {iy+14*sc} {ix-120*sc} {iy}Z", fill="#7fd858", **stroke(3 * sc)))
        out += castle(ix, iy - 6 * sc, sc)
        for i in range(4):
            out.append(cloud(W * (0.1 + 0.27 * i), horizon + 40 * sc, sc * 1.4, seed=40 + i))
    return out
