/*
 * Builds a small lobby in code and lets tests read back what happened to its windows. SetUp fixes
 * the clock, language and platform and creates the engine with its data tables. StartLobby, which
 * needs that engine, turns each row of kWindows into an object, wires it to the controller and
 * runs one frame. Opening or closing a window then leaves traces in its animator's triggers and
 * its message probe, which Window and Triggered help to find.
 */
#include "tests/game/lobby/LobbyTestSupport.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lobby/CCookWindow.h"
#include "game/lobby/CLevelUpWindow.h"
#include "game/lobby/CLobbyWindow.h"
#include "game/lobby/CStoryWindow.h"
#include "game/lobby/CToolWindow.h"
#include "game/lobby/CTripWindow.h"

namespace grumo::test {

std::shared_ptr<const AnimatorController> RecordingController() {
  std::string error;
  // Parsed on the first call and shared by later ones. The single Idle state lists no transitions,
  // so a trigger that a window sets stays set until a test looks for it.
  static auto c = AnimatorController::Parse(
      nlohmann::json::parse(R"({"parameters": {"Open": "trigger", "Close": "trigger", "CloseNotice": "trigger"},
                                "states": {"Idle": {}}})"),
      "Test/Recorder", "test", error);
  return c;
}

ENG_REGISTER(MessageProbe)
ENG_REGISTER(FakeAds)

void MessageProbe::Reflect(TypeBuilder<MessageProbe>& t) {
  // Every message the controller sends to a window or the puzzle board.
  t.op("TripInfoRefresh", &MessageProbe::TripInfoRefresh);
  // The names must match the texts in the _openMessages lists below, since messages are addressed
  // by name.
  t.op("RefreshSilhouetteSub", &MessageProbe::RefreshSilhouetteSub);
  t.op("RefreshCookInfo", &MessageProbe::RefreshCookInfo);
  t.op("RefreshToolInfo", &MessageProbe::RefreshToolInfo);
  t.op("RefreshStoryInfo", &MessageProbe::RefreshStoryInfo);
  t.op("RefreshPuzzleSet", &MessageProbe::RefreshPuzzleSet);
  t.op("RefreshToolUpgradeInfo", &MessageProbe::RefreshToolUpgradeInfo);
  t.op("RefreshToolDesc", &MessageProbe::RefreshToolDesc);
  t.op("RefreshAdsReward", &MessageProbe::RefreshAdsReward);
  // In no _openMessages list here: the tests expect it when a window with _checkNoticesOnClose
  // closes.
  t.op("NoticeCheck", &MessageProbe::NoticeCheck);
}

