#pragma once

namespace eng {
class Transform;
class World;
}  // namespace eng

namespace content {

inline constexpr const char* kClassStarTemplate = "UI/ItemResult/Star";
inline constexpr const char* kGachaIconTemplate = "UI/ItemResult/GachaIcon";

void RegisterItemPopupTemplates(eng::World& world);
// The single and five-item results, the reward box and the costume popup, hidden, under the
// popup layer; each registers as its class's instance as the scene wakes.
void BuildItemPopups(eng::World& world, eng::Transform& popups);

}  // namespace content
