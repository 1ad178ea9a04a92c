"""Chapter 3, Whispering Forest: steel, falling and trigger blocks, first alone, then with wood and glass."""
from stagekit import GROUND, Stage

TEACHES = {
    "Stage1": "A weight on a glass shelf: break the shelf and the weight crushes the Grumo below.",
    "Stage2": "Steel does not break: the stone finds the Grumo through the open side of a steel shelter.",
    "Stage3": "A ham holds up the Grumo's plank: break the ham and the Grumo falls.",
    "Stage4": "An iron box never breaks: lob the stone over it onto the Grumo behind.",
    "Stage5": "A falling stone on a wooden hut: break the hut and the stone crushes the Grumo inside.",
    "Stage6": "Steel posts under a wooden roof with a weight on it: break the roof.",
    "Stage7": "A weight on its shelf over one Grumo, a ham propping the other: both together.",
    "Stage8": "A ham under a weight: break the ham and the weight drops.",
    "Stage9": "A Grumo on a steel ledge behind an iron box, and one in a glass hut.",
    "Stage10": "A forest camp: a weight on its shelf, a wooden hut with a Grumo in it and one on it.",
    "RandomStage1": "Hard: two weights over a wooden hut and a Grumo on a steel plank.",
    "RandomStage2": "Hard: a steel shelter with a weight on its roof beside a glass tower, and a Grumo on a high ledge.",
    "RandomStage3": "Hard: a falling stone on an iron box, a Grumo propped by a ham and one on a high ledge.",
    "RandomStage4": "Hard: weights on both ledges and Grumos under and on a wooden roof.",
    "RandomStage5": "Hard: a steel tower with a wooden roof and a falling stone on it, and Grumos below and on a high ledge across.",
}


def weight_ledge(s, x, y, width=2, offset=0.55, stone=False):
    """A ledge with a falling block near its edge; returns the ledge's top."""
    top = s.platform(x, y, width)
    s.gadget("Falling_Stone" if stone else "Falling_Weight", x + offset, top + (0.25 if stone else 0.33))
    return top


def shelf(s, x):
    """A glass shelf on two steel posts with a weight on it: break the shelf and the weight drops."""
    top = s.posts("Steel", (x - 0.45, x + 0.45), GROUND, shape="LongPlank")
    s.block("Glass", "Plank", x, top + 0.12)
    s.gadget("Falling_Weight", x, top + 0.57)


def build():
    out = []
    s = Stage(3, "Stage1")
    shelf(s, 1.9)
    s.grumo(1.9, GROUND, kind=2)
    out.append(s)

    s = Stage(3, "Stage2")
    s.posts("Steel", (2.45,), GROUND)
    s.block("Steel", "Plank", 2.0, GROUND + 1.12)
    s.grumo(2.0, GROUND, kind=2)
    out.append(s)

    s = Stage(3, "Stage3")
    ham = GROUND + 0.2
    s.gadget("Trigger_Ham", 1.9, ham)
    s.block("Wood", "Plank", 1.9, GROUND + 0.52)
    s.grumo(1.9, GROUND + 0.64, kind=2)
    out.append(s)

    s = Stage(3, "Stage4")
    s.gadget("Trigger_IronBox", 1.3, GROUND + 0.25)
    s.gadget("Trigger_IronBox", 1.3, GROUND + 0.75)
    s.grumo(2.1, GROUND)
    out.append(s)

    s = Stage(3, "Stage5")
    top = s.shelter("Wood", -1.9, GROUND, kind=2)
    s.gadget("Falling_Stone", -1.9, top + 0.25)
    out.append(s)

    s = Stage(3, "Stage6")
    top = s.posts("Steel", (1.4, 2.4), GROUND)
    s.block("Wood", "Plank", 1.9, top + 0.12)
    s.gadget("Falling_Weight", 1.9, top + 0.57)
    s.grumo(1.9, GROUND)
    out.append(s)

    s = Stage(3, "Stage7")
    shelf(s, 1.9)
    s.grumo(1.9, GROUND, kind=2)
    s.gadget("Trigger_Ham", -1.9, GROUND + 0.2)
    s.block("Wood", "Plank", -1.9, GROUND + 0.52)
    s.grumo(-1.9, GROUND + 0.64)
    out.append(s)

    s = Stage(3, "Stage8")
    ledge = s.platform(-1.9, -1.4)
    s.gadget("Trigger_Ham", -1.2, ledge + 0.2)
    s.gadget("Falling_Weight", -1.2, ledge + 0.73)
    s.grumo(-1.2, GROUND, kind=2)
    s.grumo(-2.1, ledge)
    out.append(s)

    s = Stage(3, "Stage9")
    ledge = s.platform(2.0, -0.8)
    s.gadget("Trigger_IronBox", 1.25, ledge + 0.25)
    s.grumo(2.1, ledge)
    s.shelter("Glass", -1.9, GROUND, kind=2)
    out.append(s)

    s = Stage(3, "Stage10")
    shelf(s, 1.9)
    s.grumo(1.9, GROUND, kind=2)
    top = s.shelter("Wood", -1.9, GROUND)
    s.grumo(-1.9, top, kind=2)
    out.append(s)

    s = Stage(3, "RandomStage1")
    weight_ledge(s, -2.0, -0.6, offset=0.45)
    s.shelter("Wood", -1.6, GROUND, kind=2)
    s.block("Steel", "Plank", 1.9, -1.5, static=True)
    s.grumo(1.9, -1.38)
    out.append(s)

    s = Stage(3, "RandomStage2")
    top = s.shelter("Steel", 1.9, GROUND, roof="Wood")
    s.gadget("Falling_Weight", 1.9, top + 0.33)
    t = s.stack("Glass", "Square", -1.9, GROUND, 2)
    s.grumo(-1.9, t, kind=2)
    ledge = s.platform(2.0, 0.4)
    s.grumo(2.1, ledge)
    out.append(s)

    s = Stage(3, "RandomStage3")
    s.gadget("Trigger_IronBox", -1.3, GROUND + 0.25)
    s.grumo(-2.0, GROUND, kind=2)
    s.gadget("Trigger_Ham", 1.9, GROUND + 0.2)
    s.block("Wood", "Plank", 1.9, GROUND + 0.52)
    top = s.grumo(1.9, GROUND + 0.64, kind=2)
    s.gadget("Falling_Stone", -1.3, GROUND + 0.75)
    ledge = s.platform(2.0, 0.4)
    s.grumo(2.1, ledge)
    out.append(s)

    s = Stage(3, "RandomStage4")
    weight_ledge(s, -2.0, -1.0, offset=0.45)
    s.grumo(-1.45, GROUND, kind=2)
    weight_ledge(s, 2.0, -0.4, offset=-0.45)
    top = s.shelter("Wood", 1.7, GROUND)
    s.grumo(1.7, top, kind=2)
    out.append(s)

    s = Stage(3, "RandomStage5")
    top = s.tower("Steel", 1.9, GROUND, 1, roof="Wood", grumos=(0,))
    s.gadget("Falling_Stone", 1.9, top + 0.25)
    s.grumo(-1.9, GROUND, kind=2)
    ledge = s.platform(-2.0, 0.4)
    s.grumo(-2.1, ledge)
    out.append(s)
    return out
    return out
