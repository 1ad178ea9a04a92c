/*
 * Ties the camera component to the engine's render system, which is where main() looks up the
 * current camera. A camera adds itself when enabled and removes itself when disabled.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace eng {

ENG_REGISTER(Camera)

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.field("size", &Camera::size_)
      .field("backgroundColor", &Camera::background_)
      .op("ScreenToWorld", &Camera::ScreenToWorldOp)
      .op("WorldToScreen", &Camera::WorldToScreenOp);
}

Camera* Camera::main() {
  Engine* e = Engine::currentOrNull();
  if (!e) return nullptr;
  auto* rs = e->GetSubsystem<RenderSystem>();
  return rs ? rs->MainCamera() : nullptr;
}

CameraView Camera::view() const { return {transform()->position(), size_}; }

void Camera::OnEnable() { gameObject()->engine().EnsureSubsystem<RenderSystem>().AddCamera(this); }

void Camera::OnDisable() {
  // This only looks the system up, where OnEnable ensures it exists; without one there is nothing
  // to leave.
  if (auto* rs = gameObject()->engine().GetSubsystem<RenderSystem>()) rs->RemoveCamera(this);
}

}  // namespace eng
