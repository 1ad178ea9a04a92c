"""The recipe list ("cook"): seven recipes (CCookInfo on the window object), held
to cook (CAutoButton), each with its dish and three materials; locked recipes
show their chapter's progress and an unlock button."""
from ..base import DARK, SOFT, WHITE, button, call, gauge, img, label, main_lobby_window, main_window, node, rect, \
    text, text_button, ui

from . import hidden

NAME = "cook"
OBJECT = "CookWindow"
_W = f"Canvas/{OBJECT}"
_ROWS = f"{_W}/Panel/Viewport/Content/"

# Recipe k uses the three materials chapter k's Grumos drop (3k-2 .. 3k), one
# of each a cook; the experience grows with the chapter so that clearing a
# chapter's stages once brings the level the next chapter is built for
# (see scripts/economy/balance.py).
RECIPES = [
    # (materials, counts, experience, [name ko, en], [description ko, en])
    ((1, 2, 3), (1, 1, 1), 28, ["폭신 팬케이크", "Fluffy Pancakes"],
     ["달걀, 밀가루, 우유를 섞어 구운 첫 요리.\\n그루모가 가장 좋아하는 아침이에요.",
      "Egg, flour and milk, whisked and griddled.\\nGrumo's favourite breakfast."]),
    ((4, 5, 6), (1, 1, 1), 30, ["딸기 케이크", "Strawberry Cake"],
     ["버터와 설탕으로 구운 빵에 딸기를 듬뿍.\\n해변 소풍에 꼭 챙겨 가요.",
      "Butter and sugar sponge piled with strawberries.\\nA must for a beach picnic."]),
    ((7, 8, 9), (1, 1, 1), 46, ["숲속 샐러드", "Forest Salad"],
     ["사과, 당근, 감자를 버무린 아삭한 샐러드.\\n숲길을 걷기 전에 든든하게!",
      "Crunchy apple, carrot and potato.\\nA hearty bite before a forest walk."]),
    ((10, 11, 12), (1, 1, 1), 52, ["치즈 오믈렛", "Cheese Omelette"],
     ["양파와 토마토를 볶고 치즈를 녹여 접었어요.\\n사막의 밤을 따뜻하게 해 줘요.",
      "Onion and tomato under melted cheese, folded.\\nWarms up a cold desert night."]),
    ((13, 14, 15), (1, 1, 1), 70, ["바다 스튜", "Seaside Stew"],
     ["생선, 새우, 버섯을 오래 끓인 스튜.\\n눈밭에서 먹으면 더 맛있어요.",
      "Fish, shrimp and mushrooms, slowly simmered.\\nTastes best in the snow."]),
    ((16, 17, 18), (1, 1, 1), 75, ["불꽃 카레", "Fire Curry"],
     ["밥과 옥수수에 매콤한 고추를 더했어요.\\n화산만큼 뜨거운 맛!",
      "Rice and corn with a kick of hot pepper.\\nAs hot as the volcano!"]),
    ((19, 20, 21), (1, 1, 1), 90, ["꿀 쿠키", "Honey Cookies"],
     ["초콜릿과 레몬에 꿀을 발라 구운 쿠키.\\n구름 위 성에서 나누어 먹어요.",
      "Chocolate and lemon cookies glazed with honey.\\nShared in the castle above the clouds."]),
]

MATERIAL_NAMES = [
    ["달걀", "Egg"], ["밀가루", "Flour"], ["우유", "Milk"], ["버터", "Butter"], ["설탕", "Sugar"],
    ["딸기", "Strawberry"], ["사과", "Apple"], ["당근", "Carrot"], ["감자", "Potato"], ["양파", "Onion"],
    ["토마토", "Tomato"], ["치즈", "Cheese"], ["생선", "Fish"], ["새우", "Shrimp"], ["버섯", "Mushroom"],
    ["쌀", "Rice"], ["옥수수", "Corn"], ["고추", "Pepper"], ["초콜릿", "Chocolate"], ["레몬", "Lemon"],
    ["꿀", "Honey"],
]

NOTICE = {"_noticeNewCooks": ["새 요리를 열 수 있어요!", "New recipe!"],
          "_noticeMakeCooks": ["요리할 수 있어요!", "Ready to cook!"]}

LINKS = {"CMenuSelectManager": {"_cookWindow": _W, "_cookScroll": f"{_W}/Panel/Viewport/Content"}}


def call_ref(k):
    """The entry as a bound call's argument."""
    return f"{_W}:CCookInfo[_cookIndex={k}]"


def info_ref(k):
    return f"{_W}[_cookIndex={k}]"


def silhouette(path, x, y, size, sprite, key):
    """A picture that stays black with a question mark until the saved key is above 0."""
    name = path.rsplit("/", 1)[1]
    return ui(name, x, y, size, size, [img(sprite, preserveAspect=True),
                                       {"type": "CSilhouetteSub", "_checkData": key,
                                        "_mainImage": path, "_question": path + "/Question"}],
              [ui("Question", 0, 0, size, size, [text("?", int(size * 0.55), WHITE, True, wrap=False)])])


