"""Chapter 5, Snowflake Fields: taps, shuttles, lids and their switch, first alone, then with the ice and the
blocks and gadgets of the earlier places.
"""
from stagekit import GROUND, Stage

TEACHES = {
    "Stage1": "A lid holds up an ice plank's end: hit the switch, the Grumo slides off; finish it where it lands.",
    "Stage2": "A shuttle carries a Grumo to and fro: knock it off and let the fall do the rest.",
    "Stage3": "A tap juts over a Grumo on an ice pillar: its spout turns stones away; strike the ice below.",
    "Stage4": "One switch moves every lid: both planks tip at once.",
    "Stage5": "A Grumo on an ice pillar beside a tap: ice blocks slide out from under it.",
    "Stage6": "A shuttle passes high over a wooden hut: knock its rider off, then break the hut.",
    "Stage7": "A lid under a plank and a glass hut on two sides: the switch is on the far wall.",
    "Stage8": "A lid under a plank by one wall, the switch on the other, a Grumo behind steel below.",
    "Stage9": "A weight on an ice shelf beside a shuttle: drop it, then catch the rider.",
    "Stage10": "A fan blows across a shuttle: switch it on and the wind pushes the rider off.",
    "Stage11": "A fan over a shuttle rider, and a Grumo on an ice pillar across.",
    "Stage12": "A snow camp: a lid under a plank, a tap over an ice tower, and a balloon in the way.",
    "RandomStage1": "Hard: a lid under a plank, an ice hut on a ledge and a steel shelter with a Grumo on it.",
    "RandomStage2": "Hard: a fan over a shuttle rider, a steel shelter with a Grumo in and on it, a lid under a plank.",
    "RandomStage3": "Hard: a tap over an ice hut with a Grumo in and on it, a steel shelter and a lid under a plank.",
    "RandomStage4": "Hard: lids under planks on both walls, a weight on an ice shelf behind a bubble, a Grumo below.",
    "RandomStage5": "Hard: an ice tower with two Grumos, a fan over a shuttle rider and a steel shelter.",
}

def lid_tilt(s, side, y=2.0, kind=5, inner=0.3):
    """A Grumo on an ice plank that lies from a high ledge by the wall onto an open lid: when the switch drops the
    lid the plank tips towards the middle and the Grumo slides off its end; the fall takes about a third of its
    hit points, and a stone finishes it where it lands. Two of them face to face
    leave a gap between their planks' inner ends at `inner`, or the Grumos would prop each other up in the middle.
    Returns the plank's top."""
    top = s.platform(2.3 * side, y)
    s.gadget("Lid_Open", (inner + 0.45) * side, top - 0.62 - 0.12)
    s.block("Ice", "LongPlank", (inner + 1.0) * side, top + 0.12)
    s.grumo((inner + 0.7) * side, top + 0.24, kind=kind)
    return top + 0.24


def wall_switch(s, side, y=0.8):
    """A switch on a wall, where the throws that leave for the wall strike it (a ledge to stand it on would stand
    in the way of those throws, and of the thrower walking under it)."""
    s.gadget("LidSwitch", 2.55 * side, y)


def side_shuttle(s, side, y, kind=5):
    """A high shuttle on one side, where stones come down on its rider: knocked off, the rider falls to the ground.
    Its outer marker stands in the wall."""
    s.gadget("Shuttle", 1.75 * side, y)
    for x in (0.55, 2.95):
        s.gadget("ShuttleMarker", x * side, y)
    s.grumo(1.75 * side, y + 0.13, kind=kind)


def fan_shuttle(s, y=1.0, kind=5, inner=-0.28):
    """A shuttle on the left under a fan on the wall that is off: switched on by a hit, its wind pushes the rider
    off the shuttle's inner end, which turns back at `inner`."""
    s.gadget("Fan", -2.5, y + 0.6, components=[{"type": "CFan", "_fanOn": False}])
    s.gadget("Shuttle", -1.5, y)
    for x in (inner, -2.72):
        s.gadget("ShuttleMarker", x, y)
    s.grumo(-1.5, y + 0.13, kind=kind)


def tap(s, x, y, period=2.5):
    """A tap; its spout is solid and it drips every `period` seconds."""
    s.gadget("Tap", x, y, components=[{"type": "CBibcock", "_waterPopPeriod": period}])


def ice_shelf(s, x, kind=5):
    """Steel legs, an ice plank and a weight over a Grumo."""
    top = s.posts("Steel", (x - 0.45, x + 0.45), GROUND, shape="LongPlank")
    s.block("Ice", "Plank", x, top + 0.12)
    s.gadget("Falling_Weight", x, top + 0.57)
    s.grumo(x, GROUND, kind=kind)


