/*
 * Runs an aim from press to release. The press has the cards removed and settles whether the tool
 * is dropped or thrown; Update, while pressed, has CInputShot work out the direction and then lays
 * the preview dots along the expected path; the release fires through CInputShot and removes the
 * dots. MakeTrajectory must have built the dots beforehand, or the aim works without a preview.
 * The direction and the drop settings that Shot reads live in CInputShot, and this class writes
 * the drop settings there before the throw.
 */
#include "game/stage/CInputShotTrigger.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer2D.h"
#include "game/data/Tags.h"
#include "game/stage/CGameManager.h"
#include "game/stage/CInputShot.h"

namespace grumo {

ENG_REGISTER(CInputShotTrigger)

void CInputShotTrigger::Reflect(TypeBuilder<CInputShotTrigger>& t) {
  t.field("_inputShot", &CInputShotTrigger::_inputShot)
      .field("_shotPos", &CInputShotTrigger::_shotPos)
      .field("_readyBulletPos", &CInputShotTrigger::_readyBulletPos)
      .field("gravity", &CInputShotTrigger::gravity)
      .field("numOfTrajectoryPoints", &CInputShotTrigger::numOfTrajectoryPoints)
      .field("trajectoryPoints", &CInputShotTrigger::trajectoryPoints)
      .field("isPressed", &CInputShotTrigger::isPressed)
      .field("bulletIndex", &CInputShotTrigger::bulletIndex)
      .field("dropBullet", &CInputShotTrigger::dropBullet)
      .field("bulletDropped", &CInputShotTrigger::bulletDropped)
      .field("lastMousePositionX", &CInputShotTrigger::lastMousePositionX)
      .op("MakeTrajectory", &CInputShotTrigger::MakeTrajectory)
      .op("ThrowReadyShow", &CInputShotTrigger::ThrowReadyShow)
      .op("DropBulletCheck", &CInputShotTrigger::DropBulletCheck)
      .op("CorrectDropBulletPositionX", &CInputShotTrigger::CorrectDropBulletPositionX)
      .op("SendDropBulletPositionX", &CInputShotTrigger::SendDropBulletPositionX)
      .op("DrawTrajectory", &CInputShotTrigger::DrawTrajectory);
}

// Switches the renderers and not the object, so a hidden dot stays active and can be positioned
// before it is shown.
void CInputShotTrigger::ShowPicture(GameObject* dot, bool show) {
  if (!dot) return;
  std::vector<Renderer2D*> pictures;
  dot->GetComponentsInChildren(pictures, true);
  for (Renderer2D* r : pictures) r->SetEnabled(show);
}

void CInputShotTrigger::MakeTrajectory(TemplateRef trajectoryPointPrefab) {
  // Dots of a tool loaded before and never thrown would linger unseen.
  DestroyTrajectory();
  // Each dot starts hidden, as it has no meaningful place until ThrowReadyShow or DrawTrajectory
  // positions it.
  for (int i = 0; i < numOfTrajectoryPoints; ++i) {
    GameObject* dot = Instantiate(trajectoryPointPrefab.tpl.get());
    ShowPicture(dot, false);
    trajectoryPoints.emplace_back(dot);
  }
}

// Takes over the loaded tool's setting at the press. dropBullet steers the preview and the copy in
// CInputShot steers the launch point, so the two are set together.
void CInputShotTrigger::DropBulletCheck() {
  dropBullet = bulletDropped;
  if (CInputShot* s = _inputShot.get()) s->dropBulletCheck = dropBullet;
}

void CInputShotTrigger::ThrowReadyShow() {
  if (CInputShot* s = _inputShot.get())
    if (Animator* a = s->_animator.get()) a->SetTrigger("ShotReady");
  if (trajectoryPoints.empty()) return;
  GameObject* first = trajectoryPoints[0].get();
  if (!first) return;
  // The first dot doubles as a marker at the ready position until DrawTrajectory moves it to the
  // start of the path.
  if (GameObject* ready = _readyBulletPos.get()) first->transform().SetPosition(ready->transform().position());
  ShowPicture(first, true);
}

// A finger at x = 3 gives 2.2; one at -1.5 stays at -1.5.
float CInputShotTrigger::CorrectDropBulletPositionX(float posX) { return Clamp(posX, -kDropLimitX, kDropLimitX); }

void CInputShotTrigger::SendDropBulletPositionX() {
  if (CInputShot* s = _inputShot.get()) s->dropBulletPositionX = lastMousePositionX;
}

void CInputShotTrigger::OnPointerDown(const PointerEvent& e) {
  // The material basket sits on the stage under the touch area; touching it
  // is looking at it, not aiming.
  for (Collider2D* c : Physics2D::OverlapPointAll(e.world))
    if (c->gameObject()->CompareTag(tags::kDropItemCollector)) return;
  PressAim();
}

void CInputShotTrigger::OnPointerUp(const PointerEvent&) { ReleaseAim(); }

void CInputShotTrigger::PressAim() {
  if (CGameManager* gm = CGameManager::Instance()) gm->AllCardDelete();
  DropBulletCheck();
  isPressed = true;
  if (CInputShot* s = _inputShot.get())
    if (Animator* a = s->_animator.get()) a->SetBool("isPressed", true);
}

// The direction is whatever the last frame computed: a press and release in
// one frame throw along the previous aim.
void CInputShotTrigger::ReleaseAim() {
  // A press refused over the basket never set isPressed, so its release must not throw.
  if (!isPressed) return;
  CInputShot* s = _inputShot.get();
  if (s) {
    // Shot reads this x for a dropped tool, so it has to be handed over first.
    s->dropBulletPositionX = lastMousePositionX;
    s->Shot();
  }
  isPressed = false;
  if (s)
    if (Animator* a = s->_animator.get()) a->SetBool("isPressed", false);
  DestroyTrajectory();
}

void CInputShotTrigger::Update(float) {
  if (!isPressed) return;
  CInputShot* s = _inputShot.get();
  if (!s) return;
  // The order matters: ShotDir sets virtualPosX, the drop x is clamped from it, and DrawTrajectory
  // then uses both that x and the new direction.
  s->ShotDir();
  if (dropBullet) lastMousePositionX = CorrectDropBulletPositionX(s->virtualPosX);
  DrawTrajectory();
  s->ShotReadyAnimation();
}

std::vector<Vec2> CInputShotTrigger::TrajectoryOffsets(Vec2 v, float g, int count) {
  std::vector<Vec2> out;
  out.reserve(static_cast<size_t>(count > 0 ? count : 0));
  float speed = v.Length();
  float angle = std::atan2(v.y, v.x);
  float t = 0;
  // For v = (3, 4) and g = 10 the speed is 5. Dot 0 sits on the origin; dot 2, at t = 0.2, has dx
  // = 0.6 and dy = 0.8 - 0.2 = 0.6. A count of zero or less gives an empty list.
  for (int i = 0; i < count; ++i) {
    float dx = speed * t * std::cos(angle);
    float dy = speed * t * std::sin(angle) - 0.5f * g * t * t;
    out.push_back({dx, dy});
    t += 0.1f;
  }
  return out;
}

void CInputShotTrigger::DrawTrajectory() {
  CInputShot* s = _inputShot.get();
  CGameManager* gm = CGameManager::Instance();
  if (!s || !gm) return;
  Vec2 v = s->_shotDir * gm->loadedBulletThrowPower;
  // Only the magnitude is used, and the path subtracts it from y, so the preview takes gravity to
  // pull straight down.
  float g = gravity ? Physics2D::gravity().Length() : 0.0f;
  Vec2 origin = dropBullet ? Vec2{lastMousePositionX, CInputShot::kDropHeight}
                           : (_shotPos.get() ? _shotPos->transform().position() : Vec2{});
  // The list can be shorter than the setting, for example empty when no dots were made; the
  // smaller count keeps the indexing below in range.
  int n = std::min<int>(numOfTrajectoryPoints, static_cast<int>(trajectoryPoints.size()));
  std::vector<Vec2> offsets = TrajectoryOffsets(v, g, n);
  for (int i = 0; i < n; ++i) {
    GameObject* dot = trajectoryPoints[static_cast<size_t>(i)].get();
    if (!dot) continue;
    dot->transform().SetPosition(origin + offsets[static_cast<size_t>(i)]);
    dot->transform().SetRotation(0);
    ShowPicture(dot, true);
  }
}

void CInputShotTrigger::DestroyTrajectory() {
  int n = std::min<int>(numOfTrajectoryPoints, static_cast<int>(trajectoryPoints.size()));
  for (int i = 0; i < n; ++i) Destroy(trajectoryPoints[static_cast<size_t>(i)].get());
  trajectoryPoints.clear();
}

}  // namespace grumo
