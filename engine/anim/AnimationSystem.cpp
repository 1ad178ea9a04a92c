#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace eng {

void AnimationSystem::Add(Animator* a) {
  if (!a || a->listed_) return;
  a->listed_ = true;
  list_.push_back(Handle<Animator>(a));
}

void AnimationSystem::Animate(float dt) {
  // By index: events may enable animators, which join this same pass.
  for (size_t i = 0; i < list_.size(); ++i)
    if (Animator* a = list_[i].get(); a && a->isActiveAndEnabled()) a->Step(dt);
  std::erase_if(list_, [](const Handle<Animator>& h) {
    Animator* a = h.get();
    if (a && a->isActiveAndEnabled()) return false;
    if (a) a->listed_ = false;
    return true;
  });
}

}  // namespace eng
