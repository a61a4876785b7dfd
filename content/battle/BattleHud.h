#pragma once

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace content {

// The fight's display on the level's UI root: the hero icon bar under the fight, the summed
// monster HP and the monster's attack timer over it, the wobbling battle banner and the
// auto-play button. Each registers itself as its one instance.
void BuildBattleHud(eng::GameObject& uiRoot);
// "UI/ItemHeroIcon", the template the bar makes its icons from.
void RegisterHeroIconTemplate(eng::World& world);

inline constexpr const char* kBattleHudAtlas = "Atlas/BattleHud";
inline constexpr const char* kHeroIconTemplate = "UI/ItemHeroIcon";
// Where the pieces sit, in the UI root's pixels: the bar stands on the fight's ground, just
// above the board; the monster's gauges over the monster's side.
inline constexpr float kHeroBarY = 188;
inline constexpr float kHeroCell = 118;
inline constexpr float kEnemyGaugeY = 380;
inline constexpr float kBannerY = 470;

}  // namespace content
