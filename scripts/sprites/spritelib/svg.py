"""Small SVG writer shared by every sprite group.

Only features that SDL_image's built-in rasteriser draws are used: paths and basic shapes, groups with
transforms, linear/radial gradients, fill/stroke opacity and evenodd fills. No clip paths, masks, filters,
<use>, CSS or text, so what the game shows matches the previews.
"""

import math
import os


def fmt(v):
    if isinstance(v, str):
        return v
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    s = f"{r:.1f}"
    return s.replace("0.", ".", 1) if s.startswith("0.") else s.replace("-0.", "-.", 1)


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{fmt(v)}"')
    return (" " + " ".join(out)) if out else ""


def el(tag, **kw):
    return f"<{tag}{_attrs(kw)}/>"


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, rx=None, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def polygon(pts, **kw):
    return el("polygon", points=" ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts), **kw)


def polyline(pts, **kw):
    return el("polyline", points=" ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts), **kw)


def g(children, transform=None, **kw):
    if isinstance(children, str):
        children = [children]
    return f"<g{_attrs(dict(transform=transform, **kw))}>" + "".join(children) + "</g>"


def tr(x=0, y=0, s=1, rot=0, sx=None, sy=None):
    parts = []
    if x or y:
        parts.append(f"translate({fmt(x)} {fmt(y)})")
    if rot:
        parts.append(f"rotate({fmt(rot)})")
    if sx is not None or sy is not None:
        parts.append(f"scale({fmt(sx if sx is not None else s)} {fmt(sy if sy is not None else s)})")
    elif s != 1:
        parts.append(f"scale({fmt(s)})")
    return " ".join(parts) or None


def pts_path(pts, closed=True):
    d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)
    return d + ("Z" if closed else "")


def smooth_path(pts, closed=True, k=0.5):
    """Catmull-Rom through the points, as cubic Beziers: soft blobs from a few control points."""
    n = len(pts)
    if n < 3:
        return pts_path(pts, closed)
    d = f"M{fmt(pts[0][0])} {fmt(pts[0][1])}"
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 3, p1[1] + (p2[1] - p0[1]) * k / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 3, p2[1] - (p3[1] - p1[1]) * k / 3)
        d += f" C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
    return d + ("Z" if closed else "")


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def blob_pts(cx, cy, rx, ry, n, jitter, seed):
    """Irregular round outline (rocks, bushes): deterministic so regeneration is stable."""
    rnd = Rand(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        j = 1 + rnd.uniform(-jitter, jitter)
        pts.append((cx + rx * j * math.cos(a), cy + ry * j * math.sin(a)))
    return pts


class Rand:
    """Tiny deterministic generator (no dependence on Python's random module versions)."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF or 1

    def next(self):
        x = self.s
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.s = x
        return x / 0xFFFFFFFF

    def uniform(self, a, b):
        return a + (b - a) * self.next()

    def randint(self, a, b):
        return int(a + (b - a + 1) * self.next() * 0.99999)


# ---------------------------------------------------------------- colour helpers

def _rgb(c):
    c = c.lstrip("#")
    if len(c) == 3:
        c = "".join(ch * 2 for ch in c)
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, int(round(v)))):02x}" for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.25):
    # Shadows lean slightly towards plum rather than grey: warmer, more cartoon-like.
    return mix(c, "#3a1f4a", t)


# ---------------------------------------------------------------- document

class Svg:
    def __init__(self, w, h, vb=None, content=None):
        self.w, self.h = w, h
        self.vb = vb or (0, 0, w, h)
        # The area inside a frame's own border where its text may go, as
        # insets (left, top, right, bottom) in the picture's pixels.
        self.content = content
        self.defs = []
        self.body = []
        self._grads = {}

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.body.extend(it)
            elif it:
                self.body.append(it)
        return self

    def _grad(self, key, text_fn):
        if key in self._grads:
            return self._grads[key]
        gid = f"g{len(self._grads)}"
        self.defs.append(text_fn(gid))
        ref = f"url(#{gid})"
        self._grads[key] = ref
        return ref

    @staticmethod
    def _stops(stops):
        out = []
        n = len(stops)
        for i, s in enumerate(stops):
            if isinstance(s, str):
                s = (i / (n - 1) if n > 1 else 0, s)
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset=fmt(off), stop_color=col, stop_opacity=op))
        return "".join(out)

    @staticmethod
    def _c(v, user):
        # The game's rasteriser reads bounding-box fractions only when written as percentages.
        return fmt(v) if user else fmt(v * 100) + "%"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        key = ("l", tuple(map(str, stops)), x1, y1, x2, y2, user)
        c = self._c
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        return self._grad(key, lambda gid: f'<linearGradient id="{gid}" x1="{c(x1, user)}" y1="{c(y1, user)}" '
                                           f'x2="{c(x2, user)}" y2="{c(y2, user)}"{units}>{self._stops(stops)}</linearGradient>')

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        key = ("r", tuple(map(str, stops)), cx, cy, r, user)
        c = self._c
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        return self._grad(key, lambda gid: f'<radialGradient id="{gid}" cx="{c(cx, user)}" cy="{c(cy, user)}" '
                                           f'r="{c(r, user)}"{units}>{self._stops(stops)}</radialGradient>')

    # Standard shadings: light from the top left.
    def ball(self, c, hi=0.45, lo=0.3):
        """Round body: bright spot up-left, darker rim down-right."""
        return self.rad([(0, light(c, hi)), (0.55, c), (1, dark(c, lo))], cx=0.36, cy=0.32, r=0.75)

    def vert(self, c, hi=0.3, lo=0.22):
        """Flat face lit from above."""
        return self.lin([(0, light(c, hi)), (1, dark(c, lo))])

    def diag(self, c, hi=0.3, lo=0.25):
        return self.lin([(0, light(c, hi)), (1, dark(c, lo))], 0, 0, 1, 1)

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        x, y, w, h = self.vb
        content = f' data-content="{" ".join(fmt(v) for v in self.content)}"' if self.content else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.w)}" height="{fmt(self.h)}" '
                f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}"{content}>{defs}{"".join(self.body)}</svg>\n')


class Writer:
    def __init__(self, root):
        self.root = root
        self.count = 0
        self.bytes = 0
        self.paths = []

    def save(self, sprite_path, svg):
        data = svg.text()
        fn = os.path.join(self.root, sprite_path + ".svg")
        os.makedirs(os.path.dirname(fn), exist_ok=True)
        with open(fn, "w", encoding="utf-8") as f:
            f.write(data)
        self.count += 1
        self.bytes += len(data.encode())
        self.paths.append(sprite_path)
