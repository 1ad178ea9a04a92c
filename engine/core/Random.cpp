#include "engine/core/Random.h"

namespace eng {

std::mt19937_64& Random::gen() {
  static std::mt19937_64 g{std::random_device{}()};
  return g;
}

void Random::Reseed() { gen().seed(std::random_device{}()); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(gen());
}

float Random::Range(float a, float b) {
  if (b <= a) return a;
  // Closed interval: draw on a fine integer grid so both ends are reachable.
  constexpr std::uint32_t kSteps = 1u << 24;
  auto k = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(gen());
  return a + (b - a) * (static_cast<float>(k) / static_cast<float>(kSteps));
}

}  // namespace eng
