#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The stone: a plain projectile. Its hits are applied by what it strikes; it
// only sounds on every contact and bursts into a few pieces when removed.
class CBulletStone : public Component {
  ENG_COMPONENT(CBulletStone)
 public:
  std::vector<TemplateRef> _stonePieces;

  void OnCollisionEnter2D(const Collision2D& c) override;
  void BulletDestroyEffect();
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletStone>& t);
};

}  // namespace grumo
