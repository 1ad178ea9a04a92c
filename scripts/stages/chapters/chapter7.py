"""Chapter 7, Castle in the Clouds: the last place, where every mechanic of the earlier ones meets in big camps.

Each stage is a castle piece built of several families at once (hanging chandeliers and pots, weights on shelves,
fans, lids and their switch, taps, shuttles, balloons and bubbles, barrels and crates, timed crates), so a single
throw rarely settles it: the right block brings a part down, the next throw finishes what is left.
A Grumo riding a shuttle must not be settled with settle_units.py (no stage here puts one on a shuttle).
"""
from stagekit import GROUND, Stage

TEACHES = {
    "Stage1": "A chandelier over the castle hall: break its hook and it bursts on the Grumos on the roof.",
    "Stage2": "A stone keep with the big Grumo on top behind drifting balloons, and a glass pillar across.",
    "Stage3": "A fan on a cloud, off until a hit: its wind carries the big Grumo over the edge.",
    "Stage4": "A lid shields the big Grumo from above: hit its switch on the castle wall to open it.",
    "Stage5": "Timed crates shield a weight's shelf for the first throw, then go by themselves.",
    "Stage6": "A tower on a low cloud, and barrels under a dripping tap that back a Grumo on the cloud across.",
    "Stage7": "A shuttle sweeps across the sky before a chandelier's hook: lob when it is out of the way.",
    "Stage8": "A ham props a stone column on a cloud while a balloon machine fills the air; two pillars across.",
    "Stage9": "Two flower pots and a chandelier: every hook is a throw, every burst a Grumo.",
    "Stage10": "The keep with a Grumo and a barrel on top; a weight on a high shelf over the big Grumo.",
    "Stage11": "Bubbles rise before a glass tower on a cloud; a crate backs the Grumo across.",
    "Stage12": "Two lid boxes, one shut and one open, and one switch that flips both; a fan on a high cloud.",
    "Stage13": "A weight high over the big Grumo, a ham prop on a cloud and a wooden hall across.",
    "Stage14": "The throne hall: a chandelier over a lid box, its switch on the wall, and a weight over the big Grumo.",
    "RandomStage1": "Hard: a weight over one big Grumo, a chandelier over the other, and two Grumos on pillars.",
    "RandomStage2": "Hard: two flower pots over small Grumos, a weight over the big one, a glass pillar.",
    "RandomStage3": "Hard: two big Grumos, on a stone keep and on a glass tower on a cloud, and two small ones.",
    "RandomStage4": "Hard: a ham-propped column on a cloud over a balloon machine, a glass pillar and two flower pots.",
    "RandomStage5": "Hard: a weight, a chandelier, and two pillars close to the thrower.",
}

K = 7  # the chapter's own Grumos: heavy, a stone alone needs three hits
SMALL = 5  # small Grumos that came up from the snow fields with the regular stages
MID = 6  # the flower gardens' Grumos, tougher, in the hard stages


def cloud(s, x, y, width=2):
    """A cloud ledge (a fixed platform); returns its top."""
    return s.platform(x, y, width)


def chandelier(s, x, y, hook_hp=1):
    """A chandelier hanging with its body at height y; its breakable hook is 1.56 above."""
    s.gadget("Hook_Chandelier", x, y, components=[{"type": "CDestroyObject", "_maxHp": hook_hp}])


def pot(s, x, y, hook_hp=1):
    s.gadget("Hook_FlowerPot", x, y, components=[{"type": "CDestroyObject", "_maxHp": hook_hp}])


def lid_box(s, x, surface, open_=False, kind=K):
    """Steel walls and a lid as roof over a Grumo; returns the roof's height."""
    top = s.posts("Steel", (x - 0.62, x + 0.62), surface)
    s.gadget("Lid_Open" if open_ else "Lid", x, top + 0.12)
    s.grumo(x, surface, kind=kind)
    return top + 0.24


def low_box(s, x, surface, kind=SMALL, open_=False):
    """A small Grumo between two low steel blocks with a lid just over its head: shut, no stone gets in;
    open, stones slip in under the lid's edges."""
    for dx in (-0.55, 0.55):
        s.block("Steel", "Square", x + dx, surface + 0.25)
    s.gadget("Lid_Open" if open_ else "Lid", x, surface + 0.84)
    s.grumo(x, surface, kind=kind)
    return surface + 0.96


