/*
 * Drives coroutines as cooperative tasks, each an entry with a stack of frames whose top is the
 * next to resume. Resume publishes the entry through current_, and the awaiters' await_suspend
 * records there what the routine waits for. RunDue and RunPhysicsWaiters later pick entries by
 * that record. Stop and StopAll only mark an entry that is executing; its frames are destroyed
 * once control returns to Resume, and dead entries are erased when no pass or resume is active.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

void Routine::await_suspend(std::coroutine_handle<>) noexcept {
  auto* e = RoutineScheduler::current();
  // Release moves the frame out of the awaited Routine, whose destructor would otherwise destroy
  // it while the stack still holds it.
  e->stack.push_back(Release());
  e->pushedChild = true;
}

void Wait::await_suspend(std::coroutine_handle<>) noexcept {
  auto* e = RoutineScheduler::current();
  e->wait = RoutineScheduler::WaitKind::Time;
  e->resumeAt = Time::time + seconds;
  e->sinceFrame = Time::frameCount;
}

void NextFrame::await_suspend(std::coroutine_handle<>) noexcept {
  auto* e = RoutineScheduler::current();
  e->wait = RoutineScheduler::WaitKind::Frame;
  e->sinceFrame = Time::frameCount;
}

void NextPhysicsStep::await_suspend(std::coroutine_handle<>) noexcept {
  RoutineScheduler::current()->wait = RoutineScheduler::WaitKind::PhysicsStep;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

void RoutineScheduler::Start(Component* owner, std::string name, Routine r) {
  auto h = r.Release();
  if (!h) return;
  auto e = std::make_unique<Entry>();
  e->owner = Handle<Component>(owner);
  e->name = std::move(name);
  e->stack.push_back(h);
  Entry* raw = e.get();
  entries_.push_back(std::move(e));
  Resume(*raw);
}

void RoutineScheduler::Resume(Entry& e) {
  // A routine may start another, which nests a Resume; the outer entry must become current again
  // afterwards.
  Entry* saved = current_;
  current_ = &e;
  e.running = true;
  ++depth_;
  while (!e.stack.empty() && !e.dead) {
    auto h = e.stack.back();
    e.wait = WaitKind::None;
    e.pushedChild = false;
    h.resume();
    // Stopped from within its own run: the frames are left to Kill below, once running is cleared.
    if (e.dead) break;
    if (h.done()) {
      h.destroy();
      e.stack.pop_back();
      continue;  // the parent goes on at once
    }
    if (e.pushedChild) continue;  // run the child up to its first wait
    break;                        // waiting
  }
  --depth_;
  e.running = false;
  current_ = saved;
  if (e.stack.empty()) e.dead = true;
  if (e.dead) Kill(e);
  if (depth_ == 0) Compact();
}

void RoutineScheduler::Kill(Entry& e) {
  e.dead = true;
  if (e.running) return;  // destroyed when control comes back to Resume
  // Innermost child first, before the parent frames that await it.
  for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
  e.stack.clear();
}

void RoutineScheduler::Stop(Component* owner, const std::string& name) {
  for (auto& e : entries_)
    if (!e->dead && e->owner.get() == owner && e->name == name) Kill(*e);
}

void RoutineScheduler::StopAll(Component* owner) {
  for (auto& e : entries_)
    if (!e->dead && e->owner.get() == owner) Kill(*e);
}

bool RoutineScheduler::IsRunning(Component* owner, const std::string& name) const {
  for (auto& e : entries_)
    if (!e->dead && e->owner.get() == owner && e->name == name) return true;
  return false;
}

void RoutineScheduler::StopEverything() {
  for (auto& e : entries_) {
    e->running = false;
    Kill(*e);
  }
  entries_.clear();
}

void RoutineScheduler::RunDue(double now, long long frame) {
  ++depth_;
  size_t n = entries_.size();  // routines started now wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    // This reference survives Resume: entries_ may reallocate when a routine starts another, but
    // the Entry itself stays put on the heap, and depth_ holds off Compact so indexes do not
    // shift.
    Entry& e = *entries_[i];
    if (e.dead) continue;
    Component* owner = e.owner.get();
    // Tested before the wait, so an inactive owner ends its routine for good instead of pausing
    // it.
    if (!owner || !owner->gameObject()->activeInHierarchy()) {
      Kill(e);
      continue;
    }
    // Wait(0.5) at time 2.0 in frame 10 sets resumeAt to 2.5 and needs frame 11 or later; the 1e-9
    // absorbs rounding.
    bool due = (e.wait == WaitKind::Time && frame > e.sinceFrame && now + 1e-9 >= e.resumeAt) ||
               (e.wait == WaitKind::Frame && frame > e.sinceFrame);
    if (due) Resume(e);
  }
  --depth_;
  if (depth_ == 0) Compact();
}

void RoutineScheduler::RunPhysicsWaiters() {
  ++depth_;
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.dead || e.wait != WaitKind::PhysicsStep) continue;
    Component* owner = e.owner.get();
    if (!owner || !owner->gameObject()->activeInHierarchy()) {
      Kill(e);
      continue;
    }
    Resume(e);
  }
  --depth_;
  if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead && !e->running; });
}

}  // namespace eng
