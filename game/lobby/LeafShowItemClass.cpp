/*
 * Rebuilds a row of star copies under a grid whenever the wanted count differs from the number
 * held, then lays the row out and centres it if asked.
 */
#include "game/lobby/LeafShowItemClass.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

void LeafShowItemClass::UpdateDisplay(int val) {
  if (!grid || !resStar) return;
  if (static_cast<int>(holdingStars.size()) == val) return;
  for (auto& star : holdingStars)
    if (star) world().DestroyImmediate(star.get());
  holdingStars.clear();
  for (int i = 0; i < val; ++i) {
    eng::GameObject* star = Util::Instantiate(resStar, &grid->transform());
    // A failed copy ends the loop; the shorter list makes the next call with the same count try
    // again.
    if (!star) break;
    Util::ChangeLayer(*star, grid->gameObject().layer());
    holdingStars.push_back(star);
  }
  grid->Reposition();
  if (centre) {
    eng::Vector3 p = grid->transform().localPosition();
    // Shifts left by half the span between first and last star: three stars of width 20 give -20,
    // one star gives 0.
    grid->transform().SetLocalPosition({-grid->cellWidth * static_cast<float>(std::max(0, val - 1)) / 2, p.y, p.z});
  }
}

}  // namespace game
