"""Chapter 6, Fire Volcano: flower pots and chandeliers hanging from hooks, first alone, then over the blocks and
gadgets of the earlier places. A hook is fixed where it is placed and holds its pot or chandelier below it; a stone
that breaks the hook drops it, and what falls bursts on landing with a blast that hurts Grumos and breaks the
weaker blocks around (the blast of a burst also breaks a neighbouring hook, so hooks can fall in a chain).
A Grumo riding a shuttle must not be settled with settle_units.py, which would move it to where the shuttle carried
it (RandomStage4).
"""
from stagekit import GROUND, Stage

TEACHES = {
    "Stage1": "A chandelier hangs over a Grumo: break its hook and it falls and bursts.",
    "Stage2": "A flower pot over a Grumo on a ledge: its burst is smaller than a chandelier's.",
    "Stage3": "A wooden roof keeps the stone off the Grumo, not the chandelier's burst.",
    "Stage4": "Two hooks side by side: one burst drops the other hanging object too.",
    "Stage5": "A hook under a rock ledge: hit it from below, past the glass hut.",
    "Stage6": "A steel shelter: the stone cannot get in, a burst reaches through.",
    "Stage7": "A pot over a weight on a glass shelf: its burst breaks the shelf and the weight drops.",
    "Stage8": "A ham props a Grumo's plank under a chandelier: the burst breaks the ham too.",
    "Stage9": "Balloons float before the hook: throw past them or pop them.",
    "Stage10": "A fan by a Grumo behind a steel post, a chandelier over it, and a pot over a steel hut across.",
    "Stage11": "An ice tower under a pot and a tap: break the hook or the tower.",
    "Stage12": "A lid box under a chandelier: the switch opens the lid, the burst does the rest.",
    "Stage13": "A wooden tower with Grumos on two floors and a chandelier over its top.",
    "Stage14": "A volcano camp: a chandelier, two pots, a glass hut and a steel hut with a wooden roof.",
    "RandomStage1": "Hard: a chain of three hooks over two sheltered Grumos.",
    "RandomStage2": "Hard: steel shelters on both sides, each under its own hanging object.",
    "RandomStage3": "Hard: a weight and a chandelier over a steel-and-wood tower, a Grumo on a high ledge across.",
    "RandomStage4": "Hard: a Grumo on a shuttle under a row of pots, and one in a glass hut.",
    "RandomStage5": "Hard: a lid box, an ice tower and a wooden hut, each under a hook, one switch.",
}


def hang(s, what, x, bottom, hp=None):
    """A hook with its flower pot or chandelier whose lowest point is at `bottom`; returns the hook bar's top."""
    y = bottom + (0.38 if what == "FlowerPot" else 0.28)
    comps = [{"type": "CDestroyObject", "_maxHp": hp}] if hp else None
    s.gadget("Hook_" + what, x, y, components=comps)
    return y + 1.645


def ceiling(s, what, x, bottom, width=2, hp=None):
    """A hanging object whose hook sits under a fixed rock ledge, so only a throw from below or the side breaks it."""
    bar = hang(s, what, x, bottom, hp)
    s.platform(x, bar + 0.22, width)


def switch(s, x, y):
    s.gadget("LidSwitch", x, y)


def lid_box(s, x, surface, kind=6):
    """Steel walls and a closed lid over a Grumo; returns the lid's top."""
    top = s.posts("Steel", (x - 0.62, x + 0.62), surface)
    s.gadget("Lid", x, top + 0.12)
    s.grumo(x, surface, kind=kind)
    return top + 0.24


def glass_shelf(s, x):
    top = s.posts("Steel", (x - 0.45, x + 0.45), GROUND, shape="LongPlank")
    s.block("Glass", "Plank", x, top + 0.12)
    s.gadget("Falling_Weight", x, top + 0.57)
    return top + 0.24


