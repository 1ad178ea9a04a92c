/*
 * Exposes the properties shared by drawable UI components; tint is not among them, and alpha is
 * the colour's own fourth channel, so writing color replaces it too.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_ABSTRACT(Graphic)

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
  t.field("color", &Graphic::color_)
      .accessor<float>(
          "alpha", [](const Graphic& g) { return g.alpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); })
      .field("raycastTarget", &Graphic::raycastTarget_)
      .accessor<bool>(
          "enabled", [](const Graphic& g) { return g.enabled(); }, [](Graphic& g, bool e) { g.SetEnabled(e); });
}

// Looked up on each call rather than cached.
RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

}  // namespace eng
