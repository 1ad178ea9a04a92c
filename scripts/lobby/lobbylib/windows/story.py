"""The story list ("story"): eight stories (CStoryInfo on the window object).
A story opens after enough cooks of its
recipe (the last one, the hidden story, after its code); reading it gives its
piece, and putting the piece closes the window and plays it onto the lobby's puzzle board
(puzzle_board.py)."""
from ..base import DARK, SOFT, WHITE, call, gauge, img, label, main_lobby_window, main_window, node, rect, text, \
    text_button, ui

from . import hidden

NAME = "story"
OBJECT = "StoryWindow"
_W = f"Canvas/{OBJECT}"
_ROWS = f"{_W}/Panel/Viewport/Content/"
HIDDEN = 8

# (recipe, cooks) per story; recipe k is the dish of chapter k, and a handful
# of cooks of it is about what one pass through the chapter's stages gathers.
REQUIRE = {1: (1, 3), 2: (2, 3), 3: (3, 4), 4: (4, 4), 5: (5, 5), 6: (6, 5), 7: (7, 6)}

TITLES = [
    ["들판의 아침", "Morning in the Meadow"],
    ["파도가 준 선물", "A Gift from the Waves"],
    ["숲이 속삭인 이름", "The Name the Forest Whispered"],
    ["모래 위의 별", "Stars on the Sand"],
    ["눈꽃 한 송이", "A Single Snowflake"],
    ["따뜻한 불빛", "A Warm Glow"],
    ["구름 위의 약속", "A Promise Above the Clouds"],
    ["그루모의 비밀", "Grumo's Secret"],
]

NUMS = [[f"제{n}화", f"Story {n}"] for n in range(1, 8)] + [["숨겨진 이야기", "Hidden Story"]]

