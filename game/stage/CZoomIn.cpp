#include "game/stage/CZoomIn.h"

#include <algorithm>

#include "game/presentation/CGameSoundManager.h"
#include "game/stage/CCameraZoom.h"

namespace grumo {

ENG_REGISTER(CZoomIn)

void CZoomIn::Reflect(TypeBuilder<CZoomIn>& t) {
  t.field("_zoomSpeed", &CZoomIn::_zoomSpeed)
      .field("_minCameraSize", &CZoomIn::_minCameraSize)
      .field("_buttonClick", &CZoomIn::_buttonClick)
      .op("ZoomIn", &CZoomIn::ZoomIn);
}

void CZoomIn::Update(float) { ZoomIn(_buttonClick); }

// A tap that is too short to zoom is still felt: the button's click (its
// Button tints it while held).
void CZoomIn::OnPointerDown(const PointerEvent&) {
  _buttonClick = true;
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->ButtonSound1();
}
void CZoomIn::OnPointerUp(const PointerEvent&) { _buttonClick = false; }
void CZoomIn::OnDisable() { _buttonClick = false; }

// A step per frame, whatever the frame time.
void CZoomIn::ZoomIn(bool buttonClick) {
  if (!buttonClick) return;
  if (Camera* cam = CCameraZoom::StageCamera())
    CCameraZoom::SetGroundedSize(*cam, std::max(cam->size() - _zoomSpeed, _minCameraSize));
}

}  // namespace grumo
