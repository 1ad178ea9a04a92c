"""The shared palette and line style of every sprite."""

from .svg import light, dark, mix  # noqa: F401  (re-exported for the groups)

OUTLINE = "#3d2438"      # every outline: a dark plum, never pure black
INK = "#2b1a2a"          # pupils, tiny dark details
WHITE = "#ffffff"
CREAM = "#fff6e0"
SHADOW = "#2a1530"       # soft drop shadows, used with low opacity

YELLOW = "#ffd23f"
CHICK = "#ffd83d"
ORANGE = "#ff9a2e"
BEAK = "#ff8a1f"
RED = "#f0483e"
PINK = "#ff8fb8"
BLUSH = "#ff7a9a"
GREEN = "#6cc94a"
LEAF = "#4caf3a"
TEAL = "#2ec4b6"
BLUE = "#3f9cf0"
SKY = "#8fd4ff"
NAVY = "#2d4a8a"
PURPLE = "#9b6bf2"
BROWN = "#a8683a"
WOOD = "#d99a55"
STONE = "#9aa3ad"
ICE = "#bfefff"
GOLD = "#ffc531"
SILVER = "#c9d3dd"
GRAY = "#9aa0aa"
STEEL = "#8f9db0"

# Tool families: card frames and portrait plates share these.
FAMILY = {
    "impact": "#ff9a2e",     # stone, ball, spike ball, stone statue
    "explosive": "#f0483e",  # dynamite, cola, missile
    "mark": "#9b6bf2",       # boomerang, shuriken
    "magnet": "#3f9cf0",     # magnet
    "split": "#5cbf3c",      # rock, hedgehog, honeycomb
    "grab": "#22b8c8",       # ghost, tornado, bomb bug
}
TOOL_FAMILY = {1: "impact", 2: "impact", 3: "magnet", 4: "explosive", 5: "mark", 6: "explosive", 7: "grab",
               8: "split", 9: "grab", 10: "grab", 11: "split", 12: "explosive", 13: "mark", 14: "impact",
               15: "split", 16: "impact"}


def ow(size):
    """Outline width for a picture of this many pixels across: 3 px at 96."""
    return max(1.5, size / 32)


def stroke(w, color=OUTLINE):
    return dict(stroke=color, stroke_width=w, stroke_linejoin="round", stroke_linecap="round")
