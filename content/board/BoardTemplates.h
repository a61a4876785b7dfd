#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {
class GameObject;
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

// Parts the other board template files build with.
// A piece: a "Body" child drawing `sprite` at chip size, an animation player with the clips
// every piece has, and a Chip; the kind component is the caller's.
eng::GameObject* BoardPiece(eng::World& world, const std::string& name, const std::string& sprite);
// A flat sprite of the board atlas, with nothing else.
eng::GameObject* BoardDecal(eng::World& world, const char* name, const char* sprite, eng::Vector2 size, int order);
// One-shot shards of one colour that burst out and fall, destroying themselves.
eng::GameObject* BoardShards(eng::World& world, const char* name, eng::Color from, eng::Color to, int count);
// A clip shared by every player that holds it.
eng::ClipHandle BoardClip(eng::AnimationClip c);
// A clip scaling "Body" through the points (time, scale).
eng::AnimationClip BodyScaleClip(const char* name, std::vector<std::pair<float, float>> points, bool loop);

}  // namespace content
