#include "game/stage/CZoomTouchArea.h"

namespace grumo {

ENG_REGISTER(CZoomTouchArea)

void CZoomTouchArea::Reflect(TypeBuilder<CZoomTouchArea>& t) { t.field("isPressed", &CZoomTouchArea::isPressed); }

void CZoomTouchArea::OnPointerDown(const PointerEvent&) { isPressed = true; }

void CZoomTouchArea::OnPointerUp(const PointerEvent&) { isPressed = false; }

// A hidden area gets no release; it must not hold the zoom until shown again.
void CZoomTouchArea::OnDisable() { isPressed = false; }

}  // namespace grumo
