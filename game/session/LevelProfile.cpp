/*
 * Sets a new profile's default cells over the full 12 x 12 array and turns column and row into an
 * array entry.
 */
#include "game/session/LevelProfile.h"

#include <cassert>

namespace game {

std::shared_ptr<LevelProfile> LevelProfile::main;

LevelProfile::LevelProfile() {
  slot.fill(true);
  for (int x = 0; x < maxSize; ++x) {
    generator[Index(x, 0)] = true;
    sugarDrop[Index(x, maxSize - 1)] = true;
  }
}

int LevelProfile::Index(int x, int y) {
  assert(x >= 0 && x < maxSize && y >= 0 && y < maxSize);
  return x + maxSize * y;
}

}  // namespace game
