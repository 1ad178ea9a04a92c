#!/usr/bin/env python3
"""Writes the stage world kit: block, gadget and hanging-object templates under assets/templates/World/ and their
animator controllers under assets/animators/World/ (run from anywhere).

    python3 scripts/world/make_world_templates.py

Sizes are world units; a picture is drawn at 128 px per unit (see scripts/sprites/spritelib/world.py).
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TEMPLATES = os.path.join(ROOT, "assets", "templates", "World")
ANIMATORS = os.path.join(ROOT, "assets", "animators", "World")

BLOCK_ORDER = 6       # blocks sit behind the Grumos (10) and in front of the scenery
GADGET_ORDER = 5
PIECE_ORDER = 18


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def sprite(name, sp, size, order=BLOCK_ORDER, pos=None, active=True, **extra):
    node = {"name": name}
    if not active:
        node["active"] = False
    if pos:
        node["transform"] = {"position": list(pos)}
    node["components"] = [dict({"type": "SpriteRenderer", "sprite": sp, "size": list(size), "sortingOrder": order},
                               **extra)]
    return node


def T(name):
    return "templates/World/" + name


# ---------------------------------------------------------------- debris

PIECES = {   # template: (sprite, radius)
    "Piece_Wood": None, "Piece_Stone": None,    # already shipped
    "Piece_Glass": ("Block/Piece_Glass", 0.08),
    "Piece_Ice": ("Block/Piece_Ice", 0.08),
    "Piece_Steel": ("Block/Piece_Steel", 0.08),
    "Piece_Meat": ("Block/Piece_Meat", 0.09),
    "Piece_Pot": ("Gadget/Piece_Pot", 0.08),
    "Piece_Soil": ("Gadget/Piece_Soil", 0.08),
    "Piece_Crystal": ("Gadget/Piece_Crystal", 0.07),
    "Piece_Candle": ("Gadget/Piece_Candle", 0.07),
    "Water_Splash": ("Gadget/WaterSplash", 0.05),
}


def pieces():
    for name, piece in PIECES.items():
        if not piece:
            continue
        sp, r = piece
        write(TEMPLATES, name, {"name": name, "components": [
            {"type": "Rigidbody2D", "mass": 0.2, "angularDrag": 0.3},
            {"type": "CircleCollider2D", "radius": r, "friction": 0.6, "bounciness": 0.3},
            {"type": "SpriteRenderer", "sprite": sp, "size": [r * 3.2, r * 3.2], "sortingOrder": PIECE_ORDER}]})


# ---------------------------------------------------------------- breakable blocks

MATERIAL = {   # sound, hit points, density, friction, debris
    "Wood": ("wood", 3, 0.7, 0.7, ["Piece_Wood", "Piece_Wood"]),
    "Glass": ("glass", 2, 1.1, 0.4, ["Piece_Glass", "Piece_Glass"]),
    "Stone": ("stone", 4, 2.0, 0.8, ["Piece_Stone", "Piece_Stone"]),
    "Ice": ("glass", 2, 0.9, 0.1, ["Piece_Ice", "Piece_Ice"]),
}
SHAPE = {"Square": (0.5, 0.5), "Plank": (1.0, 0.25), "LongPlank": (2.0, 0.25), "Triangle": (0.5, 0.5),
         "Circle": (0.5, 0.5)}


def collider(shape, size, density, friction):
    w, h = size
    if shape == "Circle":
        return {"type": "CircleCollider2D", "radius": w / 2 - 0.01, "density": density, "friction": friction}
    if shape == "Triangle":   # right angle at the bottom left, as drawn
        return {"type": "PolygonCollider2D", "points": [[-w / 2, h / 2], [w / 2, -h / 2], [-w / 2, -h / 2]],
                "density": density, "friction": friction}
    return {"type": "BoxCollider2D", "size": [w - 0.01, h - 0.01], "density": density, "friction": friction}


def block_template(mat, shape):
    snd, hp, density, friction, debris = MATERIAL[mat]
    size = SHAPE[shape]
    pic = f"Block/{mat}_{shape}"
    return {
        "name": f"{mat}_{shape}", "tag": "DestroyObject",
        "components": [
            {"type": "Rigidbody2D", "angularDrag": 0.3},
            collider(shape, size, density, friction),
            {"type": "CDestroyObject", "objSound": snd, "_maxHp": hp, "_objectPieces": [T(p) for p in debris]},
        ],
        "children": [sprite(f"DestroyObject_{d + 1}", f"{pic}_{d}", size, active=d == 0) for d in range(3)],
    }


def steel_template(shape):
    size = SHAPE[shape]
    return {
        "name": f"Steel_{shape}", "tag": "DestroyObject",
        "components": [
            {"type": "Rigidbody2D", "angularDrag": 0.3},
            collider(shape, size, 3.0, 0.5),
            {"type": "CDestroyObject", "objSound": "steel", "_maxHp": 4, "steel": True,
             "_objectPieces": [T("Piece_Steel"), T("Piece_Steel"), T("Piece_Steel")]},
        ],
        "children": [sprite("DestroyObject_Base", f"Block/Steel_{shape}", size),
                     sprite("DestroyObject_Crushed", f"Block/Steel_{shape}_Crushed", size, active=False)],
    }


def falling_templates():
    write(TEMPLATES, "Falling_Weight", {
        "name": "Falling_Weight", "tag": "MDestroyObject",
        "components": [
            {"type": "Rigidbody2D", "angularDrag": 0.5},
            {"type": "PolygonCollider2D", "points": [[-0.27, 0.31], [0.27, 0.31], [0.36, -0.33], [-0.36, -0.33]],
             "density": 4.0, "friction": 0.6},
            {"type": "CMDestroyObject", "objSound": "steel", "_maxHp": 2, "steel": True, "_fallDamageHeight": 8,
             "_objectPieces": [T("Piece_Steel"), T("Piece_Steel"), T("Piece_Steel")]},
        ],
        "children": [sprite("DestroyObject_Base", "Block/Weight", (0.75, 0.75)),
                     sprite("DestroyObject_Crushed", "Block/Weight_Crushed", (0.75, 0.75), active=False)],
    })
    size = SHAPE["Square"]
    write(TEMPLATES, "Falling_Stone", {
        "name": "Falling_Stone", "tag": "MDestroyObject",
        "components": [
            {"type": "Rigidbody2D", "angularDrag": 0.3},
            collider("Square", size, 2.5, 0.8),
            {"type": "CMDestroyObject", "objSound": "stone", "_maxHp": 4, "_fallDamageHeight": 8,
             "_objectPieces": [T("Piece_Stone"), T("Piece_Stone"), T("Piece_Stone")]},
        ],
        "children": [sprite(f"DestroyObject_{d + 1}", f"Block/Stone_Square_{d}", size, active=d == 0)
                     for d in range(3)] +
        [sprite("DestroyObject_Base", "Block/Falling_Shine", size, BLOCK_ORDER + 1),
         sprite("DestroyObject_Crushed", "Block/Falling_Cracks", size, BLOCK_ORDER + 1, active=False)],
    })


def hp_gauge(y, width=0.6):
    def part(name, sp, order, fill):
        img = {"type": "Image", "sprite": sp}
        if fill:
            img.update({"fillMethod": "Horizontal", "fillOrigin": 0})
        return {"name": name, "components": [img, {"type": "CWorldImage", "size": [width, 0.1], "sortingOrder": order}]}
    return {"name": "HpGauge", "transform": {"position": [0, y]},
            "children": [part("Back", "UI/HpBar_Back", 30, False), part("Fill", "UI/HpBar_Fill", 31, True)]}


def trigger_templates():
    write(TEMPLATES, "Trigger_Ham", {
        "name": "Trigger_Ham", "tag": "DestroyTrigger",
        "components": [
            {"type": "Rigidbody2D", "angularDrag": 0.5},
            {"type": "BoxCollider2D", "size": [0.62, 0.4], "density": 1.2, "friction": 0.7},
            {"type": "Animator", "controller": "World/TriggerBlock"},
            {"type": "CDestroyTrigger", "objSound": "meat", "_maxHp": 3, "_fallDamageHeight": 8,
             "_hpProgress": "HpGauge/Fill", "_animator": ".",
             "_objectPieces": [T("Piece_Meat"), T("Piece_Meat"), T("Piece_Meat")]},
        ],
        "children": [sprite("Image", "Block/Ham", (0.75, 0.5)), hp_gauge(0.36)],
    })
    write(TEMPLATES, "Trigger_IronBox", {
        "name": "Trigger_IronBox", "tag": "DestroyTrigger",
        "components": [
            {"type": "Rigidbody2D", "angularDrag": 0.5},
            {"type": "BoxCollider2D", "size": [0.49, 0.49], "density": 3.0, "friction": 0.6},
            {"type": "Animator", "controller": "World/TriggerBlock"},
            {"type": "CDestroyTrigger", "objSound": "steel", "_maxHp": 10, "_fallDamageHeight": 8, "nonDestroy": True,
             "_animator": ".", "_objectPieces": [T("Piece_Steel")]},
        ],
        "children": [sprite("Image", "Block/IronBox", (0.5, 0.5))],
    })


# ---------------------------------------------------------------- gadgets

def balloon_templates():
    looks = [sprite(n, f"Gadget/Balloon_{n}", (0.5, 0.75), GADGET_ORDER + 3, pos=(0, -0.08)) for n in ("Red", "Blue", "Yellow")]
    write(TEMPLATES, "Balloon", {
        "name": "Balloon", "tag": "MovingBgObject",
        "components": [
            {"type": "Rigidbody2D", "gravityScale": 0, "mass": 0.3, "drag": 1.5, "angularDrag": 2, "freezeRotation": True},
            {"type": "CircleCollider2D", "radius": 0.23, "offset": [0, 0.06], "bounciness": 0.4},
            {"type": "Animator", "controller": "World/Balloon"},
            {"type": "CBalloon", "_animator": ".", "_balloons": ["Look/Red", "Look/Blue", "Look/Yellow"],
             "_rigidbody2d": ".", "_destroyTime": 6},
        ],
        "children": [{"name": "Look", "children": looks},
                     sprite("Pop", "Gadget/Balloon_Pop", (0.75, 0.75), GADGET_ORDER + 4, pos=(0, 0.06), active=False)],
    })
    write(TEMPLATES, "BalloonMachine", {
        "name": "BalloonMachine", "tag": "Wall",
        "components": [{"type": "BoxCollider2D", "size": [0.9, 0.58], "offset": [0, -0.15], "friction": 0.7},
                       {"type": "CBalloonMachine", "_balloon": T("Balloon"), "_balloonPos": "Nozzle",
                        "_balloonPopPeriod": 4}],
        "children": [sprite("Image", "Gadget/BalloonMachine", (1.0, 0.875), GADGET_ORDER),
                     {"name": "Nozzle", "transform": {"position": [0, 0.75]}}],
    })
    write(TEMPLATES, "Bubble", {
        "name": "Bubble", "tag": "MovingBgObject",
        "components": [
            {"type": "Rigidbody2D", "gravityScale": 0, "mass": 0.2, "drag": 1.5, "angularDrag": 2},
            {"type": "CircleCollider2D", "radius": 0.36, "bounciness": 0.6},
            {"type": "Animator", "controller": "World/Bubble"},
            {"type": "CBubble", "_animator": ".", "_movingCollider2d": ".", "_rigidbody2d": ".", "_destroyTime": 6},
        ],
        "children": [sprite("Image", "Gadget/Bubble", (0.75, 0.75), GADGET_ORDER + 3),
                     sprite("Pop", "Gadget/Bubble_Pop", (0.75, 0.75), GADGET_ORDER + 4, active=False)],
    })


def water_templates():
    write(TEMPLATES, "WaterDrop", {
        "name": "WaterDrop",
        "components": [
            {"type": "Rigidbody2D", "mass": 0.05},
            {"type": "CircleCollider2D", "radius": 0.09, "offset": [0, -0.04]},
            {"type": "CWater", "objSound": "water", "_waterPiece": T("Water_Splash")},
            {"type": "SpriteRenderer", "sprite": "Gadget/WaterDrop", "size": [0.25, 0.375], "sortingOrder": PIECE_ORDER - 1},
        ],
    })
    write(TEMPLATES, "Tap", {
        "name": "Tap", "tag": "Wall",
        "components": [{"type": "BoxCollider2D", "size": [0.7, 0.2], "offset": [-0.05, 0.06], "friction": 0.6},
                       {"type": "CBibcock", "_water": T("WaterDrop"), "_waterPos": "Spout", "_waterPopPeriod": 1.5}],
        "children": [sprite("Image", "Gadget/Tap", (1.0, 0.75), GADGET_ORDER),
                     {"name": "Spout", "transform": {"position": [0.35, -0.38]}}],
    })


def fan_template(name, left):
    s = -1 if left else 1
    write(TEMPLATES, name, {
        "name": name, "tag": "Wall",
        "components": [
            {"type": "BoxCollider2D", "size": [0.55, 0.75], "offset": [s * -0.04, 0.05], "friction": 0.5},
            {"type": "BoxCollider2D", "size": [3.0, 0.8], "offset": [s * 1.75, 0.08], "isTrigger": True},
            {"type": "Animator", "controller": "World/Fan"},
            {"type": "CFan", "windPower": s * 6.0, "_fanOn": True},
        ],
        "children": [
            sprite("Body", "Gadget/Fan_Body", (0.75, 1.0), GADGET_ORDER, flipX=left),
            sprite("Blade", "Gadget/Fan_Blade", (0.3, 0.6), GADGET_ORDER + 1, pos=(s * 0.14, 0.08), flipX=left),
            sprite("Wind", "Gadget/Wind", (2.6, 1.0), GADGET_ORDER - 1, pos=(s * 1.7, 0.08), active=False,
                   flipX=left),
        ],
    })


def shuttle_templates():
    write(TEMPLATES, "Shuttle", {
        "name": "Shuttle", "tag": "Wall",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "size": [1.46, 0.22], "offset": [0, 0.02], "friction": 0.9},
            # The sensing area reaches past the deck, so the deck itself never meets a marker
            # (a marker in it would be sensed twice and turn the platform back and forth).
            {"type": "BoxCollider2D", "size": [1.8, 0.24], "offset": [0, 0.02], "isTrigger": True},
            {"type": "CRoundTrip", "speed": 0.02, "goLeft": True},
        ],
        "children": [sprite("Image", "Gadget/Shuttle", (1.5, 0.3125), GADGET_ORDER + 1)],
    })
    write(TEMPLATES, "ShuttleMarker", {
        "name": "ShuttleMarker", "tag": "RoundTripBlock",
        "components": [
            # Kinematic platforms sense moving bodies only: the marker is one, held still.
            {"type": "Rigidbody2D", "gravityScale": 0, "freezePositionX": True, "freezePositionY": True,
             "freezeRotation": True},
            {"type": "BoxCollider2D", "size": [0.16, 0.7], "isTrigger": True},
        ],
        "children": [sprite("Image", "Gadget/ShuttleMarker", (0.25, 0.75), GADGET_ORDER - 1, pos=(0, -0.1))],
    })


def lid_templates():
    for name, opened in (("Lid", False), ("Lid_Open", True)):
        write(TEMPLATES, name, {
            "name": name,
            "components": [{"type": "Animator", "controller": "World/Lid"}],
            "children": [
                sprite("Rail", "Gadget/LidRail", (1.25, 0.875), GADGET_ORDER - 1, pos=(0, 0.3)),
                {"name": "Door", "tag": "DestroyObject", "components": [
                    {"type": "BoxCollider2D", "size": [1.0, 0.24], "friction": 0.6},
                    {"type": "CDestroyObject", "objSound": "steel", "_maxHp": 6, "steel": True,
                     "_objectPieces": [T("Piece_Steel"), T("Piece_Steel")]},
                    {"type": "CAutoLid", "_animator": ".", "_open": opened}],
                 "children": [sprite("DestroyObject_Base", "Gadget/Lid", (1.0, 0.25), GADGET_ORDER),
                              sprite("DestroyObject_Crushed", "Gadget/Lid_Crushed", (1.0, 0.25), GADGET_ORDER,
                                     active=False)]},
            ],
        })
    write(TEMPLATES, "LidSwitch", {
        "name": "LidSwitch", "tag": "Wall",
        "components": [{"type": "BoxCollider2D", "size": [0.44, 0.45], "offset": [0, -0.02]},
                       {"type": "Animator", "controller": "World/LidSwitch"},
                       {"type": "CAutoLidSwitch", "_animator": "."}],
        "children": [sprite("Off", "Gadget/Switch_Off", (0.5, 0.5), GADGET_ORDER),
                     sprite("On", "Gadget/Switch_On", (0.5, 0.5), GADGET_ORDER, active=False)],
    })
    write(TEMPLATES, "TimedCrate", {
        "name": "TimedCrate", "tag": "MovingBgObject",
        "components": [{"type": "Rigidbody2D", "angularDrag": 0.5},
                       {"type": "BoxCollider2D", "size": [0.5, 0.5], "density": 0.7, "friction": 0.7},
                       {"type": "CTimeDestroy", "_delayTime": 8}],
        "children": [sprite("Image", "Stage/Crate", (0.5, 0.5))],
    })


# ---------------------------------------------------------------- hanging objects

def hanging_templates():
    # A hanging object's origin is its own middle, so its burst is centred on it; the hook stands at the same
    # place (the object is built at the hook) and pins it at the hook's eye, ROPE above.
    rope = 1.3
    hangs = {
        # template: picture, size, collider, hp, sound, radius, unit damage, block damage, debris. A pot bursts
        # on landing, a chandelier lies where it lands until a second knock; either burst finishes a volcano
        # Grumo below it, which takes two stones.
        "FlowerPot": ("Gadget/FlowerPot", (0.75, 0.875),
                      {"type": "PolygonCollider2D", "points": [[-0.31, 0.08], [0.31, 0.08], [0.23, -0.38],
                                                               [-0.23, -0.38]]},
                      1, "stone", 1.2, 20, 2, ["Piece_Pot", "Piece_Pot", "Piece_Pot", "Piece_Soil", "Piece_Soil"]),
        "Chandelier": ("Gadget/Chandelier", (1.0, 0.8125),
                       {"type": "BoxCollider2D", "size": [0.9, 0.4], "offset": [0, -0.08]},
                       2, "glass", 1.5, 24, 3, ["Piece_Crystal", "Piece_Crystal", "Piece_Crystal", "Piece_Candle",
                                                "Piece_Candle"]),
    }
    for name, (pic, size, col, hp, snd, radius, edmg, odmg, debris) in hangs.items():
        col = dict(col, density=1.5, friction=0.6)
        top = size[1] / 2 - 0.05   # where the rope meets the picture
        length = rope - top
        write(TEMPLATES, name, {
            "name": name, "tag": "DropObject",
            "components": [
                {"type": "Rigidbody2D", "angularDrag": 0.4},
                col,
                {"type": "CDropObject", "_maxHp": hp, "_fallDamageHeight": 6, "objSound": snd,
                 "_objectPieces": [T(p) for p in debris], "radius": radius, "explosionDamage": edmg,
                 "objectDamage": odmg, "_rope": "Rope"},
            ],
            "children": [sprite("Rope", "Stage/Rope", (0.09, length), GADGET_ORDER, pos=(0, top + length / 2)),
                         sprite("Image", pic, size, GADGET_ORDER + 1)],
        })
        hook = "Hook_" + name
        write(TEMPLATES, hook, {
            "name": hook, "tag": "DestroyObject",
            "components": [
                {"type": "BoxCollider2D", "size": [0.74, 0.17], "offset": [0, rope + 0.26], "friction": 0.6},
                {"type": "CDestroyObject", "objSound": "wood", "_maxHp": 2,
                 "_objectPieces": [T("Piece_Wood"), T("Piece_Wood")]},
                {"type": "HingeJoint2D", "anchor": [0, rope]},
                {"type": "CHingeJoint", "_hangPrefab": T(name)},
            ],
            "children": [sprite(f"DestroyObject_{d + 1}", f"Gadget/Hook_{d}", (0.75, 0.375), GADGET_ORDER + 2,
                                pos=(0, rope + 0.18), active=d == 0) for d in range(3)],
        })


# ---------------------------------------------------------------- animators

def clip(length, curves, loop=False):
    return {"length": length, "loop": loop, "curves": curves}


def active(path_, value):
    return {"path": path_, "property": "active", "keys": [[0, value]]}


def animators():
    write(ANIMATORS, "Balloon", {
        "parameters": {"Destroy": "trigger", "NoIdle": "bool"},
        "defaultState": "Idle",
        "states": {"Idle": {"clip": "idle"}, "Still": {"clip": "still"}, "Destroy": {"clip": "pop"}},
        "clips": {
            "idle": clip(2.0, [{"path": "Look", "property": "position.y", "interp": "smooth",
                                "keys": [[0, 0], [1.0, 0.05], [2.0, 0]]}], loop=True),
            "still": clip(0.2, [{"path": "Look", "property": "position.y", "interp": "smooth",
                                 "keys": [[0, 0.03], [0.2, 0]]}]),
            "pop": clip(0.3, [{"path": "Look", "property": "scale", "interp": "smooth",
                               "keys": [[0, [1, 1]], [0.08, [1.25, 1.25]], [0.1, [0, 0]]]},
                              active("Pop", True),
                              {"path": "Pop", "property": "scale", "interp": "smooth",
                               "keys": [[0, [0.2, 0.2]], [0.3, [1.2, 1.2]]]}]),
        },
        "transitions": [{"from": "Idle", "to": "Still", "conditions": [{"param": "NoIdle", "eq": True}]},
                        {"from": "any", "to": "Destroy", "conditions": [{"param": "Destroy"}]}],
    })
    write(ANIMATORS, "Bubble", {
        "parameters": {"Destroy": "trigger", "NoIdle": "bool"},
        "defaultState": "Idle",
        "states": {"Idle": {"clip": "idle"}, "Still": {"clip": "still"}, "Destroy": {"clip": "pop"}},
        "clips": {
            "idle": clip(1.6, [{"path": "Image", "property": "scale", "interp": "smooth",
                                "keys": [[0, [1, 1]], [0.8, [1.06, 0.95]], [1.6, [1, 1]]]}], loop=True),
            "still": clip(0.2, [{"path": "Image", "property": "scale", "keys": [[0, [1, 1]]]}]),
            "pop": clip(0.3, [{"path": "Image", "property": "scale", "interp": "smooth",
                               "keys": [[0, [1, 1]], [0.08, [1.2, 1.2]], [0.1, [0, 0]]]},
                              active("Pop", True),
                              {"path": "Pop", "property": "scale", "interp": "smooth",
                               "keys": [[0, [0.3, 0.3]], [0.3, [1.3, 1.3]]]}]),
        },
        "transitions": [{"from": "Idle", "to": "Still", "conditions": [{"param": "NoIdle", "eq": True}]},
                        {"from": "any", "to": "Destroy", "conditions": [{"param": "Destroy"}]}],
    })
    write(ANIMATORS, "Fan", {
        "parameters": {"FanOn": "trigger", "FanOff": "trigger"},
        "defaultState": "Off",
        "states": {"Off": {"clip": "off"}, "On": {"clip": "on"}},
        "clips": {
            "off": clip(0.1, [active("Wind", False), {"path": "Blade", "property": "rotation", "keys": [[0, 0]]}]),
            "on": clip(0.25, [active("Wind", True),
                              {"path": "Blade", "property": "scale", "keys": [[0, [1, 1]], [0.0625, [1, -1]],
                                                                                [0.125, [1, 1]], [0.1875, [1, -1]],
                                                                                [0.25, [1, 1]]],
                               "interp": "step"},
                              {"path": "Wind", "property": "position.y", "interp": "smooth",
                               "keys": [[0, 0.06], [0.125, 0.1], [0.25, 0.06]]}], loop=True),
        },
        "transitions": [{"from": "any", "to": "On", "conditions": [{"param": "FanOn"}]},
                        {"from": "any", "to": "Off", "conditions": [{"param": "FanOff"}]}],
    })
    up = 0.62
    write(ANIMATORS, "Lid", {
        "parameters": {"Up": "trigger", "Down": "trigger"},
        "defaultState": "Closed",
        "states": {"Closed": {"clip": "closed"}, "Opened": {"clip": "opened"}, "Up": {"clip": "up"},
                   "Down": {"clip": "down"}},
        "clips": {
            "closed": clip(0.1, [{"path": "Door", "property": "position.y", "keys": [[0, 0]]}]),
            "opened": clip(0.1, [{"path": "Door", "property": "position.y", "keys": [[0, up]]}]),
            "up": clip(0.5, [{"path": "Door", "property": "position.y", "interp": "smooth", "keys": [[0, 0], [0.5, up]]}]),
            "down": clip(0.5, [{"path": "Door", "property": "position.y", "interp": "smooth",
                                "keys": [[0, up], [0.5, 0]]}]),
        },
        "transitions": [{"from": "any", "to": "Up", "conditions": [{"param": "Up"}]},
                        {"from": "any", "to": "Down", "conditions": [{"param": "Down"}]}],
    })
    write(ANIMATORS, "LidSwitch", {
        "parameters": {"On": "trigger", "Off": "trigger"},
        "defaultState": "Off",
        "states": {"Off": {"clip": "off"}, "On": {"clip": "on"}},
        "clips": {"off": clip(0.1, [active("Off", True), active("On", False)]),
                  "on": clip(0.1, [active("Off", False), active("On", True)])},
        "transitions": [{"from": "any", "to": "On", "conditions": [{"param": "On"}]},
                        {"from": "any", "to": "Off", "conditions": [{"param": "Off"}]}],
    })
    write(ANIMATORS, "TriggerBlock", {
        "parameters": {"Damaged": "trigger"},
        "defaultState": "Idle",
        "states": {"Idle": {}, "Damaged": {"clip": "damaged"}},
        "clips": {"damaged": clip(0.3, [{"path": "Image", "property": "scale", "interp": "smooth",
                                         "keys": [[0, [1, 1]], [0.08, [1.18, 0.85]], [0.18, [0.92, 1.08]],
                                                  [0.3, [1, 1]]]}])},
        "transitions": [{"from": "any", "to": "Damaged", "conditions": [{"param": "Damaged"}], "toSelf": True},
                        {"from": "Damaged", "to": "Idle", "exitTime": 1}],
    })


def main():
    pieces()
    for mat in MATERIAL:
        for shape in SHAPE:
            write(TEMPLATES, f"{mat}_{shape}", block_template(mat, shape))
    for shape in ("Square", "Plank", "LongPlank"):
        write(TEMPLATES, f"Steel_{shape}", steel_template(shape))
    falling_templates()
    trigger_templates()
    balloon_templates()
    water_templates()
    fan_template("Fan", False)
    fan_template("Fan_Left", True)
    shuttle_templates()
    lid_templates()
    hanging_templates()
    animators()


if __name__ == "__main__":
    main()
