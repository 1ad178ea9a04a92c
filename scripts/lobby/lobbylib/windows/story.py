"""The story list ("story") with the puzzle board; the story rows are still to come."""
from ..base import call, img, main_lobby_window, main_window, text_button, ui

NAME = "story"
OBJECT = "StoryWindow"
LINKS = {"CMenuSelectManager": {"_storyWindow": f"Canvas/{OBJECT}",
                                "_puzzleSet": f"Canvas/{OBJECT}/Panel/PuzzleSet"}}


def build():
    puzzle = ui("PuzzleSet", 0, 170, 420, 420, [img("Puzzle/Frame")], [
        ui(f"Slot{n}", -157.5 + ((n - 1) % 4) * 105, 102 - ((n - 1) // 4) * 204, 101, 200,
           [img(color="#e9dccf")]) for n in range(1, 9)])
    ending = text_button("EndingButton", 0, -505, 300, 80, "UI/Button_Blue", [call("OpenWindow", "endingCaution")],
                         "엔딩 보기", "Watch Ending", 28)
    return main_window(OBJECT, "이야기", "Stories", NAME, [], view=(480, 420), view_top=-40,
                       content_height=420, extra=[puzzle, ending],
                       comps=[main_lobby_window(NAME, "CStoryWindow", ["RefreshStoryInfo"])])
