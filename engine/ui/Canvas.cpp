#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace eng {

ENG_REGISTER(Canvas)

void Canvas::Reflect(TypeBuilder<Canvas>& t) { t.field("sortOrder", &Canvas::sortOrder_); }

void Canvas::OnEnable() { gameObject()->engine().EnsureSubsystem<UiSystem>().AddCanvas(this); }

void Canvas::OnDisable() {
  if (auto* ui = gameObject()->engine().GetSubsystem<UiSystem>()) ui->RemoveCanvas(this);
}

}  // namespace eng
