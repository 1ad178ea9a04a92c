#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The honeycomb bursts at its first touch into a swarm of bees, then parks
// out of play, hidden, until the last bee is gone, which ends the turn.
class CBulletHoneycomb : public Component {
  ENG_COMPONENT(CBulletHoneycomb)
 public:
  std::vector<TemplateRef> _bees;
  Handle<GameObject> _bulletImage;
  int subBulletCount = 0;

  // Where the empty comb waits, far above the stage.
  static constexpr Vec2 kParking{0, 20};

  void Start() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void BulletDestroyEffect();
  void BulletTurnEnd();
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletHoneycomb>& t);
  bool burst_ = false;
};

}  // namespace grumo
