#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIGrid.h"

#include <vector>

namespace game {

// An item's class shown as a row of stars.
class LeafShowItemClass : public eng::Component {
 public:
  eng::Ref<eng::UIGrid> grid;
  eng::TemplateRef resStar;
  std::vector<eng::Ref<eng::GameObject>> holdingStars;
  // The row stays centred on the leaf whatever the count.
  bool centre = true;

  void UpdateDisplay(int val);
};

// One segment of an experience-gauge animation on the stage result.
struct LevelUpShowData {
  float start = 0;
  float end = 0;
  float playTime = 0;
  int level = 0;
};

}  // namespace game
