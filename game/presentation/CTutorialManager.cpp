/*
 * Derives from saved progress which tutorial pages and menu buttons are active. Start loads the
 * four page states and then runs the checks in page order; the checks for pages 2 and 4 may first
 * move their own page to due in the save. Pages 3 and 4 also depend on an earlier page being done.
 * CloseTutorial saves the end of a page but leaves the loaded states alone, so the checks see the
 * change once Start has read the save again.
 */
#include "game/presentation/CTutorialManager.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/ExecutionOrder.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CStoryInfo.h"

namespace grumo {

ENG_REGISTER(CTutorialManager)

namespace {
// Saved page states. Another value, such as the 0 of an untouched page, means neither due nor
// done.
constexpr int kDue = 1;
constexpr int kDone = 2;

void Show(const Handle<GameObject>& h, bool on) {
  if (GameObject* o = h.get()) o->SetActive(on);
}
int Saved(int page) { return PlayerPrefs::GetInt(ItemKey(keys::kTutorialMenu, page)); }
// Writes nothing when there is no data manager, which is why callers read the state back with
// Saved instead of assuming kDue.
void SaveDue(int page) {
  if (CGameDataManager* data = CGameDataManager::Instance()) data->SaveReadyTutorial(page);
}
}  // namespace

void CTutorialManager::Reflect(TypeBuilder<CTutorialManager>& t) {
  using M = CTutorialManager;
  t.order(order::kTutorialManager)
      .field("_tutorialMenu1", &M::_tutorialMenu1)
      .field("_tutorialMenu2", &M::_tutorialMenu2)
      .field("_tutorialMenu3", &M::_tutorialMenu3)
      .field("_tutorialMenu4", &M::_tutorialMenu4)
      .field("_storyInfo", &M::_storyInfo)
      .field("_cookButton", &M::_cookButton)
      .field("_toolButton", &M::_toolButton)
      .field("_storyButton", &M::_storyButton)
      .field("optionTutorial", &M::optionTutorial)
      .field("tutorialMenu1", &M::tutorialMenu1)
      .field("tutorialMenu2", &M::tutorialMenu2)
      .field("tutorialMenu3", &M::tutorialMenu3)
      .field("tutorialMenu4", &M::tutorialMenu4)
      .op("TutorialMenu1Check", &M::TutorialMenu1Check)
      .op("TutorialMenu2Check", &M::TutorialMenu2Check)
      .op("TutorialMenu3Check", &M::TutorialMenu3Check)
      .op("TutorialMenu4Check", &M::TutorialMenu4Check)
      .op("CloseTutorial", &M::CloseTutorial)
      .op("SetOptionTutorial", &M::SetOptionTutorial)
      .op("OpenTutorial", &M::OpenTutorial);
  ReflectInstance(t);
}

void CTutorialManager::Awake() { _instance = Ref<CTutorialManager>(this); }

void CTutorialManager::OnDestroy() {
  // Another manager may have taken over the instance in its Awake, so only the current holder
  // clears it.
  if (_instance.get() == this) _instance.reset();
}

void CTutorialManager::Start() {
  // All four states must be loaded before the first check, since the later checks read the states
  // of other pages.
  tutorialMenu1 = Saved(1);
  tutorialMenu2 = Saved(2);
  tutorialMenu3 = Saved(3);
  tutorialMenu4 = Saved(4);
  TutorialMenu1Check();
  TutorialMenu2Check();
  TutorialMenu3Check();
  TutorialMenu4Check();
}

// Page 1 has no due step: it shows until it is done, so a saved 0 opens it.
void CTutorialManager::TutorialMenu1Check() { Show(_tutorialMenu1, tutorialMenu1 != kDone); }

void CTutorialManager::TutorialMenu2Check() {
  if (tutorialMenu2 != kDone) {
    bool collected = true;
    // Materials 1 to 3 must each be saved as 1 or more; values of 1, 1 and 0 leave the page
    // waiting.
    for (int m = 1; m <= 3; ++m) collected = collected && PlayerPrefs::GetInt(ItemKey(keys::kCookMtrlOpen, m)) >= 1;
    if (collected) {
      SaveDue(2);
      tutorialMenu2 = Saved(2);
    }
  }
  // The button arrives together with the due page and stays once the page is done.
  Show(_cookButton, tutorialMenu2 == kDone || tutorialMenu2 == kDue);
  Show(_tutorialMenu2, tutorialMenu2 == kDue);
}

void CTutorialManager::TutorialMenu3Check() {
  // Page 3 hangs on page 2 alone: with page 2 at 2 and page 3 at 0 both button and page show, with
  // page 2 at 1 neither does.
  bool open = tutorialMenu3 == kDone || tutorialMenu2 == kDone;
  Show(_toolButton, open);
  Show(_tutorialMenu3, tutorialMenu3 != kDone && tutorialMenu2 == kDone);
}

void CTutorialManager::TutorialMenu4Check() {
  if (tutorialMenu4 != kDone) {
    std::optional<int> need = RequireCookCount();
    // The half is rounded down: a need of 5 is met by 2 successes. Without a story entry this
    // check cannot make the page due.
    if (need && PlayerPrefs::GetInt(ItemKey(keys::kCookSuccessCount, 1)) >= *need / 2) {
      SaveDue(4);
      tutorialMenu4 = Saved(4);
    }
  }
  // A due page 4 waits behind page 3, so the two are not opened together.
  bool shown = tutorialMenu4 == kDone || (tutorialMenu4 == kDue && tutorialMenu3 == kDone);
  Show(_storyButton, shown);
  Show(_tutorialMenu4, tutorialMenu4 == kDue && tutorialMenu3 == kDone);
}

std::optional<int> CTutorialManager::RequireCookCount() const {
  if (const CStoryInfo* story = _storyInfo.get()) return story->_requireCookCount;
  // An empty result rather than 0, because a need of 0 would be met by any count from 0 up.
  return std::nullopt;
}

void CTutorialManager::CloseTutorial(int tutorialIndex) {
  // A replay must not write progress, so SetOptionTutorial has to be called before the page is
  // closed.
  if (!optionTutorial)
    if (CGameDataManager* data = CGameDataManager::Instance()) data->SaveEndTutorial(tutorialIndex);
  const Handle<GameObject>* pages[] = {&_tutorialMenu1, &_tutorialMenu2, &_tutorialMenu3, &_tutorialMenu4};
  // Page numbers start at 1, the array at 0; an index outside 1 to 4 hides nothing.
  if (tutorialIndex >= 1 && tutorialIndex <= 4) Show(*pages[tutorialIndex - 1], false);
  // The replay mark covers a single close; left on, it would keep the next real one from being
  // saved.
  optionTutorial = false;
}

void CTutorialManager::SetOptionTutorial() { optionTutorial = true; }

void CTutorialManager::OpenTutorial(GameObject* panel) {
  if (panel) panel->SetActive(true);
}

}  // namespace grumo
