#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"

namespace grumo {

using namespace eng;

class CGrumoHp;

// A decoration that shows a Grumo's damage: from half its hit points on, the
// intact look (element 0) gives way to the damaged one (element 1), for good.
class CDecoChange : public Component {
  ENG_COMPONENT(CDecoChange)
 public:
  std::vector<Handle<GameObject>> _decos;
  Ref<CGrumoHp> _grumoHp;

  void OnCollisionEnter2D(const Collision2D& c) override;
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CDecoChange>& t);
};

}  // namespace grumo
