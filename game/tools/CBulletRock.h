#pragma once
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The rock cracks a little more at each hit and, at its last, splits into
// small rocks that scatter; it then hides, frozen and inert, until its last
// small rock is gone, which ends the turn.
class CBulletRock : public Component {
  ENG_COMPONENT(CBulletRock)
 public:
  std::vector<TemplateRef> _subRocks;
  std::vector<Handle<GameObject>> _bulletImage;  // one picture per crack, element 0 first
  int subBulletCount = 0;
  int maxHitCount = 3;
  int currentHitCount = 0;

  void Start() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void BulletTurnEnd();
  // Nothing to show: by then the rock is hidden and its small rocks did the work.
  void BulletDestroyEffect() {}
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CBulletRock>& t);
  void ShowImage(int i, bool on);
  void Split();
  bool split_ = false;
};

}  // namespace grumo
