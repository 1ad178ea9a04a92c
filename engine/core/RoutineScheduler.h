#pragma once
#include <coroutine>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Component;

// Runs routines in start order. Each entry holds a stack of coroutine frames so
// a routine can await a child routine.
class RoutineScheduler {
 public:
  enum class WaitKind { None, Time, Frame, PhysicsStep };

  struct Entry {
    Handle<Component> owner;
    std::string name;
    std::vector<std::coroutine_handle<Routine::promise_type>> stack;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    long long sinceFrame = 0;
    bool pushedChild = false;
    bool dead = false;
    bool running = false;
  };

  ~RoutineScheduler();
  // Runs the routine at once up to its first wait.
  void Start(Component* owner, std::string name, Routine r);
  void Stop(Component* owner, const std::string& name);
  void StopAll(Component* owner);
  bool IsRunning(Component* owner, const std::string& name) const;
  void StopEverything();

  // Frame phase: resume routines whose time or frame wait has elapsed.
  void RunDue(double now, long long frame);
  // After each physics step.
  void RunPhysicsWaiters();

  static Entry* current() { return current_; }

 private:
  void Resume(Entry& e);
  void Kill(Entry& e);
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  static inline Entry* current_ = nullptr;
  int depth_ = 0;
};

}  // namespace eng
