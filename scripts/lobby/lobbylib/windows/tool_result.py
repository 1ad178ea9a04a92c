"""The result of a tool upgrade ("toolResult"): the tool, its new level and one
panel per tool (CToolUpgradeInfo1..16 on the window object) with each ability
before and after, read from the tool's template."""
from .. import tools as T
from ..base import GREEN_DARK, SOFT, call, img, lobby_window, node, ok_button, popup, rect, text, ui

NAME = "toolResult"
OBJECT = "ToolResultWindow"
_P = f"Canvas/{OBJECT}/Panel/"
LINKS = {"CMenuSelectManager": {
    "_toolResultWindow": f"Canvas/{OBJECT}", "_toolImage": _P + "ToolImage", "_toolLevel": _P + "ToolLevel",
    "_toolUpgradeInfoes": [_P + f"UpgradeInfos/ToolUpgradeInfo{n}" for n in range(1, 17)]}}


def pairs(n):
    return 0 if n == 16 else (2 - (1 if n in (3, 7, 9) else 0))


def upgrade_fields(n):
    """The abilities the result shows (the per-level tables of the description)."""
    fields = {8: ["_damages", "_subBulletCounts"], 15: ["_damages", "_subBulletCounts"],
              6: ["_explosionDamages", "_throwPowers"]}.get(n)
    if fields:
        return fields
    return [f for f in T.DESC_FIELDS[n] if f.endswith("s")][:pairs(n)]


def panel(n):
    kids = []
    for k, field in enumerate(upgrade_fields(n), start=1):
        y = 30 - (k - 1) * 50
        ko, en = T.label_of(n, field)
        kids += [
            ui(f"Name{k}", -120, y, 200, 40, [text(en, 22, SOFT, True, "MiddleRight"),
                                              {"type": "CLocalizedText", "_texts": [ko, en]}]),
            ui(f"Before{k}", 30, y, 80, 40, [text("", 26, SOFT, True)]),
            ui(f"Arrow{k}", 90, y, 32, 32, [img("UI/Arrow", preserveAspect=True)], transform={"rotation": 90}),
            ui(f"After{k}", 160, y, 90, 40, [text("", 28, GREEN_DARK, True)]),
        ]
    return node(f"ToolUpgradeInfo{n}", [rect(stretch=True)], kids, active=False)


def info_component(n):
    p = _P + f"UpgradeInfos/ToolUpgradeInfo{n}/"
    c = {"type": f"CToolUpgradeInfo{n}", "_toolCard": T.card(n)}
    for k in range(1, len(upgrade_fields(n)) + 1):
        c[f"_ability{k}Before"] = p + f"Before{k}"
        c[f"_ability{k}After"] = p + f"After{k}"
    return c


def build():
    return popup(OBJECT, "강화 성공!", "Upgrade Done!", None, [
        ui("ToolImage", 0, 120, 160, 160, [img("Tool/UI_Tool_1", preserveAspect=True)]),
        ui("ToolLevel", 0, 5, 300, 56, [text("2!!", 40, "#e8833a", True)]),
        node("UpgradeInfos", [rect(0, -90, 460, 120)], [panel(n) for n in range(1, 17)]),
        ok_button(-235, [call("CloseWindow", NAME)]),
    ], size=(560, 640), comps=[info_component(n) for n in range(1, 17)] +
        [lobby_window(NAME, openSound="successSound", openMessages=["RefreshToolUpgradeInfo"])])
