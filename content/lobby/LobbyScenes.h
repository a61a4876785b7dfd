#pragma once

namespace eng {
class World;
}

namespace content {

inline constexpr const char* kLobbyScene = "Main";
inline constexpr const char* kLevelScene = "Game";
inline constexpr const char* kUpgradeScene = "Upgrade";

// Registers the lobby "Main", the level "Game" and the smithy "Upgrade", with the templates
// they use (the popups and the loading curtain "UI/UILoading").
// With devTools the lobby also places the developer console and a row of test buttons.
void RegisterLobbyScenes(eng::World& world, bool devTools = false);

// Seconds of the curtain's clips.
inline constexpr float kCurtainSeconds = 0.4f;

}  // namespace content
