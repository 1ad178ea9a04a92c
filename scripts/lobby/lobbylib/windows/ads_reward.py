"""The reward of a rewarded video ("adsReward"): never on the back key's list."""
from ..base import call, img, lobby_window, ok_button, popup, ui

NAME = "adsReward"
OBJECT = "AdsRewardWindow"
LINKS = {"CMenuSelectManager": {"_adsRewardWindow": f"Canvas/{OBJECT}",
                                "_adsRewardImage": f"Canvas/{OBJECT}/Panel/RewardImage"}}


def build():
    return popup(OBJECT, "보상 획득!", "Reward!", None, [
        ui("Glow", 0, 30, 260, 260, [img("UI/Star", preserveAspect=True, color="#ffe27a88")]),
        ui("RewardImage", 0, 30, 180, 180, [img("Tool/UI_Tool_0", preserveAspect=True)]),
        ok_button(-200, [call("CloseWindow", NAME), call("ToolPrefabCreate")]),
    ], size=(560, 600), comps=[lobby_window(NAME, stacked=False, openMessages=["RefreshAdsReward"])])