def canopy(s, x, surface, kind=K, open_=False):
    """A Grumo on a surface under a floating lid: shut, it turns away every stone from above."""
    top = s.grumo(x, surface, kind=kind)
    s.gadget("Lid_Open" if open_ else "Lid", x, top + 0.25)
    return top


def perch(s, x, y, kind=K):
    """A weight on a thin ice shelf between two fixed steel blocks high over a Grumo: one hit on the shelf
    and the weight falls far enough to crush it."""
    for dx in (-0.5, 0.5):
        s.block("Steel", "Square", x + dx, y, static=True)
    s.add("Ice_Plank", x, y + 0.37, components=[{"type": "CDestroyObject", "_maxHp": 1}])
    s.gadget("Falling_Weight", x, y + 0.82)
    s.grumo(x, GROUND, kind=kind)


def fan_cloud(s, x, y, blow, on=False, width=2):
    """A cloud with a fan at one end blowing toward `blow` (+1 right, -1 left); returns its top."""
    top = cloud(s, x, y, width)
    fan = "Fan" if blow > 0 else "Fan_Left"
    s.gadget(fan, x - blow * (width / 2 - 0.35), top + 0.45, components=[{"type": "CFan", "_fanOn": on}])
    return top


def hut(s, material, x, surface, roof=None, kind=K, grumo=True, wide=None):
    """Two posts and a roof around a Grumo, wide enough for its kind (or as wide as asked); returns the roof's top."""
    if wide or (wide is None and kind == K):
        span, roof_shape = 0.9, "LongPlank"
    else:
        span, roof_shape = 0.55, "Plank"
    top = s.posts(material, (x - span, x + span), surface)
    s.block(roof or material, roof_shape, x, top + 0.12)
    if grumo:
        s.grumo(x, surface, kind=kind)
    return top + 0.24


def ham_column(s):
    """A ham propping a stone column on a right-hand cloud, a plank and the big Grumo on top."""
    top = cloud(s, 1.8, -1.2)
    s.gadget("Trigger_Ham", 1.7, top + 0.2)
    col = s.stack("Stone", "Square", 1.7, top + 0.4, 2)
    s.block("Wood", "Plank", 1.7, col + 0.12)
    s.grumo(1.7, col + 0.24, kind=K)


def shuttle(s, y, x0, x1, x=0.0):
    s.gadget("Shuttle", x, y)
    s.gadget("ShuttleMarker", x0, y)
    s.gadget("ShuttleMarker", x1, y)


