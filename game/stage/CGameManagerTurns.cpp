#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/stage/CGameManager.h"
#include "game/stage/CInputShotTrigger.h"
#include "game/stage/StageObjects.h"

// The turn loop: throws counted, a removed tool ends the turn, the turn-end
// button, the Grumos' motion and the thrower's walk toward the last tool.

namespace grumo {

namespace {
constexpr float kMovingSpeed = 0.015f;  // world units per second on either axis
constexpr float kChickStep = 0.1f;      // walk per physics step
}  // namespace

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

void CGameManager::TurnEndButton(bool onOff) {
  // An ended stage shows its result window; the button does not come back above it.
  if (onOff && (stageCleared || stageFailed)) return;
  SetActive(_turnEndButton, onOff);
}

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

}  // namespace grumo
