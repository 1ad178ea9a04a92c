/*
 * Links one switch to the lids found at the start. Each tool hit flips the switch and toggles
 * every surviving lid from that lid's own state, so lids placed in opposite positions stay
 * opposite.
 */
#include "game/world/CAutoLidSwitch.h"

#include "engine/content/RefTraits.h"
#include "game/data/Tags.h"
#include "game/world/CAutoLid.h"

namespace grumo {

ENG_REGISTER(CAutoLidSwitch)

void CAutoLidSwitch::Reflect(TypeBuilder<CAutoLidSwitch>& t) {
  t.field("_animator", &CAutoLidSwitch::_animator)
      .field("switchOn", &CAutoLidSwitch::switchOn)
      .field("autoLids", &CAutoLidSwitch::autoLids);
}

void CAutoLidSwitch::Start() {
  autoLids.clear();
  // A lid is found only if its object also carries this tag.
  for (GameObject* g : Engine::current().FindGameObjectsWithTag(tags::kDestroyObject))
    if (g->GetComponent<CAutoLid>()) autoLids.emplace_back(g);
}

void CAutoLidSwitch::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.gameObject || c.gameObject->tag != tags::kBullet) return;
  // The trigger is picked from the state before the flip: a switch that is off plays "On".
  if (Animator* a = _animator.get()) a->SetTrigger(switchOn ? "Off" : "On");
  switchOn = !switchOn;
  for (const Handle<GameObject>& lid : autoLids) {
    // A lid broken since the start is skipped.
    GameObject* g = lid.get();
    CAutoLid* l = g ? g->GetComponent<CAutoLid>() : nullptr;
    if (!l) continue;
    // The flip must come first, because LidUpDown reads the new value: a lid that was down becomes
    // open and gets "Up".
    l->_open = !l->_open;
    l->LidUpDown();
  }
}

}  // namespace grumo