def build():
    out = []
    s = Stage(6, "Stage1")
    hang(s, "Chandelier", 1.6, GROUND + 1.2)
    s.grumo(1.6, GROUND)
    out.append(s)

    s = Stage(6, "Stage2")
    ledge = s.platform(-1.9, -1.4)
    s.grumo(-1.9, ledge)
    hang(s, "FlowerPot", -1.9, ledge + 1.2)
    out.append(s)

    s = Stage(6, "Stage3")
    roof = s.shelter("Wood", 1.9, GROUND, wide=True)
    hang(s, "Chandelier", 1.9, roof + 0.6)
    out.append(s)

    s = Stage(6, "Stage4")
    hang(s, "Chandelier", 1.0, GROUND + 2.6)
    hang(s, "FlowerPot", 2.0, GROUND + 1.5)
    s.grumo(2.1, GROUND)
    out.append(s)

    s = Stage(6, "Stage5")
    roof = s.shelter("Glass", -1.9, GROUND)
    ceiling(s, "Chandelier", -1.9, roof + 0.5)
    out.append(s)

    s = Stage(6, "Stage6")
    s.posts("Steel", (1.35, 2.45), GROUND)
    s.block("Steel", "Plank", 1.9, GROUND + 1.12)
    s.block("Steel", "Plank", 1.9, GROUND + 1.36)
    s.grumo(1.9, GROUND)
    hang(s, "Chandelier", 1.9, GROUND + 2.2)
    out.append(s)

    s = Stage(6, "Stage7")
    top = glass_shelf(s, -1.9)
    s.grumo(-1.9, GROUND)
    hang(s, "FlowerPot", -1.9, top + 1.1)
    out.append(s)

    s = Stage(6, "Stage8")
    s.gadget("Trigger_Ham", 1.9, GROUND + 0.2)
    s.block("Wood", "Plank", 1.9, GROUND + 0.52)
    s.grumo(1.9, GROUND + 0.64)
    hang(s, "Chandelier", 1.7, GROUND + 2.4)
    out.append(s)

    s = Stage(6, "Stage9")
    hang(s, "FlowerPot", 1.8, GROUND + 1.6)
    s.grumo(1.8, GROUND)
    s.gadget("Balloon", 0.9, -1.6)
    s.gadget("Balloon", 1.3, -0.8)
    out.append(s)

    s = Stage(6, "Stage10")
    s.gadget("Fan", -2.45, GROUND + 0.45, components=[{"type": "CFan", "_fanOn": False}])
    s.grumo(-1.8, GROUND)
    s.posts("Steel", (-1.3,), GROUND)
    hang(s, "Chandelier", -1.8, GROUND + 1.6)
    roof = s.shelter("Steel", 1.9, GROUND, roof="Wood", kind=5)
    hang(s, "FlowerPot", 1.9, roof + 0.8)
    out.append(s)

    s = Stage(6, "Stage11")
    top = s.stack("Ice", "Square", 1.9, GROUND, 3)
    s.grumo(1.9, top)
    hang(s, "FlowerPot", 1.9, top + 1.0)
    s.gadget("Tap", 1.2, 1.4)
    s.grumo(-1.9, GROUND, kind=5)
    out.append(s)

    s = Stage(6, "Stage12")
    roof = lid_box(s, 1.9, GROUND)
    hang(s, "Chandelier", 1.9, roof + 0.9)
    switch(s, -1.6, -0.6)
    out.append(s)

    s = Stage(6, "Stage13")
    level = s.tower("Wood", 1.9, GROUND, 2, grumos=(0, 1))
    hang(s, "Chandelier", 1.9, level + 0.6)
    out.append(s)

    s = Stage(6, "Stage14")
    roof = s.shelter("Glass", -1.9, GROUND)
    hang(s, "FlowerPot", -1.9, roof + 0.9)
    s.posts("Steel", (1.45, 2.45), GROUND)
    s.block("Wood", "Plank", 1.95, GROUND + 1.12)
    s.grumo(1.95, GROUND)
    hang(s, "Chandelier", 1.95, GROUND + 2.0)
    hang(s, "FlowerPot", 0.9, GROUND + 2.9)
    out.append(s)

    s = Stage(6, "RandomStage1")
    roof = s.shelter("Wood", -1.9, GROUND)
    s.shelter("Glass", 1.9, GROUND, kind=5)
    hang(s, "FlowerPot", -1.9, roof + 1.0)
    hang(s, "Chandelier", -0.3, GROUND + 3.2)
    hang(s, "FlowerPot", 1.9, roof + 1.0)
    out.append(s)

    s = Stage(6, "RandomStage2")
    for x in (-1.95, 1.95):
        side = 1 if x > 0 else -1
        s.posts("Steel", (x - 0.5 * side, x + 0.5 * side), GROUND)
        s.block("Steel", "Plank", x, GROUND + 1.12)
        s.grumo(x, GROUND, kind=6 if side > 0 else 5)
    hang(s, "Chandelier", 1.95, GROUND + 2.1)
    ceiling(s, "FlowerPot", -1.95, GROUND + 1.8)
    out.append(s)

    s = Stage(6, "RandomStage3")
    level = s.tower("Steel", 1.9, GROUND, 1, roof="Wood", grumos=(0,))
    s.gadget("Falling_Weight", 1.9, level + 0.33)
    hang(s, "Chandelier", 1.9, level + 1.5)
    ledge = s.platform(-1.9, 0.2)
    s.grumo(-1.9, ledge, kind=5)
    hang(s, "FlowerPot", -1.9, ledge + 1.2)
    out.append(s)

    s = Stage(6, "RandomStage4")
    s.gadget("Shuttle", 0.0, -1.6)
    s.gadget("ShuttleMarker", -1.6, -1.6)
    s.gadget("ShuttleMarker", 1.6, -1.6)
    s.grumo(0.0, -1.48)
    for x in (-1.2, 0.0, 1.2):
        hang(s, "FlowerPot", x, -0.2)
    s.shelter("Glass", 2.0, GROUND, kind=5)
    out.append(s)

    s = Stage(6, "RandomStage5")
    roof = lid_box(s, -1.9, GROUND)
    hang(s, "Chandelier", -1.9, roof + 1.0)
    top = s.stack("Ice", "Square", 1.9, GROUND, 3)
    s.grumo(1.9, top, kind=5)
    hang(s, "FlowerPot", 1.9, top + 1.1)
    switch(s, 0.4, 1.2)
    out.append(s)
    return out
