/*
 * Switches a picture between silhouette and full colour by one saved number. It has no Start of
 * its own, so the look changes only when RefreshSilhouetteSub is sent, and the op must be sent
 * again after the number changes.
 */
#include "game/lobby/CSilhouetteSub.h"

#include "engine/content/RefTraits.h"
#include "engine/platform/PlayerPrefs.h"

namespace grumo {

ENG_REGISTER(CSilhouetteSub)

void CSilhouetteSub::Reflect(TypeBuilder<CSilhouetteSub>& t) {
  t.field("_checkData", &CSilhouetteSub::_checkData)
      .field("_mainImage", &CSilhouetteSub::_mainImage)
      .field("_question", &CSilhouetteSub::_question)
      .op("RefreshSilhouetteSub", &CSilhouetteSub::RefreshSilhouetteSub);
}

void CSilhouetteSub::RefreshSilhouetteSub() {
  // The key is content: one of the per-item keys, named in full.
  bool found = PlayerPrefs::GetInt(_checkData) > 0;
  // Both colours keep full alpha, so the shape stays visible while locked.
  if (Image* i = _mainImage.get()) i->SetColor(found ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
  if (GameObject* q = _question.get()) q->SetActive(!found);
}

}  // namespace grumo
