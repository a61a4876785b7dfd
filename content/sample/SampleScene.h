#pragma once

#include "engine/render/Geometry.h"

namespace eng {
class World;
}

// A small scene that shows the presentation layer at work: a panel with labels in four
// scripts, a button, a filled bar, a line, a tweened star, a clip with events, particles
// and a flat mesh. Not a game screen.
namespace sample {

inline constexpr const char* kSceneName = "Sample";

// Where things are, in virtual screen pixels (origin top-left, y down), for checks.
struct SampleLayout {
  static constexpr eng::Rect kLabels[4] = {
      {80, 250, 560, 56}, {80, 320, 560, 56}, {80, 390, 560, 56}, {80, 460, 560, 56}};
  static constexpr eng::Rect kBar{100, 560, 520, 36};  // the filled bar's full extent
  static constexpr float kBarFill = 0.65f;
  static constexpr eng::Rect kButton{210, 650, 300, 92};
  static constexpr eng::Color kBarColor{0.35f, 0.85f, 0.4f, 1};
};

void RegisterSampleScene(eng::World& world);
void BuildSampleScene(eng::World& world);

}  // namespace sample
