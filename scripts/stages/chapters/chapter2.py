"""Chapter 2, Sparkle Beach: wooden and glass structures and loose objects, first alone, then together."""
from stagekit import GROUND, Stage

TEACHES = {
    "Stage1": "A wooden shelter: the stone breaks its roof and the Grumo under it.",
    "Stage2": "Glass breaks at a touch: a Grumo on a glass pillar falls when it shatters.",
    "Stage3": "Two wooden huts, one each side: one throw per hut.",
    "Stage4": "A wooden tower on a ledge: hit it high and it topples onto the Grumo below.",
    "Stage5": "A glass box on a ledge: shatter the box, then the Grumo inside.",
    "Stage6": "Loose crates on a ledge: knock them down onto the Grumo underneath.",
    "Stage7": "Wood below, glass above: a tower of both with a Grumo on two floors.",
    "Stage8": "Wood on one side, glass on the other: a glass pillar spills its Grumo onto another.",
    "Stage9": "A high ledge guarded by a wooden wall: lob the stone over it.",
    "Stage10": "A beach fort of wood and glass with three Grumos.",
    "RandomStage1": "Hard: a wide glass fort with a Grumo inside and one on its roof, a hut on a ledge across.",
    "RandomStage2": "Hard: a glass pillar on a high ledge, and a glass hut with a wooden roof across.",
    "RandomStage3": "Hard: a wide fort with a glass roof and a Grumo on it, a glass hut on a ledge across.",
    "RandomStage4": "Hard: a Grumo behind a crate on a ledge over another, and a glass tower across.",
    "RandomStage5": "Hard: a wooden tower with a glass roof, a Grumo inside and one on top, and a glass hut across.",
}


def build():
    out = []
    s = Stage(2, "Stage1")
    s.shelter("Wood", 1.8, GROUND)
    out.append(s)

    s = Stage(2, "Stage2")
    top = s.stack("Glass", "Square", -1.8, GROUND, 3)
    s.grumo(-1.8, top)
    out.append(s)

    s = Stage(2, "Stage3")
    s.shelter("Wood", -1.9, GROUND)
    s.shelter("Wood", 1.9, GROUND)
    out.append(s)

    s = Stage(2, "Stage4")
    ledge = s.platform(2.0, -1.5)
    s.tower("Wood", 2.0, ledge, 2, grumos=(0,))
    out.append(s)

    s = Stage(2, "Stage5")
    ledge = s.platform(-1.9, -1.2)
    s.shelter("Glass", -1.9, ledge)
    out.append(s)

    s = Stage(2, "Stage6")
    ledge = s.platform(1.9, -0.4)
    s.add("Crate", 1.5, ledge + 0.3)
    s.add("Crate", 2.2, ledge + 0.3)
    s.grumo(1.9, GROUND)
    out.append(s)

    s = Stage(2, "Stage7")
    level = s.tower("Wood", 1.9, GROUND, 1, grumos=(0,))
    s.tower("Glass", 1.9, level, 1, grumos=(0,), kind=1)
    out.append(s)

    s = Stage(2, "Stage8")
    s.shelter("Wood", -2.0, GROUND)
    top = s.stack("Glass", "Square", 1.9, GROUND, 2)
    s.grumo(1.9, top, kind=1)
    s.grumo(2.45, GROUND)
    out.append(s)

    s = Stage(2, "Stage9")
    ledge = s.platform(1.8, 0.2)
    s.posts("Wood", (1.0,), ledge, shape="Plank")
    s.grumo(2.0, ledge)
    s.grumo(-1.8, GROUND, kind=1)
    out.append(s)

    s = Stage(2, "Stage10")
    s.shelter("Wood", 1.7, GROUND, wide=True)
    ledge = s.platform(-1.9, -1.0)
    s.shelter("Glass", -1.9, ledge)
    s.grumo(1.7, GROUND + 1.24, kind=1)
    out.append(s)

    s = Stage(2, "RandomStage1")
    top = s.shelter("Glass", -1.7, GROUND, roof="Wood", wide=True)
    s.grumo(-1.7, top, kind=1)
    ledge = s.platform(1.9, -0.8)
    s.shelter("Wood", 1.9, ledge, roof="Glass")
    out.append(s)

    s = Stage(2, "RandomStage2")
    ledge = s.platform(1.9, 0.6)
    top = s.stack("Glass", "Square", 1.9, ledge, 2)
    s.grumo(1.9, top)
    s.shelter("Glass", -2.0, GROUND, roof="Wood")
    out.append(s)

    s = Stage(2, "RandomStage3")
    top = s.shelter("Wood", 1.7, GROUND, roof="Glass", wide=True)
    s.grumo(1.7, top, kind=1)
    ledge = s.platform(-1.9, -0.4)
    s.shelter("Glass", -1.9, ledge)
    out.append(s)

    s = Stage(2, "RandomStage4")
    ledge = s.platform(1.9, -0.2)
    s.add("Crate", 1.3, ledge + 0.3)
    s.grumo(2.1, ledge)
    s.grumo(1.9, GROUND)
    s.tower("Glass", -1.9, GROUND, 1, grumos=(1,), kind=1)
    out.append(s)

    s = Stage(2, "RandomStage5")
    s.tower("Wood", -1.9, GROUND, 2, roof="Glass", grumos=(0, 2))
    s.shelter("Glass", 1.9, GROUND)
    out.append(s)
    return out
