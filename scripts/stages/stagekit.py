"""Builds stage files from the world kit: blocks, rows, towers and shelters, Grumos with their chapter's drops,
and each place's look (backdrop, ground, ledge pictures, decorations; see look()).

A chapter module (scripts/stages/chapters/chapterN.py) makes a Stage per stage and calls `write`. Positions are
world units: the ground's top is at y = -4, the thrower stands at x = 0, the walls at x = +-2.8.
"""
import json
import os
import random
import re
import zlib

GROUND = -4.0
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "resources", "Stage")

# Half sizes of the kit's shapes (width, height) as laid flat, and of a Grumo's resting centre above its surface.
SHAPES = {"Square": (0.25, 0.25), "Plank": (0.5, 0.12), "LongPlank": (1.0, 0.12), "Triangle": (0.25, 0.25),
          "Circle": (0.24, 0.24)}
GRUMO_LIFT = {1: 0.34, 2: 0.36, 3: 0.39, 4: 0.36, 5: 0.34, 6: 0.38, 7: 0.43}
PLATFORM_HALF = 0.22


def materials(chapter):
    """The three cooking materials a chapter's Grumos drop: chapter c brings home 3c-2, 3c-1 and 3c."""
    return [3 * chapter - 2, 3 * chapter - 1, 3 * chapter]


class Stage:
    def __init__(self, chapter, name):
        self.chapter, self.name, self.children, self.count = chapter, name, [], {}

    def _name(self, base):
        self.count[base] = self.count.get(base, 0) + 1
        return "%s%d" % (base, self.count[base])

    def add(self, template, x, y, rotation=0, name=None, components=None):
        obj = {"template": "templates/World/" + template, "name": name or self._name(template.split("_")[0]),
               "transform": {"position": [round(x, 3), round(y, 3)]}}
        if rotation:
            obj["transform"]["rotation"] = rotation
        if components:
            obj["components"] = components
        self.children.append(obj)
        return obj

    # -- pieces ----------------------------------------------------------------------------------------------
    def platform(self, x, y, width=2, name=None):
        """A fixed ledge; returns the y of its top."""
        obj = self.add("Platform_%d" % width, x, y, name=name or self._name("Platform"))
        restyle_platform(obj, self.chapter)
        return y + PLATFORM_HALF

    def block(self, material, shape, x, y, upright=False, static=False):
        """A block whose bottom-left... centre is (x, y); upright turns a plank on its end."""
        comps = [{"type": "Rigidbody2D", "bodyType": "Static"}] if static else None
        return self.add("%s_%s" % (material, shape), x, y, 90 if upright else 0, components=comps)

    def grumo(self, x, surface, kind=None, drops=None):
        """A Grumo resting on a surface at height `surface`; it drops its chapter's materials."""
        kind = kind or self.chapter
        drops = drops or materials(self.chapter)
        comps = [{"type": "CItemDrop", "_dropItems": ["templates/World/Drop/Mtrl_%d" % m for m in drops]}]
        self.add("Grumo_%d" % kind, x, surface + GRUMO_LIFT[kind], name=self._name("Grumo"), components=comps)
        return surface + 2 * GRUMO_LIFT[kind]

    def gadget(self, template, x, y, rotation=0, components=None):
        return self.add(template, x, y, rotation, components=components)

    # -- what repeats ----------------------------------------------------------------------------------------
    def row(self, material, shape, x0, surface, count, gap=0.0):
        """Blocks side by side from x0 on a surface; returns the height of their tops."""
        hw, hh = SHAPES[shape]
        for i in range(count):
            self.block(material, shape, x0 + i * (2 * hw + gap), surface + hh)
        return surface + 2 * hh

    def posts(self, material, xs, surface, shape="Plank"):
        """Upright planks standing on a surface at each x; returns the height of their tops."""
        hw, hh = SHAPES[shape]
        for x in xs:
            self.block(material, shape, x, surface + hw, upright=True)
        return surface + 2 * hw

    def shelter(self, material, x, surface, roof=None, wide=False, grumo=True, kind=None):
        """Two posts and a roof over a Grumo; returns the height of the roof's top."""
        span = 0.5 if not wide else 0.9
        top = self.posts(material, (x - span, x + span), surface)
        roof_shape = "LongPlank" if wide else "Plank"
        self.block(roof or material, roof_shape, x, top + SHAPES[roof_shape][1])
        if grumo:
            self.grumo(x, surface, kind)
        return top + 2 * SHAPES[roof_shape][1]

    def tower(self, material, x, surface, floors, roof=None, grumos=(), kind=None):
        """Floors of post pairs and planks; a Grumo stands on each floor listed in grumos (0 = the ground floor)."""
        level = surface
        for f in range(floors):
            if f in grumos:
                self.grumo(x, level, kind)
            top = self.posts(material, (x - 0.4, x + 0.4), level)
            mat = roof if roof and f == floors - 1 else material
            self.block(mat, "Plank", x, top + 0.12)
            level = top + 0.24
        if floors in grumos:
            self.grumo(x, level, kind)
        return level

    def stack(self, material, shape, x, surface, count):
        """A column of blocks; returns its top."""
        hh = SHAPES[shape][1]
        for i in range(count):
            self.block(material, shape, x, surface + hh + i * 2 * hh)
        return surface + count * 2 * hh

    def write(self):
        """The stage file: the place's look first, then the pieces, one object a line."""
        os.makedirs(os.path.join(ROOT, "Chapter%d" % self.chapter), exist_ok=True)
        path = os.path.join(ROOT, "Chapter%d" % self.chapter, self.name + ".json")
        lines = [json.dumps(c) for c in look(self.chapter, self.name, self.children)]
        lines += [json.dumps(c) for c in self.children]
        with open(path, "w") as f:
            f.write(stage_text(self.name, lines))
        return path


