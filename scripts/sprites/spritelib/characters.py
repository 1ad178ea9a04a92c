"""The chick (the thrower) and the Grumos."""

import math

from .svg import Svg, circle, ellipse, path, g, tr, smooth_path, polygon, light, dark, mix
from .style import OUTLINE, INK, WHITE, CHICK, BEAK, BLUSH, stroke, GOLD, RED

# ---------------------------------------------------------------- chick (160 x 160, faces right)

def _chick_eye(x, y, mode):
    if mode == "happy":      # closed, smiling arcs
        return path(f"M{x-6} {y+2} Q{x} {y-7} {x+6} {y+2}", fill="none", **stroke(3.2, INK))
    if mode == "squeeze":    # > shaped, effort
        return path(f"M{x-5} {y-6} L{x+4} {y} L{x-5} {y+6}", fill="none", **stroke(3.2, INK))
    return g([ellipse(x, y, 6.2, 8, fill=INK), circle(x + 2, y - 3, 2.4, fill=WHITE),
              circle(x - 2, y + 3.5, 1.1, fill=WHITE, opacity=0.7)])


def chick_shapes(s, pose, step=0):
    """Elements of the chick in a 160 box. pose: idle, aim, shot, walk (step 0/1)."""
    w = 4.2
    body_c = s.ball(CHICK, 0.5, 0.32)
    wing_c = s.lin([(0, light(CHICK, 0.15)), (1, mix(CHICK, BEAK, 0.45))])
    foot_c = s.vert(BEAK, 0.2, 0.2)
    out = []
    bob = 0
    lean = 0
    if pose == "aim":
        lean = -7
    elif pose == "shot":
        lean = 9
    elif pose == "walk":
        bob = -3 if step == 0 else 0
    # feet first (behind the body)
    feet = []
    fx = [(64, 0), (92, 0)]
    if pose == "walk":
        fx = [(58, -5), (96, 0)] if step == 0 else [(66, 0), (90, -5)]
    if pose == "shot":
        fx = [(60, 0), (100, -2)]
    for x, lift in fx:
        y = 146 + lift
        feet.append(path(f"M{x-4} {y-10} L{x-3} {y-3} Q{x-12} {y+2} {x-9} {y+5} Q{x} {y+4} {x+1} {y+1}"
                         f" Q{x+11} {y+6} {x+12} {y+2} Q{x+9} {y-2} {x+3} {y-3} L{x+4} {y-10}Z",
                         fill=foot_c, **stroke(3)))
    out += feet
    body = []
    # tuft
    body.append(path("M78 44 Q70 22 80 16 Q80 30 86 40 Q88 24 100 22 Q92 34 92 46Z",
                     fill=s.lin([(0, light(CHICK, 0.2)), (1, mix(CHICK, BEAK, 0.3))]), **stroke(w * 0.8)))
    wing_back = "M0 -4 Q-17 8 -14 30 Q-12 38 -5 35 Q-2 42 4 37 Q12 39 14 28 Q17 8 0 -4Z"
    # back wing (aim: raised behind the head, holding the tool)
    if pose == "aim":
        body.append(path(wing_back, fill=wing_c, transform="translate(40 78) rotate(140) scale(1.15)", **stroke(w * 0.75)))
    body.append(ellipse(80, 88, 55, 51, fill=body_c, **stroke(w)))
    # belly and rim light
    body.append(ellipse(88, 110, 34, 24, fill=light(CHICK, 0.45), opacity=0.55))
    body.append(path("M40 74 Q48 50 72 44", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round",
                     opacity=0.65))
    body.append(circle(46, 88, 3.2, fill=WHITE, opacity=0.6))
    # face
    eye = {"idle": "open", "aim": "open", "shot": "squeeze", "walk": "open"}[pose]
    if pose == "walk" and step == 1:
        eye = "happy"
    body.append(_chick_eye(94, 80, eye))
    if eye == "squeeze":
        body.append(path("M123 74 L114 80 L123 86", fill="none", **stroke(3.2, INK)))
    else:
        body.append(_chick_eye(118, 80, eye))
    if pose == "aim":   # determined brows
        body.append(path("M86 68 L100 72", fill="none", **stroke(3.4, INK)))
        body.append(path("M112 72 L125 67", fill="none", **stroke(3.4, INK)))
    body.append(ellipse(86, 97, 7, 4.4, fill=BLUSH, opacity=0.55))
    body.append(ellipse(128, 95, 5, 4, fill=BLUSH, opacity=0.55))
    beak_top = s.vert(BEAK, 0.35, 0.05)
    if pose == "shot":   # open beak: a shout
        body.append(path("M104 90 Q116 84 130 92 Q118 96 106 96Z", fill=beak_top, **stroke(3)))
        body.append(path("M106 98 Q118 98 126 100 Q118 110 106 102Z", fill=dark(BEAK, 0.15), **stroke(3)))
    else:
        body.append(path("M103 88 Q116 83 130 92 Q118 99 104 97 Q100 92 103 88Z", fill=beak_top, **stroke(3)))
        body.append(path("M105 94 Q116 95 126 93", fill="none", **stroke(2, dark(BEAK, 0.4))))
    # front wing: one feather shape, turned per pose
    wing = "M0 -4 Q-17 8 -14 30 Q-12 38 -5 35 Q-2 42 4 37 Q12 39 14 28 Q17 8 0 -4Z"
    wpos = {"idle": (50, 96, 28), "aim": (52, 98, 35), "shot": (88, 114, -75),
            "walk": (50, 96, 14 if step == 0 else 40)}[pose]
    body.append(path(wing, fill=wing_c, transform=f"translate({wpos[0]} {wpos[1]}) rotate({wpos[2]}) scale(1.05)",
                     **stroke(w * 0.75)))
    out.append(g(body, transform=f"translate(0 {bob}) rotate({lean} 80 140)" if (lean or bob) else None))
    return out


