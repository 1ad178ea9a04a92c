"""Breakable blocks: wood, stone and ice in every size, with three damage stages (64 px = 1 world unit)."""

import math

from .svg import Svg, circle, ellipse, rect, path, polygon, polyline, line, g, light, dark, mix, Rand, pts_path
from .style import OUTLINE, WHITE, stroke

U = 64
SIZES = [(1, 1), (2, 1), (3, 1), (4, 1), (1, 2), (1, 3), (1, 4), (2, 2)]

MAT = {
    "Wood": dict(c="#d99a55", line="#8a5230", out=OUTLINE),
    "Stone": dict(c="#a4acb6", line="#5d6573", out=OUTLINE),
    "Ice": dict(c="#bfeeff", line="#ffffff", out="#2f6f9a"),
}


# ---------------------------------------------------------------- convex clipping helpers

def _inside(p, a, b):
    return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0


def _cross_pt(p, q, a, b):
    x1, y1 = p; x2, y2 = q; x3, y3 = a; x4, y4 = b
    den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
    if abs(den) < 1e-9:
        return q
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


def clip_poly(poly, clip):
    """Sutherland-Hodgman; clip must be convex and clockwise on screen (y down)."""
    out = poly
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        inp, out = out, []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            if _inside(e, a, b):
                if not _inside(s, a, b):
                    out.append(_cross_pt(s, e, a, b))
                out.append(e)
            elif _inside(s, a, b):
                out.append(_cross_pt(s, e, a, b))
            s = e
    return out


def clip_seg(p, q, clip):
    t0, t1 = 0.0, 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        nx, ny = -(b[1] - a[1]), (b[0] - a[0])     # inward normal for clockwise-on-screen polygons
        num = nx * (p[0] - a[0]) + ny * (p[1] - a[1])
        den = nx * dx + ny * dy
        if abs(den) < 1e-9:
            if num < 0:
                return None
            continue
        t = -num / den
        if den > 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return (p[0] + t0 * dx, p[1] + t0 * dy), (p[0] + t1 * dx, p[1] + t1 * dy)


def clip_polyline(pts, clip):
    segs = []
    for a, b in zip(pts, pts[1:]):
        c = clip_seg(a, b, clip)
        if c:
            segs.append(c)
    return segs


def segs_path(segs):
    return "".join(f"M{a[0]:.1f} {a[1]:.1f}L{b[0]:.1f} {b[1]:.1f}" for a, b in segs)


def inset(poly, d):
    """Move each edge of a convex clockwise polygon inwards by d."""
    n = len(poly)
    lines_ = []
    for i in range(n):
        a, b = poly[i], poly[(i + 1) % n]
        ex, ey = b[0] - a[0], b[1] - a[1]
        L = math.hypot(ex, ey) or 1
        nx, ny = -ey / L, ex / L
        lines_.append(((a[0] + nx * d, a[1] + ny * d), (b[0] + nx * d, b[1] + ny * d)))
    out = []
    for i in range(n):
        (p, q), (a, b) = lines_[i - 1], lines_[i]
        out.append(_cross_pt(p, q, a, b))
    return out


# ---------------------------------------------------------------- outlines

def shape_poly(W, H, d, seed, m=2):
    """The block's silhouette; broken blocks lose two corners."""
    if d < 2:
        return [(m, m), (W - m, m), (W - m, H - m), (m, H - m)], None
    k = min(W, H) * 0.32
    r = Rand(seed)
    k1, k2 = k * r.uniform(0.8, 1.1), k * r.uniform(0.7, 1.0)
    convex = [(m, m), (W - m - k1, m), (W - m, m + k1), (W - m, H - m), (m + k2, H - m), (m, H - m - k2)]
    # the jagged bite edges lie inside the straight chamfer
    def bite(a, b, n=4):
        pts = []
        for i in range(1, n):
            t = i / n
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            dep = r.uniform(3, 8) if i % 2 else r.uniform(0, 2)
            L = math.hypot(b[0] - a[0], b[1] - a[1])
            nx, ny = -(b[1] - a[1]) / L, (b[0] - a[0]) / L
            pts.append((x + nx * dep, y + ny * dep))
        return pts
    outline = [convex[0], convex[1]] + bite(convex[1], convex[2]) + [convex[2], convex[3], convex[4]] + \
        bite(convex[4], convex[5]) + [convex[5]]
    return outline, convex


