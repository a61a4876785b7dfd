#pragma once

#include <string>
#include <vector>

namespace eng {
class World;
}

namespace game {
class ContentAssistant;
}

namespace content {

// The board's templates under "Board/<name>": "SlotEmpty", "SimpleChip" + each colour name,
// "Stone", "Sugar", the "StoneCrush" effect, "Wall" and the "SugarDrop" exit, the blockers
// "Block", "Branch", "Weed", the jellies "SingleLayerJelly" and "Jelly" and their break
// effects, with their clips.
void RegisterBoardTemplates(eng::World& world);
// Every board template registered, in the order the registry lists them.
const std::vector<std::string>& BoardTemplatePaths();

// The level scene's template registry ("ContentAssistant"), filled and initialised.
game::ContentAssistant* BuildContentAssistant(eng::World& world);

// The board's look, in world units.
inline constexpr const char* kBoardAtlas = "Atlas/Board";
inline constexpr float kCellSize = 0.7f;
inline constexpr float kChipSize = 0.64f;
inline constexpr int kOrderSlot = 0;
inline constexpr int kOrderChip = 10;
inline constexpr int kOrderWall = 12;
inline constexpr int kOrderEffect = 20;

}  // namespace content
