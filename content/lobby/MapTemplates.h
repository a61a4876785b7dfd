#pragma once

#include <string>

namespace eng {
class World;
}

namespace content {

inline constexpr const char* kLevelButtonTemplate = "Map/LevelButton";
inline constexpr int kMapWorlds = 7;
inline constexpr int kMapLocations = 5;
inline constexpr int kMapSlots = 15;
// World units of an inner location's strip; the map is 10.24 wide.
inline constexpr float kLocationHeight = 16;

// The world templates "Map/World<w>" with their locations "Map/World<w>/Location<i>", and
// the level button "Map/LevelButton".
void RegisterMapTemplates(eng::World& world);
std::string WorldTemplate(int world);

// Where slot s of location i sits in its location (world units from the bottom joint).
float SlotX(int location, int slot);
float SlotY(int location, int slot);
// The first location has room below its first level, the last above its last.
float LocationHeight(int location);

}  // namespace content
