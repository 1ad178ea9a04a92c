#include "tests/game/lobby/LobbyTestSupport.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace grumo::test {

ENG_REGISTER(MessageProbe)
ENG_REGISTER(FakeAds)

void MessageProbe::Reflect(TypeBuilder<MessageProbe>& t) {
  // Every message the controller sends to a window or the puzzle board.
  t.op("TripInfoRefresh", &MessageProbe::TripInfoRefresh);
  t.op("RefreshSilhouetteSub", &MessageProbe::RefreshSilhouetteSub);
  t.op("RefreshCookInfo", &MessageProbe::RefreshCookInfo);
  t.op("RefreshToolInfo", &MessageProbe::RefreshToolInfo);
  t.op("RefreshStoryInfo", &MessageProbe::RefreshStoryInfo);
  t.op("RefreshPuzzleSet", &MessageProbe::RefreshPuzzleSet);
  t.op("RefreshToolUpgradeInfo", &MessageProbe::RefreshToolUpgradeInfo);
  t.op("RefreshToolDesc", &MessageProbe::RefreshToolDesc);
  t.op("RefreshAdsReward", &MessageProbe::RefreshAdsReward);
  t.op("NoticeCheck", &MessageProbe::NoticeCheck);
}

namespace {

std::shared_ptr<const AnimatorController> RecordingController() {
  std::string error;
  static auto c = AnimatorController::Parse(
      nlohmann::json::parse(R"({"parameters": {"Open": "trigger", "Close": "trigger", "CloseNotice": "trigger"},
                                "states": {"Idle": {}}})"),
      "Test/Recorder", "test", error);
  return c;
}

const char* kWindowFields[] = {"_tripWindow",          "_cookWindow",      "_toolWindow",       "_storyWindow",
                               "_cookResultWindow",    "_levelUpWindow",   "_toolResultWindow", "_cookDescWindow",
                               "_toolDescWindow",      "_storyDescWindow", "_adsRewardWindow",  "_endingCautionWindow",
                               "_outgameOptionWindow", "_creditWindow",    "_appQuitWindow",    "_offlineCautionWindow",
                               "_cookNotice",          "_toolNotice",      "_storyNotice",      "_puzzleSet"};

}  // namespace

void LobbyFixture::SetUp() {
  Log::SetEcho(false);
  PlayerPrefs::ResetMemoryStore();
  Clock::StartFixed("2026-03-10 12:00:00");
  SystemInfo::SetLanguage(SystemLanguage::English);
  SystemInfo::SetPlatform(RuntimePlatform::LinuxDesktop);
  engine = std::make_unique<Engine>();
  GameObject* d = engine->CreateObject("GameDataManager");
  d->MarkBuilding();
  data = d->AddComponent<CGameDataManager>();
  data->levelThrowCount = {3, 3, 4, 4, 5};
  data->levelHeartCount = {5, 6, 6, 7, 7};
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
  auto makeSound = [&](const char* name) {
    GameObject* s = engine->CreateObject(name, root);
    s->AddComponent<AudioSource>()->SetClip("lobbyButton1");
    return Handle<AudioSource>(s->GetComponent<AudioSource>());
  };
  menu->buttonSound1 = makeSound("buttonSound1");
  menu->buttonSound2 = makeSound("buttonSound2");
  menu->successSound = makeSound("successSound");
  menu->failSound = makeSound("failSound");
  for (const char* field : kWindowFields) {
    GameObject* w = engine->CreateObject(std::string(field).substr(1), root);
    w->AddComponent<Animator>()->UseController(RecordingController());
    w->AddComponent<MessageProbe>();
    bool popup = std::string(field) != "_tripWindow" && std::string(field) != "_cookWindow" &&
                 std::string(field) != "_toolWindow" && std::string(field) != "_storyWindow" &&
                 std::string(field) != "_puzzleSet";
    if (popup) w->SetActive(false);
    menu->Type().FindField(field)->set(*menu, Value(ObjectRefValue{w->id()}));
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
  GameObject* adsObj = engine->CreateObject("Ads", root);
  ads = adsObj->AddComponent<FakeAds>();
  timer->_adsManager = adsObj;
  for (const char* scroll : {"_tripScroll", "_cookScroll", "_toolScroll", "_cookInfoScroll"}) {
    GameObject* c = engine->CreateObject(std::string(scroll).substr(1), root);
    auto* r = c->AddComponent<RectTransform>();
    menu->Type().FindField(scroll)->set(*menu, Value(ObjectRefValue{r->id()}));
  }
  if (beforeStart) beforeStart();
  engine->FinishBuild(root);
  Frame();
  Sounds();  // start-up plays nothing worth checking
}

void LobbyFixture::TearDown() {
  engine.reset();
  Input::Reset();
  Clock::UseSystemClock();
  SystemInfo::SetPlatform(RuntimePlatform::LinuxDesktop);
}

GameObject* LobbyFixture::Window(const std::string& field) const {
  Value v = menu->Type().FindField(field)->get(*menu);
  auto* ref = v.As<ObjectRefValue>();
  return ref ? dynamic_cast<GameObject*>(ObjectRegistry::Get(ref->id)) : nullptr;
}

bool LobbyFixture::Triggered(GameObject* window, const std::string& trigger) const {
  Value v = window->GetComponent<Animator>()->Type().FindField("parameters")->get(*window->GetComponent<Animator>());
  if (auto* l = v.As<Value::List>())
    for (auto& e : *l)
      if (auto* s = e.As<std::string>(); s && *s == trigger + "=true") return true;
  return false;
}

}  // namespace grumo::test
