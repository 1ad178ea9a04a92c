"""The two secret codes (CHiddenManager on "Hidden"): the code pieces printed
faintly in the trip, cooking, tool and story windows, the story and recipe
code windows with their number field, the recipe key / memo button of the
cooking window, and the memo of recipe hints (CHiddenRecipeMemo)."""
from ..base import DARK, SOFT, button, call, dim, img, label, node, ok_button, rect, text, ui, banner

OBJECT = "Hidden"
_H = f"Canvas/{OBJECT}"
MGR = f"{_H}:CHiddenManager"
LINKS = {}

# Where each window prints its piece: a faint number above its list.
PIECE_LABELS = {"trip": "Canvas/TripWindow/Panel/HiddenCode", "cook": "Canvas/CookWindow/Panel/HiddenCode",
                "tool": "Canvas/ToolWindow/Panel/HiddenCode", "story": "Canvas/StoryWindow/Panel/HiddenCode"}

HINTS = [
    ["초원의 그루모는 달걀, 밀가루, 우유를 떨어뜨려요.\\n폭신 팬케이크는 거기서 시작돼요.",
     "Meadow Grumos drop egg, flour and milk.\\nThat is where the pancakes begin."],
    ["해변의 그루모는 버터, 설탕, 딸기를 가졌어요.\\n케이크는 소풍 전에 구워요.",
     "Beach Grumos carry butter, sugar and strawberries.\\nBake the cake before the picnic."],
    ["숲의 그루모는 사과, 당근, 감자를 숨겨요.\\n샐러드는 아삭할수록 좋아요.",
     "Forest Grumos hide apples, carrots and potatoes.\\nThe crunchier the salad, the better."],
    ["사막의 그루모는 양파, 토마토, 치즈를 지켜요.\\n오믈렛은 밤에 더 맛있어요.",
     "Desert Grumos guard onion, tomato and cheese.\\nAn omelette tastes best at night."],
    ["설원의 그루모는 생선, 새우, 버섯을 모아요.\\n스튜는 오래 끓일수록 깊어요.",
     "Snow Grumos gather fish, shrimp and mushrooms.\\nThe longer the stew, the deeper."],
    ["화산의 그루모는 쌀, 옥수수, 고추를 품어요.\\n카레는 매울수록 따뜻해요.",
     "Volcano Grumos hold rice, corn and peppers.\\nThe hotter the curry, the warmer you feel."],
    ["구름 성의 그루모는 초콜릿, 레몬, 꿀을 나눠요.\\n쿠키는 함께 먹어야 제맛이에요.",
     "Cloud Grumos share chocolate, lemon and honey.\\nCookies are best shared."],
]
MONOLOGUE = ["요리를 할 때마다 그루모들의 이야기가 하나씩 떠올라요.\\n다음엔 누구와 함께 먹을까?",
             "Every dish brings back another Grumo story.\\nWho shall I share the next one with?"]


def piece_label(window):
    """The faint number a window shows: its piece of the codes."""
    return ui("HiddenCode", -190, 440, 110, 30, [text("", 18, "#c9b6a6", False, "MiddleLeft", wrap=False)])


def recipe_buttons():
    """The key (to the recipe code) and, once it is typed, the memo button, in one place."""
    return [button("HiddenRecipeKey", 210, 440, 60, 60, "Icon/Icon_Key",
                   [call("ButtonSound1"), call("OpenHiddenRecipeCodeWindow", target=MGR)]),
            button("HiddenRecipeMemo", 210, 440, 60, 60, "Icon/Icon_Memo",
                   [call("ButtonSound1"), call("OpenHiddenRecipeMemo", target=MGR)], active=False)]


def code_window(name, ko, en, prompt, check):
    base = f"{_H}/{name}/Panel/"
    field = ui("Input", 0, -20, 360, 80, [img("UI/InputBox", raycast=True), {
        "type": "InputField", "characterLimit": 10, "textComponent": base + "Input/Text",
        "placeholder": base + "Input/Placeholder"}],
        [ui("Text", 0, 0, 330, 70, [text("", 36, DARK, True, wrap=False)]),
         ui("Placeholder", 0, 0, 330, 70, [text("- - - -", 30, SOFT, False, wrap=False)])])
    panel = ui("Panel", 0, 240, 560, 480, [img("UI/Window_Small", raycast=True)], [
        banner(ko, en, 230, 480),
        label("Prompt", 0, 90, 460, 80, prompt[0], prompt[1], 24, DARK),
        field,
        ok_button(-150, [call("ButtonSound1"), call(check, target=MGR)]),
        button("CloseButton", 240, 200, 80, 80, "UI/Close",
               [call("ButtonSound2"), call("CloseWindow", target=f"{_H}/{name}:CWindowClose")]),
    ])
    return node(name, [rect(stretch=True), {"type": "CWindowClose"}], [dim(), panel], active=False)


def memo():
    rows = [ui(f"Hint{i + 1}", 0, 330 - i * 92, 500, 86, [text("", 20, DARK, False, "MiddleLeft")]) for i in range(7)]
    rows.append(ui("Monologue", 0, -345, 500, 90, [text("", 21, "#8a4a6a", True)]))
    base = f"{_H}/Memo/Panel/"
    names = [f"Hint{i + 1}" for i in range(7)] + ["Monologue"]
    c = {"type": "CHiddenRecipeMemo", "_thinkRecipeText": [base + n for n in names],
         "_lastMonologueStrings": MONOLOGUE}
    for i, h in enumerate(HINTS):
        c[f"_thinkRecipe{i + 1}Strings"] = h
    panel = ui("Panel", 0, 0, 580, 960, [img("UI/Window_Small", raycast=True), c], [
        banner("요리 메모", "Recipe Memo", 470, 480),
        button("CloseButton", 250, 440, 80, 80, "UI/Close",
               [call("ButtonSound2"), call("CloseHiddenRecipeMemo", target=MGR)])] + rows)
    return node("Memo", [rect(stretch=True)], [dim(), panel], active=False)


def build():
    manager = {"type": "CHiddenManager",
               "_hiddenCodeTrip": PIECE_LABELS["trip"], "_hiddenCodeCook": PIECE_LABELS["cook"],
               "_hiddenCodeTool": PIECE_LABELS["tool"], "_hiddenCodeStory": PIECE_LABELS["story"],
               "_hiddenStoryCodeWindow": f"{_H}/StoryCodeWindow",
               "_hiddenStoryInputField": f"{_H}/StoryCodeWindow/Panel/Input",
               "_hiddenStoryInfo": "Canvas/StoryWindow:CStoryInfo[_storyIndex=8]",
               "_hiddenRecipeCodeWindow": f"{_H}/RecipeCodeWindow",
               "_hiddenRecipeInputField": f"{_H}/RecipeCodeWindow/Panel/Input",
               "_hiddenRecipeKeyButton": "Canvas/CookWindow/Panel/HiddenRecipeKey",
               "_hiddenRecipeMemoButton": "Canvas/CookWindow/Panel/HiddenRecipeMemo",
               "_hiddenRecipeMemo": f"{_H}/Memo"}
    return node(OBJECT, [rect(stretch=True), manager], [
        code_window("StoryCodeWindow", "비밀 코드", "Secret Code", ["이야기의 비밀 코드를 입력하세요", "Enter the story's secret code"],
                    "HiddenStoryCodeCheck"),
        code_window("RecipeCodeWindow", "비밀 코드", "Secret Code", ["요리의 비밀 코드를 입력하세요", "Enter the recipe secret code"],
                    "HiddenRecipeCodeCheck"),
        memo(),
    ])
