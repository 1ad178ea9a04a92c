/*
 * Animates the object's scale with a damped spring. The pointer events only set held_; Update
 * turns that into a goal, carries velocity_ and scale_ from frame to frame, and writes rest_ times
 * scale_.
 */
#include "game/presentation/CButtonPunch.h"

#include <algorithm>

#include "engine/ui/Button.h"

namespace grumo {

ENG_REGISTER(CButtonPunch)

void CButtonPunch::Reflect(TypeBuilder<CButtonPunch>& t) { t.field("_pressedScale", &CButtonPunch::_pressedScale); }

void CButtonPunch::Start() { rest_ = transform()->localScale(); }

bool CButtonPunch::Interactable() const {
  auto* b = gameObject()->GetComponent<Button>();
  return !b || b->interactable();
}

void CButtonPunch::OnPointerDown(const PointerEvent&) {
  if (Interactable()) held_ = true;
}

// Not gated like the press, so a button disabled while held still springs back.
void CButtonPunch::OnPointerUp(const PointerEvent&) { held_ = false; }

void CButtonPunch::OnDisable() {
  held_ = false;
  scale_ = 1;
  velocity_ = 0;
  transform()->SetLocalScale(rest_);
}

void CButtonPunch::Update(float dt) {
  // A stiff, lightly damped spring towards the pressed or the rest size.
  float goal = held_ ? _pressedScale : 1.f;
  if (std::abs(goal - scale_) < 1e-4f && std::abs(velocity_) < 1e-3f) return;
  dt = std::min(dt, 1.f / 30.f);
  // From rest at 1 with goal 0.9 and dt 1/60: accel is -90, velocity_ becomes -1.5 and scale_
  // 0.975.
  float accel = 900.f * (goal - scale_) - 28.f * velocity_;
  velocity_ += accel * dt;
  scale_ += velocity_ * dt;
  // Landing exactly on the goal lets the test at the top skip the idle frames that follow.
  if (std::abs(goal - scale_) < 1e-4f && std::abs(velocity_) < 1e-3f) scale_ = goal, velocity_ = 0;
  transform()->SetLocalScale({rest_.x * scale_, rest_.y * scale_});
}

}  // namespace grumo
