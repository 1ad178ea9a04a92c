#include "game/stage/CGameManager.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/stage/CCardManager.h"
#include "game/stage/CInputShot.h"
#include "game/stage/CInputShotTrigger.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelThrowPower.h"

namespace grumo {

ENG_REGISTER(CGameManager)

namespace {
constexpr float kMovingSpeed = 0.015f;  // world units per second on either axis
constexpr float kChickStep = 0.1f;      // walk per physics step
constexpr float kFailWait = 2.0f;
constexpr int kFailExtraWaits = 5;

void SetActive(const Handle<GameObject>& h, bool on) {
  if (GameObject* g = h.get()) g->SetActive(on);
}
}  // namespace

void CGameManager::Reflect(TypeBuilder<CGameManager>& t) {
  ReflectInstance(t);
  t.order(order::kGameManager)
      .field("_testMode", &CGameManager::_testMode)
      .field("_testModeThrowCount", &CGameManager::_testModeThrowCount)
      .field("_testModeOpenTools", &CGameManager::_testModeOpenTools)
      .field("_testModeToolLevels", &CGameManager::_testModeToolLevels)
      .field("_testModeStage", &CGameManager::_testModeStage)
      .field("openTools", &CGameManager::openTools)
      .field("_stageText", &CGameManager::_stageText)
      .field("_turnCount", &CGameManager::_turnCount)
      .field("_shotTouchArea", &CGameManager::_shotTouchArea)
      .field("_inputShot", &CGameManager::_inputShot)
      .field("_inputShotTrigger", &CGameManager::_inputShotTrigger)
      .field("_maxShotCount", &CGameManager::_maxShotCount)
      .field("_showMessage", &CGameManager::_showMessage)
      .field("currentEnemies", &CGameManager::currentEnemies)
      .field("enemyMove", &CGameManager::enemyMove)
      .field("loadedBulletThrowPower", &CGameManager::loadedBulletThrowPower)
      .field("savedBullet", &CGameManager::savedBullet)
      .field("_clearWindow", &CGameManager::_clearWindow)
      .field("_failWindow", &CGameManager::_failWindow)
      .field("_restartButton", &CGameManager::_restartButton)
      .field("_restartButtonGray", &CGameManager::_restartButtonGray)
      .field("_toolNotice", &CGameManager::_toolNotice)
      .field("setCard", &CGameManager::setCard)
      .field("chapter", &CGameManager::chapter)
      .field("_tutorialThrow", &CGameManager::_tutorialThrow)
      .field("_tutorialZoom", &CGameManager::_tutorialZoom)
      .field("_chick", &CGameManager::_chick)
      .field("startChickPosX", &CGameManager::startChickPosX)
      .field("bulletPosX", &CGameManager::bulletPosX)
      .field("chickMoveOn", &CGameManager::chickMoveOn)
      .field("desChickPosX", &CGameManager::desChickPosX)
      .field("minChickPosX", &CGameManager::minChickPosX)
      .field("maxChickPosX", &CGameManager::maxChickPosX)
      .field("stageClearCount", &CGameManager::stageClearCount)
      .field("lastStage", &CGameManager::lastStage)
      .field("_turnEndButton", &CGameManager::_turnEndButton)
      .field("subBullets", &CGameManager::subBullets)
      .field("cardExist", &CGameManager::cardExist)
      .field("_firstCardBullet", &CGameManager::_firstCardBullet)
      .field("stageCleared", &CGameManager::stageCleared)
      .field("stageFailed", &CGameManager::stageFailed)
      .field("stagePath", &CGameManager::stagePath)
      .property("state", [](const CGameManager& g) { return g.StateName(); })
      .op("LoadBullet", &CGameManager::LoadBullet)
      .op("SetLoadedBulletThrowPower", &CGameManager::SetLoadedBulletThrowPower)
      .op("ShotTouchAreaOn", &CGameManager::ShotTouchAreaOn)
      .op("ShotTouchAreaOff", &CGameManager::ShotTouchAreaOff)
      .op("TurnCountDown", &CGameManager::TurnCountDown)
      .op("TurnCountShow", &CGameManager::TurnCountShow)
      .op("TurnCheck", &CGameManager::TurnCheck)
      .op("StageClearCheck", &CGameManager::StageClearCheck)
      .op("EnemyMoveCheck", &CGameManager::EnemyMoveCheck)
      .op("BulletExistCheck", &CGameManager::BulletExistCheck)
      .op("NewBulletInfoSave", &CGameManager::NewBulletInfoSave)
      .op("TurnEndButton", &CGameManager::TurnEndButton)
      .op("TurnEnd", &CGameManager::TurnEnd)
      .op("RestartGame", &CGameManager::RestartGame)
      .op("ExitGame", &CGameManager::ExitGame)
      .op("SelectBullet", &CGameManager::SelectBullet)
      .op("SetRestartButton", &CGameManager::SetRestartButton)
      .op("StageClear", &CGameManager::StageClear)
      .op("StageFail", &CGameManager::StageFail);
}

// --- stage choice ------------------------------------------------------------------

std::string CGameManager::StagePathFor(int chapter, int clearCount, int lastStage, int randomStage) {
  std::string base = "Stage/Chapter" + std::to_string(chapter);
  if (clearCount < lastStage) return base + "/Stage" + std::to_string(clearCount + 1);
  return base + "/RandomStage" + std::to_string(randomStage);
}

std::string CGameManager::StageNameFor(int chapter, int clearCount, int lastStage) {
  if (clearCount < lastStage) return std::to_string(chapter) + "-" + std::to_string(clearCount + 1);
  return "Hard";
}

void CGameManager::Awake() {
  _instance = Ref<CGameManager>(this);
  if (_testMode) {
    if (_testModeStage.tpl) Instantiate(_testModeStage.tpl.get());
    openTools = _testModeOpenTools;
    // The tool under test keeps its own level; the ones before it take the test level.
    for (int i = 1; i < _testModeOpenTools; ++i) PlayerPrefs::SetInt(ItemKey("gdToolLevel", i), _testModeToolLevels);
    _maxShotCount = _testModeThrowCount;
    return;
  }
  ChooseStage();
  openTools = PlayerPrefs::GetInt("gdOpenTools");
  CGameDataManager* dm = CGameDataManager::Instance();
  int level = PlayerPrefs::GetInt("gdPlayerLevel");
  if (dm && !dm->levelThrowCount.empty()) {
    // A damaged level plays as the nearest level of the table.
    size_t row = static_cast<size_t>(std::clamp(level, 1, static_cast<int>(dm->levelThrowCount.size())));
    _maxShotCount = dm->levelThrowCount[row - 1];
  } else {
    Log::Info("No throw count for player level " + std::to_string(level));
  }
}

void CGameManager::ChooseStage() {
  CGameDataManager* dm = CGameDataManager::Instance();
  if (!dm) return;
  if (dm->stages.empty()) {
    Log::Info("No chapter has stages; no stage can be built");
    return;
  }
  chapter = PlayerPrefs::GetInt("Chapter");
  if (chapter < 1 || static_cast<size_t>(chapter) > dm->stages.size()) {
    // Only a stage scene started without the lobby gets here.
    Log::Info("Chapter " + std::to_string(chapter) + " has no stages; playing chapter 1");
    chapter = 1;
  }
  dm->SaveChapterPlayCount(chapter);
  dm->SaveGameDataDate();
  stageClearCount = PlayerPrefs::GetInt(ItemKey("rdChapterClearCount", chapter));
  lastStage = dm->stages[static_cast<size_t>(chapter - 1)];
  if (chapter == 1 && stageClearCount <= 1) SetActive(_tutorialThrow, true);
  if (PlayerPrefs::GetInt("gdOpenTools") > 1 && PlayerPrefs::GetInt("gdTutorialMenu6") <= 1)
    SetActive(_tutorialZoom, true);
  int r = stageClearCount < lastStage ? 0 : Random::Range(1, 6);
  stagePath = StagePathFor(chapter, stageClearCount, lastStage, r);
  if (Text* label = _stageText.get()) label->SetText(StageNameFor(chapter, stageClearCount, lastStage));
  auto tpl = Resources::Load(stagePath);
  if (!tpl) {
    Log::Info("Stage template '" + stagePath + "' cannot be loaded");
    return;
  }
  Instantiate(tpl.get());
}

void CGameManager::Start() {
  if (Animator* a = _showMessage.get()) a->SetTrigger("GameStart");
  currentEnemies.clear();
  for (GameObject* g : gameObject()->engine().FindGameObjectsWithTag("Grumo")) currentEnemies.emplace_back(g);
  TurnCountShow();
  if (openTools >= 2) {
    if (CardsAvailable()) {
      setCard = true;
    } else {
      Log::Info("No tool cards to deal in this scene: the first tool is loaded every turn (openTools " +
                std::to_string(openTools) + ")");
    }
  }
  SelectBullet(setCard);
  SetRestartButton();
}

void CGameManager::OnDestroy() {
  if (_instance.get() == this) _instance.reset();
}

// --- cards -----------------------------------------------------------------------------

bool CGameManager::CardsAvailable() const {
  CCardManager* cm = CCardManager::InstanceOrNull();
  return cm && !cm->cardPoints.empty();
}

void CGameManager::CardSpawn() {
  if (CCardManager* cm = CCardManager::Instance()) cm->CardSpawn();
}

void CGameManager::AllCardDelete() {
  if (CCardManager* cm = CCardManager::InstanceOrNull()) {
    cm->AllCardDelete();
    return;
  }
  for (GameObject* card : gameObject()->engine().FindGameObjectsWithTag("Card")) Destroy(card);
}

// The tool of the first card (the stone); scenes without cards name it themselves.
TemplateRef CGameManager::FirstCardBullet() const {
  if (CCardManager* cm = CCardManager::InstanceOrNull(); cm && !cm->_allCards.empty())
    return CCardManager::ToolOfCard(cm->_allCards[0]);
  return _firstCardBullet;
}

void CGameManager::SelectBullet(bool withCards) {
  if (withCards && CardsAvailable()) {
    CardSpawn();
    return;
  }
  LoadBullet(FirstCardBullet());
}

// --- loading a tool ----------------------------------------------------------------------

void CGameManager::LoadBullet(TemplateRef bulletPrefab) {
  auto common = ReadTemplateComponent<CBulletCommon>(bulletPrefab);
  if (!common) {
    Log::Info("LoadBullet: '" + bulletPrefab.path + "' is not a tool template");
    return;
  }
  ShotTouchAreaOn();
  CInputShot* shot = _inputShot.get();
  CInputShotTrigger* trigger = _inputShotTrigger.get();
  if (shot) shot->_choiceBullet = bulletPrefab;
  if (trigger) {
    trigger->MakeTrajectory(common->_trajectoryPrefab);
    trigger->bulletIndex = common->_toolIndex;
    trigger->bulletDropped = common->_dropped;
    trigger->DropBulletCheck();
  }
  SetLoadedBulletThrowPower(bulletPrefab);
  if (trigger) {
    trigger->gravity = common->_gravity;
    trigger->ThrowReadyShow();
  }
}

void CGameManager::SetLoadedBulletThrowPower(TemplateRef bulletPrefab) {
  auto common = ReadTemplateComponent<CBulletCommon>(bulletPrefab);
  if (!common) return;
  if (!common->_throwPowerLevel) {
    loadedBulletThrowPower = common->_throwPower;
    return;
  }
  int level = PlayerPrefs::GetInt(ItemKey("gdToolLevel", common->_toolIndex));
  auto table = ReadTemplateComponent<CBulletLevelThrowPower>(bulletPrefab);
  if (!table || level < 1 || static_cast<size_t>(level) > table->_throwPowers.size()) {
    Log::Info("No throw power for level " + std::to_string(level) + " of '" + bulletPrefab.path + "'");
    loadedBulletThrowPower = common->_throwPower;
    return;
  }
  loadedBulletThrowPower = table->_throwPowers[static_cast<size_t>(level - 1)];
  // The loaded template carries the level's power, so the tool built from it flies with it.
  if (CInputShot* shot = _inputShot.get(); shot && shot->_choiceBullet.path == bulletPrefab.path)
    shot->_choiceBullet =
        WithTemplateField(shot->_choiceBullet, "CBulletCommon", "_throwPower", loadedBulletThrowPower);
}

void CGameManager::ShotTouchAreaOn() { SetActive(_shotTouchArea, true); }
void CGameManager::ShotTouchAreaOff() { SetActive(_shotTouchArea, false); }

// --- turns -------------------------------------------------------------------------------

void CGameManager::TurnCountDown() {
  _maxShotCount -= 1;
  TurnCountShow();
}

void CGameManager::TurnCountShow() {
  if (Text* t = _turnCount.get()) t->SetText(std::to_string(_maxShotCount));
}

void CGameManager::TurnCheck() {
  if (_maxShotCount > 0 && !currentEnemies.empty()) {
    SelectBullet(setCard);
    chickMoveOn = true;
  } else if (_maxShotCount == 0 && !currentEnemies.empty()) {
    if (!IsRoutineRunning("FailRoutine")) StartRoutine("FailRoutine", FailRoutine());
  }
}

void CGameManager::NewBulletInfoSave(GameObject* bullet) { savedBullet = Handle<GameObject>(bullet); }

bool CGameManager::BulletExistCheck() { return savedBullet.get() != nullptr; }

void CGameManager::TurnEndButton(bool onOff) { SetActive(_turnEndButton, onOff); }

// The tool in play decides how it ends (CBulletCommon answers "BulletTurnEnd"
// with its removal unless the tool's own kind answers it).
void CGameManager::TurnEnd() {
  if (GameObject* bullet = savedBullet.get()) bullet->SendMessage("BulletTurnEnd");
}

float CGameManager::EnemyMoveCheck() {
  enemyMove = false;
  float highest = 0;
  for (auto& h : currentEnemies) {
    GameObject* g = h.get();
    if (!g) continue;
    Rigidbody2D* body = g->GetComponent<Rigidbody2D>();
    if (!body) body = g->GetComponentInChildren<Rigidbody2D>();
    if (!body) continue;
    Vec2 v = body->velocity();
    if (std::fabs(v.x) > kMovingSpeed || std::fabs(v.y) > kMovingSpeed) {
      enemyMove = true;
      highest = std::max(highest, g->transform().position().y);
    }
  }
  return highest;
}

void CGameManager::FixedUpdate(float) {
  EnemyMoveCheck();
  if (chickMoveOn) ChickWalk();
}

void CGameManager::ChickWalk() {
  GameObject* chick = _chick.get();
  if (!chick) return;
  Vec2 p = chick->transform().position();
  float x = p.x, s = startChickPosX, b = bulletPosX;
  if ((s < b && (x >= b || x >= maxChickPosX)) || (s >= b && (x <= b || x <= minChickPosX))) {
    chickMoveOn = false;
    return;
  }
  desChickPosX = x < b ? std::min(x + kChickStep, maxChickPosX) : std::max(x - kChickStep, minChickPosX);
  chick->transform().SetPosition({desChickPosX, p.y});
  // Without cards the first dot shows the loaded tool at the launch point.
  if (setCard) return;
  if (CInputShotTrigger* trigger = _inputShotTrigger.get(); trigger && !trigger->trajectoryPoints.empty())
    if (GameObject* dot = trigger->trajectoryPoints[0].get()) {
      Vec2 d = dot->transform().position();
      dot->transform().SetPosition({desChickPosX, d.y});
    }
}

bool CGameManager::RemoveEnemy(GameObject* grumo) {
  for (auto it = currentEnemies.begin(); it != currentEnemies.end(); ++it)
    if (it->get() == grumo) {
      currentEnemies.erase(it);
      return true;
    }
  return false;
}

// --- clear and fail ----------------------------------------------------------------------

Routine CGameManager::FailRoutine() {
  co_await Wait(kFailWait);
  for (int extra = 0;; ++extra) {
    if (!enemyMove || extra == kFailExtraWaits) break;
    co_await Wait(kFailWait);
  }
  StageFail();
}

void CGameManager::StageClearCheck() {
  if (currentEnemies.empty()) StageClear();
}

void CGameManager::StageClear() {
  // One clear per stage: a death reported twice must not save twice.
  if (stageCleared) return;
  stageCleared = true;
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->StageClearSound();
  StopRoutine("FailRoutine");
  AllCardDelete();
  if (!_testMode)
    if (CGameDataManager* dm = CGameDataManager::Instance()) {
      dm->SaveGetCookMtrlCount();
      dm->SaveChapterClearCount(chapter);
      dm->SaveGameDataDate();
    }
  if (GameObject* w = _clearWindow.get()) {
    w->SetActive(true);
    w->SendMessage("RewardShow");
  }
  SetRestartButton();
  if (lastStage == stageClearCount + 1) {
    if (!_restartButton.empty()) SetActive(_restartButton[0], false);
    if (!_restartButtonGray.empty()) SetActive(_restartButtonGray[0], false);
  }
}

void CGameManager::StageFail() {
  if (stageFailed) return;
  stageFailed = true;
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->StageFailSound();
  CGameDataManager* dm = CGameDataManager::Instance();
  if (!_testMode && dm) {
    dm->SaveChapterFailCount(chapter);
    dm->SaveGameDataDate();
  }
  AllCardDelete();
  if (GameObject* w = _failWindow.get()) {
    w->SetActive(true);
    w->SendMessage("RewardShow");
  }
  SetRestartButton();
  if (dm) {
    dm->SaveToolBoxCount(0);
    dm->SaveToolBoxOpenRestTime();
  }
  bool boxReady = PlayerPrefs::GetInt("gdToolBoxCount") > 0 && PlayerPrefs::GetInt("gdToolBoxOpenRestTime") == 0 &&
                  PlayerPrefs::GetInt("gdTutorialMenu2") == 2;
  SetActive(_toolNotice, boxReady);
}

void CGameManager::SetRestartButton() {
  bool usable = true;
  if (!_testMode) {
    if (CGameDataManager* dm = CGameDataManager::Instance()) dm->HeartUse(0);
    usable = PlayerPrefs::GetInt("gdHeartCount") > 0;
  }
  for (size_t i = 0; i < _restartButton.size(); ++i) {
    SetActive(_restartButton[i], usable);
    if (i < _restartButtonGray.size()) SetActive(_restartButtonGray[i], !usable);
  }
}

void CGameManager::RestartGame() {
  if (!_testMode)
    if (CGameDataManager* dm = CGameDataManager::Instance()) {
      dm->HeartUse(1);
      dm->SaveGameDataDate();
    }
  gameObject()->engine().LoadScene("Play");
}

void CGameManager::ExitGame() { gameObject()->engine().LoadScene("Lobby"); }

// --- automation reads ----------------------------------------------------------------------

int CGameManager::LoadedToolIndex() const {
  GameObject* area = _shotTouchArea.get();
  CInputShotTrigger* trigger = _inputShotTrigger.get();
  if (!area || !area->activeSelf() || !trigger) return 0;
  return trigger->bulletIndex;
}

std::string CGameManager::StateName() const {
  if (stageCleared) return "cleared";
  if (stageFailed) return "failed";
  if (IsRoutineRunning("FailRoutine")) return "waiting";
  CInputShot* shot = _inputShot.get();
  if (savedBullet.get() || (shot && shot->lastShot.get())) return "flight";
  if (LoadedToolIndex() != 0) return "loaded";
  if (cardExist) return "choosing";
  return _maxShotCount > 0 ? "choosing" : "waiting";
}

}  // namespace grumo
