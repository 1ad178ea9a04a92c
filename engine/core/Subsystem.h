#pragma once

namespace eng {

// A service that takes part in the frame (physics, input, animation, audio,
// preferences, rendering). The engine calls the hooks in frame order.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual void Input() {}
  // After every component's FixedUpdate: step the world and dispatch contacts.
  virtual void PhysicsStep(float /*dt*/) {}
  virtual void Animate(float /*dt*/) {}
  // After destroys and scene load: commit what the frame wrote.
  virtual void EndOfFrame() {}
  virtual void Render() {}
  virtual void BeforeSceneChange() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
};

}  // namespace eng
