#pragma once

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// The level's page system and what its pages hold: the booster bar under the board
// ("Field"), the booster store ("Store") and one page per tap booster ("Spoon", "Finger",
// "Hand"), with the store's catalogue and the boosters' pictures over the board.
void BuildLevelBoosters(eng::World& world, eng::GameObject& uiRoot);

// The toggles that equip the start-up boosters for the next level, with a caption, in a row
// centred at `at` under the parent.
void BuildStartUpBoosterToggles(eng::GameObject& parent, eng::Vector2 at);

// The board's developer tools on the overlay: the session and input counters, the
// skill-ready heroes and a power-up maker.
void BuildBoardDevTools(eng::World& world);

// Where the bar's buttons stand, in the UI root's pixels.
inline constexpr float kBoosterBarY = -601;

}  // namespace content
