#pragma once

#include <cstdint>
#include <random>

namespace eng {

// A seedable random stream. Ranges follow the mainstream engine: an integer maximum
// is exclusive, a float maximum inclusive. mt19937 and seed_seq are fully specified,
// so a seed gives the same sequence on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t seed() const { return seed_; }

  // A fixed, platform-independent mix of a seed and a salt (a level, a stream tag):
  // nearby inputs give unrelated seeds.
  static uint64_t MixSeed(uint64_t seed, uint64_t salt);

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
