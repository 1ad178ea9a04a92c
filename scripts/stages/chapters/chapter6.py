"""Chapter 6, Fire Volcano: flower pots and chandeliers hanging from hooks, first alone, then over the blocks and
gadgets of the earlier places. A hook is fixed where it is placed and holds its pot or chandelier below it; a stone
that breaks the hook drops it, and what falls bursts on landing with a blast that hurts Grumos and breaks the
weaker blocks around (the blast of a burst also breaks a neighbouring hook, so hooks can fall in a chain).
"""
from stagekit import GROUND, Stage

TEACHES = {
    "Stage1": "A flower pot hangs over a Grumo: break its hook and the pot falls and bursts.",
    "Stage2": "A chandelier lies where it lands: knock it again and it bursts.",
    "Stage3": "Two pots over two Grumos, one on a ledge: a hook for each.",
    "Stage4": "Two hooks side by side over two Grumos: one burst can drop the other hanging object too.",
    "Stage5": "A hook under a rock ledge over a steel hut: hit it from the side.",
    "Stage6": "A steel shelter: the stone cannot get in, a burst reaches through.",
    "Stage7": "A weight on a glass shelf over one Grumo, a pot over the other.",
    "Stage8": "A ham props one Grumo's plank, a pot hangs over the other.",
    "Stage9": "Balloons float before the hook: throw past them or pop them.",
    "Stage10": "A fan by a Grumo behind a steel post, a chandelier over it, and a pot over a steel hut across.",
    "Stage11": "A Grumo on an ice pillar, a pot over the pillar beside it, and an ice hut across.",
    "Stage12": "A lid box under a chandelier and a glass hut across: a burst reaches through the closed lid.",
    "Stage13": "A wooden tower with Grumos on two floors, a pot over its top and one beside it.",
    "Stage14": "A volcano camp: a pot over a glass hut and a chandelier over a steel hut.",
    "RandomStage1": "Hard: pots over a wooden and a glass hut, a chandelier over a Grumo on a high ledge.",
    "RandomStage2": "Hard: steel huts on both sides under a chandelier and a pot, a Grumo on a glass pillar between.",
    "RandomStage3": "Hard: a chandelier over a steel hut, a weight on a glass shelf, a pot over a high ledge.",
    "RandomStage4": "Hard: a fan that is on blows the stones past an ice hut to two pots over a steel hut and a ledge.",
    "RandomStage5": "Hard: a lid box under a chandelier, a pot by an ice pillar, a pot over a hut on a high ledge.",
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


def steel_box(s, x, surface, roof="Steel", kind=6):
    """Steel posts and a roof over a Grumo: the stone cannot get in, a burst reaches through; returns the roof top."""
    s.posts("Steel", (x - 0.5, x + 0.5), surface)
    s.block(roof, "Plank", x, surface + 1.12)
    s.grumo(x, surface, kind=kind)
    return surface + 1.24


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
    hang(s, "FlowerPot", 1.0, GROUND + 1.4)
    s.grumo(1.7, GROUND)
    out.append(s)

    s = Stage(6, "Stage2")
    ledge = s.platform(-1.9, -1.4)
    s.grumo(-1.9, ledge)
    hang(s, "Chandelier", -1.9, ledge + 1.2)
    out.append(s)

    s = Stage(6, "Stage3")
    hang(s, "FlowerPot", -1.9, GROUND + 1.3)
    s.grumo(-1.9, GROUND)
    ledge = s.platform(1.9, -1.6)
    s.grumo(1.9, ledge)
    hang(s, "FlowerPot", 1.9, ledge + 1.3)
    out.append(s)

    s = Stage(6, "Stage4")
    hang(s, "Chandelier", 1.0, GROUND + 2.6)
    hang(s, "FlowerPot", 2.0, GROUND + 1.5)
    s.grumo(2.1, GROUND)
    s.grumo(0.9, GROUND)
    out.append(s)

    s = Stage(6, "Stage5")
    roof = steel_box(s, -1.9, GROUND)
    ceiling(s, "FlowerPot", -1.9, roof + 0.5)
    out.append(s)

    s = Stage(6, "Stage6")
    s.posts("Steel", (1.35, 2.45), GROUND)
    s.block("Steel", "Plank", 1.9, GROUND + 1.12)
    s.block("Steel", "Plank", 1.9, GROUND + 1.36)
    s.grumo(1.9, GROUND)
    hang(s, "Chandelier", 1.9, GROUND + 2.2)
    out.append(s)

    s = Stage(6, "Stage7")
    glass_shelf(s, -1.9)
    s.grumo(-1.9, GROUND)
    hang(s, "FlowerPot", 1.2, GROUND + 1.4)
    s.grumo(1.9, GROUND)
    out.append(s)

    s = Stage(6, "Stage8")
    s.gadget("Trigger_Ham", 1.9, GROUND + 0.2)
    s.block("Wood", "Plank", 1.9, GROUND + 0.52)
    s.grumo(1.9, GROUND + 0.64)
    hang(s, "FlowerPot", -1.8, GROUND + 1.4)
    s.grumo(-1.8, GROUND)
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
    top = s.stack("Ice", "Square", 1.6, GROUND, 3)
    s.grumo(1.6, top)
    low = s.stack("Ice", "Square", 2.3, GROUND, 2)
    hang(s, "FlowerPot", 2.3, low + 1.2)
    s.shelter("Ice", -1.9, GROUND, kind=5)
    out.append(s)

    s = Stage(6, "Stage12")
    roof = lid_box(s, 1.9, GROUND)
    hang(s, "Chandelier", 1.9, roof + 0.9)
    switch(s, -1.6, -0.6)
    s.shelter("Glass", -1.9, GROUND)
    out.append(s)

    s = Stage(6, "Stage13")
    level = s.tower("Wood", 1.9, GROUND, 2, grumos=(0, 1))
    hang(s, "FlowerPot", 1.9, level + 0.6)
    hang(s, "FlowerPot", 0.9, GROUND + 1.8)
    out.append(s)

    s = Stage(6, "Stage14")
    roof = s.shelter("Glass", -1.9, GROUND)
    hang(s, "FlowerPot", -1.9, roof + 0.9)
    roof = steel_box(s, 1.9, GROUND)
    hang(s, "Chandelier", 1.9, roof + 1.0)
    out.append(s)

    s = Stage(6, "RandomStage1")
    roof = s.shelter("Wood", -1.9, GROUND)
    hang(s, "FlowerPot", -1.9, roof + 0.9)
    roof = s.shelter("Glass", 1.9, GROUND, kind=5)
    hang(s, "FlowerPot", 1.9, roof + 0.9)
    ledge = s.platform(-1.9, 0.0)
    s.grumo(-2.2, ledge)
    hang(s, "Chandelier", -1.4, ledge + 0.9)
    out.append(s)

    s = Stage(6, "RandomStage2")
    roof = steel_box(s, 1.9, GROUND)
    hang(s, "Chandelier", 1.9, roof + 1.1)
    roof = steel_box(s, -1.9, GROUND, kind=5)
    hang(s, "FlowerPot", -1.9, roof + 1.4)
    top = s.stack("Glass", "Square", 0.95, GROUND, 2)
    s.grumo(0.95, top)
    out.append(s)

    s = Stage(6, "RandomStage3")
    roof = steel_box(s, 1.9, GROUND)
    hang(s, "Chandelier", 1.9, roof + 1.0)
    glass_shelf(s, -1.9)
    s.grumo(-1.9, GROUND, kind=5)
    ledge = s.platform(-1.9, -0.1)
    s.grumo(-2.2, ledge)
    hang(s, "FlowerPot", -1.4, ledge + 1.0)
    out.append(s)

    s = Stage(6, "RandomStage4")
    s.gadget("Fan", -2.45, GROUND + 0.45, components=[{"type": "CFan", "_fanOn": True}])
    roof = steel_box(s, 1.9, GROUND)
    hang(s, "FlowerPot", 1.9, roof + 0.9)
    ledge = s.platform(1.9, 0.6)
    s.grumo(2.2, ledge, kind=5)
    hang(s, "FlowerPot", 1.4, ledge + 1.0)
    s.shelter("Ice", -1.45, GROUND)
    out.append(s)

    s = Stage(6, "RandomStage5")
    roof = lid_box(s, -1.9, GROUND)
    hang(s, "Chandelier", -1.9, roof + 1.0)
    top = s.stack("Ice", "Square", 1.6, GROUND, 3)
    s.grumo(1.6, top, kind=5)
    low = s.stack("Ice", "Square", 2.3, GROUND, 2)
    hang(s, "FlowerPot", 2.3, low + 1.2)
    switch(s, -0.9, 1.3)
    ledge = s.platform(0.8, -0.2)
    roof = s.shelter("Wood", 0.8, ledge)
    hang(s, "FlowerPot", 0.8, roof + 0.3)
    out.append(s)
    return out