def round_path(pts, r=6):
    """Polygon with softly rounded corners."""
    n = len(pts)
    d = ""
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        l1 = math.hypot(p1[0] - p0[0], p1[1] - p0[1]) or 1
        l2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1]) or 1
        rr = min(r, l1 / 2.2, l2 / 2.2)
        a = (p1[0] + (p0[0] - p1[0]) * rr / l1, p1[1] + (p0[1] - p1[1]) * rr / l1)
        b = (p1[0] + (p2[0] - p1[0]) * rr / l2, p1[1] + (p2[1] - p1[1]) * rr / l2)
        d += ("M" if i == 0 else "L") + f"{a[0]:.1f} {a[1]:.1f}Q{p1[0]:.1f} {p1[1]:.1f} {b[0]:.1f} {b[1]:.1f}"
    return d + "Z"


# ---------------------------------------------------------------- cracks

def cracks(W, H, d, seed, clip, col, glint):
    if d == 0:
        return []
    r = Rand(seed * 7 + d)
    out = []
    n = 2 if d == 1 else 4
    cx, cy = W / 2, H / 2
    for i in range(n):
        # start on an edge, wander towards the middle
        side = r.randint(0, 3)
        t = r.uniform(0.25, 0.75)
        start = [(t * W, 2), (W - 2, t * H), (t * W, H - 2), (2, t * H)][side]
        pts = [start]
        x, y = start
        steps = 3 if d == 1 else 4
        tx, ty = cx + r.uniform(-W * 0.2, W * 0.2), cy + r.uniform(-H * 0.2, H * 0.2)
        for k in range(steps):
            f = (k + 1) / steps * (0.7 if d == 1 else 0.95)
            nx = start[0] + (tx - start[0]) * f + r.uniform(-8, 8)
            ny = start[1] + (ty - start[1]) * f + r.uniform(-8, 8)
            pts.append((nx, ny))
            if k == 1 and d == 2:     # a branch
                bx, by = nx + r.uniform(-16, 16), ny + r.uniform(-16, 16)
                segs = clip_polyline([(nx, ny), (bx, by)], clip)
                if segs:
                    out.append(path(segs_path(segs), fill="none", stroke=col, stroke_width=2.2, stroke_linecap="round"))
        segs = clip_polyline(pts, clip)
        if segs:
            sp = segs_path(segs)
            out.append(path(sp, fill="none", stroke=glint, stroke_width=4.5, stroke_linecap="round", stroke_linejoin="round",
                            opacity=0.5))
            out.append(path(sp, fill="none", stroke=col, stroke_width=2.6, stroke_linecap="round", stroke_linejoin="round"))
    return out


# ---------------------------------------------------------------- materials

