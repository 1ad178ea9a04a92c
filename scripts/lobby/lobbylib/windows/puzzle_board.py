"""The puzzle board on the lobby map (CPuzzleSet): the finished picture under
eight slots, one per story; a put piece drops onto its slot and, at the end
of its "PuzzlePut" animation, piece and slot are hidden for good."""
from ..base import img, text, ui

OBJECT = "PuzzleBoard"
_BOARD = f"Canvas/{OBJECT}"
LINKS = {"CMenuSelectManager": {"_puzzleSet": _BOARD}}

# A 4 x 2 grid of tall pieces, clear of the level badge and the island.
_PIECE_W, _PIECE_H = 40, 78


def piece_xy(n):
    return -63 + ((n - 1) % 4) * 42, 40 - ((n - 1) // 4) * 80


def build():
    slots, pieces = [], []
    for n in range(1, 9):
        x, y = piece_xy(n)
        slots.append(ui(f"Slot{n}", x, y, _PIECE_W, _PIECE_H, [img(color="#e9dccf")],
                        [ui("Number", 0, 0, 30, 30, [text(str(n), 20, "#c9b6a6", True, wrap=False)])]))
    for n in range(1, 9):
        x, y = piece_xy(n)
        # Waits unseen over its slot until "PuzzlePut" drops it in.
        pieces.append(ui(f"Piece{n}", x, y, _PIECE_W, _PIECE_H, [
            img(f"Puzzle/Piece_{n}"), {"type": "Animator", "controller": "Lobby/PuzzlePiece"},
            {"type": "CPuzzlePutEnd", "_puzzleSet": _BOARD}], transform={"scale": [0, 0]}))
    return ui(OBJECT, -250, 365, 180, 176, [img("Puzzle/Frame"), {
        "type": "CPuzzleSet", "_puzzleUnders": [f"{_BOARD}/Slot{n}" for n in range(1, 9)],
        "_puzzlePieces": [f"{_BOARD}/Piece{n}" for n in range(1, 9)]}],
        [ui("Picture", 0, 0, 168, 160, [img("Puzzle/Puzzle_Full")])] + slots + pieces)
