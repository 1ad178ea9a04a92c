"""Every sprite folder and the function that writes it."""

from . import characters as ch


def chick_group(w):
    w.save("Chick/Chick_Idle", ch.chick("idle"))
    w.save("Chick/Chick_Aim", ch.chick("aim"))
    w.save("Chick/Chick_ShotRight", ch.chick("shot"))
    w.save("Chick/Chick_ShotLeft", ch.chick("shot", mirror=True))
    w.save("Chick/Chick_Walk1", ch.chick("walk", 0))
    w.save("Chick/Chick_Walk2", ch.chick("walk", 1))


def grumo_group(w):
    for k in range(1, 8):
        w.save(f"Grumo/Grumo_{k}", ch.grumo(k))
        w.save(f"Grumo/Grumo_{k}_Fright", ch.grumo(k, fright=True))
        w.save(f"Grumo/Grumo_Boss_{k}", ch.grumo_boss(k))


ALL = [
    ("Chick", chick_group),
    ("Grumo", grumo_group),
]


from . import tools as tl


def bullet_group(w):
    for n in range(1, 17):
        w.save(f"Bullet/Bullet_{n}", tl.bullet(n))
        w.save(f"Bullet/Piece_{n}", tl.piece(n))
    w.save("Bullet/Magnet_Field", tl.magnet_field())
    w.save("Bullet/Dynamite_Fuse_Spark", tl.fuse_spark())
    w.save("Bullet/Bee", tl.bee())
    w.save("Bullet/Hedgehog_Naked", tl.hedgehog_naked())
    w.save("Bullet/Missile_Flame", tl.missile_flame())
    w.save("Bullet/Boomerang_Trail", tl.boomerang_trail())
    w.save("Bullet/TargetMark", tl.target_mark())
    w.save("Bullet/Dot", tl.dot())


ALL.append(("Bullet", bullet_group))


from . import cards as cd
from . import icons as ic


def card_group(w):
    for n in range(1, 17):
        w.save(f"Card/Card_{n}", cd.card(n))
    w.save("Card/Card_Back", cd.card_back())


def icon_group(w):
    for name in ic.ICONS:
        w.save(f"Icon/Icon_{name}", ic.icon(name))


def tool_group(w):
    for n in range(0, 17):
        w.save(f"Tool/UI_Tool_{n}", ic.ui_tool(n))
    w.save("Tool/UI_ToolPiece", ic.tool_piece())
    w.save("Tool/UI_Tool_Locked", ic.tool_locked())
    for n in range(1, 17):
        w.save(f"Tool/UI_ToolDesc_{n}", ic.tool_desc(n))


ALL += [("Card", card_group), ("Icon", icon_group), ("Tool", tool_group)]


from . import blocks as bk


def block_group(w):
    for mi, mat in enumerate(("Wood", "Stone", "Ice")):
        for si, (wu, hu) in enumerate(bk.SIZES):
            for d in range(3):
                w.save(f"Block/{mat}_{wu}x{hu}_{d}", bk.block(mat, wu * bk.U, hu * bk.U, d, seed=mi * 31 + si * 5 + 3))
        w.save(f"Block/Piece_{mat}", bk.piece(mat))
    for d in range(3):
        w.save(f"Block/Wood_Triangle_{d}", bk.block("Wood", 64, 64, d, seed=77, shape="triangle"))
        w.save(f"Block/Stone_Circle_{d}", bk.block("Stone", 64, 64, d, seed=78, shape="circle"))


ALL.append(("Block", block_group))