def stage_text(name, lines):
    return "\n".join(['{', '  "name": "%s",' % name, '  "children": [', ",\n".join("    " + ln for ln in lines),
                      '  ]', '}']) + "\n"


# -- the place ---------------------------------------------------------------------------------------------
# Each place's ledge pictures (Stage/Ledge_C_N; the meadow keeps the templates' own) and its decorations: tall
# ones stand at the edges, small ones on the ground, all behind the play and drawn only where no piece stands.
SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")


def deco_size(sprite):
    """A decoration's world size, from its picture (128 px a unit)."""
    head = open(os.path.join(SPRITES, "Stage", "Deco_%s.svg" % sprite), encoding="utf-8").read(200)
    w, h = (float(re.search(r'%s="([\d.]+)"' % k, head).group(1)) for k in ("width", "height"))
    return w / 128, h / 128


PLACES = {  # chapter: (tall decorations, small decorations)
    1: (["Tree"], ["Flower", "Bush"]),
    2: (["Palm"], ["Shells"]),
    3: (["Fir"], ["Mushrooms"]),
    4: (["Cactus"], ["Rocks"]),
    5: (["SnowPine"], ["Snowman"]),
    6: (["Spire"], ["LavaRocks", "LavaGlow"]),
    7: (["Turret"], ["CloudBank"]),
}
BACKDROP_ORDER, DECO_ORDER, GROUND_ORDER = -9, -8, -7   # over the scene's backdrop (-100) and ground (-10)
LOOK_NAMES = ("Backdrop", "GroundLook")
EDGE = 2.8           # the walls' inner faces
SMALL_SCALE = 0.7    # small decorations are drawn at this part of their picture's size
CHICK = (-0.5, 0.5, GROUND, GROUND + 1.1)   # the thrower and where its throws leave


def restyle_platform(obj, chapter):
    """Gives a Platform_N object its place's ledge picture (the meadow's is the template's own)."""
    width = int(obj["template"].rsplit("_", 1)[1])
    if chapter in PLACES and chapter != 1:
        obj["overrides"] = {"Image": {"components": [
            {"type": "SpriteRenderer", "sprite": "Stage/Ledge_%d_%d" % (chapter, width)}]}}
    else:
        obj.pop("overrides", None)


