#pragma once
#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/ui/Image.h"

namespace grumo {

using namespace eng;

// Hit points of one unit (Grumo, loose object, trigger block, hanging
// object). Contacts hurt it from its own side: a tool's hit by the tool's
// damage, a hard strike by its own speed, and other units both ways. A plain
// CUnitHp never dies; derived classes decide what death means.
class CUnitHp : public Component {
  ENG_COMPONENT(CUnitHp)
 public:
  int _maxHp = 10;
  int _curHp = 0;  // never clamped; may fall below 0
  Ref<Image> _hpProgress;
  bool _gravityDamageOn = true;
  float _fallDamageHeight = 10;  // speed at which one hard contact takes the whole maximum
  int damage = 0;                // the last damage applied

  void Awake() override;
  void FixedUpdate(float dt) override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  // Damage that is already final (blasts, special tools). No death check here.
  virtual void EtcDamage(int etcDamage);
  virtual void DieCheck() {}
  void HpGaugeRefresh();
  std::string CheckContent() const override;

 protected:
  // The shared contact rule, gauge refresh included.
  void ApplyContactDamage(const Collision2D& c);
  static void Reflect(TypeBuilder<CUnitHp>& t);

 private:
  // A unit set down on its surface touches it from its first physics steps
  // on: those contacts, met at rest, are where it stands, not strikes.
  static constexpr int kSettleSteps = 2;
  static constexpr float kSettleSpeed = 0.25f;
  int stepsAlive_ = 0;
};

}  // namespace grumo