STORIES = [
    ["햇살 초원의 아침, 그루모는 이슬 맺힌 풀잎 위에서 눈을 떴어요.\\n\\n"
     "작은 그루모들이 언덕 여기저기에서 데굴데굴 굴러다니며 웃고 있었지요. "
     "\"오늘은 다 같이 팬케이크를 굽자!\" 그루모가 외치자 모두 달걀과 밀가루, 우유를 찾아 흩어졌어요.\\n\\n"
     "누군가 도구를 던질 때마다 그루모들은 깜짝 놀라 재료를 떨어뜨렸지만, 그 모습마저 즐거운 놀이 같았답니다.",
     "Morning came to Sunny Meadow, and Grumo woke up on a blade of grass full of dew.\\n\\n"
     "All over the hill the little Grumos were rolling about and giggling. "
     "\"Let's make pancakes together today!\" Grumo called, and off they went to find eggs, flour and milk.\\n\\n"
     "Every time a tool came flying, the Grumos jumped and dropped what they carried, "
     "but even that felt like a happy game."],
    ["반짝 해변에 도착한 그루모들은 모래성을 쌓느라 정신이 없었어요.\\n\\n"
     "그때 커다란 파도가 밀려와 성을 통째로 삼켜 버렸지요. 막내 그루모가 울음을 터뜨리려는 순간, "
     "물러간 파도 자리에 반짝이는 조개껍데기 하나가 남아 있었어요.\\n\\n"
     "\"바다가 미안하다고 선물을 줬나 봐.\" 그루모가 속삭였어요. 그날 저녁 딸기 케이크 위에는 조개껍데기가 올려져 있었답니다.",
     "At Sparkle Beach the Grumos were busy building a sand castle.\\n\\n"
     "Then a big wave rolled in and swallowed the castle whole. Just as the youngest Grumo was about to cry, "
     "they saw a shining shell where the wave had been.\\n\\n"
     "\"The sea must be saying sorry,\" Grumo whispered. That evening a little shell sat on top of the "
     "strawberry cake."],
    ["속삭이는 숲의 나무들은 밤마다 이름을 불러 준대요.\\n\\n"
     "길을 잃은 그루모 하나가 커다란 떡갈나무 아래에서 떨고 있었어요. 바람이 나뭇잎을 흔들자 "
     "\"여기야, 여기…\" 하는 소리가 들렸지요.\\n\\n"
     "소리를 따라가니 친구들이 사과와 당근을 들고 기다리고 있었어요. 숲은 누구의 이름도 잊지 않는답니다.",
     "They say the trees of Whispering Forest call out names at night.\\n\\n"
     "One lost Grumo sat shivering under a great oak. When the wind shook the leaves, "
     "a voice seemed to say, \"Over here, over here...\"\\n\\n"
     "Following it, the Grumo found its friends waiting with apples and carrots. "
     "The forest never forgets anyone's name."],
    ["모래 사막의 낮은 뜨겁고, 밤은 무척 추웠어요.\\n\\n"
     "그루모들은 모닥불 곁에 옹기종기 모여 치즈 오믈렛을 나눠 먹었지요. "
     "하늘에는 모래알만큼 많은 별이 떠 있었어요.\\n\\n"
     "\"저 별들도 우리처럼 모여 있어서 안 추울 거야.\" 그루모의 말에 모두 조금 더 가까이 붙어 앉았답니다.",
     "Days in Sandy Desert were hot, and the nights were very cold.\\n\\n"
     "The Grumos huddled by the campfire and shared a cheese omelette. "
     "Above them hung as many stars as there were grains of sand.\\n\\n"
     "\"Those stars stay close together like us, so they won't be cold,\" said Grumo, "
     "and everyone shuffled a little closer."],
    ["눈꽃 설원에 첫눈이 내리던 날, 그루모들은 처음 보는 눈에 깜짝 놀랐어요.\\n\\n"
     "막내 그루모가 눈꽃 한 송이를 손에 받아 친구에게 보여 주려 했지만, 눈꽃은 금세 녹아 버렸지요.\\n\\n"
     "\"괜찮아, 마음속에 남았잖아.\" 그루모가 말했어요. 따끈한 바다 스튜를 먹으며 모두 그 눈꽃 이야기를 했답니다.",
     "On the day the first snow fell on Snowflake Fields, the Grumos had never seen snow before.\\n\\n"
     "The youngest caught a single snowflake to show a friend, but it melted away at once.\\n\\n"
     "\"That's all right, you still have it in your heart,\" said Grumo. Over warm seaside stew "
     "they all talked about that snowflake."],
    ["불꽃 화산은 멀리서 보면 무섭지만, 가까이 가면 따뜻한 불빛이 반겨 줘요.\\n\\n"
     "추위에 지친 그루모들은 화산 기슭에서 몸을 녹이며 매콤한 카레를 끓였어요. "
     "보글보글 끓는 냄비 소리에 모두 웃음이 났지요.\\n\\n"
     "그루모는 생각했어요. 무서워 보이는 곳에도 따뜻함이 숨어 있다는 걸요.",
     "Fire Volcano looks frightening from afar, but up close a warm glow welcomes you.\\n\\n"
     "Tired from the cold, the Grumos warmed up at its foot and cooked a spicy curry. "
     "The bubbling pot made everyone laugh.\\n\\n"
     "Grumo thought that even scary places can hide something warm."],
    ["구름 위 성에 오른 그루모들은 지금까지 지나온 길을 내려다보았어요.\\n\\n"
     "초원과 해변, 숲과 사막, 설원과 화산이 조그맣게 반짝이고 있었지요. "
     "그루모는 꿀 쿠키를 하나씩 나눠 주며 말했어요.\\n\\n"
     "\"어디를 가든 우리는 함께야.\" 그루모들은 쿠키를 들고 새끼손가락을 걸었답니다.",
     "From the Castle in the Clouds the Grumos looked down on the road behind them.\\n\\n"
     "Meadow and beach, forest and desert, snow and volcano all sparkled far below. "
     "Grumo handed out honey cookies, one each, and said:\\n\\n"
     "\"Wherever we go, we go together.\" And, cookies in hand, they made a pinky promise."],
    ["사실 그루모들이 재료를 떨어뜨린 건 실수가 아니었어요.\\n\\n"
     "여행 내내 도구를 던지던 친구가 배고프지 않도록, 그루모들은 몰래 재료를 남겨 두었던 거예요.\\n\\n"
     "\"다음 여행에도 같이 가 줄 거지?\" 그루모가 수줍게 물었어요. 이 이야기는 그루모와 당신만의 비밀이랍니다.",
     "In truth, the Grumos never dropped their ingredients by accident.\\n\\n"
     "All through the journey they had been leaving them behind on purpose, so that the friend "
     "throwing the tools would never go hungry.\\n\\n"
     "\"You'll come along on the next trip too, won't you?\" Grumo asked shyly. "
     "This story is a secret between Grumo and you."],
]

# Height of each story's scroll content in the description window (26 px text,
# 420 px lines): the longer of the two languages with some room below.
TEXT_HEIGHTS = [420, 400, 400, 400, 400, 380, 400, 400]

NOTICE = {"_noticeNewStorys": ["새 이야기가 열려요!", "A new story!"],
          "_noticeNewPuzzles": ["조각을 맞춰 보세요!", "A puzzle piece!"]}

LINKS = {"CMenuSelectManager": {"_storyWindow": _W}}

def call_ref(n):
    return f"{_W}:CStoryInfo[_storyIndex={n}]"


def info_ref(n):
    return f"{_W}[_storyIndex={n}]"


