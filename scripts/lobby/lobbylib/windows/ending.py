"""The ending (CEnding on "Ending"): the finished puzzle picture, the Grumos
and a credits roll over the lobby, with the ending music; a touch skips it."""
from ..base import WHITE, call, img, node, rect, text, ui

OBJECT = "Ending"
LINKS = {}

CREDITS = ("그루모와 그루모들의 여행\n\nGrumo and the Grumos\n\n\n"
           "햇살 초원 · Sunny Meadow\n반짝 해변 · Sparkle Beach\n속삭이는 숲 · Whispering Forest\n"
           "모래 사막 · Sandy Desert\n눈꽃 설원 · Snowflake Fields\n불꽃 화산 · Fire Volcano\n"
           "구름 위 성 · Castle in the Clouds\n\n\n"
           "함께 여행해 줘서 고마워요!\nThank you for travelling with us!")


def build():
    grumos = [ui(f"Grumo{k}", -240 + k * 120, 110, 100, 100, [img(f"Grumo/Grumo_{k}", preserveAspect=True)])
              for k in range(1, 4)]
    credits = ui("Credits", 0, -1100, 600, 900, [text(CREDITS.replace("\\n", "\n"), 30, WHITE, True)])
    ending = {"type": "CEnding", "_onStart": [call("EndBgmPlay", target="LobbySoundManager")],
              "_onEnd": [call("EndBgmStop", target="LobbySoundManager")]}
    return node(OBJECT, [rect(stretch=True), img(color="#2a2050", raycast=True),
                         {"type": "Button", "onClick": [call("EndEnding", target=f"Canvas/{OBJECT}:CEnding")]},
                         {"type": "Animator", "controller": "Lobby/Ending"}, ending], [
        ui("Picture", 0, 380, 400, 400, [img("Puzzle/Puzzle_Full")]),
        node("Grumos", [rect(stretch=True)], grumos),
        credits,
    ], active=False)
