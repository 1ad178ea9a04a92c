#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace grumo {

using namespace eng;

class CStoryInfo;
class CHiddenRecipeMemo;

// The two secret codes of the lobby: prints this run's four code pieces in the
// trip, cooking, tool and story screens and checks what the player types. The
// story code (trip + story piece) opens the hidden story; the recipe code
// (cooking + tool piece) swaps the recipe key for the memo of recipe hints.
class CHiddenManager : public Component {
  ENG_COMPONENT(CHiddenManager)
 public:
  Handle<Text> _hiddenCodeTrip, _hiddenCodeCook, _hiddenCodeTool, _hiddenCodeStory;
  Handle<GameObject> _hiddenStoryCodeWindow;
  Handle<InputField> _hiddenStoryInputField;
  Handle<CStoryInfo> _hiddenStoryInfo;
  Handle<GameObject> _hiddenRecipeCodeWindow;
  Handle<InputField> _hiddenRecipeInputField;
  Handle<GameObject> _hiddenRecipeKeyButton, _hiddenRecipeMemoButton;
  Handle<GameObject> _hiddenRecipeMemo;
  int hiddenStoryCode = 0;
  int hiddenRecipeCode = 0;

  void Start() override;

  void HiddenCodePrint();
  void HiddenRecipeButtonSetting();
  void OpenHiddenStoryCodeWindow();
  void OpenHiddenRecipeCodeWindow();
  void HiddenStoryCodeCheck();
  void HiddenRecipeCodeCheck();
  void OpenHiddenRecipeMemo();
  void CloseHiddenRecipeMemo();

 private:
  static void Reflect(TypeBuilder<CHiddenManager>& t);
  // Logs the outcome and closes the window; true when the typed text is the code.
  bool Check(const Handle<InputField>& field, const Handle<GameObject>& window, int code);
};

}  // namespace grumo
