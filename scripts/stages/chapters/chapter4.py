"""Chapter 4, Sandy Desert: balloons, bubbles and fans, first alone, then with the blocks of the earlier places."""
from stagekit import GROUND, Stage

TEACHES = {
    "Stage1": "A fan switched on by a hit blows the Grumo off its ledge.",
    "Stage2": "A balloon floats in the way: throw past it or pop it.",
    "Stage3": "A bubble drifts up in front of the Grumo: time the throw.",
    "Stage4": "A balloon machine keeps making balloons under a Grumo's ledge.",
    "Stage5": "A fan that is on: its wind carries the stone.",
    "Stage6": "A fan blows a wooden hut's Grumo off its high ledge.",
    "Stage7": "Balloons before a glass hut: break the hut through them.",
    "Stage8": "Two fans, two ledges: switch each one on.",
    "Stage9": "A bubble before a weight on its shelf.",
    "Stage10": "A fan beside a steel shelter: the wind pushes the Grumo out.",
    "Stage11": "Balloons rising before a tower of wood and glass with a Grumo on top, and one across.",
    "Stage12": "A desert camp: a fan, a balloon machine, a hut and a weight.",
    "RandomStage1": "Hard: a fan on a ledge, and a steel shelter beside a Grumo on a glass pillar across.",
    "RandomStage2": "Hard: a balloon machine before a steel shelter and a wooden hut.",
    "RandomStage3": "Hard: a bubble before a weight on its shelf, and a fan on a high ledge over a glass hut across.",
    "RandomStage4": "Hard: a fan on a ledge over a steel shelter, and a Grumo on a ham prop across.",
    "RandomStage5": "Hard: a tower of wood and glass behind balloons, and a fan across.",
}


def fan_ledge(s, side, y, on=False, kind=4):
    """A ledge by a wall with a fan at its outer end blowing inwards, a Grumo on the ledge; returns its top."""
    x = 1.9 if side > 0 else -1.9
    top = s.platform(x, y)
    fan = "Fan_Left" if side > 0 else "Fan"
    s.gadget(fan, x + 0.65 * side, top + 0.45, components=[{"type": "CFan", "_fanOn": on}])
    s.grumo(x - 0.2 * side, top, kind=kind)
    return top


def shelf(s, x):
    top = s.posts("Steel", (x - 0.45, x + 0.45), GROUND, shape="LongPlank")
    s.block("Glass", "Plank", x, top + 0.12)
    s.gadget("Falling_Weight", x, top + 0.57)


def build():
    out = []
    s = Stage(4, "Stage1")
    fan_ledge(s, 1, -1.0)
    out.append(s)

    s = Stage(4, "Stage2")
    s.gadget("Balloon", 1.2, -2.2)
    s.grumo(2.0, GROUND)
    out.append(s)

    s = Stage(4, "Stage3")
    s.gadget("Bubble", -1.3, -3.3)
    s.grumo(-2.0, GROUND)
    out.append(s)

    s = Stage(4, "Stage4")
    ledge = s.platform(1.9, -0.4)
    s.grumo(1.9, ledge)
    s.gadget("BalloonMachine", 1.7, GROUND + 0.45)
    out.append(s)

    s = Stage(4, "Stage5")
    s.gadget("Fan", -2.45, GROUND + 0.45, components=[{"type": "CFan", "_fanOn": True}])
    s.shelter("Wood", 1.9, GROUND)
    out.append(s)

    s = Stage(4, "Stage6")
    top = fan_ledge(s, -1, -0.6)
    s.block("Wood", "Plank", -1.2, top + 0.5, upright=True)
    out.append(s)

    s = Stage(4, "Stage7")
    s.gadget("Balloon", -1.0, -2.6)
    s.gadget("Balloon", -1.3, -1.8)
    s.shelter("Glass", -1.9, GROUND)
    out.append(s)

    s = Stage(4, "Stage8")
    fan_ledge(s, 1, -0.8)
    fan_ledge(s, -1, -0.2, kind=3)
    out.append(s)

    s = Stage(4, "Stage9")
    shelf(s, 1.9)
    s.grumo(1.9, GROUND)
    s.gadget("Bubble", 1.0, -3.0)
    out.append(s)

    s = Stage(4, "Stage10")
    s.gadget("Fan", -2.45, GROUND + 0.45, components=[{"type": "CFan", "_fanOn": False}])
    s.grumo(-1.8, GROUND)
    s.posts("Steel", (-1.3,), GROUND)
    s.shelter("Steel", 1.9, GROUND, roof="Wood", kind=3)
    out.append(s)

    s = Stage(4, "Stage11")
    level = s.tower("Wood", 1.9, GROUND, 1)
    s.tower("Glass", 1.9, level, 1, grumos=(0,), kind=3)
    s.gadget("BalloonMachine", 1.0, GROUND + 0.45)
    s.grumo(-1.9, GROUND)
    out.append(s)

    s = Stage(4, "Stage12")
    fan_ledge(s, 1, -0.6)
    shelf(s, -1.9)
    s.grumo(-1.9, GROUND)
    s.gadget("Balloon", -1.0, -2.0)
    out.append(s)

    s = Stage(4, "RandomStage1")
    fan_ledge(s, 1, -1.0)
    top = s.stack("Glass", "Square", -2.2, GROUND, 2)
    s.grumo(-2.2, top, kind=3)
    s.shelter("Steel", -1.25, GROUND, roof="Wood", kind=3)
    out.append(s)

    s = Stage(4, "RandomStage2")
    s.gadget("BalloonMachine", 1.0, GROUND + 0.45)
    s.shelter("Steel", 2.0, GROUND, roof="Glass")
    s.shelter("Wood", -1.9, GROUND, kind=3)
    out.append(s)

    s = Stage(4, "RandomStage3")
    shelf(s, 1.9)
    s.grumo(1.9, GROUND)
    s.gadget("Bubble", 1.1, -2.6)
    fan_ledge(s, -1, 0.6, kind=3)
    s.shelter("Glass", -1.9, GROUND)
    out.append(s)

    s = Stage(4, "RandomStage4")
    top = fan_ledge(s, 1, -0.3)
    s.shelter("Steel", 1.9, GROUND, roof="Wood")
    s.gadget("Trigger_Ham", -1.9, GROUND + 0.2)
    s.block("Glass", "Plank", -1.9, GROUND + 0.52)
    s.grumo(-1.9, GROUND + 0.64, kind=3)
    out.append(s)

    s = Stage(4, "RandomStage5")
    s.tower("Wood", -1.9, GROUND, 1, roof="Glass", grumos=(0, 1))
    s.gadget("Balloon", -1.0, -2.4)
    s.gadget("Balloon", -0.9, -1.6)
    fan_ledge(s, 1, -0.8, kind=3)
    out.append(s)
    return out
