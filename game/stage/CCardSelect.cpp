#include "game/stage/CCardSelect.h"

#include "engine/physics/Collider2D.h"
#include "game/stage/CCardManager.h"

namespace grumo {

ENG_REGISTER(CCardSelect)

void CCardSelect::Reflect(TypeBuilder<CCardSelect>&) {}

void CCardSelect::OnPointerDown(const PointerEvent&) {
  touching_ = true;
  if (CCardManager* cm = CCardManager::Instance()) cm->cardTouch = true;
}

void CCardSelect::OnPointerUp(const PointerEvent&) {
  if (!touching_) return;
  touching_ = false;
  CCardManager* cm = CCardManager::Instance();
  if (!cm) return;
  // Two fingers on two cards: the first release decides the hand and turns
  // every collider off, so the second finds its own off and picks nothing.
  Collider2D* own = gameObject()->GetComponent<Collider2D>();
  if (own && own->enabled()) {
    for (auto& h : cm->frontCards)
      if (GameObject* card = h.get())
        if (Collider2D* c = card->GetComponent<Collider2D>()) c->SetEnabled(false);
    cm->ChoiceCardSelect(gameObject());
  }
  cm->cardTouch = false;
}

void CCardSelect::OnDestroy() {
  // Removed under the finger (an aim with another finger, a clear): the touch ends here.
  if (!touching_) return;
  if (CCardManager* cm = CCardManager::InstanceOrNull()) cm->cardTouch = false;
}

}  // namespace grumo