def footprint(obj):
    """A piece's box (x0, x1, y0, y1), generous: the kit's shapes, a ledge's width, a Grumo's picture, half a unit
    for the rest."""
    kind = obj.get("template", "").rsplit("/", 1)[-1]
    x, y = obj.get("transform", {}).get("position", [0, 0])
    parts = kind.split("_")
    if parts[0] == "Platform":
        hw, hh = int(parts[1]) / 2, 0.25
    elif len(parts) == 2 and parts[1] in SHAPES:
        hw, hh = SHAPES[parts[1]]
        if abs(obj.get("transform", {}).get("rotation", 0)) % 180 == 90:
            hw, hh = hh, hw
    elif parts[0] == "Grumo":
        hw = hh = 0.65  # the largest Grumo picture is 1.25 wide
    else:
        hw = hh = 0.45
    return (x - hw, x + hw, y - hh, y + hh)


def _overlaps(a, b, margin=0.1):
    return a[0] < b[1] + margin and b[0] < a[1] + margin and a[2] < b[3] + margin and b[2] < a[3] + margin


def look(chapter, name, pieces):
    """The place's backdrop and ground drawn over the scene's, and its decorations where nothing stands."""
    out = [{"name": "Backdrop", "transform": {"position": [0, 5]}, "components": [
        {"type": "SpriteRenderer", "sprite": "Stage/Background_%d" % chapter, "size": [11.25, 20],
         "sortingOrder": BACKDROP_ORDER}]},
        {"name": "GroundLook", "children": [
            {"name": "Strip%d" % i, "transform": {"position": [x, -4.59375]}, "components": [
                {"type": "SpriteRenderer", "sprite": "Stage/Ground_%d" % chapter, "size": [5.625, 1.5],
                 "sortingOrder": GROUND_ORDER}]} for i, x in enumerate((-5.625, 0, 5.625))]}]
    # Tall decorations keep clear of every piece; small ones only of the Grumos, so each Grumo stands out.
    grumos = [footprint(p) for p in pieces if "/Grumo_" in p.get("template", "")] + [CHICK]
    others = [footprint(p) for p in pieces if "/Grumo_" not in p.get("template", "")]
    rnd = random.Random(zlib.crc32(("%d/%s" % (chapter, name)).encode()))
    tall, small = PLACES.get(chapter, ([], []))
    placed = []

    def put(sprite, x, edge=False):
        w, h = (round(v * (1 if edge else SMALL_SCALE), 3) for v in deco_size(sprite))
        foot = GROUND - 0.06   # sunk into the ground's top so it stands in it
        box = (x - w / 2, x + w / 2, foot, foot + h)
        clear_of = grumos + placed + (others if edge else [])
        reach = EDGE + (0.1 if edge else 0.3)   # a small one may tuck under the wall
        if box[0] < -reach or box[1] > reach or any(_overlaps(box, t) for t in clear_of):
            return False
        placed.append(box)
        out.append({"name": "Deco%d" % len(placed), "transform": {"position": [round(x, 3), round(foot + h / 2, 3)]},
                    "components": [{"type": "SpriteRenderer", "sprite": "Stage/Deco_" + sprite, "size": [w, h],
                                    "sortingOrder": DECO_ORDER}]})
        return True

    sides = [-1, 1]
    rnd.shuffle(sides)
    for side in sides:
        for sprite in tall:
            w = deco_size(sprite)[0]
            if any(put(sprite, side * (EDGE - w / 2 + 0.05 - inset), edge=True) for inset in (0, 0.3)):
                break
    spots = [i / 20 for i in range(-56, 57)]
    rnd.shuffle(spots)
    count = 0
    for x in spots:
        if small and count < 3 and put(small[count % len(small)], x):
            count += 1
    return out
