#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace eng {

class Transform;

// Places its children in cells, row by row (or column by column), on its first frame and
// whenever asked.
class UIGrid : public ClonableComponent<UIGrid> {
 public:
  enum class Arrangement { Horizontal, Vertical };
  enum class Sorting { None, Alphabetic, Custom };
  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  float cellWidth = 200;
  float cellHeight = 200;
  int maxPerLine = 0;  // 0: one line
  bool hideInactive = true;
  // Lays the cells out around the grid's own position, each line centred, instead of from it.
  bool centered = false;
  // Lays the cells out again every frame, for cells that show and hide by themselves.
  bool keepArranged = false;
  bool repositionNow = false;
  std::function<bool(const Transform&, const Transform&)> onCustomSort;

  void Reposition();

 protected:
  void Start() override { Reposition(); }
  void Update() override {
    if (repositionNow || keepArranged) Reposition();
  }
};

}  // namespace eng