def recipe_row(k):
    mats, counts, _, names, _ = RECIPES[k - 1]
    unlock = []
    for j, m in enumerate(mats):
        x = -30 + j * 92
        unlock.append(silhouette(f"{_ROWS}Row{k}/UnLockFrame/Mtrl{j + 1}", x, 18, 64, f"CookMtrl/Mtrl_{m}", f"gdCookMtrlOpen{m}"))
        unlock.append(ui(f"Count{j + 1}", x, -26, 90, 30, [text(f"0/{counts[j]}", 24, DARK, True, wrap=False)]))
    hold = button("CookButton", 95, -72, 190, 62, "UI/Button_Green", [], [
        label("Label", 0, 3, 170, 48, "꾹 눌러 요리", "Hold to Cook", 24, WHITE, True)], active=False)
    next(c for c in hold["components"] if c["type"] == "Button").update({"onPress": [call("PointerDown", k, target=f"{_W}:CAutoButton")],
                                  "onRelease": [call("PointerUp", target=f"{_W}:CAutoButton")]})
    unlock += [
        hold,
        text_button("CookButtonGray", 95, -72, 190, 62, "UI/Button_Gray", [call("ButtonSound2")], "꾹 눌러 요리",
                    "Hold to Cook", 24, color="#f4f0f2"),
        text_button("InfoButton", -140, -72, 130, 62, "UI/Button_Blue",
                    [call("CookDescSet", "@" + call_ref(k)), call("OpenWindow", "cookDesc")], "설명", "About", 24),
    ]
    lock = [
        ui("LockIcon", -20, 8, 48, 48, [img("Icon/Icon_Lock", preserveAspect=True)]),
        ui("Mission", 90, 8, 170, 60, [text("", 18, SOFT, False, "MiddleLeft")]),
        gauge("Gauge", -45, -70, 170, 42, "UI/Gauge_Fill_Green", 0.0, "0.0%", 20),
        text_button("UnlockButton", 135, -70, 130, 62, "UI/Button_Yellow",
                    [call("CookUnlock", "@" + call_ref(k)), call("SetScrollCook", k)], "열기", "Unlock", 26,
                    active=False),
        text_button("UnlockButtonGray", 135, -70, 130, 62, "UI/Button_Gray", [call("ButtonSound2")], "열기",
                    "Unlock", 26, color="#f4f0f2"),
    ]
    lock[1]["components"].append({"type": "CLocalizedText", "_texts": [
        f"제{k - 1}장의 모든 스테이지를 클리어하면 열려요", f"Clear every stage of chapter {k - 1} to open"]})
    return ui(f"Row{k}", 0, -10 - (k - 1) * 230, 440, 210, [img("UI/Panel")], [
        silhouette(f"{_ROWS}Row{k}/Dish", -160, 22, 110, f"Cook/Cook_{k}", f"gdCookSuccessCount{k}"),
        label("Title", 60, 68, 300, 40, names[0], names[1], 26, DARK, True, "MiddleLeft"),
        node("UnLockFrame", [rect(stretch=True)], unlock),
        node("LockFrame", [rect(stretch=True)], lock, active=False),
    ], anchor=[0.5, 1], pivot=[0.5, 1])


def cook_info(k):
    mats, counts, exp, names, descs = RECIPES[k - 1]
    r = f"{_ROWS}Row{k}/"
    c = {"type": "CCookInfo", "_cookIndex": k, "_increseExp": exp,
         "_unlockFrame": r + "UnLockFrame", "_lockFrame": r + "LockFrame",
         "_stageGauge": r + "LockFrame/Gauge/Fill", "_stageGaugeText": r + "LockFrame/Gauge/Text",
         "_unlockButton": r + "LockFrame/UnlockButton", "_unlockButtonGray": r + "LockFrame/UnlockButtonGray",
         "_cookTryButton": r + "UnLockFrame/CookButton", "_cookTryButtonGray": r + "UnLockFrame/CookButtonGray",
         "_cookDescTitles": names, "_cookDescTexts": descs}
    for j in range(3):
        c[f"_mtrlIndex{j + 1}"] = mats[j]
        c[f"_requireMtrlCount{j + 1}"] = counts[j]
        c[f"_countText{j + 1}"] = r + f"UnLockFrame/Count{j + 1}"
    return c


def build():
    rows = [recipe_row(k) for k in range(1, 8)]
    auto = {"type": "CAutoButton", "_lobbyPrefabCreate": "LobbyManager", "waitingTime": 0.25,
            "_cookInfos": [info_ref(k) for k in range(1, 8)],
            "_cookButtons": [f"{_ROWS}Row{k}/UnLockFrame/CookButton" for k in range(1, 8)]}
    return main_window(OBJECT, "요리", "Cooking", NAME, rows, content_height=1860,
                       extra=[label("Hint", 0, -492, 520, 50, "재료를 모아 요리를 만들어 보세요",
                                    "Gather ingredients and cook", 22, SOFT),
                              hidden.piece_label(NAME)] + hidden.recipe_buttons(),
                       comps=[cook_info(k) for k in range(1, 8)] +
                             [auto, main_lobby_window(NAME, "CCookWindow", ["RefreshSilhouetteSub", "RefreshCookInfo"])])