def chick(pose, step=0, mirror=False, size=160):
    s = Svg(size, size, (0, 0, 160, 160))
    shapes = chick_shapes(s, pose, step)
    if mirror:
        shapes = [g(shapes, transform="translate(160 0) scale(-1 1)")]
    s.add(shapes)
    return s


# ---------------------------------------------------------------- Grumos (128 x 128, face left)

GRUMO_KINDS = {
    1: dict(color="#7fd858", top="sprout", eyes="two", mouth="grin"),
    2: dict(color="#58a8f2", top="bear", eyes="two_big", mouth="smirk"),
    3: dict(color="#a97cf5", top="horns", eyes="brows", mouth="fang"),
    4: dict(color="#ff8a3d", top="spikes", eyes="cyclops", mouth="grin"),
    5: dict(color="#ff82bb", top="bunny", eyes="sleepy", mouth="smirk"),
    6: dict(color="#33cfc0", top="antennae", eyes="three", mouth="grin"),
    7: dict(color="#6c6f92", top="devil", eyes="angry", mouth="fangs"),
}


def _eye(x, y, r, look=-0.35, pupil=0.55, fright=False):
    items = [ellipse(x, y, r, r * 1.12, fill=WHITE, **stroke(2.6))]
    if fright:
        items.append(circle(x, y, r * 0.28, fill=INK))
        items.append(circle(x - r * 0.1, y - r * 0.12, r * 0.1, fill=WHITE))
    else:
        pr = r * pupil
        px, py = x + look * r * 0.55, y + r * 0.12
        items.append(circle(px, py, pr, fill=INK))
        items.append(circle(px - pr * 0.35, py - pr * 0.4, pr * 0.35, fill=WHITE))
    return items


def blob_outline(cx, cy, rx, ry):
    """A soft gumdrop: round top, wide slightly flattened bottom."""
    pts = []
    for i in range(20):
        a = 2 * math.pi * i / 20
        x, y = math.cos(a), math.sin(a)
        if y > 0:   # lower half: squarer and a touch wider
            x = math.copysign(abs(x) ** 0.8, x) * 1.03
            y = math.copysign(abs(y) ** 0.75, y)
        pts.append((cx + rx * x, cy + ry * y))
    return smooth_path(pts, k=1.0)


