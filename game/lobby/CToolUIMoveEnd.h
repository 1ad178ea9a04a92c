#pragma once
#include "engine/core/Engine.h"
#include "game/lobby/CToolInfo.h"

namespace grumo {

using namespace eng;

// A tool's or spanner's place in the tool list: a landing reward icon
// redraws that tool's entry. It stays marked for the next icon.
class CToolUIMoveEnd : public Component {
  ENG_COMPONENT(CToolUIMoveEnd)
 public:
  Handle<CToolInfo> _toolInfo;

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void Arrive(GameObject* other);

 private:
  static void Reflect(TypeBuilder<CToolUIMoveEnd>& t);
};

}  // namespace grumo
