"""Chapter 1, Sunny Meadow: the throw first (a ledge, a loose crate, a steep lob), then simple wooden huts and
towers to knock down."""
from stagekit import GROUND, Stage

TEACHES = {
    "Stage1": "The first throw: a Grumo on a ledge.",
    "Stage2": "A Grumo behind a loose crate.",
    "Stage3": "A Grumo on a high ledge: a steep throw.",
    "Stage4": "A wooden hut: the stone breaks its roof and the Grumo under it.",
    "Stage5": "A Grumo on a wooden tower: knock the tower down and the Grumo with it.",
    "Stage6": "Two wooden huts, one each side: one throw each.",
    "Stage7": "A wooden tower on a ledge, a Grumo inside and one on top.",
    "Stage8": "A meadow barn: a wide wooden hut with a Grumo inside and one on its roof, and a Grumo on a stack.",
    "RandomStage1": "Hard: two wooden huts, each with a Grumo inside and one on its roof, one of them on a ledge.",
    "RandomStage2": "Hard: a wooden hut with a Grumo inside and one on its roof, a tower on a ledge with two more.",
    "RandomStage3": "Hard: a wooden hut each side, each with a Grumo inside and one on its roof.",
    "RandomStage4": "Hard: a hut on a high ledge and one on the ground, each with a Grumo inside and one on its roof.",
    "RandomStage5": "Hard: a two-floor tower with Grumos on both floors, a Grumo on a wooden stack and one on a crate.",
}


def build():
    out = []
    # The first two stages stay as the tutorial has always played them.
    s = Stage(1, "Stage1")
    top = s.platform(1.81, -1.0, name="Platform")
    s.grumo(1.75, top, drops=[1])
    out.append(s)

    s = Stage(1, "Stage2")
    top = s.platform(2.3, -0.9, 3, name="Platform")
    s.add("Crate", 1.3, -0.315, name="Crate")
    s.grumo(2.25, top)
    out.append(s)

    s = Stage(1, "Stage3")
    top = s.platform(-1.85, 1.2)
    s.grumo(-1.75, top)
    out.append(s)

    s = Stage(1, "Stage4")
    s.shelter("Wood", 1.8, GROUND)
    out.append(s)

    s = Stage(1, "Stage5")
    s.tower("Wood", 1.9, GROUND, 2, grumos=(2,))
    out.append(s)

    s = Stage(1, "Stage6")
    s.shelter("Wood", -1.9, GROUND)
    s.shelter("Wood", 1.9, GROUND)
    out.append(s)

    s = Stage(1, "Stage7")
    top = s.platform(1.9, -1.4)
    s.tower("Wood", 1.9, top, 1, grumos=(0, 1))
    out.append(s)

    s = Stage(1, "Stage8")
    top = s.shelter("Wood", 1.7, GROUND, wide=True)
    s.grumo(1.7, top)
    top = s.stack("Wood", "Square", -2.0, GROUND, 2)
    s.grumo(-2.0, top)
    out.append(s)

    s = Stage(1, "RandomStage1")
    top = s.shelter("Wood", -1.7, GROUND, wide=True)
    s.grumo(-1.7, top)
    ledge = s.platform(1.9, -0.9)
    top = s.shelter("Wood", 1.9, ledge)
    s.grumo(1.9, top)
    out.append(s)

    s = Stage(1, "RandomStage2")
    top = s.shelter("Wood", 1.9, GROUND)
    s.grumo(1.9, top)
    ledge = s.platform(-1.9, -1.4)
    s.tower("Wood", -1.9, ledge, 1, grumos=(0, 1))
    out.append(s)

    s = Stage(1, "RandomStage3")
    for x in (-1.9, 1.9):
        top = s.shelter("Wood", x, GROUND)
        s.grumo(x, top)
    out.append(s)

    s = Stage(1, "RandomStage4")
    ledge = s.platform(1.9, -0.9)
    top = s.shelter("Wood", 1.9, ledge)
    s.grumo(1.9, top)
    top = s.shelter("Wood", -1.9, GROUND)
    s.grumo(-1.9, top)
    out.append(s)

    s = Stage(1, "RandomStage5")
    s.tower("Wood", 1.9, GROUND, 2, grumos=(1, 2))
    top = s.stack("Wood", "Square", -2.0, GROUND, 2)
    s.add("Crate", -1.4, GROUND + 0.38)
    s.grumo(-2.0, top)
    s.grumo(-1.4, GROUND + 0.76)
    out.append(s)
    return out
