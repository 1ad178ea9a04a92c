"""The reward of a rewarded video ("adsReward"): never on the back key's list.
Its confirm button grants a first-network reward that waits for it (the second
network's is granted already), then the reward icon flies to the tool list."""
from ..base import DARK, call, img, lobby_window, ok_button, popup, text, ui

NAME = "adsReward"
OBJECT = "AdsRewardWindow"
LINKS = {"CMenuSelectManager": {"_adsRewardWindow": f"Canvas/{OBJECT}",
                                "_adsRewardImage": f"Canvas/{OBJECT}/Panel/RewardImage"}}
ADS = "AdsManager"

TEXTS = ["영상을 끝까지 봐서 받은 선물이에요!\\n도구 목록에 넣어 줄게요.",
         "A gift for watching the whole video!\\nIt goes into your tool list."]


def build():
    info = {"type": "CAdsRewardInfo", "_adsRewardText": f"Canvas/{OBJECT}/Panel/Desc", "_adsRewardTexts": TEXTS}
    return popup(OBJECT, "보상 획득!", "Reward!", None, [
        ui("Glow", 0, 60, 230, 230, [img("UI/Star", preserveAspect=True, color="#ffe27a88")]),
        ui("RewardImage", 0, 60, 160, 160, [img("Tool/UI_Tool_0", preserveAspect=True)]),
        ui("Desc", 0, -90, 500, 84, [text("", 25, DARK, True)]),
        ok_button(-205, [call("RewardAdRewardOkButton", target=ADS), call("CloseWindow", NAME),
                         call("ToolPrefabCreate")]),
    ], size=(560, 600), comps=[lobby_window(NAME, stacked=False, openMessages=["RefreshAdsReward"]), info])
