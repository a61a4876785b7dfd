#pragma once

#include <cstdint>
#include <random>

namespace eng {

// The one seedable random source of a world. Ranges follow the mainstream engine:
// an integer maximum is exclusive, a float maximum inclusive.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t seed() const { return seed_; }

  // Uniform in [0, 1], both ends included.
  float Value();
  // Uniform in [min, max); min when max <= min.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [min, max].
  float Range(float minInclusive, float maxInclusive);
  uint32_t NextU32() { return static_cast<uint32_t>(gen_()); }

 private:
  uint64_t seed_ = 1;
  std::mt19937 gen_;
};

}  // namespace eng
