"""The whole lobby scene and the icon templates, and writing them."""
import json
import os

from . import hud, manager, windows, world
from .base import ROOT, node


def scene():
    canvas = node("Canvas", [{"type": "Canvas", "sortOrder": 0}], [hud.build()] + [w.build() for w in windows.ALL])
    return {"objects": [
        {"template": "templates/Data/GameDataManager"},
        node("Main Camera", [{"type": "Camera", "size": 6.4, "backgroundColor": "#3fa2ee"}]),
        world.build(),
        canvas,
        manager.manager(),
        manager.sound_manager(),
    ] + manager.ads_managers()}


def templates():
    out = {"TripIcon": node("TripIcon", [
        {"type": "SpriteRenderer", "sprite": "Lobby/TripIcon", "pixelsPerUnit": 100, "sortingOrder": 10},
        {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.3},
        {"type": "CTripUIMove"}], tag="TripPrefab", transform={"scale": [0.8, 0.8]})}
    # Dishes and rewards fly over the open windows (sorting order 10000 and up
    # is drawn after the interface).
    def flying(name, sprite, ppu, move, tag):
        return node(name, [
            {"type": "SpriteRenderer", "sprite": sprite, "pixelsPerUnit": ppu, "sortingOrder": 10010},
            {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
            {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": True},
            {"type": move}], tag=tag, transform={"scale": [0.125, 0.125]})
    for n in range(1, 8):
        out[f"CookIcon{n}"] = flying(f"CookIcon{n}", f"Cook/Cook_{n}", 80, "CCookUIMove", "CookPrefab")
    for n in range(0, 17):
        out[f"RewardIcon{n}"] = flying(f"RewardIcon{n}", f"Tool/UI_Tool_{n}", 64, "CToolUIMove", "ToolPrefab")
    return out


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("assets/scenes/Lobby.json", scene())
    for name, t in templates().items():
        write(f"assets/templates/Lobby/{name}.json", t)
