#pragma once
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Singleton.h"

namespace grumo {

using namespace eng;

// Opens the lobby to a new player step by step: at every lobby start decides
// which tutorial pages are due and which menu buttons (cooking, tools,
// stories) are shown. Pages can be shown again from the options as replays,
// which leave the saved progress alone.
class CStoryInfo;

class CTutorialManager : public Component, public Singleton<CTutorialManager> {
  ENG_COMPONENT(CTutorialManager)
 public:
  Handle<GameObject> _tutorialMenu1, _tutorialMenu2, _tutorialMenu3, _tutorialMenu4;
  // The story entry whose `_requireCookCount` makes page 4 due at half of it.
  Handle<CStoryInfo> _storyInfo;
  Handle<GameObject> _cookButton, _toolButton, _storyButton;
  bool optionTutorial = false;
  int tutorialMenu1 = 0, tutorialMenu2 = 0, tutorialMenu3 = 0, tutorialMenu4 = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void TutorialMenu1Check();
  void TutorialMenu2Check();
  void TutorialMenu3Check();
  void TutorialMenu4Check();
  void CloseTutorial(int tutorialIndex);
  void SetOptionTutorial();
  void OpenTutorial(GameObject* panel);

 private:
  static void Reflect(TypeBuilder<CTutorialManager>& t);
  // `_requireCookCount` of the story entry; none when no entry carries it.
  std::optional<int> RequireCookCount() const;
};

}  // namespace grumo
