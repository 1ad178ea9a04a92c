#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The game's uniform generator: unseeded (from the device) unless a seed is set.
class Random {
 public:
  static void Seed(std::uint64_t seed) { gen().seed(seed); }
  static void Reseed();  // back to an unpredictable seed
  // Integer from a to b - 1 (a when the range is empty).
  static int Range(int a, int b);
  // Float from a to b inclusive.
  static float Range(float a, float b);
  static float Value() { return Range(0.0f, 1.0f); }

 private:
  static std::mt19937_64& gen();
};

}  // namespace eng
