#pragma once

namespace eng {

// Game time as components read it. Inside a physics step deltaTime is the step.
struct Time {
  static inline float deltaTime = 0;
  static inline float fixedDeltaTime = 0.02f;
  static inline double time = 0;
  static inline long long frameCount = 0;
  static inline bool inFixedStep = false;
};

}  // namespace eng
