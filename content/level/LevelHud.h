#pragma once

namespace eng {
class Camera;
class GameObject;
class World;
}  // namespace eng

namespace content {

// The score bubble's board template path; the level's template registry lists it.
inline constexpr const char* kScoreBubbleTemplate = "Hud/ScoreBubble";
inline constexpr const char* kGameMessageTemplate = "Hud/GameMessageItem";

// Registers the display's templates once per world.
void RegisterLevelHudTemplates(eng::World& world);
// The level's fixed display over the board under the level's UI root: limit panel, score bar
// and counter, sub-mission panel, colour goal bar, floating texts, banners, the small toast
// and the sub-mission description. battleCam is the camera the fight is seen through.
// menu is the menu bar the session shows as play starts.
void BuildLevelHud(eng::World& world, eng::GameObject& uiRoot, eng::GameObject& menu, eng::Camera& battleCam);

}  // namespace content