def grumo_shapes(s, kind, fright=False, boss=False):
    k = GRUMO_KINDS[kind]
    c = k["color"]
    w = 3.6
    body_fill = s.ball(c, 0.5, 0.35)
    feat_fill = s.vert(dark(c, 0.12), 0.25, 0.2)
    back, front = [], []
    top = k["top"]
    if top == "sprout":
        back.append(path("M64 34 Q62 22 66 14", fill="none", **stroke(5, OUTLINE)))
        back.append(path("M64 34 Q62 22 66 14", fill="none", stroke="#4aa83a", stroke_width=2.4, stroke_linecap="round"))
        back.append(path("M66 16 Q74 2 90 8 Q84 22 66 16Z", fill=s.vert("#62c44a"), **stroke(2.8)))
        back.append(path("M65 18 Q54 6 42 12 Q50 24 65 18Z", fill=s.vert("#62c44a"), **stroke(2.8)))
    elif top == "bear":
        for x in (34, 94):
            back.append(circle(x, 36, 14, fill=body_fill, **stroke(w)))
            back.append(circle(x, 37, 7, fill=light(c, 0.5)))
    elif top == "horns":
        back.append(path("M40 42 Q26 30 30 10 Q38 26 52 34Z", fill=s.vert("#fff1cf", 0.2, 0.25), **stroke(w * 0.8)))
        back.append(path("M88 42 Q102 30 98 10 Q90 26 76 34Z", fill=s.vert("#fff1cf", 0.2, 0.25), **stroke(w * 0.8)))
    elif top == "spikes":
        pts = [(30, 48), (36, 26), (46, 38), (56, 16), (64, 34), (74, 16), (82, 36), (92, 26), (98, 48)]
        back.append(polygon(pts, fill=s.vert(dark(c, 0.1)), **stroke(w * 0.8)))
    elif top == "bunny":
        back.append(path("M44 46 Q26 16 34 2 Q50 4 56 40Z", fill=body_fill, **stroke(w)))
        back.append(path("M43 38 Q34 18 37 9 Q45 12 50 36Z", fill=light(c, 0.5)))
        back.append(path("M84 46 Q102 16 94 2 Q78 4 72 40Z", fill=body_fill, **stroke(w)))
        back.append(path("M85 38 Q94 18 91 9 Q83 12 78 36Z", fill=light(c, 0.5)))
    elif top == "antennae":
        for sx in (-1, 1):
            x0, x1 = 64 + sx * 12, 64 + sx * 26
            back.append(path(f"M{x0} 36 Q{x0+sx*4} 18 {x1} 12", fill="none", **stroke(3.4)))
            back.append(circle(x1, 12, 7, fill=s.ball("#fff26a", 0.5, 0.2), **stroke(2.6)))
    elif top == "devil":
        back.append(path("M42 40 Q30 34 28 14 Q42 22 54 32Z", fill=s.vert("#ff5a4e", 0.2, 0.2), **stroke(w * 0.8)))
        back.append(path("M86 40 Q98 34 100 14 Q86 22 74 32Z", fill=s.vert("#ff5a4e", 0.2, 0.2), **stroke(w * 0.8)))
        # little bat wings
        back.append(path("M22 74 Q6 58 2 72 Q10 74 8 84 Q16 80 20 88Z", fill=s.vert("#4a4a6a"), **stroke(2.6)))
        back.append(path("M106 74 Q122 58 126 72 Q118 74 120 84 Q112 80 108 88Z", fill=s.vert("#4a4a6a"), **stroke(2.6)))
    # body: a round blob sitting on a slightly flattened bottom
    body = blob_outline(64, 76, 46, 45)
    front.append(path(body, fill=body_fill, **stroke(w)))
    if fright:   # a cold, pale wash from the top of the head
        front.append(path(body, fill=s.lin([(0, "#b8d8ff", 0.75), (0.55, "#b8d8ff", 0)])))
    front.append(ellipse(64, 100, 30, 14, fill=light(c, 0.4), opacity=0.45))
    front.append(path("M32 56 Q38 40 54 36", fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round",
                      opacity=0.6))
    # eyes
    eyes = k["eyes"]
    if eyes == "cyclops":
        front += _eye(60, 66, 16, fright=fright, pupil=0.5)
    elif eyes == "three":
        front += _eye(42, 68, 9, fright=fright) + _eye(64, 58, 9, fright=fright) + _eye(86, 68, 9, fright=fright)
    elif eyes == "two_big":
        front += _eye(46, 66, 13, fright=fright) + _eye(78, 66, 13, fright=fright)
    else:
        front += _eye(46, 66, 11, fright=fright) + _eye(78, 66, 11, fright=fright)
    if not fright:
        if eyes == "sleepy":     # heavy lids
            for x in (46, 78):
                front.append(path(f"M{x-12} {66} Q{x} {50} {x+12} {66} Z", fill=dark(c, 0.1), **stroke(2.6)))
        elif eyes in ("brows", "angry") or boss:
            front.append(path("M34 50 L56 57", fill="none", **stroke(4.2)))
            front.append(path("M90 50 L68 57", fill="none", **stroke(4.2)))
    else:
        front.append(path("M34 48 Q44 40 56 46", fill="none", **stroke(3.6)))
        front.append(path("M72 46 Q84 40 94 48", fill="none", **stroke(3.6)))
        if eyes == "cyclops":
            front[-2:] = [path("M44 40 Q60 30 76 40", fill="none", **stroke(3.6))]
        # sweat drops
        front.append(path("M102 40 Q110 52 104 58 Q96 56 102 40Z", fill=s.vert("#9fe2ff", 0.3, 0.1), **stroke(2.4)))
        front.append(path("M14 54 Q20 63 15 67 Q9 65 14 54Z", fill=s.vert("#9fe2ff", 0.3, 0.1), **stroke(2.2)))
    # mouth
    m = k["mouth"]
    if fright:
        front.append(path("M50 98 Q52 86 62 86 Q72 86 74 98 Q62 104 50 98Z", fill="#5a1f33", **stroke(3)))
        front.append(path("M54 98 Q62 94 70 98 Q62 102 54 98Z", fill="#ff8a9a"))
    elif m == "grin":
        front.append(path("M44 90 Q60 104 80 88 Q62 94 44 90Z", fill="#5a1f33", **stroke(3)))
        front.append(path("M70 91 L74 97 L77 90Z", fill=WHITE))
    elif m == "smirk":
        front.append(path("M46 92 Q62 100 78 88", fill="none", **stroke(3.6)))
    elif m == "fang":
        front.append(path("M46 90 Q62 100 78 90", fill="none", **stroke(3.6)))
        front.append(path("M52 93 L55 100 L58 95Z", fill=WHITE, **stroke(1.8)))
    elif m == "fangs":
        front.append(path("M44 88 Q62 102 80 88 Q62 96 44 88Z", fill="#5a1f33", **stroke(3)))
        front.append(path("M50 91 L53 99 L57 93Z", fill=WHITE, **stroke(1.6)))
        front.append(path("M74 91 L71 99 L67 93Z", fill=WHITE, **stroke(1.6)))
    if not fright:
        front.append(ellipse(32, 84, 7, 4.5, fill=BLUSH, opacity=0.45))
        front.append(ellipse(94, 84, 7, 4.5, fill=BLUSH, opacity=0.45))
    return back + front