def story_row(n):
    r = f"{_ROWS}Row{n}/"
    unlock = [
        ui("Thumb", -150, -20, 110, 110, [img(f"Story/Story_{n}", preserveAspect=True)]),
        text_button("ReadButton", 10, -40, 150, 66, "UI/Button_Blue",
                    [call("StoryInfoSet", "@" + call_ref(n)), call("OpenWindow", "storyDesc")], "읽기", "Read", 26),
        text_button("PuzzleButton", 150, -40, 130, 66, "UI/Button_Green", [call("PuzzlePut", n)], "조각 맞추기",
                    "Put Piece", 20),
        text_button("PuzzleButtonGray", 150, -40, 130, 66, "UI/Button_Gray", [call("ButtonSound2")], "맞춤 완료",
                    "Piece Put", 20, active=False, color="#f4f0f2"),
    ]
    unlock_btn = [
        text_button("UnlockButton", 150, -40, 130, 66, "UI/Button_Yellow", [call("StoryUnlock", "@" + call_ref(n))],
                    "열기", "Unlock", 26, active=False),
        text_button("UnlockButtonGray", 150, -40, 130, 66, "UI/Button_Gray", [call("ButtonSound2")], "열기",
                    "Unlock", 26, color="#f4f0f2"),
    ]
    if n == HIDDEN:
        lock = [
            ui("LockIcon", -150, -20, 64, 64, [img("Icon/Icon_Lock", preserveAspect=True)]),
            # Right of the lock, above the buttons.
            label("Mission", 45, 8, 310, 32, "비밀 코드로 열려요", "Opens with a secret code", 18, SOFT, False,
                  "MiddleLeft"),
            text_button("CodeButton", 10, -40, 150, 66, "UI/Button_Blue",
                        [call("ButtonSound1"), call("OpenHiddenStoryCodeWindow", target=hidden.MGR)], "코드 입력",
                        "Enter Code", 22),
            text_button("CodeButtonGray", 10, -40, 150, 66, "UI/Button_Gray", [call("ButtonSound2")], "코드 입력",
                        "Enter Code", 22, active=False, color="#f4f0f2"),
        ] + unlock_btn
    else:
        recipe, _ = REQUIRE[n]
        lock = [
            ui("Dish", -150, -20, 100, 100, [img(f"Cook/Cook_{recipe}", color="#000000", preserveAspect=True)],
               [ui("Question", 0, 0, 100, 100, [text("?", 56, WHITE, True, wrap=False)])]),
            ui("Times", -70, 8, 24, 36, [text("×", 24, DARK, True, wrap=False)]),
            ui("Count", -25, 8, 60, 36, [text("0", 24, DARK, True, "MiddleLeft", wrap=False)]),
            gauge("Gauge", -10, -50, 150, 38, "UI/Gauge_Fill_Green", 0.0, "0.0%", 20),
        ] + unlock_btn
    return ui(f"Row{n}", 0, -10 - (n - 1) * 230, 440, 210, [img("UI/Panel")], [
        # Written by the story's own text refresh, in the current language.
        ui("Num", -110, 72, 180, 36, [text("", 20, SOFT, True, "MiddleLeft")]),
        ui("Title", 0, 38, 400, 40, [text("", 24, DARK, True, "MiddleLeft")]),
        node("UnLockFrame", [rect(stretch=True)], unlock, active=False),
        node("LockFrame", [rect(stretch=True)], lock),
    ], anchor=[0.5, 1], pivot=[0.5, 1])


def story_info(n):
    r = f"{_ROWS}Row{n}/"
    c = {"type": "CStoryInfo", "_storyIndex": n, "_storyNumTexts": NUMS[n - 1], "_storyTitleTexts": TITLES[n - 1],
         "_storyTexts": STORIES[n - 1], "_storyTextScroll": TEXT_HEIGHTS[n - 1],
         "_storyNumText": r + "Num", "_storyTitleText": r + "Title",
         "_unlockFrame": r + "UnLockFrame", "_lockFrame": r + "LockFrame",
         "_storyUnlockButton": r + "LockFrame/UnlockButton", "_storyUnlockButtonGray": r + "LockFrame/UnlockButtonGray",
         "_puzzleUnlockButton": r + "UnLockFrame/PuzzleButton",
         "_puzzleUnlockButtonGray": r + "UnLockFrame/PuzzleButtonGray"}
    if n == HIDDEN:
        c.update({"_hiddenPuzzle": True, "_hiddenCodeButton": r + "LockFrame/CodeButton",
                  "_hiddenCodeButtonGray": r + "LockFrame/CodeButtonGray"})
    else:
        recipe, count = REQUIRE[n]
        c.update({"_makeCookIndex": recipe, "_requireCookCount": count, "_cookImage": r + "LockFrame/Dish",
                  "_question": r + "LockFrame/Dish/Question", "_requireCookCountText": r + "LockFrame/Count",
                  "_cookCountGauge": r + "LockFrame/Gauge/Fill", "_cookCountGaugeText": r + "LockFrame/Gauge/Text"})
    return c


def build():
    ending = text_button("EndingButton", 0, -505, 300, 80, "UI/Button_Blue", [call("OpenWindow", "endingCaution")],
                         "엔딩 보기", "Watch Ending", 28)
    return main_window(OBJECT, "이야기", "Stories", NAME, [story_row(n) for n in range(1, 9)], view=(480, 820),
                       view_top=390, content_height=8 * 230 + 20, extra=[ending, hidden.piece_label(NAME)],
                       comps=[story_info(n) for n in range(1, 9)] +
                             [main_lobby_window(NAME, "CStoryWindow", ["RefreshStoryInfo"])])
