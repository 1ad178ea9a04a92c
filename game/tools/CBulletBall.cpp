/*
 * Rings on contact, sound plus the "Ting" trigger on an Animator looked up once at creation, and
 * bursts into three debris pieces when BulletDestroyEffect is run.
 */
#include "game/tools/CBulletBall.h"

#include "engine/anim/Animator.h"
#include "engine/content/RefTraits.h"
#include "game/presentation/CGameSoundManager.h"
#include "game/tools/PieceBurst.h"

namespace grumo {

ENG_REGISTER(CBulletBall)

void CBulletBall::Reflect(TypeBuilder<CBulletBall>& t) {
  t.field("_animator", &CBulletBall::_animator)
      .field("_ballPiece", &CBulletBall::_ballPiece)
      .op("BulletDestroyEffect", &CBulletBall::BulletDestroyEffect);
}

void CBulletBall::Awake() { _animator = gameObject()->GetComponentInChildren<Animator>(true); }

// Sound and ring are guarded separately, so a missing sound manager or Animator silences only its
// own half.
void CBulletBall::OnCollisionEnter2D(const Collision2D&) {
  if (auto* sound = CGameSoundManager::Instance()) sound->BallHit();
  if (Animator* anim = _animator.get()) anim->SetTrigger("Ting");
}

void CBulletBall::BulletDestroyEffect() {
  if (auto* sound = CGameSoundManager::Instance()) sound->BallBoom();
  const Vec2 at = transform()->position();
  for (int i = 0; i < 3; ++i) SpawnPiece(_ballPiece, at);
}

}  // namespace grumo
