#pragma once

namespace game {

// The random source the rules draw from. The game binds the engine's seeded
// generator; tests script the values.
class RulesRandom {
 public:
  virtual ~RulesRandom() = default;
  // Uniform in [0, 1], both ends possible.
  virtual float Value() = 0;
  // Uniform in [min, max); min when max <= min.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace game
