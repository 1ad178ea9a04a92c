#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace grumo {

using namespace eng;

// What the material basket shows: the last materials that flew into it
// peeking over its rim, and how many it holds on a badge. The basket gives a
// little hop as each one lands.
class CCollectorView : public Component {
  ENG_COMPONENT(CCollectorView)
 public:
  std::vector<Handle<SpriteRenderer>> _heldImages;  // newest last
  Handle<GameObject> _body;                         // the picture that hops
  Handle<GameObject> _countBadge;
  Handle<WorldText> _countText;
  float _hopTime = 0.3f;
  float _hopScale = 0.18f;

  std::vector<int> arrivedMtrls;  // material indices, in order of arrival
  float hopLeft = 0;

  void Start() override;
  void Update(float dt) override;
  // A material reached the basket.
  void Arrive(int mtrlIndex);

 private:
  static void Reflect(TypeBuilder<CCollectorView>& t);
  void Refresh();
};

}  // namespace grumo