def build():
    out = []

    # 1: the hanging family in the castle: the hook is the target, the chandelier does the work.
    s = Stage(7, "Stage1")
    roof = hut(s, "Wood", 1.75, GROUND, grumo=False)
    s.grumo(1.1, roof, kind=SMALL)
    s.grumo(2.4, roof, kind=SMALL)
    chandelier(s, 1.75, roof + 2.3)
    top = cloud(s, -1.9, -0.8)
    s.grumo(-1.9, top, kind=SMALL)
    out.append(s)

    # 2: stone is heavy and slow to break: push the keep over rather than wear it down.
    s = Stage(7, "Stage2")
    top = s.stack("Stone", "Square", 1.9, GROUND, 3)
    s.block("Wood", "Plank", 1.9, top + 0.12)
    s.grumo(1.9, top + 0.24, kind=K)
    s.grumo(1.2, GROUND, kind=SMALL)
    s.gadget("Balloon", 0.9, -2.0)
    s.gadget("Balloon", 1.1, -1.2)
    col = s.stack("Glass", "Square", -1.9, GROUND, 3)
    s.grumo(-1.9, col, kind=SMALL)
    out.append(s)

    # 3: a fan on a cloud, off until a hit: its wind carries the Grumos over the edge.
    s = Stage(7, "Stage3")
    top = fan_cloud(s, 1.7, 0.5, blow=-1)
    s.grumo(1.2, top, kind=K)
    col = s.stack("Glass", "Square", -1.9, GROUND, 3)
    s.grumo(-1.9, col, kind=SMALL)
    out.append(s)

    # 4: a lid shuts out every stone from above: hit its switch on the castle wall to open it.
    s = Stage(7, "Stage4")
    top = cloud(s, -2.4, 0.2)
    canopy(s, -1.85, top)
    s.gadget("LidSwitch", 2.5, 1.2)
    col = s.stack("Wood", "Square", 1.9, GROUND, 3)
    s.grumo(1.9, col, kind=SMALL)
    out.append(s)

    # 5: timed crates shield a weight's shelf for the first throw, then go by themselves.
    s = Stage(7, "Stage5")
    perch(s, 1.9, 0.0)
    s.block("Steel", "Square", 1.05, -1.25, static=True)
    for i in range(3):
        s.add("TimedCrate", 1.05, -0.75 + 0.5 * i)
    hut(s, "Glass", -1.9, GROUND, kind=SMALL)
    out.append(s)

    # 6: a tower on a low cloud; barrels under a tap back a Grumo on the cloud across, so it falls only one way.
    s = Stage(7, "Stage6")
    top = cloud(s, 1.8, -1.6)
    col = s.stack("Stone", "Square", 2.0, top, 1)
    col = s.stack("Wood", "Square", 2.0, col, 2)
    s.grumo(2.0, col, kind=K)
    top = cloud(s, -1.8, -0.8)
    s.add("Barrel", -2.4, top + 0.44)
    s.add("Barrel", -1.8, top + 0.44)
    s.grumo(-1.2, top, kind=SMALL)
    s.gadget("Tap", -2.3, 1.3)
    out.append(s)

    # 7: a shuttle sweeps across the sky between the thrower and a chandelier's hook.
    s = Stage(7, "Stage7")
    shuttle(s, 2.0, -1.3, 1.3)
    top = cloud(s, 1.8, -0.3)
    s.grumo(1.3, top, kind=K)
    chandelier(s, 1.8, top + 1.5)
    col = s.stack("Glass", "Square", -2.2, GROUND, 3)
    s.grumo(-2.2, col, kind=SMALL)
    col = s.stack("Wood", "Square", -1.2, GROUND, 2)
    s.grumo(-1.2, col, kind=SMALL)
    out.append(s)

    # 8: a ham props a stone column on a cloud; the balloon machine below fills the air.
    s = Stage(7, "Stage8")
    ham_column(s)
    s.gadget("BalloonMachine", 1.3, GROUND + 0.45)
    col = s.stack("Wood", "Square", -2.1, GROUND, 2)
    s.grumo(-2.1, col, kind=SMALL)
    col = s.stack("Glass", "Square", -1.1, GROUND, 3)
    s.grumo(-1.1, col, kind=SMALL)
    out.append(s)

    # 9: three hooks: two pots over the small Grumos, a chandelier over the big one on its cloud.
    s = Stage(7, "Stage9")
    s.grumo(-2.2, GROUND, kind=SMALL)
    s.grumo(-1.3, GROUND, kind=SMALL)
    pot(s, -2.2, -1.6)
    pot(s, -1.3, -1.3)
    top = cloud(s, 1.8, -0.9)
    s.grumo(1.8, top, kind=K)
    chandelier(s, 1.8, top + 1.9)
    out.append(s)

    # 10: the keep with a Grumo and a barrel on its top; a weight high over the big one across.
    s = Stage(7, "Stage10")
    lvl = hut(s, "Stone", 1.75, GROUND, roof="Wood", grumo=False)
    lvl = hut(s, "Wood", 1.75, lvl, grumo=False)
    s.grumo(1.4, lvl, kind=SMALL)
    s.add("Barrel", 2.2, lvl + 0.44)
    perch(s, -1.9, 0.2)
    out.append(s)

    # 11: bubbles rise before a glass tower on a cloud; a crate backs the Grumo on the cloud across.
    s = Stage(7, "Stage11")
    top = cloud(s, -1.9, -1.8)
    col = s.stack("Glass", "Square", -1.9, top, 3)
    s.grumo(-1.9, col, kind=K)
    s.gadget("Bubble", -0.9, -3.2)
    s.gadget("Bubble", -1.0, -2.2)
    top = cloud(s, 1.9, -0.6)
    s.grumo(1.5, top, kind=SMALL)
    s.add("Crate", 2.3, top + 0.38)
    out.append(s)

    # 12: two lid boxes, one shut and one open, and one switch on the wall that flips both; a fan cloud above.
    s = Stage(7, "Stage12")
    low_box(s, 1.9, GROUND)
    low_box(s, -1.9, GROUND, open_=True)
    s.gadget("LidSwitch", 2.55, 0.8)
    top = fan_cloud(s, -1.7, 0.6, blow=1)
    s.grumo(-1.3, top, kind=K)
    out.append(s)

    # 13: a weight high over the big Grumo, a Grumo propped by a ham on a cloud, a wooden hall across.
    s = Stage(7, "Stage13")
    perch(s, 2.1, 0.9)
    top = cloud(s, 1.3, -1.2)
    s.gadget("Trigger_Ham", 1.0, top + 0.2)
    s.block("Wood", "Plank", 1.0, top + 0.52)
    s.grumo(1.0, top + 0.64, kind=SMALL)
    roof = hut(s, "Wood", -1.75, GROUND, grumo=False, wide=False)
    s.grumo(-1.75, roof, kind=SMALL)
    out.append(s)

    # 14: the throne hall: a chandelier over a lid box with its switch on the wall, a weight over the big Grumo.
    s = Stage(7, "Stage14")
    roof = low_box(s, 1.9, GROUND)
    chandelier(s, 1.9, roof + 1.9)
    s.gadget("LidSwitch", 2.55, 0.8)
    perch(s, -1.9, 0.4)
    col = s.stack("Glass", "Square", -0.9, GROUND, 3)
    s.grumo(-0.9, col, kind=SMALL)
    out.append(s)

    # -- hard stages: more Grumos, more shelter, fewer clearing aims --------------------------------------------
    s = Stage(7, "RandomStage1")
    perch(s, 1.9, 0.6)
    col = s.stack("Glass", "Square", 0.9, GROUND, 3)
    s.grumo(0.9, col, kind=SMALL)
    top = cloud(s, -1.8, -0.6)
    s.grumo(-1.8, top, kind=K)
    chandelier(s, -1.8, top + 1.9)
    col = s.stack("Wood", "Square", -0.9, GROUND, 3)
    s.grumo(-0.9, col, kind=MID)
    out.append(s)

    s = Stage(7, "RandomStage2")
    s.grumo(-2.2, GROUND, kind=SMALL)
    s.grumo(-1.3, GROUND, kind=SMALL)
    pot(s, -2.2, -1.6)
    pot(s, -1.3, -1.3)
    perch(s, 1.9, 0.4)
    col = s.stack("Glass", "Square", 0.9, GROUND, 3)
    s.grumo(0.9, col, kind=MID)
    out.append(s)

    s = Stage(7, "RandomStage3")
    top = s.stack("Stone", "Square", 1.9, GROUND, 3)
    s.block("Wood", "Plank", 1.9, top + 0.12)
    s.grumo(1.9, top + 0.24, kind=K)
    s.grumo(1.2, GROUND, kind=SMALL)
    s.gadget("Balloon", 0.9, -2.0)
    s.gadget("Balloon", 1.1, -1.2)
    top = cloud(s, -1.9, -1.8)
    col = s.stack("Glass", "Square", -1.9, top, 3)
    s.grumo(-1.9, col, kind=K)
    col = s.stack("Glass", "Square", -1.05, GROUND, 2)
    s.grumo(-1.05, col, kind=MID)
    out.append(s)

    s = Stage(7, "RandomStage4")
    ham_column(s)
    s.gadget("BalloonMachine", 2.2, GROUND + 0.45)
    col = s.stack("Glass", "Square", 0.8, GROUND, 2)
    s.grumo(0.8, col, kind=MID)
    s.grumo(-2.2, GROUND, kind=SMALL)
    s.grumo(-1.3, GROUND, kind=SMALL)
    pot(s, -2.2, -1.6)
    pot(s, -1.3, -1.3)
    out.append(s)

    s = Stage(7, "RandomStage5")
    perch(s, -1.9, 0.4)
    top = cloud(s, 1.8, -0.9)
    s.grumo(1.8, top, kind=K)
    chandelier(s, 1.8, top + 1.9)
    col = s.stack("Glass", "Square", -0.9, GROUND, 3)
    s.grumo(-0.9, col, kind=SMALL)
    col = s.stack("Wood", "Square", 0.9, GROUND, 3)
    s.grumo(0.9, col, kind=SMALL)
    out.append(s)
    return out
