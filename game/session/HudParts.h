#pragma once

#include "engine/core/Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIGrid.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/Util.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace game {

// The length in seconds of one clip of an unscaled clip player; 0 without the player or clip.
inline float ClipLength(const eng::Ref<PRealTimeAnimation>& anim, const std::string& name) {
  eng::Animation* a = anim ? anim->animSelf() : nullptr;
  const eng::ClipState* s = a ? a->State(name) : nullptr;
  return s ? s->Length() : 0.0f;
}

// A colour cell's or counter's object name: its colour id in two digits.
inline std::string ColorCellName(int jellyId) {
  char name[16];
  std::snprintf(name, sizeof name, "%02d", jellyId);
  return name;
}

// Takes old cells off a grid at once (their objects go at the end of the frame), so the
// grid's next layout leaves them out.
template <class T>
void DestroyCells(std::vector<eng::Ref<T>>& cells) {
  for (auto& cell : cells)
    if (cell) {
      cell->gameObject().SetActive(false);
      cell->world().Destroy(&cell->gameObject());
    }
  cells.clear();
}

// One cell per colour whose goal is above 1, in colour order, cloned from res into grid,
// shown, set up by fill and named by its colour; the old cells go first.
template <class T, class Fill>
void MakeColorCells(eng::GameObject& res, eng::UIGrid& grid, const std::array<int, 6>& goals,
                    std::vector<eng::Ref<T>>& cells, Fill fill) {
  DestroyCells(cells);
  for (int id = 0; id < 6; ++id) {
    if (goals[static_cast<size_t>(id)] <= 1) continue;
    eng::GameObject* go = Util::Instantiate(res, &grid.transform());
    if (!go) continue;
    go->SetActive(true);
    if (T* cell = go->GetComponent<T>()) {
      fill(*cell, id);
      cells.emplace_back(cell);
    }
    go->SetName(ColorCellName(id));
  }
}

}  // namespace game
