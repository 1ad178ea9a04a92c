#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace eng {

ENG_REGISTER(Canvas)

void Canvas::Reflect(TypeBuilder<Canvas>& t) { t.field("sortOrder", &Canvas::sortOrder_); }

void Canvas::OnEnable() {
  auto& ui = gameObject()->engine().EnsureSubsystem<UiSystem>();
  ui.AddCanvas(this);
  ui.Pin(this);  // children laid out from now on see the screen's space
}

void Canvas::OnDisable() {
  if (auto* ui = gameObject()->engine().GetSubsystem<UiSystem>()) ui->RemoveCanvas(this);
}

}  // namespace eng
