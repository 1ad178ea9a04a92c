#!/usr/bin/env python3
"""Writes the templates of the splitting, grabbing and bouncing tools under assets/templates/Tool/ (run from
anywhere): the rock, the honeycomb, the hedgehog, the ghost, the bomb bug and the tornado, with their preview dots,
secondary objects (small rocks, bees, thorns), effects and debris, and their cards' overrides.

Level tables live here, one entry per tool level, with the reasoning beside each.
"""

import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "templates"))


def write(folder, name, data):
    path = os.path.join(ROOT, folder, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def tpl(name):
    return "templates/Tool/" + name


def picture(sprite, size, order=20, name="Image", active=True, **extra):
    node = {"name": name, "components": [dict({"type": "SpriteRenderer", "sprite": sprite, "size": size,
                                               "sortingOrder": order}, **extra)]}
    if not active:
        node["active"] = False
    return node


def sound(name, clip):
    return {"name": name, "components": [{"type": "AudioSource", "clip": clip}]}


def dot(name):
    write("Tool", "Dot_" + name, {"name": "Dot_" + name, "components": [
        {"type": "SpriteRenderer", "sprite": "Bullet/Dot", "size": [0.25, 0.25], "sortingOrder": 30,
         "color": "#ffffff"}]})


def piece(name, sprite, radius=0.066, size=0.3):
    write("Tool", name, {"name": name, "components": [
        {"type": "Rigidbody2D", "mass": 1, "angularDrag": 0.3},
        {"type": "CircleCollider2D", "radius": radius, "friction": 0.6, "bounciness": 0.3},
        {"type": "SpriteRenderer", "sprite": sprite, "size": [size, size], "sortingOrder": 18}]})


def common(index, damage, object_damage, power, destroy, ready=3, gravity=True, level_power=False, sub=False,
           dot_name=None):
    c = {"type": "CBulletCommon", "_toolIndex": index, "_gravity": gravity, "_throwPowerLevel": level_power,
         "_subBullet": sub, "_damage": damage, "_objectDamage": object_damage, "_throwPower": power,
         "_destroyTime": destroy, "_turnEndReadyTime": ready}
    if dot_name:
        c["_trajectoryPrefab"] = tpl("Dot_" + dot_name)
    return c


def card(index, tool):
    write("Card", f"Card_{index}", {
        "template": "templates/Card/CardBase", "name": f"Card_{index}",
        "components": [{"type": "CBulletInfo", "_bulletPrefab": tpl(tool)}],
        "overrides": {"Glow": {"components": [{"type": "SpriteRenderer", "sprite": f"Card/Card_{index}"}]},
                      "Picture": {"components": [{"type": "SpriteRenderer", "sprite": f"Card/Card_{index}"}]}}})


# Throws land as the stone's do: the same arc for the same power. The stone starts at 11 and gains a quarter a level.
STONE_POWERS = [11.0, 11.25, 11.5, 11.75, 12.0, 12.25, 12.5, 12.75, 13.0, 13.25]

# ---------------------------------------------------------------- the rock (8)

# Each small rock deals the rock's damage. One more small rock every second level and a point more damage each
# level: level 1 splits into 3 pieces of 6 (a Grumo of 12 falls to two of them), level 10 into 8 pieces of 14,
# of which the two or three that find a Grumo take a strong one (30) out.
ROCK_DAMAGES = [6, 7, 8, 8, 9, 10, 11, 12, 13, 14]
ROCK_COUNTS = [3, 3, 4, 4, 5, 5, 6, 6, 7, 8]
SUB_ROCKS = 8  # one template per small rock the largest level releases


def rock():
    dot("Rock")
    for i in range(1, 4):
        piece(f"Piece_Rock_{i}", "Bullet/Piece_8", 0.05 + 0.01 * i, 0.22 + 0.04 * i)
    for i in range(1, SUB_ROCKS + 1):
        write("Tool", f"SubRock_{i}", {
            "name": f"SubRock_{i}", "tag": "Bullet",
            "components": [
                {"type": "Rigidbody2D", "mass": 1, "angularDrag": 0.4},
                {"type": "CircleCollider2D", "radius": 0.14, "friction": 0.5, "bounciness": 0.35},
                common(8, ROCK_DAMAGES[0], 1, 0, 4, sub=True),
                {"type": "CBulletSubRock", "stoneBoom": "stoneBoom",
                 "_rockPieces": [tpl(f"Piece_Rock_{k}") for k in range(1, 4)]},
                {"type": "CGroundSubDestroy"}, {"type": "CRoofSubDestroy"}],
            "children": [picture(f"Bullet/SubRock_{(i - 1) % 3 + 1}", [0.36, 0.36], 19),
                         sound("stoneBoom", "subRockHit")]})
    write("Tool", "Rock", {
        "name": "Rock", "tag": "Bullet",
        "components": [
            {"type": "Rigidbody2D", "mass": 1, "angularDrag": 0.5, "continuous": True},
            {"type": "CircleCollider2D", "radius": 0.32, "friction": 0.5, "bounciness": 0.45},
            common(8, ROCK_DAMAGES[0], 1, 11.0, 10, dot_name="Rock"),
            {"type": "CBulletLevelDamage", "_damages": ROCK_DAMAGES, "_bulletCommon": "."},
            {"type": "CBulletLevelSubBullet", "_subBulletCounts": ROCK_COUNTS},
            {"type": "CBulletPos"}, {"type": "CBulletMain"},
            {"type": "CBulletRock", "_subRocks": [tpl(f"SubRock_{i}") for i in range(1, SUB_ROCKS + 1)],
             "_bulletImage": ["Image_1", "Image_2", "Image_3"]}],
        "children": [picture("Bullet/Bullet_8", [0.9, 0.9], name="Image_1"),
                     picture("Bullet/Rock_Crack_1", [0.9, 0.9], name="Image_2", active=False),
                     picture("Bullet/Rock_Crack_2", [0.9, 0.9], name="Image_3", active=False)]})
    card(8, "Rock")


# ---------------------------------------------------------------- the honeycomb (15)

# A late tool: many bees that each hit a few times while they buzz about for their 3.5 s. Level 1 sends 5 bees of
# 3, level 10 ten bees of 7: a swarm that wears a structure's Grumos down rather than one big hit.
HONEY_DAMAGES = [3, 3, 4, 4, 5, 5, 6, 6, 7, 7]
HONEY_COUNTS = [5, 5, 6, 6, 7, 7, 8, 8, 9, 10]
BEES = 10


def honeycomb():
    dot("Honeycomb")
    piece("Piece_Bee", "Bullet/Bee_Wing", 0.05, 0.22)
    for i in range(1, BEES + 1):
        write("Tool", f"Bee_{i}", {
            "name": f"Bee_{i}", "tag": "Bullet",
            "components": [
                {"type": "Rigidbody2D", "mass": 1, "gravityScale": 0.35, "freezeRotation": True},
                {"type": "CircleCollider2D", "radius": 0.15, "friction": 0.1, "bounciness": 0.9},
                common(15, HONEY_DAMAGES[0], 1, 0, 3.5, sub=True),
                {"type": "CBulletHoneycombBee", "honeyBeeHit": "honeyBeeHit", "_bulletPiece": tpl("Piece_Bee")},
                {"type": "CRoofSubDestroy"}],
            "children": [picture("Bullet/Bee", [0.42, 0.42], 21), sound("honeyBeeHit", "honeyBeeHit")]})
    write("Tool", "Honeycomb", {
        "name": "Honeycomb", "tag": "Bullet",
        "components": [
            {"type": "Rigidbody2D", "mass": 1, "angularDrag": 0.5, "continuous": True},
            {"type": "CircleCollider2D", "radius": 0.32, "friction": 0.5, "bounciness": 0.2},
            common(15, HONEY_DAMAGES[0], 1, 11.0, 10, dot_name="Honeycomb"),
            {"type": "CBulletLevelDamage", "_damages": HONEY_DAMAGES, "_bulletCommon": "."},
            {"type": "CBulletLevelSubBullet", "_subBulletCounts": HONEY_COUNTS},
            {"type": "CBulletPos"}, {"type": "CBulletMain"},
            {"type": "CBulletHoneycomb", "_bees": [tpl(f"Bee_{i}") for i in range(1, BEES + 1)],
             "_bulletImage": "Image"}],
        "children": [picture("Bullet/Bullet_15", [0.9, 0.9])]})
    card(15, "Honeycomb")


# ---------------------------------------------------------------- the hedgehog (11)

# Thorns come in volleys of six, one per shot position, so every count is a multiple of 6. A new volley at levels 3,
# 6 and 9 (6, 12, 18, 24 thorns) is the step the player feels; the levels between add throw power, so the hedgehog
# reaches deeper into a structure before it stops. Each thorn deals 5: a level-10 hedgehog buried in a structure can
# take several Grumos out, one in the open loses most of its thorns to the air.
HEDGEHOG_COUNTS = [6, 6, 12, 12, 12, 18, 18, 18, 24, 24]
HEDGEHOG_POWERS = [9.0, 9.25, 9.5, 9.75, 10.0, 10.25, 10.5, 10.75, 11.0, 11.25]
SHOT_ANGLES = [90, 30, -30, -90, -150, 150]  # one thorn up, one down, two to each side


def hedgehog():
    dot("Hedgehog")
    write("Tool", "Thorn", {
        "name": "Thorn", "tag": "Bullet",
        "components": [
            {"type": "Rigidbody2D", "mass": 1, "gravityScale": 0, "freezeRotation": True, "continuous": True},
            {"type": "CircleCollider2D", "radius": 0.08, "offset": [0.12, 0], "friction": 0, "bounciness": 0},
            common(11, 5, 1, 6.0, 2.5, sub=True),
            {"type": "CBulletSubHedgehog", "_attackEffectPrefab": tpl("Effect_ThornHit")}],
        "children": [picture("Bullet/Thorn", [0.5, 0.19], 21)]})
    write("Tool", "Effect_ThornHit", {"name": "Effect_ThornHit", "children": [
        picture("Bullet/Thorn_Hit", [0.4, 0.4], 40)]})
    write("Tool", "Hedgehog_Naked", {"name": "Hedgehog_Naked", "children": [
        picture("Bullet/Hedgehog_Naked", [0.9, 0.9])]})
    poses = []
    for i, a in enumerate(SHOT_ANGLES, 1):
        r = math.radians(a)
        poses.append({"name": f"ShotPos_{i}", "transform": {
            "position": [round(0.42 * math.cos(r), 3), round(0.42 * math.sin(r), 3)], "rotation": a}})
    write("Tool", "Hedgehog", {
        "name": "Hedgehog", "tag": "Bullet",
        "components": [
            {"type": "Rigidbody2D", "mass": 1, "angularDrag": 0.5, "freezeRotation": True, "continuous": True},
            {"type": "CircleCollider2D", "radius": 0.32, "friction": 0.5, "bounciness": 0.3},
            common(11, 5, 1, HEDGEHOG_POWERS[0], 8, level_power=True, dot_name="Hedgehog"),
            {"type": "CBulletLevelSubBullet", "_subBulletCounts": HEDGEHOG_COUNTS},
            {"type": "CBulletLevelThrowPower", "_throwPowers": HEDGEHOG_POWERS},
            {"type": "CBulletPos"}, {"type": "CBulletMain"},
            {"type": "CBulletHedgehog", "_nakedPrefab": tpl("Hedgehog_Naked"),
             "_shotPoses": [p["name"] for p in poses], "_subBulletPrefab": tpl("Thorn"), "_shotDelayTime": 0.6}],
        "children": [picture("Bullet/Bullet_11", [0.9, 0.9])] + poses})
    card(11, "Hedgehog")


# ---------------------------------------------------------------- the ghost (7)

# The grab never kills (it leaves at least one hit point); the fall after the release does the rest. A fifth of a
# Grumo's hit points at level 1, half at level 10, so a strong Grumo (30) dropped from the roof after a level-10
# grab is at 15 and usually breaks on landing; each level adds two to four points of percentage.
GHOST_PERCENTS = [20, 22, 25, 28, 30, 33, 36, 40, 44, 50]


def animator(name, data):
    path = os.path.join(ROOT, "..", "animators", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def ghost():
    dot("Ghost")
    animator("GhostVanish", {
        "parameters": {"Disappear": "trigger"}, "defaultState": "Idle",
        "clips": {"vanish": {"length": 0.8, "curves": [
            {"property": "scale", "interp": "smooth", "keys": [[0, [0.7, 0.7]], [0.25, [1.1, 1.1]], [0.8, [1.5, 1.5]]]},
            {"path": "Image", "component": "SpriteRenderer", "field": "alpha", "keys": [[0, 1], [0.4, 0.8], [0.8, 0]]},
            {"path": "Ghost", "component": "SpriteRenderer", "field": "alpha", "keys": [[0, 0.9], [0.3, 0]]}]}},
        "states": {"Idle": {}, "Vanish": {"clip": "vanish"}},
        "transitions": [{"from": "Idle", "to": "Vanish", "conditions": [{"param": "Disappear"}]}]})
    write("Tool", "Effect_GhostVanish", {
        "name": "Effect_GhostVanish",
        "components": [{"type": "Animator", "controller": "GhostVanish"}],
        "children": [picture("Bullet/Ghost_Vanish", [1.2, 1.2], 40),
                     picture("Bullet/Bullet_7", [0.9, 0.9], 41, name="Ghost")]})
    write("Tool", "Ghost", {
        "name": "Ghost", "tag": "Bullet",
        "components": [
            {"type": "Rigidbody2D", "mass": 1, "gravityScale": 0, "freezeRotation": True},
            {"type": "CircleCollider2D", "radius": 0.36, "isTrigger": True},
            common(7, 0, 0, 4.5, 8, gravity=False, dot_name="Ghost"),
            {"type": "CBulletLevelPecentDamage", "_percentDamages": GHOST_PERCENTS},
            {"type": "CBulletPos"},
            {"type": "CBulletGhost", "_dieEffectPrefab": tpl("Effect_GhostVanish")}],
        "children": [picture("Bullet/Bullet_7", [0.9, 0.9], 22)]})
    card(7, "Ghost")


# ---------------------------------------------------------------- the tornado (9)

# Only its throw power rises: a faster tornado crosses the stage more often in its 5 s and meets more of what it
# flings. The steps are a little larger than the stone's, since the tornado keeps its speed.
TORNADO_POWERS = [7.0, 7.3, 7.6, 7.9, 8.2, 8.5, 8.8, 9.1, 9.4, 9.8]


def tornado():
    dot("Tornado")
    write("Tool", "Tornado", {
        "name": "Tornado", "tag": "Bullet",
        "components": [
            {"type": "Rigidbody2D", "mass": 1, "freezeRotation": True},
            {"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
            common(9, 0, 0, TORNADO_POWERS[0], 5, level_power=True, dot_name="Tornado"),
            {"type": "CBulletLevelThrowPower", "_throwPowers": TORNADO_POWERS},
            {"type": "CBulletPos"},
            {"type": "CBulletTornado", "_bulletImage": "Image"}],
        "children": [picture("Bullet/Bullet_9", [1.1, 1.1], 22)]})
    card(9, "Tornado")


# ---------------------------------------------------------------- the bomb bug (10)

# Each gas blast deals 4 to everything in 1.2 units; the ridden Grumo takes every one. Two blasts at level 1 (8, a
# weak Grumo survives with the fall it causes), six at level 10 (24 to the ridden Grumo and its neighbours): one more
# blast every two or three levels, with throw power in the levels between.
BOMBBUG_COUNTS = [2, 2, 3, 3, 3, 4, 4, 5, 5, 6]
BOMBBUG_POWERS = STONE_POWERS


def bomb_bug():
    dot("BombBug")
    piece("Piece_BombBug", "Bullet/Piece_10", 0.07, 0.3)
    animator("BombBug", {
        "parameters": {"GasBoom": "trigger"}, "defaultState": "Idle",
        "clips": {
            "idle": {"length": 0.1, "curves": [{"path": "Gas", "property": "active", "keys": [[0, False]]}]},
            "gas": {"length": 0.7, "curves": [
                {"path": "Gas", "property": "active", "keys": [[0, True]]},
                {"path": "Gas", "property": "scale", "interp": "smooth", "keys": [[0, [0.3, 0.3]], [0.2, [1, 1]],
                                                                                   [0.7, [1.15, 1.15]]]},
                {"path": "Gas", "component": "SpriteRenderer", "field": "alpha", "keys": [[0, 0.95], [0.35, 0.8],
                                                                                          [0.7, 0]]},
                {"path": "Image", "property": "scale", "interp": "smooth",
                 "keys": [[0, [1, 1]], [0.08, [1.25, 0.8]], [0.2, [0.95, 1.05]], [0.3, [1, 1]]]}]}},
        "states": {"Idle": {"clip": "idle"}, "Gas": {"clip": "gas"}},
        "transitions": [{"from": "any", "to": "Gas", "conditions": [{"param": "GasBoom"}], "toSelf": True},
                        {"from": "Gas", "to": "Idle", "exitTime": 1}]})
    write("Tool", "BombBug", {
        "name": "BombBug", "tag": "Bullet",
        "components": [
            {"type": "Rigidbody2D", "mass": 1, "angularDrag": 0.5},
            {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True, "bounciness": 0.3},
            common(10, 4, 1, BOMBBUG_POWERS[0], 10, level_power=True, dot_name="BombBug"),
            {"type": "CBulletLevelAttackCount", "_attackCounts": BOMBBUG_COUNTS},
            {"type": "CBulletLevelThrowPower", "_throwPowers": BOMBBUG_POWERS},
            {"type": "CBulletPos"},
            {"type": "Animator", "controller": "BombBug"},
            {"type": "CBulletBombBug", "_bulletLevelAttackCount": ".", "_bulletCommon": ".", "_animator": ".",
             "_dieEffectPrefab": tpl("Piece_BombBug")}],
        "children": [picture("Bullet/Bullet_10", [0.8, 0.8], 22),
                     picture("Bullet/BombBug_Gas", [2.4, 2.4], 35, name="Gas", active=False)]})
    card(10, "BombBug")


TOOLS = [rock, honeycomb, hedgehog, ghost, tornado, bomb_bug]

if __name__ == "__main__":
    for make in TOOLS:
        make()
    print("tool kit written to", os.path.join(ROOT, "Tool"))
