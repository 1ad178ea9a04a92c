"""The LobbyManager object (lobby controller, timer manager, icon builder, back
key and the four sounds) and the lobby music manager. The managers' references
into windows come from each window module's LINKS."""
from . import hud, windows
from .base import MGR, audio, node
from .windows import tool


def links(component):
    """Every window's and the HUD's fields of that manager component, in Canvas order."""
    out = {}
    for part in [hud] + windows.ALL:
        for k, v in getattr(part, "LINKS", {}).get(component, {}).items():
            assert k not in out, f"{component}.{k} linked twice"
            out[k] = v
    return out


def manager():
    menu = {
        "type": "CMenuSelectManager",
        "buttonSound1": f"{MGR}/buttonSound1", "buttonSound2": f"{MGR}/buttonSound2",
        "successSound": f"{MGR}/successSound", "failSound": f"{MGR}/failSound",
    }
    menu.update(links("CMenuSelectManager"))
    timer = {"type": "CTimeManager"}
    timer.update(links("CTimeManager"))
    # The first network's manager says whether a video is ready.
    timer["_adsManager"] = "AdsManager"
    prefab = {
        "type": "CLobbyPrefabCreate",
        "_lobbyUiCanvasPos": "Map/FlyingIcons", "_tripStartPos": "Map/TripStartPos",
        "_tripPrefab": "templates/Lobby/TripIcon",
        "_cookStartPoses": [f"Map/CookStartPos{n}" for n in range(1, 8)],
        "_cookPrefabs": [f"templates/Lobby/CookIcon{n}" for n in range(1, 8)],
        "_toolStartPos": "Map/ToolStartPos",
        "_toolPrefabs": [f"templates/Lobby/RewardIcon{n}" for n in range(0, 17)],
    }
    return node(MGR, [menu, timer, prefab, {"type": "CEscapeKey", "waitingTime": 0.3}], [
        audio("buttonSound1", "lobbyButton1"), audio("buttonSound2", "lobbyButton2"),
        audio("successSound", "lobbySuccess"), audio("failSound", "lobbyFail"),
    ])


def sound_manager():
    # The music manager mutes and unmutes with the music switch; the lobby
    # music itself starts with the scene.
    return node("LobbySoundManager", [{"type": "CLobbySoundManager", "bgmLobby": "LobbySoundManager/bgmLobby",
                                       "bgmEnd": "LobbySoundManager/bgmEnd"}], [
        audio("bgmLobby", "bgmLobby", loop=True, play=True), audio("bgmEnd", "bgmEnd", loop=True)])


def ads_managers():
    """The two ad networks' managers, each on its own object: the first one
    survives scene changes (a later lobby's copy takes over from it)."""
    places = {"_lobbyPrefabCreate": MGR, "_toolPrefabDesPoses": "Map/ToolDestinations"}
    sub = dict({"type": "CSubAdsManager", "_testMode": False}, **places)
    sub.update(links("CSubAdsManager"))
    sub.update(tool.AD_MESSAGES)
    return [node("AdsManager", [dict({"type": "CAdsManager", "isTestAd": False}, **places)]),
            node("SubAdsManager", [sub])]