namespace {

// Each window of the lobby as the shipped scene sets it up (what opening and
// closing do is the window component's; the controller only finds it).
struct WindowSetup {
  // Reflected field of the controller. StartLobby drops the first character to name the object, so
  // "_tripWindow" gives "tripWindow".
  const char* field;
  const char* name;  // "" for the puzzle board, which is no window
  CLobbyWindow* (*make)(GameObject*);
  // Sets only what differs from the component's defaults; null keeps them all.
  void (*configure)(CLobbyWindow&);
};

template <class W>
CLobbyWindow* Make(GameObject* o) {
  return o->AddComponent<W>();
}

// Shared by the trip, cook, tool and story windows. They stay active while closed, so opening them
// shows in the trigger and not in activeSelf.
void Main(CLobbyWindow& w) {
  w._activateOnOpen = false;
  w._closeNoticesOnOpen = true;
  w._checkNoticesOnClose = true;
}
// Opening such a window leaves openWindowName as it was, so the back key has no entry for it to
// unwind.
void Unlisted(CLobbyWindow& w) {
  w._stacked = false;
  w._openTrigger = w._closeTrigger = "";
}

const WindowSetup kWindows[] = {
    {"_tripWindow", "trip", Make<CTripWindow>, [](CLobbyWindow& w) { Main(w), w._openMessages = {"TripInfoRefresh"}; }},
    {"_cookWindow", "cook", Make<CCookWindow>,
     [](CLobbyWindow& w) {
       // The order counts: the tests compare the received messages as a sequence.
       Main(w), w._openMessages = {"RefreshSilhouetteSub", "RefreshCookInfo"};
     }},
    {"_toolWindow", "tool", Make<CToolWindow>, [](CLobbyWindow& w) { Main(w), w._openMessages = {"RefreshToolInfo"}; }},
    {"_storyWindow", "story", Make<CStoryWindow>,
     [](CLobbyWindow& w) { Main(w), w._openMessages = {"RefreshStoryInfo"}; }},
    {"_cookResultWindow", "cookResult", Make<CLobbyWindow>, [](CLobbyWindow& w) { w._openSound = ""; }},
    {"_levelUpWindow", "levelUp", Make<CLevelUpWindow>, [](CLobbyWindow& w) { w._openSound = "successSound"; }},
    {"_toolResultWindow", "toolResult", Make<CLobbyWindow>,
     [](CLobbyWindow& w) { w._openSound = "successSound", w._openMessages = {"RefreshToolUpgradeInfo"}; }},
    {"_cookDescWindow", "cookDesc", Make<CLobbyWindow>, nullptr},
    {"_toolDescWindow", "toolDesc", Make<CLobbyWindow>, [](CLobbyWindow& w) { w._openMessages = {"RefreshToolDesc"}; }},
    {"_storyDescWindow", "storyDesc", Make<CLobbyWindow>, nullptr},
    {"_adsRewardWindow", "adsReward", Make<CLobbyWindow>,
     [](CLobbyWindow& w) { w._stacked = false, w._openMessages = {"RefreshAdsReward"}; }},
    {"_endingCautionWindow", "endingCaution", Make<CLobbyWindow>, nullptr},
    {"_outgameOptionWindow", "option", Make<CLobbyWindow>, [](CLobbyWindow& w) { w._closeNoticesOnOpen = true; }},
    {"_creditWindow", "credit", Make<CLobbyWindow>, Unlisted},
    {"_appQuitWindow", "appQuit", Make<CLobbyWindow>,
     [](CLobbyWindow& w) { Unlisted(w), w._openSound = "failSound", w._deactivateOnClose = true; }},
    {"_offlineCautionWindow", "offlineCaution", Make<CLobbyWindow>,
     [](CLobbyWindow& w) { Unlisted(w), w._deactivateOnClose = true; }},
    {"_cookNotice", "cookNotice", Make<CLobbyWindow>, [](CLobbyWindow& w) { Unlisted(w), w._openSound = ""; }},
    {"_toolNotice", "toolNotice", Make<CLobbyWindow>, [](CLobbyWindow& w) { Unlisted(w), w._openSound = ""; }},
    {"_storyNotice", "storyNotice", Make<CLobbyWindow>, [](CLobbyWindow& w) { Unlisted(w), w._openSound = ""; }},
    {"_puzzleSet", "", nullptr, nullptr},
};

}  // namespace

void LobbyFixture::SetUp() {
  // A fixed time keeps the recharge timers independent of the machine's clock.
  Clock::StartFixed("2026-03-10 12:00:00");
  SystemInfo::SetLanguage(SystemLanguage::English);
  SystemInfo::SetPlatform(RuntimePlatform::LinuxDesktop);
  engine = std::make_unique<Engine>();
  GameObject* d = engine->CreateObject("GameDataManager");
  d->MarkBuilding();
  data = d->AddComponent<CGameDataManager>();
  data->levelThrowCount = {3, 3, 4, 4, 5};
  data->levelHeartCount = {5, 6, 6, 7, 7};
  // The entry at level - 1 is what that level needs, so level 3 needs 50. Four entries make level
  // 5 the top, which has no entry.
  data->levelRequireExp = {20, 35, 50, 70};
  data->cookBaseSuccessRates = {90, 80, 70, 60, 50, 40, 30};
  data->stages = {8, 10, 10, 12, 12, 14, 7};
  data->_heartRechargeTime = 600;
  data->_maxToolBoxCount = 3;
  data->_toolBoxOpenRechargeTime = 1800;
  engine->FinishBuild(d);
}

