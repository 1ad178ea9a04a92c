#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"

namespace grumo {

using namespace eng;

// The collector (named and tagged "DropItemCollector"): keeps the materials
// dropped in this stage, in death order, and swallows items that reach it.
class CItemCollect : public Component {
  ENG_COMPONENT(CItemCollect)
 public:
  std::vector<int> _pickupMtrls;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  static void Reflect(TypeBuilder<CItemCollect>& t);
};

}  // namespace grumo
