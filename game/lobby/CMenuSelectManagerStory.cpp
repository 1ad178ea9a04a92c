// The lobby controller's story actions: a story unlock, its description, and
// putting its puzzle piece on the board.
#include "engine/anim/Animator.h"
#include "game/data/CGameDataManager.h"
#include "game/lobby/CMenuSelectManager.h"
#include "game/lobby/CPuzzleSet.h"
#include "game/lobby/CStoryInfo.h"
#include "game/presentation/Language.h"

namespace grumo {

// The unlock must be saved before the message goes out, because CStoryInfo picks its locked or
// unlocked look from the saved number. The message goes to the window object, so the stories
// sitting there refresh together.
void CMenuSelectManager::StoryUnlock(CStoryInfo* storyInfo) {
  if (!storyInfo) return;
  ButtonSound1();
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  data->SaveStoryOpen(storyInfo->_storyIndex);
  Send(_storyWindow, "RefreshStoryInfo");
  data->SaveGameDataDate();
  StoryInfoSet(storyInfo);
  OpenWindow("storyDesc");
}

void CMenuSelectManager::StoryInfoSet(CStoryInfo* storyInfo) {
  if (!storyInfo) return;
  ButtonSound1();
  int c = CurrentLanguage();
  if (Image* i = _storyImage.get()) i->SetSprite(storyInfo->StorySprite());
  if (Text* t = _storyDescText.get()) t->SetText(storyInfo->_storyTexts.Get(c));
  // The width is shared by the stories, but the height is the story's own, so the scroll area
  // follows the length of its text.
  if (RectTransform* r = _storyInfoScroll.get())
    r->SetSize({static_cast<float>(kListWidth), static_cast<float>(storyInfo->_storyTextScroll)});
}

void CMenuSelectManager::PuzzlePut(int puzzleIndex) {
  ButtonSound1();
  CGameDataManager* data = CGameDataManager::Instance();
  if (!data) return;
  // The piece is saved as put before it animates, so the redraw that CPuzzlePutEnd asks for finds
  // the new number and hides the piece.
  data->SavePuzzlePut(puzzleIndex);
  CloseWindow("story");
  GameObject* board = _puzzleSet.get();
  CPuzzleSet* set = board ? board->GetComponent<CPuzzleSet>() : nullptr;
  // Puzzle numbers start at 1 and the list at 0, so puzzle 3 animates element 2. A number outside
  // the list plays no animation.
  if (set && puzzleIndex >= 1 && puzzleIndex <= static_cast<int>(set->_puzzlePieces.size()))
    if (GameObject* piece = set->_puzzlePieces[static_cast<size_t>(puzzleIndex - 1)].get())
      if (auto* a = piece->GetComponent<Animator>()) a->SetTrigger("PuzzlePut");
  data->SaveGameDataDate();
}

}  // namespace grumo