void LobbyFixture::StartLobby() {
  GameObject* root = engine->CreateObject("LobbyManager");
  root->MarkBuilding();
  menu = root->AddComponent<CMenuSelectManager>();
  timer = root->AddComponent<CTimeManager>();
  // All four sources share one clip. The tests tell sounds apart by the object's name, such as
  // "buttonSound2".
  auto makeSound = [&](const char* name) {
    GameObject* s = engine->CreateObject(name, root);
    s->AddComponent<AudioSource>()->SetClip("lobbyButton1");
    return Handle<AudioSource>(s->GetComponent<AudioSource>());
  };
  menu->buttonSound1 = makeSound("buttonSound1");
  menu->buttonSound2 = makeSound("buttonSound2");
  menu->successSound = makeSound("successSound");
  menu->failSound = makeSound("failSound");
  for (const WindowSetup& setup : kWindows) {
    GameObject* w = engine->CreateObject(std::string(setup.field).substr(1), root);
    w->AddComponent<Animator>()->UseController(RecordingController());
    w->AddComponent<MessageProbe>();
    if (setup.make) {
      CLobbyWindow* window = setup.make(w);
      window->_windowName = setup.name;
      if (setup.configure) setup.configure(*window);
      // Must follow configure, which may clear _activateOnOpen. Windows that activate on opening
      // start hidden here, so a test can see them appear; the puzzle board has no window component
      // and stays active.
      if (window->_activateOnOpen) w->SetActive(false);
    }
    // Set through reflection because the table knows the field only as text. Window reads it back
    // the same way.
    menu->Type().FindField(setup.field)->set(*menu, Value(ObjectRefValue{w->id()}));
  }
  auto label = [&](const char* name) {
    GameObject* o = engine->CreateObject(name, root);
    o->AddComponent<RectTransform>();
    return o->AddComponent<Text>();
  };
  menu->_level = label("Level");
  menu->_expText = label("ExpText");
  GameObject* g = engine->CreateObject("ExpGauge", root);
  g->AddComponent<RectTransform>();
  menu->_expGauge = g->AddComponent<Image>();
  heartText = label("HeartText");
  heartTimeText = label("HeartTime");
  boxCountText = label("BoxCount");
  boxTimeText = label("BoxTime");
  timer->_heartText = heartText;
  timer->_heartTimeText = heartTimeText;
  timer->_toolBoxCountText = boxCountText;
  timer->_toolBoxOpenTimeText = boxTimeText;
  boxButton = engine->CreateObject("BoxButton", root);
  boxButtonGray = engine->CreateObject("BoxButtonGray", root);
  timer->_toolBoxButton = boxButton;
  timer->_toolBoxButtonGray = boxButtonGray;
  subBoxButton = engine->CreateObject("SubBoxButton", root);
  subBoxButtonGray = engine->CreateObject("SubBoxButtonGray", root);
  timer->_subToolBoxButton = subBoxButton;
  timer->_subToolBoxButtonGray = subBoxButtonGray;
  GameObject* adsObj = engine->CreateObject("Ads", root);
  ads = adsObj->AddComponent<FakeAds>();
  timer->_adsManager = adsObj;
  for (const char* scroll : {"_tripScroll", "_cookScroll", "_toolScroll", "_cookInfoScroll"}) {
    GameObject* c = engine->CreateObject(std::string(scroll).substr(1), root);
    auto* r = c->AddComponent<RectTransform>();
    // These fields refer to the RectTransform itself, so the component's id is stored, not the
    // object's as for the windows.
    menu->Type().FindField(scroll)->set(*menu, Value(ObjectRefValue{r->id()}));
  }
  // Done after both loops, because it needs the window from the first and the scroll content from
  // the second. Opening "cookDesc" then moves that content back to the top.
  Window("_cookDescWindow")->GetComponent<CLobbyWindow>()->_scrollToTop = menu->_cookInfoScroll;
  // Runs before the build is finished, so components added by the hook take part in the first
  // frame.
  if (beforeStart) beforeStart();
  engine->FinishBuild(root);
  Frame();
  Sounds();  // start-up plays nothing worth checking
}

void LobbyFixture::TearDown() {
  engine.reset();
  // Input is global and outlives the engine, so a key still held would carry over into the next
  // test.
  Input::Reset();
}

GameObject* LobbyFixture::Window(const std::string& field) const {
  // Follows the field's stored id through the registry. The result is null when the field holds no
  // reference or the id belongs to something other than a game object.
  Value v = menu->Type().FindField(field)->get(*menu);
  auto* ref = v.As<ObjectRefValue>();
  return ref ? dynamic_cast<GameObject*>(ObjectRegistry::Get(ref->id)) : nullptr;
}

bool LobbyFixture::Triggered(GameObject* window, const std::string& trigger) const {
  // The parameters read as a list of texts such as "Open=true". The whole text is compared, so
  // asking for "Close" does not match "CloseNotice=true".
  Value v = window->GetComponent<Animator>()->Type().FindField("parameters")->get(*window->GetComponent<Animator>());
  if (auto* l = v.As<Value::List>())
    for (auto& e : *l)
      if (auto* s = e.As<std::string>(); s && *s == trigger + "=true") return true;
  return false;
}

}  // namespace grumo::test
