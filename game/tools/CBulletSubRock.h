#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// A small rock split off the rock: it clatters with a sound of its own and
// crumbles into a few chips when removed.
class CBulletSubRock : public Component {
  ENG_COMPONENT(CBulletSubRock)
 public:
  Ref<AudioSource> stoneBoom;
  std::vector<TemplateRef> _rockPieces;

  void OnCollisionEnter2D(const Collision2D& c) override;
  void BulletDestroyEffect();
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletSubRock>& t);
};

}  // namespace grumo
