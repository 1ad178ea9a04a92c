/*
 * Runs the two code entries of the lobby from four saved pieces. Start prints the pieces and adds
 * them in pairs into the expected codes. Opening an entry window clears its field, and both
 * confirm methods pass through Check, which compares the text and closes the window whatever the
 * outcome. Only a match goes on to save the unlock and redraw what depends on it.
 */
#include "game/lobby/CHiddenManager.h"

#include <charconv>
#include <cstdint>

#include "engine/content/RefTraits.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CStoryInfo.h"

namespace grumo {

ENG_REGISTER(CHiddenManager)

void CHiddenManager::Reflect(TypeBuilder<CHiddenManager>& t) {
  using M = CHiddenManager;
  t.field("_hiddenCodeTrip", &M::_hiddenCodeTrip)
      .field("_hiddenCodeCook", &M::_hiddenCodeCook)
      .field("_hiddenCodeTool", &M::_hiddenCodeTool)
      .field("_hiddenCodeStory", &M::_hiddenCodeStory)
      .field("_hiddenStoryCodeWindow", &M::_hiddenStoryCodeWindow)
      .field("_hiddenStoryInputField", &M::_hiddenStoryInputField)
      .field("_hiddenStoryInfo", &M::_hiddenStoryInfo)
      .field("_hiddenRecipeCodeWindow", &M::_hiddenRecipeCodeWindow)
      .field("_hiddenRecipeInputField", &M::_hiddenRecipeInputField)
      .field("_hiddenRecipeKeyButton", &M::_hiddenRecipeKeyButton)
      .field("_hiddenRecipeMemoButton", &M::_hiddenRecipeMemoButton)
      .field("_hiddenRecipeMemo", &M::_hiddenRecipeMemo)
      .field("hiddenStoryCode", &M::hiddenStoryCode)
      .field("hiddenRecipeCode", &M::hiddenRecipeCode)
      .op("HiddenCodePrint", &M::HiddenCodePrint)
      .op("HiddenRecipeButtonSetting", &M::HiddenRecipeButtonSetting)
      .op("OpenHiddenStoryCodeWindow", &M::OpenHiddenStoryCodeWindow)
      .op("OpenHiddenRecipeCodeWindow", &M::OpenHiddenRecipeCodeWindow)
      .op("HiddenStoryCodeCheck", &M::HiddenStoryCodeCheck)
      .op("HiddenRecipeCodeCheck", &M::HiddenRecipeCodeCheck)
      .op("OpenHiddenRecipeMemo", &M::OpenHiddenRecipeMemo)
      .op("CloseHiddenRecipeMemo", &M::CloseHiddenRecipeMemo);
}

namespace {

void Show(const Handle<GameObject>& g, bool shown) {
  if (GameObject* o = g.get()) o->SetActive(shown);
}

// Reads the saved value at the moment of printing; a missing label is skipped.
void Print(const Handle<Text>& label, const char* key) {
  if (Text* t = label.get()) t->SetText(std::to_string(PlayerPrefs::GetInt(key)));
}

// The typed text as a 32-bit whole number; anything else (a lone minus, a
// value out of range) is no number at all.
bool ParseCode(const std::string& s, int32_t& out) {
  // from_chars takes no leading space or plus sign. Reaching the end is required as well, because
  // "12a" would otherwise pass as 12.
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc{} && p == end;
}

}  // namespace

void CHiddenManager::Start() {
  HiddenCodePrint();
  HiddenRecipeButtonSetting();
  // A damaged piece cannot overflow the sum.
  hiddenStoryCode =
      SaturatingAdd(PlayerPrefs::GetInt(keys::kHiddenCodeTrip), PlayerPrefs::GetInt(keys::kHiddenCodeStory));
  // Both codes are worked out once here. With pieces 1200 and 34 the expected number is 1234; a
  // piece saved later counts only after Start runs again.
  hiddenRecipeCode =
      SaturatingAdd(PlayerPrefs::GetInt(keys::kHiddenCodeCook), PlayerPrefs::GetInt(keys::kHiddenCodeTool));
}

void CHiddenManager::HiddenCodePrint() {
  Print(_hiddenCodeTrip, keys::kHiddenCodeTrip);
  Print(_hiddenCodeCook, keys::kHiddenCodeCook);
  Print(_hiddenCodeTool, keys::kHiddenCodeTool);
  Print(_hiddenCodeStory, keys::kHiddenCodeStory);
}

void CHiddenManager::HiddenRecipeButtonSetting() {
  // The saved unlock decides which of the two buttons shows, so the memo button is still there
  // when the lobby is loaded again.
  bool open = PlayerPrefs::GetInt(keys::kHiddenRecipeCodeUnlock) >= 1;
  Show(_hiddenRecipeKeyButton, !open);
  Show(_hiddenRecipeMemoButton, open);
}

namespace {

// Shared by both entry windows. The window is shown before its field is activated, and the text is
// emptied so that an earlier attempt does not remain.
void OpenCodeWindow(const Handle<GameObject>& window, const Handle<InputField>& field) {
  Show(window, true);
  if (InputField* f = field.get()) {
    f->ActivateInputField();
    f->SetText("");
  }
}

}  // namespace

void CHiddenManager::OpenHiddenStoryCodeWindow() { OpenCodeWindow(_hiddenStoryCodeWindow, _hiddenStoryInputField); }
void CHiddenManager::OpenHiddenRecipeCodeWindow() { OpenCodeWindow(_hiddenRecipeCodeWindow, _hiddenRecipeInputField); }

bool CHiddenManager::Check(const Handle<InputField>& field, const Handle<GameObject>& window, int code) {
  InputField* f = field.get();
  // A missing field reads as empty text and so counts as a failed attempt.
  const std::string typed = f ? f->text() : std::string();
  bool right = false;
  if (typed.empty()) {
    Log::Info("값이 없어여");
  } else {
    int32_t value = 0;
    // The comparison is between numbers, not texts, so "01234" matches 1234. The value is looked
    // at only after parsing succeeds.
    right = ParseCode(typed, value) && value == code;
    Log::Info(right ? "코드해제!" : "코드해제안됨!");
  }
  // A wrong or empty entry closes the window too; the player has to open it again for another try.
  if (f) f->DeactivateInputField();
  Show(window, false);
  return right;
}

void CHiddenManager::HiddenStoryCodeCheck() {
  if (!Check(_hiddenStoryInputField, _hiddenStoryCodeWindow, hiddenStoryCode)) return;
  // The unlock is saved before the story is redrawn, so the redraw comes after the new state is
  // stored.
  if (CGameDataManager* data = CGameDataManager::Instance()) data->SaveHiddenStoryCodeUnlock();
  if (CStoryInfo* s = _hiddenStoryInfo.get()) s->RefreshStoryInfo();
}

void CHiddenManager::HiddenRecipeCodeCheck() {
  if (!Check(_hiddenRecipeInputField, _hiddenRecipeCodeWindow, hiddenRecipeCode)) return;
  if (CGameDataManager* data = CGameDataManager::Instance()) data->SaveHiddenRecipeCodeUnlock();
  // Has to follow the save, because it reads the unlock back from PlayerPrefs to swap the key
  // button for the memo button.
  HiddenRecipeButtonSetting();
}

void CHiddenManager::OpenHiddenRecipeMemo() { Show(_hiddenRecipeMemo, true); }
void CHiddenManager::CloseHiddenRecipeMemo() { Show(_hiddenRecipeMemo, false); }

}  // namespace grumo
