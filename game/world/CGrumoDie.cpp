#include "game/world/CGrumoDie.h"

#include "engine/content/RefTraits.h"
#include "engine/core/Random.h"
#include "game/data/Tags.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/stage/CGameManager.h"
#include "game/world/CItemCollect.h"
#include "game/world/CItemDrop.h"
#include "game/world/CMtrlIndex.h"

namespace grumo {

ENG_REGISTER(CGrumoDie)

void CGrumoDie::Reflect(TypeBuilder<CGrumoDie>& t) {
  t.field("_dieEffect", &CGrumoDie::_dieEffect)
      .field("_ItemDrop", &CGrumoDie::_ItemDrop)
      .field("_itemCollect", &CGrumoDie::_itemCollect)
      .field("_itemDropEnd", &CGrumoDie::_itemDropEnd)
      .field("_dropItem", &CGrumoDie::_dropItem)
      .op("Die", &CGrumoDie::Die);
}

void CGrumoDie::Awake() {
  _ItemDrop = gameObject()->GetComponent<CItemDrop>();
  if (CItemDrop* drop = _ItemDrop.get(); drop && !drop->_dropItems.empty())
    _dropItem = drop->_dropItems[static_cast<size_t>(Random::Range(0, static_cast<int>(drop->_dropItems.size())))];
  Collector();
}

CItemCollect* CGrumoDie::Collector() {
  if (CItemCollect* c = _itemCollect.get()) return c;
  // A stage built while its scene is still being put together may not see
  // the collector yet; the death looks again.
  if (GameObject* o = gameObject()->engine().Find(names::kDropItemCollector))
    _itemCollect = o->GetComponent<CItemCollect>();
  return _itemCollect.get();
}

void CGrumoDie::Die() {
  GameObject* self = gameObject();
  Vec2 at = self->transform().position();
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->GrumoDieSound();
  if (!_dieEffect.empty()) Instantiate(_dieEffect, at, Random::Range(0.0f, 360.0f));

  // One material per Grumo, counted now, whatever kills it again.
  if (!_dropItem.empty() && !_itemDropEnd) {
    GameObject* item = Instantiate(_dropItem, at, 0);
    CMtrlIndex* index = item ? item->GetComponent<CMtrlIndex>() : nullptr;
    if (CItemCollect* collect = Collector(); collect && index) collect->_pickupMtrls.push_back(index->_mtrlIndex);
    _itemDropEnd = true;
  }

  // Only the death that takes this Grumo off the list may clear the stage, so
  // a second death in the same frame neither clears nor saves again.
  if (CGameManager* gm = CGameManager::Instance())
    if (gm->RemoveEnemy(self)) gm->StageClearCheck();

  Destroy(self);
}

}  // namespace grumo