def wood_detail(s, W, H, clip, seed):
    horizontal = W >= H
    L, S = (W, H) if horizontal else (H, W)
    planks = max(2, round(S / 32))
    pw = S / planks
    out = []
    r = Rand(seed)
    lc = "#9a5a30"
    for i in range(1, planks):
        a, b = ((0, i * pw), (L, i * pw))
        if not horizontal:
            a, b = (a[1], a[0]), (b[1], b[0])
        segs = clip_polyline([a, b], clip)
        if segs:
            out.append(path(segs_path(segs), fill="none", stroke=dark("#b06a3a", 0.3), stroke_width=2.6))
            sh = [(p[0] + (0 if horizontal else 2.5), p[1] + (2.5 if horizontal else 0)) for p in (a, b)]
            sg = clip_polyline(sh, clip)
            if sg:
                out.append(path(segs_path(sg), fill="none", stroke=WHITE, stroke_width=1.5, opacity=0.35))
    for i in range(planks):
        mid = (i + 0.5) * pw
        # a wavy grain line or two per plank
        for k in range(1 if pw < 24 else 2):
            off = mid + (k - 0.5) * pw * 0.35 if pw >= 24 else mid
            pts = []
            steps = max(3, int(L / 24))
            ph = r.uniform(0, 6.28)
            for j in range(steps + 1):
                u = 8 + (L - 16) * j / steps
                v = off + 2.2 * math.sin(ph + j * 1.3)
                pts.append((u, v) if horizontal else (v, u))
            segs = clip_polyline(pts, clip)
            if segs:
                out.append(path(segs_path(segs), fill="none", stroke=lc, stroke_width=1.4, opacity=0.45,
                                stroke_linecap="round"))
        if L >= 96 or r.next() < 0.5:
            u = r.uniform(L * 0.3, L * 0.7)
            x, y = (u, mid) if horizontal else (mid, u)
            if clip_seg((x, y), (x + 0.1, y), inset(clip, 6)):
                out.append(ellipse(x, y, 5 if horizontal else 2.6, 2.6 if horizontal else 5, fill="none", stroke=lc,
                                   stroke_width=1.5, opacity=0.6))
        for u in (9, L - 9):     # nails
            x, y = (u, mid) if horizontal else (mid, u)
            if clip_seg((x, y), (x + 0.1, y), inset(clip, 5)):
                out.append(circle(x, y, 2.4, fill="#6d5a52"))
                out.append(circle(x - 0.7, y - 0.7, 0.9, fill=WHITE, opacity=0.7))
    return out


def stone_detail(s, W, H, clip, seed):
    out = []
    r = Rand(seed)
    row_h = 32
    rows = max(1, round(H / row_h))
    rh = H / rows
    bw = 64 if W > 64 else 32
    c = "#a4acb6"
    for ri in range(rows):
        off = (bw / 2) if ri % 2 else 0
        x = -off
        while x < W:
            x0, x1 = max(x, 0), min(x + bw, W)
            y0, y1 = ri * rh, (ri + 1) * rh
            brick = [(x0 + 2.5, y0 + 2.5), (x1 - 2.5, y0 + 2.5), (x1 - 2.5, y1 - 2.5), (x0 + 2.5, y1 - 2.5)]
            cp = clip_poly(brick, inset(clip, 1.5))
            if len(cp) >= 3 and x1 - x0 > 8:
                tone = mix(c, "#c8b8a8", r.uniform(0, 0.35))
                out.append(path(round_path(cp, 4), fill=s.vert(tone, 0.25, 0.2)))
                top = clip_polyline([(x0 + 5, y0 + 5), (x1 - 5, y0 + 5)], inset(clip, 3))
                if top:
                    out.append(path(segs_path(top), fill="none", stroke=WHITE, stroke_width=1.6, opacity=0.5,
                                    stroke_linecap="round"))
                if r.next() < 0.5:
                    px, py = r.uniform(x0 + 8, x1 - 8), r.uniform(y0 + 8, y1 - 8)
                    if clip_seg((px, py), (px + .1, py), inset(clip, 4)):
                        out.append(circle(px, py, 1.6, fill=dark(c, 0.3), opacity=0.6))
            x += bw
    return out


def ice_detail(s, W, H, clip, seed):
    out = []
    for x0, wdt in ((0.15, 0.18), (0.42, 0.08)):
        x = W * x0
        band = [(x, 0), (x + W * wdt, 0), (x + W * wdt - H * 0.6, H), (x - H * 0.6, H)]
        cp = clip_poly(band, inset(clip, 4))
        if len(cp) >= 3:
            out.append(polygon(cp, fill=WHITE, opacity=0.45))
    out.append(path(segs_path(clip_polyline([(8, 7), (W - 8, 7)], clip)), fill="none", stroke=WHITE,
                    stroke_width=3, opacity=0.8, stroke_linecap="round"))
    for px, py in ((0.78, 0.3), (0.3, 0.72)):
        out.append(circle(W * px, H * py, 2, fill=WHITE, opacity=0.7))
    return out


