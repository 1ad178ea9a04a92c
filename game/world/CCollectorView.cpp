/*
 * Redraws the basket from a list of arrived material indices. Arrive appends to the list, restarts
 * the hop and calls Refresh, which derives slots, badge and count from the list alone; Update then
 * plays the hop over the following frames.
 */
#include "game/world/CCollectorView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Math.h"

namespace grumo {

ENG_REGISTER(CCollectorView)

void CCollectorView::Reflect(TypeBuilder<CCollectorView>& t) {
  t.field("_heldImages", &CCollectorView::_heldImages)
      .field("_body", &CCollectorView::_body)
      .field("_countBadge", &CCollectorView::_countBadge)
      .field("_countText", &CCollectorView::_countText)
      .field("_hopTime", &CCollectorView::_hopTime)
      .field("_hopScale", &CCollectorView::_hopScale)
      .field("arrivedMtrls", &CCollectorView::arrivedMtrls)
      .op("Arrive", &CCollectorView::Arrive);
}

void CCollectorView::Start() {
  arrivedMtrls.clear();
  Refresh();
}

void CCollectorView::Arrive(int mtrlIndex) {
  arrivedMtrls.push_back(mtrlIndex);
  hopLeft = _hopTime;
  Refresh();
}

void CCollectorView::Refresh() {
  // The newest materials fill the slots from the last one backwards.
  size_t slots = _heldImages.size();
  size_t shown = std::min(slots, arrivedMtrls.size());
  for (size_t i = 0; i < slots; ++i) {
    SpriteRenderer* image = _heldImages[i].get();
    if (!image) continue;
    // With 3 slots and arrivals 4, 7: slot 0 has fromEnd 2 and is hidden, slot 1 shows 4 and slot
    // 2 shows 7.
    size_t fromEnd = slots - 1 - i;
    bool on = fromEnd < shown;
    image->gameObject()->SetActive(on);
    if (on) image->SetSprite("CookMtrl/Mtrl_" + std::to_string(arrivedMtrls[arrivedMtrls.size() - 1 - fromEnd]));
  }
  if (GameObject* badge = _countBadge.get()) badge->SetActive(!arrivedMtrls.empty());
  if (WorldText* text = _countText.get()) text->SetText(std::to_string(arrivedMtrls.size()));
}

void CCollectorView::Update(float dt) {
  if (hopLeft <= 0) return;
  hopLeft = std::max(0.0f, hopLeft - dt);
  // Half a sine wave: scale 1 at the start, 1.18 halfway with the default _hopScale, and back to 1
  // when the clamp above brings hopLeft to exactly 0.
  float s = 1 + _hopScale * std::sin(kPi * (1 - hopLeft / _hopTime));
  if (GameObject* body = _body.get()) body->transform().SetLocalScale({s, s});
}

}  // namespace grumo
