#include "game/stage/CZoomOut.h"

#include <algorithm>

#include "game/presentation/CGameSoundManager.h"
#include "game/stage/CCameraZoom.h"

namespace grumo {

ENG_REGISTER(CZoomOut)

void CZoomOut::Reflect(TypeBuilder<CZoomOut>& t) {
  t.field("_zoomSpeed", &CZoomOut::_zoomSpeed)
      .field("_maxCameraSize", &CZoomOut::_maxCameraSize)
      .field("_buttonClick", &CZoomOut::_buttonClick)
      .op("ZoomOut", &CZoomOut::ZoomOut);
}

void CZoomOut::Update(float) { ZoomOut(_buttonClick); }

// A tap that is too short to zoom is still felt: the button's click (its
// Button tints it while held).
void CZoomOut::OnPointerDown(const PointerEvent&) {
  _buttonClick = true;
  if (CGameSoundManager* sound = CGameSoundManager::Instance()) sound->ButtonSound1();
}
void CZoomOut::OnPointerUp(const PointerEvent&) { _buttonClick = false; }
void CZoomOut::OnDisable() { _buttonClick = false; }

// A step per frame, whatever the frame time.
void CZoomOut::ZoomOut(bool buttonClick) {
  if (!buttonClick) return;
  if (Camera* cam = CCameraZoom::StageCamera())
    CCameraZoom::SetGroundedSize(*cam, std::min(cam->size() + _zoomSpeed, _maxCameraSize));
}

}  // namespace grumo