def block(mat, W, H, d, seed=1, shape="rect"):
    s = Svg(W, H)
    m = MAT[mat]
    c = m["c"]
    if shape == "rect":
        outline, convex = shape_poly(W, H, d, seed)
        clip = convex or outline
        base_d = round_path(outline, 7 if d < 2 else 3)
    elif shape == "triangle":
        outline = [(3, 3), (61, 61), (3, 61)] if d < 2 else [(3, 3), (24, 24), (21, 33), (30, 34), (36, 42), (42, 42), (54, 54), (50, 61), (3, 61)]
        clip = [(3, 3), (61, 61), (3, 61)]
        base_d = round_path(outline, 4)
    else:   # circle
        clip = [(32 + 29 * math.cos(a * math.pi / 12), 32 + 29 * math.sin(a * math.pi / 12)) for a in range(24)]
        outline = clip
        if d == 2:
            outline = [p if not (3 <= i <= 6) else (32 + (p[0] - 32) * (0.82 if i % 2 else 0.9),
                                                     32 + (p[1] - 32) * (0.82 if i % 2 else 0.9))
                       for i, p in enumerate(clip)]
        base_d = round_path(outline, 3)
    fill = s.lin([(0, light(c, 0.3)), (1, dark(c, 0.18))], 0, 0, 0.4, 1) if mat != "Ice" else \
        s.lin([(0, "#e8fbff", 0.92), (1, "#8fd6f2", 0.85)], 0, 0, 0.5, 1)
    s.add(path(base_d, fill=fill))
    if mat == "Wood":
        s.add(wood_detail(s, W, H, clip, seed))
    elif mat == "Stone" and shape == "circle":
        s.add(path(base_d, fill=s.ball(c, 0.4, 0.3)))
        s.add(circle(32, 32, 17, fill="none", stroke=dark(c, 0.3), stroke_width=2.5))
        s.add(circle(32, 32, 6, fill=dark(c, 0.25)))
        s.add(path("M12 26 Q16 12 30 9", fill="none", stroke=WHITE, stroke_width=3.5, stroke_linecap="round", opacity=0.6))
        for px, py in ((46, 22), (20, 42), (42, 46)):
            s.add(circle(px, py, 1.8, fill=dark(c, 0.3)))
    elif mat == "Stone":
        s.add(path(base_d, fill=dark(c, 0.35)))
        s.add(stone_detail(s, W, H, clip, seed))
    else:
        s.add(ice_detail(s, W, H, clip, seed))
    # bevel: light top-left rim, dark bottom-right rim
    ic = inset(clip, 4.5)
    if len(ic) >= 3:
        s.add(path(round_path(ic, 4), fill="none", stroke=WHITE, stroke_width=2, opacity=0.25))
    crack_col = dark(c, 0.6) if mat != "Ice" else "#4aa3cf"
    s.add(cracks(W, H, d, seed, inset(clip, 2), crack_col, WHITE))
    s.add(path(base_d, fill="none", **stroke(3, m["out"])))
    return s


def piece(mat):
    s = Svg(32, 32)
    c = MAT[mat]["c"]
    if mat == "Wood":
        s.add(path("M3 22 L20 5 L27 8 L29 13 L12 28 L6 28Z", fill=s.vert(c, 0.3, 0.2), **stroke(2)))
        s.add(path("M9 21 L21 10", fill="none", stroke="#9a5a30", stroke_width=1.3, opacity=0.6))
    elif mat == "Stone":
        s.add(polygon([(4, 18), (10, 6), (24, 4), (29, 16), (21, 28), (8, 27)], fill=s.ball(c, 0.35, 0.3), **stroke(2)))
        s.add(path("M10 12 L16 9", fill="none", stroke=WHITE, stroke_width=2, opacity=0.6, stroke_linecap="round"))
    else:
        s.add(polygon([(6, 26), (12, 4), (27, 14), (20, 29)], fill=s.lin([(0, "#f0fcff", 0.95), (1, "#8fd6f2", 0.85)]),
                      **stroke(2, "#2f6f9a")))
        s.add(path("M12 10 L11 20", fill="none", stroke=WHITE, stroke_width=2, opacity=0.8, stroke_linecap="round"))
    return s
