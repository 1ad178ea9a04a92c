/*
 * Fills the reward slots from the stage's collector. Awake finds the collector by name, and
 * RewardShow copies its material indices into icon sprites, one slot each.
 */
#include "game/world/CEndWindow.h"

#include <algorithm>

#include "engine/content/RefTraits.h"
#include "game/data/Tags.h"
#include "game/world/CItemCollect.h"

namespace grumo {

ENG_REGISTER(CEndWindow)

void CEndWindow::Reflect(TypeBuilder<CEndWindow>& t) {
  t.field("_icons", &CEndWindow::_icons)
      .field("_rewardImages", &CEndWindow::_rewardImages)
      .field("_itemCollect", &CEndWindow::_itemCollect)
      .op("RewardShow", &CEndWindow::RewardShow);
}

std::string CEndWindow::CheckContent() const {
  // RewardShow bounds its loop by _icons alone and uses the same index for _rewardImages.
  if (_icons.size() != _rewardImages.size()) return "_icons and _rewardImages need one entry per slot each";
  return {};
}

void CEndWindow::Awake() {
  if (GameObject* o = gameObject()->engine().Find(names::kDropItemCollector))
    _itemCollect = o->GetComponent<CItemCollect>();
}

void CEndWindow::RewardShow() {
  // Searches again if the collector was not found earlier or no longer resolves.
  if (!_itemCollect.get()) Awake();
  CItemCollect* collect = _itemCollect.get();
  if (!collect) return;
  // More materials than slots: the first ones are shown.
  size_t n = std::min(collect->_pickupMtrls.size(), _icons.size());
  // With 5 materials and 3 slots, n is 3; with 2 materials, the third slot is left as it was.
  for (size_t i = 0; i < n; ++i) {
    if (GameObject* icon = _icons[i].get()) icon->SetActive(true);
    if (Image* image = _rewardImages[i].get())
      image->SetSprite("CookMtrl/Mtrl_" + std::to_string(collect->_pickupMtrls[i]));
  }
}

}  // namespace grumo
