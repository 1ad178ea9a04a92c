/*
 * Gives the scroll list's content a fixed size of 440 by 1500 when SetContentSize is sent. Start
 * replaces the handle with the ScrollRect found on its own object, whatever the content had set.
 */
#include "game/lobby/CScrollView.h"

#include "engine/content/RefTraits.h"
#include "engine/ui/RectTransform.h"

namespace grumo {

ENG_REGISTER(CScrollView)

void CScrollView::Reflect(TypeBuilder<CScrollView>& t) {
  t.field("scrollRect", &CScrollView::scrollRect).op("SetContentSize", &CScrollView::SetContentSize);
}

void CScrollView::Start() { scrollRect = Handle<ScrollRect>(gameObject()->GetComponent<ScrollRect>()); }

void CScrollView::SetContentSize() {
  if (ScrollRect* s = scrollRect.get())
    if (RectTransform* content = s->content()) content->SetSize({440, 1500});
}

}  // namespace grumo
