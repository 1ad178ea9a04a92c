#pragma once
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

class CObjectDieAbility;

// A loose object's death: its ability (if any), a burst of pieces, the
// material's breaking sound, then the object is gone.
class CObjectDie : public Component {
  ENG_COMPONENT(CObjectDie)
 public:
  std::string objSound;  // "wood", "stone", "steel", "glass", "meat", "water", "elevator"
  std::vector<TemplateRef> _objectPieces;
  bool _randomPieces = false;
  Ref<CObjectDieAbility> _objectDieAbility;
  int pieceCount = 0;
  int pieceIdx = 0;

  void Die();
  bool dead() const { return dead_; }
  std::string CheckContent() const override;

 private:
  static void Reflect(TypeBuilder<CObjectDie>& t);
  bool dead_ = false;  // a second death in the same frame bursts nothing more
};

}  // namespace grumo
