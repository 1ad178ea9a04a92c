/*
 * Answers questions about a component through its owner and delivers the callbacks that follow a
 * change of its enabled flag. Apart from Invoke, these functions rely on the owner, so they are
 * not meant for a component read detached from a template.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

ENG_REGISTER_ABSTRACT(Component)

Component::~Component() = default;

Transform* Component::transform() const { return &owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag; }
bool Component::CompareTag(const std::string& t) const { return owner_->tag == t; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy() && !owner_->isBuilding(); }

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // While the object is inactive or being built only the flag changes; activation reads it later.
  if (!owner_->activeInHierarchy() || owner_->isBuilding()) return;
  if (e) {
    owner_->engine().OnComponentActivated(this);
  } else if (enabledCalled_) {
    // Cleared before the call, so a further disable or deactivation from inside OnDisable cannot
    // deliver it twice.
    enabledCalled_ = false;
    OnDisable();
  }
}

void Component::StartRoutine(const std::string& name, Routine r) {
  if (!owner_->activeInHierarchy()) return;  // an inactive object cannot run routines
  owner_->engine().routines().Start(this, name, std::move(r));
}
void Component::StopRoutine(const std::string& name) { owner_->engine().routines().Stop(this, name); }
void Component::StopAllRoutines() { owner_->engine().routines().StopAll(this); }
bool Component::IsRoutineRunning(const std::string& name) const {
  return owner_->engine().routines().IsRunning(const_cast<Component*>(this), name);
}

bool Component::Invoke(const std::string& op, std::span<const Value> args, Value* result) {
  const OpInfo* info = Type().FindOp(op);
  if (!info) return false;
  // The operation writes to a local value, so the caller's result stays untouched when it fails.
  Value r;
  if (!info->call(*this, args, r)) return false;
  if (result) *result = std::move(r);
  return true;
}

}  // namespace eng
