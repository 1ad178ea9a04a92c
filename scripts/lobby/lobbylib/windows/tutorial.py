"""The lobby tutorials: CTutorialManager with its four pages, shown at lobby start
when due, and the how-to-play and zoom help panels the options show again.
The pages close with their button (CloseTutorial with the page number); the help
panels close at a touch without writing anything (CWindowClose)."""
from . import story
from ..base import DARK, SOFT, banner, call, img, label, node, rect, text, text_button, ui

OBJECT = "Tutorials"
ROOT = f"Canvas/{OBJECT}"

# Page number, class, picture, title, then (field stem, Korean, English, font size, height) per label.
PAGES = [
    (1, "CTutorailMenu1", "Lobby/TripIcon", ("반가워요!", "Welcome!"), [
        ("Hello1", "안녕하세요!\\n그루모를 혼내 주러 떠나 볼까요?", "Hello there!\\nReady to chase the Grumos away?", 30, 90),
        ("Hello2", "도구를 던져 그루모를 모두 쓰러뜨리면\n스테이지 클리어예요!",
         "Throw tools and knock out every Grumo\nto clear a stage!", 24, 70),
        ("TripDesc1", "① 아래의 [여행] 버튼을 눌러요.", "1. Press the [Trips] button below.", 26, 44),
        ("TripDesc2", "② 장을 고르고 [시작]을 눌러요.", "2. Pick a chapter and press [Start].", 26, 44),
        ("TripDesc3", "시작할 때마다 하트가 1개 들어요.", "Each start costs one heart.", 22, 40),
    ]),
    (2, "CTutorialMenu2", "Cook/Cook_1", ("요리", "Cooking"), [
        ("CookDesc1", "그루모가 떨어뜨린 재료를 모았어요!", "You brought home materials!", 28, 60),
        ("CookDesc2", "[요리] 버튼을 눌러 재료로 요리하면\\n경험치를 얻고 레벨이 올라요.",
         "Press [Cooking] and cook them\\nto earn experience and level up.", 26, 110),
    ]),
    (3, "CTutorialMenu3", "Tool/UI_Tool_2", ("도구", "Tools"), [
        ("ToolDesc1", "[도구] 버튼에서 새 도구를 열 수 있어요.", "Open new tools with [Tools].", 26, 60),
        ("ToolDesc2", "스패너로 도구를 열고,\n도구 조각으로 더 강하게 만들어요.",
         "Spanners open tools,\ntool pieces make them stronger.", 26, 110),
    ]),
    (4, "CTutorialMenu4", "Story/Story_1", ("이야기", "Stories"), [
        ("StoryDesc1", "요리를 많이 하면 이야기가 열려요.", "Cook often to unlock stories.", 26, 60),
        ("StoryDesc2", "[이야기] 버튼에서 읽고,\n이야기마다 퍼즐 조각을 받아요.",
         "Read them with [Stories] and get\na puzzle piece for each one.", 26, 110),
    ]),
]

# The help panels as the stage shows them, here only to be shown again.
HELPS = [
    ("HowToPlay", 5, ("던지기", "How to throw"),
     ("누른 채 좌우로 밀어 방향을 정하고\\n손을 떼면 던져요!", "Hold and slide left or right to aim,\\nthen let go to throw!")),
    ("ZoomHelp", 6, ("넓게 보기", "Zoom out"),
     ("줌 버튼을 누르고 있으면\\n스테이지를 더 넓게 볼 수 있어요!", "Hold the zoom button to see\\nmore of the stage!")),
]


def page(n, cls, picture, title, rows):
    name = f"TutorialMenu{n}"
    path = f"{ROOT}/{name}"
    h = 820 if len(rows) > 2 else 620
    body, y = [], h // 2 - 250
    for stem, ko, en, size, lh in rows:
        body.append(ui(stem, 0, y - lh // 2, 500, lh, [text(en, size, DARK, stem.startswith("Hello1"))]))
        y -= lh + 12
    comp = {"type": cls}
    for stem, ko, en, _, _ in rows:
        comp[f"_text{stem}s"] = [ko, en]
        comp[f"_text{stem}"] = f"{path}/Panel/{stem}"
    panel = ui("Panel", 0, 0, 580, h, [img("UI/Window_Small", raycast=True)], [
        banner(*title, h // 2 - 10, 480),
        ui("Picture", 0, h // 2 - 155, 150, 150, [img(picture, preserveAspect=True)]),
    ] + body + [
        text_button("CloseButton", 0, -h // 2 + 90, 260, 88, "UI/Button_Green", [call("CloseTutorial", n, target=ROOT)],
                    "알겠어요!", "Got it!", 32),
    ])
    # Shown at load so the page fills its texts at once; the manager hides it when not due.
    return node(name, [rect(stretch=True), comp], [node("Dim", [rect(stretch=True), img("UI/Dim", raycast=True)]),
                                                   panel])


def help_panel(name, index, title, desc):
    path = f"{ROOT}/{name}"
    close = [call("CloseWindow", target=path)]
    return node(name, [rect(stretch=True), {"type": "CWindowClose"}, {
        "type": "CTutorialThrow", "_tutorialTitles": list(title), "_tutorialDescs": list(desc),
        "_tutorialTitle": f"{path}/Panel/Title", "_tutorialDesc": f"{path}/Panel/Desc", "tutorialIndex": index}], [
        node("Dim", [rect(stretch=True), img("UI/Dim", raycast=True), {"type": "Button", "onClick": close}]),
        ui("Panel", 0, 0, 620, 360, [img("UI/Window_Small", raycast=True), {"type": "Button", "onClick": close}], [
            ui("Title", 0, 120, 540, 56, [text(title[1], 36, DARK, True)]),
            ui("Desc", 0, 10, 540, 130, [text("", 28, DARK)]),
            ui("Icon", -230, -110, 84, 84, [img("UI/Hand", preserveAspect=True)]),
            label("Close", 0, -130, 400, 36, "눌러서 닫기", "Tap to close", 22, SOFT),
        ]),
    ], active=False)


def build():
    manager = {
        "type": "CTutorialManager",
        **{f"_tutorialMenu{n}": f"{ROOT}/TutorialMenu{n}" for n in range(1, 5)},
        # The first story: page 4 falls due at half of its cook count.
        "_storyInfo": story.info_ref(1),
        "_cookButton": "Canvas/HUD/BottomBar/CookButton",
        "_toolButton": "Canvas/HUD/BottomBar/ToolButton",
        "_storyButton": "Canvas/HUD/BottomBar/StoryButton",
    }
    return node(OBJECT, [rect(stretch=True), manager],
                [page(*p) for p in PAGES] + [help_panel(*h) for h in HELPS])


# What the option window links to and replays.
PANELS = {f"_tutorialMenu{n}": f"{ROOT}/TutorialMenu{n}" for n in range(1, 5)}
PANELS["_tutorialHowToPlay"] = f"{ROOT}/HowToPlay"
PANELS["_tutorialZoom"] = f"{ROOT}/ZoomHelp"
