#pragma once
#include "engine/core/GameObject.h"

namespace grumo {

// Activates or deactivates a referenced object that may be gone or unset
// (windows, buttons and panels the content names).
inline void SetActive(const eng::Handle<eng::GameObject>& h, bool on) {
  if (eng::GameObject* g = h.get()) g->SetActive(on);
}

}  // namespace grumo
