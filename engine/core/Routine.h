#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

// A resumable routine written as a C++20 coroutine:
//   Routine CountDown() { for (int i = 3; i > 0; --i) co_await Wait(1.0f); }
// Start it with Component::StartRoutine; it runs at once up to its first wait.
class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  std::coroutine_handle<promise_type> Release() { return std::exchange(h_, {}); }

  // `co_await Child()` runs the child routine to its end before going on.
  bool await_ready() const noexcept { return !h_; }
  void await_suspend(std::coroutine_handle<>) noexcept;
  void await_resume() const noexcept {}

 private:
  std::coroutine_handle<promise_type> h_;
};

// Resumes after at least `seconds` of game time, in a later frame, after updates.
struct Wait {
  float seconds;
  explicit Wait(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the next frame, after updates.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) noexcept;
  void await_resume() const noexcept {}
};

// Resumes after the next physics step.
struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) noexcept;
  void await_resume() const noexcept {}
};

}  // namespace eng
