"""Chapter 5, Snowflake Fields: taps, shuttles, lids and their switch, with ice and the blocks of earlier places.

A draft: it is not written into the content yet, since the solver finds no stone clear for most of these stages
(`make_stages.py 5`, then `stage_report.py build/grumo 5` shows which). A Grumo riding a shuttle must not be
settled with settle_units.py, which would move it to where the shuttle carried it.
"""
from stagekit import GROUND, Stage

TEACHES = {
    "Stage1": "A lid closes a steel box: hit the switch to open it, then the Grumo inside.",
    "Stage2": "An ice shelter: ice breaks like glass but slides.",
    "Stage3": "A tap drips on a Grumo's ice roof: break the roof the drops cannot.",
    "Stage4": "A shuttle carries a Grumo to and fro: throw where it will be.",
    "Stage5": "An open lid over one box, a closed one over the other: one switch flips both.",
    "Stage6": "A Grumo on an ice pillar beside a tap.",
    "Stage7": "A shuttle over a wooden hut: the hut stays, the shuttle moves.",
    "Stage8": "A lid box and an ice hut on two sides.",
    "Stage9": "A weight on an ice shelf under a tap.",
    "Stage10": "A switch on a ledge opens the lid over a Grumo on another.",
    "Stage11": "Ice huts on both sides with a shuttle between them.",
    "Stage12": "A snow camp: a lid box, a tap, an ice tower and a fan.",
    "RandomStage1": "Hard: two lid boxes and one switch, and an ice hut.",
    "RandomStage2": "Hard: a shuttle with a Grumo over a steel shelter.",
    "RandomStage3": "Hard: a tap over an ice tower with Grumos on two floors.",
    "RandomStage4": "Hard: a lid box on a ledge and a weight on an ice shelf.",
    "RandomStage5": "Hard: an ice tower, a fan ledge and a lid box.",
}


def lid_box(s, x, surface, open_=False, kind=5):
    """Steel walls and a lid as roof over a Grumo; returns the roof's height."""
    top = s.posts("Steel", (x - 0.62, x + 0.62), surface)
    s.gadget("Lid_Open" if open_ else "Lid", x, top + 0.12)
    s.grumo(x, surface, kind=kind)
    return top + 0.24


def switch(s, x, y):
    s.gadget("LidSwitch", x, y)


def shuttle(s, y, x0=-1.6, x1=1.6, kind=5):
    s.gadget("Shuttle", 0.0, y)
    s.gadget("ShuttleMarker", x0, y)
    s.gadget("ShuttleMarker", x1, y)
    s.grumo(0.0, y + 0.12, kind=kind)


def ice_shelf(s, x):
    top = s.posts("Steel", (x - 0.45, x + 0.45), GROUND, shape="LongPlank")
    s.block("Ice", "Plank", x, top + 0.12)
    s.gadget("Falling_Weight", x, top + 0.57)


def build():
    out = []
    s = Stage(5, "Stage1")
    lid_box(s, 1.9, GROUND)
    switch(s, 0.9, 0.4)
    out.append(s)

    s = Stage(5, "Stage2")
    s.shelter("Ice", -1.9, GROUND)
    out.append(s)

    s = Stage(5, "Stage3")
    s.gadget("Tap", 1.9, 0.6)
    s.shelter("Ice", 1.9, GROUND)
    out.append(s)

    s = Stage(5, "Stage4")
    shuttle(s, -1.2)
    out.append(s)

    s = Stage(5, "Stage5")
    lid_box(s, -1.9, GROUND, open_=True)
    lid_box(s, 1.9, GROUND)
    switch(s, 0.0, 0.8)
    out.append(s)

    s = Stage(5, "Stage6")
    top = s.stack("Ice", "Square", -1.9, GROUND, 3)
    s.grumo(-1.9, top)
    s.gadget("Tap", -1.2, 0.8)
    out.append(s)

    s = Stage(5, "Stage7")
    shuttle(s, -0.4, kind=4)
    s.shelter("Wood", 1.9, GROUND)
    out.append(s)

    s = Stage(5, "Stage8")
    lid_box(s, 1.9, GROUND)
    switch(s, 1.9, 0.4)
    s.shelter("Ice", -1.9, GROUND, kind=4)
    out.append(s)

    s = Stage(5, "Stage9")
    ice_shelf(s, -1.9)
    s.grumo(-1.9, GROUND)
    s.gadget("Tap", -1.9, 1.0)
    out.append(s)

    s = Stage(5, "Stage10")
    ledge = s.platform(1.9, -0.8)
    lid_box(s, 1.9, ledge)
    ledge = s.platform(-2.0, 0.4)
    switch(s, -2.0, ledge + 0.25)
    out.append(s)

    s = Stage(5, "Stage11")
    s.shelter("Ice", -1.9, GROUND)
    s.shelter("Ice", 1.9, GROUND, kind=4)
    shuttle(s, 0.6, x0=-1.2, x1=1.2)
    out.append(s)

    s = Stage(5, "Stage12")
    lid_box(s, 1.9, GROUND)
    switch(s, 1.0, 0.6)
    s.gadget("Tap", -1.9, 1.2)
    top = s.stack("Ice", "Square", -1.9, GROUND, 2)
    s.grumo(-1.9, top, kind=4)
    out.append(s)

    s = Stage(5, "RandomStage1")
    lid_box(s, -1.9, GROUND)
    lid_box(s, 1.9, GROUND, open_=True, kind=4)
    switch(s, 0.0, 0.8)
    ledge = s.platform(1.9, 0.6)
    s.shelter("Ice", 1.9, ledge)
    out.append(s)

    s = Stage(5, "RandomStage2")
    shuttle(s, 0.2)
    s.shelter("Steel", -1.9, GROUND, roof="Ice", kind=4)
    out.append(s)

    s = Stage(5, "RandomStage3")
    s.gadget("Tap", 1.9, 1.4)
    level = s.tower("Ice", 1.9, GROUND, 1)
    s.tower("Ice", 1.9, level, 1, grumos=(0,), kind=4)
    s.grumo(-1.9, GROUND)
    out.append(s)

    s = Stage(5, "RandomStage4")
    ledge = s.platform(-1.9, -0.6)
    lid_box(s, -1.9, ledge)
    switch(s, -0.9, 1.0)
    ice_shelf(s, 1.9)
    s.grumo(1.9, GROUND, kind=4)
    out.append(s)

    s = Stage(5, "RandomStage5")
    top = s.stack("Ice", "Square", 1.9, GROUND, 3)
    s.grumo(1.9, top, kind=4)
    lid_box(s, -1.9, GROUND)
    switch(s, -1.0, 0.8)
    out.append(s)
    return out
