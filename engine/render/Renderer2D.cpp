/*
 * Enters a component into the RenderSystem's draw registry while it is enabled, creating that
 * system on first need, and exposes its sorting order and enabled state to reflection.
 */
#include "engine/render/Renderer2D.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace eng {

ENG_REGISTER_ABSTRACT(Renderer2D)

void Renderer2D::Reflect(TypeBuilder<Renderer2D>& t) {
  t.field("sortingOrder", &Renderer2D::sortingOrder_)
      .accessor<bool>(
          "enabled", [](const Renderer2D& r) { return r.enabled(); }, [](Renderer2D& r, bool e) { r.SetEnabled(e); });
}

Vec2 Renderer2D::BoundsCenter() const { return transform()->position(); }

void Renderer2D::OnEnable() { gameObject()->engine().EnsureSubsystem<RenderSystem>().AddRenderer(this); }

// Only looks the system up, so disabling during shutdown does not create one.
void Renderer2D::OnDisable() {
  if (auto* rs = gameObject()->engine().GetSubsystem<RenderSystem>()) rs->RemoveRenderer(this);
}

}  // namespace eng
