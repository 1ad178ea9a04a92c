"""The world layer of the lobby: the map with its flags, trip destinations,
clouds and the start points of the flying icons. The map is 1 unit = 100 px
through a camera of size 6.4, so the flying trip icon moves with physics."""
from .base import node

# Destination centres on the map picture (pixels from its top left); home first.
HOME = (380, 1090)
DESTS = [(200, 930), (540, 860), (190, 720), (520, 610), (210, 470), (500, 330), (360, 130)]

MAP_SCALE = 0.9
MAP_TOP = 105  # screen pixels
MAP_Y = round((640 - (MAP_TOP + 640 * MAP_SCALE)) / 100.0, 3)


def world(px, py):
    """Map picture pixels to the map's own (unscaled) units."""
    return [round((px - 360) / 100.0, 3), round((640 - py) / 100.0, 3)]


def map_local(sx, sy):
    """A screen point (top-left pixels) in the map's own units."""
    return [round((sx - 360) / 100.0 / MAP_SCALE, 3), round(((640 - sy) / 100.0 - MAP_Y) / MAP_SCALE, 3)]


def sprite(name, path, pos, order=0, scale=None, comps=None, children=None, active=True, tag=None):
    t = {"position": pos}
    if scale:
        t["scale"] = scale
    return node(name, [{"type": "SpriteRenderer", "sprite": path, "pixelsPerUnit": 100, "sortingOrder": order}] +
                (comps or []), children, active, tag, t)


def map_layer():
    flags, dests = [], []
    for c, (px, py) in enumerate(DESTS, start=1):
        wx, wy = world(px, py)
        flags.append(sprite(f"Flag{c}", f"Lobby/Marker_{c}", [wx, round(wy + 0.52, 3)], 2))
        dests.append(sprite(f"Destination{c}", "Bullet/TargetMark", [wx, wy], 3, [0.6, 0.6],
                            [{"type": "CircleCollider2D", "radius": 0.35, "isTrigger": True},
                             {"type": "CTripUIMoveEnd"}, {"type": "Animator", "controller": "Lobby/Pulse"}],
                            active=False, tag="TripPrefabDesPos"))
    clouds = [node(f"Cloud{k}", None, [sprite("Drift", f"Lobby/Cloud_{k}", [0, 0], 5, comps=[
        {"type": "Animator", "controller": "Lobby/CloudDrift", "speed": s}], )],
        transform={"position": world(*p), "scale": [0.6, 0.6]})
        for k, p, s in ((1, (620, 540), 1.0), (2, (90, 1010), 0.8), (3, (110, 160), 1.2))]
    hx, hy = world(*HOME)
    # Scaled so every flag sits clear of the top and bottom bars.
    return node("Map", [{"type": "SpriteRenderer", "sprite": "Lobby/Map", "pixelsPerUnit": 100, "sortingOrder": 0}], [
        node("Flags", [{"type": "CTripMapMarkers", "_markers": [f"Map/Flags/Flag{c}" for c in range(1, 8)]}], flags),
        node("Destinations", [{"type": "CTripPrefabDesPoses",
                               "_tripPrefabDesPoses": [f"Map/Destinations/Destination{c}" for c in range(1, 8)]}],
             dests),
        node("TripStartPos", transform={"position": [hx, round(hy + 0.2, 3)]}),
        node("FlyingIcons"),
        node("Clouds", None, clouds),
    ], transform={"position": [0, MAP_Y], "scale": [MAP_SCALE, MAP_SCALE]})



def build():
    mp = map_layer()
    # Start points of the dish and reward icons, where their buttons sit on screen.
    for n in range(1, 8):
        mp["children"].append(node(f"CookStartPos{n}", transform={"position": map_local(275, 1190)}))
    mp["children"].append(node("ToolStartPos", transform={"position": map_local(455, 1190)}))
    mp["children"].append(cook_landing())
    mp["children"].append(tool_destinations())
    return mp


def landing(name, sx, sy, comps, tag, active=True, radius=0.3):
    """A point on screen (top-left pixels) where flying icons end, with the collider they touch."""
    return node(name, [{"type": "CircleCollider2D", "radius": radius, "isTrigger": True}] + comps,
                transform={"position": map_local(sx, sy)}, active=active, tag=tag)


def cook_landing():
    # Dishes land on the level badge, whose gauge they fill.
    return landing("CookLanding", 60, 72, [{"type": "CCookUIMoveEnd"}], "CookPrefabDesPos")


# Where tool row m sits on screen once the list has scrolled to it
# (SetScrollTool(m)): rows 1 and 2 at the top of the list, the rest at one place.
def row_centre_y(m):
    return {1: 545, 2: 775}.get(m, 805)


def tool_destinations():
    tool_list = "Canvas/ToolWindow"
    tools, spanners = [], []
    for n in range(1, 16):
        tools.append(landing(f"Tool{n}", 445, row_centre_y(n),
                             [{"type": "CToolUIMoveEnd", "_toolInfo": f"{tool_list}[_toolIndex={n}]"}],
                             "ToolPrefabDesPos", active=False))
    # The heart lands on the hearts of the top bar.
    tools.append(landing("Heart", 450, 70, [{"type": "CToolHUIMoveEnd"}], "ToolPrefabDesPos", active=False))
    for t in range(1, 17):
        nxt = min(t + 1, 16)
        spanners.append(landing(f"Spanner{t}", 445, row_centre_y(t + 1),
                                [{"type": "CToolUIMoveEnd", "_toolInfo": f"{tool_list}[_toolIndex={nxt}]"}],
                                "ToolPrefabDesPos", active=False))
    base = "Map/ToolDestinations/"
    return node("ToolDestinations", [{"type": "CToolPrefabDesPoses",
                                      "_toolPrefabDesPoses": [base + d["name"] for d in tools],
                                      "_spannerPrefabDesPoses": [base + d["name"] for d in spanners]}],
                tools + spanners)
