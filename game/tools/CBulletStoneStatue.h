#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The stone statue, dropped from high above: it falls through everything as a
// sensing body, crushing what it passes, turns solid on the ground and breaks
// after a few bounces, showing a more cracked picture at each.
class CBulletStoneStatue : public Component {
  ENG_COMPONENT(CBulletStoneStatue)
 public:
  std::vector<Handle<GameObject>> _bulletImage;
  std::vector<TemplateRef> _stoneStatuePieces;
  Vec2 explosionDir;
  int unitDamage = 1000;
  int objectDamage = 10;
  int maxBounce = 4;
  int currentBounce = 0;

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void BulletDestroyEffect();
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletStoneStatue>& t);
  long long landedFrame_ = -1;
};

}  // namespace grumo
