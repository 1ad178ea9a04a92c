/*
 * Keeps the list on CGameManager as handles, so objects destroyed in the meantime read as null and
 * are left out when the list is taken. Without a manager, adding and clearing do nothing and
 * taking returns an empty list.
 */
#include "game/tools/SubBullets.h"

#include "game/stage/CGameManager.h"
#include "game/tools/CBulletCommon.h"

namespace grumo {

void ClearSubBullets() {
  if (CGameManager* gm = CGameManager::Instance()) gm->subBullets.clear();
}

void AddSubBullet(GameObject* sub) {
  if (!sub) return;
  if (CGameManager* gm = CGameManager::Instance()) gm->subBullets.emplace_back(sub);
}

std::vector<GameObject*> TakeSubBullets() {
  std::vector<GameObject*> live;
  CGameManager* gm = CGameManager::Instance();
  if (!gm) return live;
  for (auto& h : gm->subBullets)
    if (GameObject* g = h.get()) live.push_back(g);
  gm->subBullets.clear();
  return live;
}

void EndTurnBySubBullets(CBulletCommon& main) {
  CGameManager* gm = CGameManager::Instance();
  if (!gm || gm->subBullets.empty()) {
    main.DestroyBullet();
    return;
  }
  // The loop runs over a separate vector, so a change to the stage's list during a removal cannot
  // disturb it.
  for (GameObject* sub : TakeSubBullets())
    if (auto* c = sub->GetComponent<CBulletCommon>()) c->DestroySubBullet();
}

}  // namespace grumo
