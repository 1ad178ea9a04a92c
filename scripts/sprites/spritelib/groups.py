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
    w.save("Bullet/Timer_Badge", tl.timer_badge())
    for n in (2, 3):
        w.save(f"Bullet/Cola_{n}", tl.cola_step(n))
    w.save("Bullet/Cola_Splash", tl.cola_splash())
    w.save("Bullet/Magnet_Glow", tl.magnet_glow())
    w.save("Bullet/Strike", tl.strike())
    w.save("Bullet/ShurikenMark", tl.shuriken_mark())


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


from . import world as wd

ALL += [("Block", wd.block_kit), ("Gadget", wd.gadget_group), ("Bounds", wd.bounds_group)]


from . import stage as st
from . import places


def stage_group(w):
    for c in range(1, 8):
        w.save(f"Stage/Ground_{c}", st.ground(c))
        w.save(f"Stage/Background_{c}", st.background(c))
    for wu in (2, 3, 4, 6):
        w.save(f"Stage/Platform_{wu}", st.platform(wu))
    w.save("Stage/Wall", st.wall())
    w.save("Stage/Roof", st.roof())
    w.save("Stage/Crate", st.crate())
    w.save("Stage/Barrel", st.barrel())
    w.save("Stage/Balloon", st.balloon())
    w.save("Stage/Rope", st.rope())
    w.save("Stage/Spring", st.spring())
    w.save("Stage/Fan", st.fan())
    for k in ("Flower", "Bush", "Cloud"):
        w.save(f"Stage/Deco_{k}", st.deco(k))
    w.save("Stage/Effect_Explosion", st.explosion())
    w.save("Stage/Effect_Puff", st.puff())
    w.save("Stage/Effect_Star", st.effect_star())
    w.save("Stage/Effect_Heal", st.effect_heal())
    w.save("Stage/Effect_Shrink", st.effect_arrows(False))
    w.save("Stage/Effect_Grow", st.effect_arrows(True))
    w.save("Stage/LaunchPad", st.launch_pad())
    w.save("Stage/Basket_Back", st.basket_back())
    w.save("Stage/Basket_Front", st.basket_front())
    w.save("Stage/Badge", st.count_badge())
    places.place_group(w)


ALL.append(("Stage", stage_group))


from . import food as fd


def mtrl_group(w):
    for m in range(1, 22):
        w.save(f"CookMtrl/Mtrl_{m}", fd.material(m))
    w.save("CookMtrl/Mtrl_Silhouette", fd.mtrl_silhouette())


def cook_group(w):
    for n in range(1, 8):
        w.save(f"Cook/Cook_{n}", fd.dish(n))
    w.save("Cook/Cook_Silhouette", fd.cook_silhouette())


ALL += [("CookMtrl", mtrl_group), ("Cook", cook_group)]


from . import lobby as lb


def story_group(w):
    for n in range(1, 9):
        w.save(f"Story/Story_{n}", lb.story(n))
    w.save("Story/Story_Hidden", lb.story_hidden())


def puzzle_group(w):
    w.save("Puzzle/Puzzle_Full", lb.puzzle_full())
    for n in range(1, 9):
        w.save(f"Puzzle/Piece_{n}", lb.puzzle_piece(n))
    w.save("Puzzle/Frame", lb.puzzle_frame())


def lobby_group(w):
    w.save("Lobby/Map", lb.island_map())
    for c in range(1, 8):
        w.save(f"Lobby/Marker_{c}", lb.marker(c))
    w.save("Lobby/Marker_Locked", lb.marker(None))
    w.save("Lobby/Arrival", lb.arrival())
    w.save("Lobby/TripIcon", lb.trip_icon())
    for k in range(1, 4):
        w.save(f"Lobby/Cloud_{k}", lb.lobby_cloud(k))


ALL += [("Story", story_group), ("Puzzle", puzzle_group), ("Lobby", lobby_group)]


from . import ui


def ui_group(w):
    for col in ui.BUTTON:
        w.save(f"UI/Button_{col}", ui.button(col))
        w.save(f"UI/Button_Round_{col}", ui.round_button(col))
    w.save("UI/Window", ui.window(600, 800))
    w.save("UI/Window_Small", ui.window(560, 420))
    w.save("UI/Panel", ui.panel())
    w.save("UI/Banner", ui.banner())
    w.save("UI/Gauge_Back", ui.gauge_back())
    w.save("UI/Gauge_Fill_Green", ui.gauge_fill("#5cd44a"))
    w.save("UI/Gauge_Fill_Red", ui.gauge_fill("#f0483e"))
    w.save("UI/Gauge_Fill_Yellow", ui.gauge_fill("#ffc531"))
    w.save("UI/HpBar_Back", ui.hp_back())
    w.save("UI/HpBar_Fill", ui.hp_fill())
    w.save("UI/Close", ui.close_button())
    w.save("UI/Back", ui.back_button())
    w.save("UI/Option", ui.option_button())
    w.save("UI/Star", ui.star64())
    w.save("UI/Dim", ui.plain("#000000", 0.6))
    w.save("UI/White", ui.plain("#ffffff"))
    w.save("UI/Keypad_Key", ui.keypad_key())
    w.save("UI/InputBox", ui.input_box())
    w.save("UI/Title_Logo", ui.title_logo())
    w.save("UI/Title_Background", ui.title_background())
    w.save("UI/Clear_Ribbon", ui.ribbon(True))
    w.save("UI/Fail_Ribbon", ui.ribbon(False))
    w.save("UI/ZoomIn", ui.zoom(True))
    w.save("UI/ZoomOut", ui.zoom(False))
    w.save("UI/TurnEnd", ui.turn_end())
    w.save("UI/Hand", ui.hand())
    w.save("UI/Arrow", ui.arrow())


ALL.append(("UI", ui_group))


from . import tool_parts as tp

ALL.append(("BulletParts", tp.bullet_parts_group))