def crown(s, cx, cy, w):
    h = w * 0.62
    x0 = cx - w / 2
    pts = [(x0, cy), (x0 - w * 0.04, cy - h), (x0 + w * 0.25, cy - h * 0.45), (cx, cy - h * 1.15),
           (x0 + w * 0.75, cy - h * 0.45), (x0 + w * 1.04, cy - h), (x0 + w, cy)]
    out = [polygon(pts, fill=s.vert(GOLD, 0.4, 0.25), **stroke(3.4))]
    out.append(path(f"M{x0} {cy-h*0.18} L{x0+w} {cy-h*0.18}", fill="none", **stroke(2.6, dark(GOLD, 0.35))))
    for px, py, col in ((cx, cy - h * 0.5, RED), (x0 + w * 0.2, cy - h * 0.38, "#4fc3ff"), (x0 + w * 0.8, cy - h * 0.38, "#4fc3ff")):
        out.append(circle(px, py, w * 0.07, fill=col, **stroke(2)))
    for px, py in ((x0 - w * 0.04, cy - h), (cx, cy - h * 1.15), (x0 + w * 1.04, cy - h)):
        out.append(circle(px, py, w * 0.06, fill=light(GOLD, 0.4), **stroke(2)))
    return out


def grumo(kind, fright=False):
    s = Svg(128, 128)
    s.add(grumo_shapes(s, kind, fright))
    return s


def grumo_boss(kind):
    s = Svg(256, 256)
    sc = 1.62
    s.add(ellipse(128, 246, 80, 8, fill="#2a1530", opacity=0.18))
    s.add(g(grumo_shapes(s, kind, boss=True), transform=f"translate({128 - 64 * sc} {250 - 121 * sc}) scale({sc})"))
    s.add(g(crown(s, 0, 0, 64), transform=f"translate(138 {250 - 121 * sc + 30 * sc + 4}) rotate(10)"))
    return s