def build():
    out = []
    s = Stage(5, "Stage1")
    lid_tilt(s, 1)
    wall_switch(s, -1)
    out.append(s)

    s = Stage(5, "Stage2")
    side_shuttle(s, 1, 1.0)
    out.append(s)

    s = Stage(5, "Stage3")
    top = s.stack("Ice", "Square", 1.7, GROUND, 2)
    s.grumo(1.7, top)
    tap(s, 2.1, -1.3, period=4.0)
    s.grumo(-2.2, GROUND)
    s.block("Steel", "Plank", -1.5, GROUND + 0.5, upright=True)
    out.append(s)

    s = Stage(5, "Stage4")
    lid_tilt(s, 1, inner=0.5)
    lid_tilt(s, -1, inner=0.5)
    wall_switch(s, 1, 0.2)
    out.append(s)

    s = Stage(5, "Stage5")
    top = s.stack("Ice", "Square", -1.9, GROUND, 3)
    s.grumo(-1.9, top)
    tap(s, -2.3, 1.0)
    s.shelter("Wood", 1.9, GROUND, kind=4)
    out.append(s)

    s = Stage(5, "Stage6")
    side_shuttle(s, -1, 1.2, kind=4)
    s.shelter("Wood", 1.9, GROUND)
    out.append(s)

    s = Stage(5, "Stage7")
    lid_tilt(s, 1)
    wall_switch(s, -1, 0.2)
    s.shelter("Glass", -1.9, GROUND, kind=4)
    out.append(s)

    s = Stage(5, "Stage8")
    lid_tilt(s, -1, kind=4)
    wall_switch(s, 1)
    s.grumo(2.2, GROUND)
    s.block("Steel", "Plank", 1.5, GROUND + 0.5, upright=True)
    s.block("Wood", "Plank", 2.0, GROUND + 1.1)
    out.append(s)

    s = Stage(5, "Stage9")
    ice_shelf(s, -1.9)
    side_shuttle(s, 1, 0.8, kind=4)
    out.append(s)

    s = Stage(5, "Stage10")
    fan_shuttle(s)
    s.shelter("Ice", 1.9, GROUND)
    out.append(s)

    s = Stage(5, "Stage11")
    fan_shuttle(s)
    top = s.stack("Ice", "Square", 1.9, GROUND, 3)
    s.grumo(1.9, top, kind=4)
    out.append(s)

    s = Stage(5, "Stage12")
    lid_tilt(s, 1)
    wall_switch(s, -1, 0.2)
    level = s.tower("Ice", -1.9, GROUND, 1, grumos=(0,), kind=4)
    s.grumo(-1.9, level)
    # A slow tap: a drip in a stone's way would make the camp hang on when the stones fly.
    tap(s, -2.3, 1.4, period=30.0)
    s.gadget("Balloon", -0.9, -2.2)
    out.append(s)

    s = Stage(5, "RandomStage1")
    lid_tilt(s, -1)
    wall_switch(s, 1, 1.0)
    ledge = s.platform(1.9, -1.2)
    s.shelter("Ice", 2.0, ledge, kind=4)
    roof = s.shelter("Steel", -1.9, GROUND, roof="Ice")
    s.grumo(-1.9, roof)
    out.append(s)

    s = Stage(5, "RandomStage2")
    # A short shuttle run and a plank below it: a tipped plank that fell onto the shuttle would ride it and
    # drop on the fallen Grumo whenever the shuttle happened to let it go.
    fan_shuttle(s, inner=-1.45)
    roof = s.shelter("Steel", 1.9, GROUND, roof="Ice")
    s.grumo(1.9, roof, kind=4)
    lid_tilt(s, 1, y=0.2)
    wall_switch(s, -1, 0.2)
    out.append(s)

    s = Stage(5, "RandomStage3")
    tap(s, 2.3, 1.0, period=4.0)
    level = s.tower("Ice", 1.9, GROUND, 1, grumos=(0,), kind=4)
    s.grumo(1.9, level)
    s.shelter("Steel", -1.9, GROUND, roof="Ice")
    lid_tilt(s, -1)
    wall_switch(s, 1, 1.6)
    out.append(s)

    s = Stage(5, "RandomStage4")
    lid_tilt(s, 1, kind=4, inner=0.5)
    lid_tilt(s, -1, inner=0.5)
    wall_switch(s, -1, 1.2)
    ice_shelf(s, -1.9)
    s.gadget("Bubble", -1.0, -3.2)
    s.grumo(2.3, GROUND)
    out.append(s)

    s = Stage(5, "RandomStage5")
    level = s.tower("Ice", 1.9, GROUND, 1, grumos=(0,), kind=4)
    s.grumo(1.9, level)
    fan_shuttle(s, 1.2, kind=4)
    s.shelter("Steel", -1.9, GROUND, roof="Ice")
    out.append(s)
    return out
