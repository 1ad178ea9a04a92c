#include "engine/content/RefTraits.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Log.h"
#include "game/data/Tags.h"
#include "game/stage/CCardManager.h"
#include "game/stage/CGameManager.h"
#include "game/stage/CInputShot.h"
#include "game/stage/CInputShotTrigger.h"
#include "game/stage/StageObjects.h"
#include "game/tools/CBulletCommon.h"
#include "game/tools/CBulletLevelThrowPower.h"
#include "game/tools/ToolLevel.h"

// Offering a tool each turn: cards when the scene deals them, else the first
// card's tool; and loading the chosen tool at the launch point.

namespace grumo {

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
  for (GameObject* card : gameObject()->engine().FindGameObjectsWithTag(tags::kCard)) Destroy(card);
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

// The preview flies with the power the tool will have: the built tool's
// CBulletLevelThrowPower takes the same entry when it is created.
void CGameManager::SetLoadedBulletThrowPower(TemplateRef bulletPrefab) {
  auto common = ReadTemplateComponent<CBulletCommon>(bulletPrefab);
  if (!common) return;
  auto table = ReadTemplateComponent<CBulletLevelThrowPower>(bulletPrefab);
  int level = ReadToolLevel(common->_toolIndex);
  loadedBulletThrowPower = CBulletLevelThrowPower::PowerFor(*common, table.get(), level);
  if (common->_throwPowerLevel && (!table || level < 1 || static_cast<size_t>(level) > table->_throwPowers.size()))
    Log::Info("No throw power for level " + std::to_string(level) + " of '" + bulletPrefab.path + "'");
}

void CGameManager::ShotTouchAreaOn() { SetActive(_shotTouchArea, true); }
void CGameManager::ShotTouchAreaOff() { SetActive(_shotTouchArea, false); }

}  // namespace grumo
