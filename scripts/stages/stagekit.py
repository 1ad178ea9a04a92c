"""Builds stage files from the world kit: blocks, rows, towers and shelters, Grumos with their chapter's drops,
and each place's look (backdrop, ground, decorations).

A chapter module (scripts/stages/chapters/chapterN.py) makes a Stage per stage and calls `write`. Positions are
world units: the ground's top is at y = -4, the thrower stands at x = 0, the walls at x = +-2.8.
"""
import json
import os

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
        self.look()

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

    # -- the place -------------------------------------------------------------------------------------------
    def look(self):
        """The chapter's backdrop and ground drawn over the scene's default ones, and its decorations."""
        c = self.chapter
        self.children.append({"name": "Backdrop", "transform": {"position": [0, 5]}, "components": [
            {"type": "SpriteRenderer", "sprite": "Stage/Background_%d" % c, "size": [11.25, 20],
             "sortingOrder": -99}]})
        self.children.append({"name": "GroundLook", "children": [
            {"name": "Strip%d" % i, "transform": {"position": [x, -4.59375]}, "components": [
                {"type": "SpriteRenderer", "sprite": "Stage/Ground_%d" % c, "size": [5.625, 1.5],
                 "sortingOrder": -9}]} for i, x in enumerate((-5.625, 0, 5.625))]})

    def deco(self, sprite, x, y, w, h, order=-50):
        self.children.append({"name": self._name("Deco"), "transform": {"position": [x, y]}, "components": [
            {"type": "SpriteRenderer", "sprite": "Stage/" + sprite, "size": [w, h], "sortingOrder": order}]})

    # -- pieces ----------------------------------------------------------------------------------------------
    def platform(self, x, y, width=2):
        """A fixed ledge; returns the y of its top."""
        self.add("Platform_%d" % width, x, y, name=self._name("Platform"))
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
        os.makedirs(os.path.join(ROOT, "Chapter%d" % self.chapter), exist_ok=True)
        path = os.path.join(ROOT, "Chapter%d" % self.chapter, self.name + ".json")
        lines = ['{', '  "name": "%s",' % self.name, '  "children": [']
        lines.append(",\n".join("    " + json.dumps(c) for c in self.children))
        lines += ['  ]', '}']
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        return path
