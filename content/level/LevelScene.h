#pragma once

namespace eng {
class World;
}

namespace content {

// The level scene "Game": its director, the session and the board builder with the board's
// template registry, the board sounds, the backdrop with its own camera under the board
// camera, and the level's own UI (the pause button and the pause popup).
// With devTools the level also places the board's developer tools on the overlay.
void BuildLevelScene(eng::World& world, bool devTools = false);

// Layer of the backdrop, seen only by the backdrop camera.
inline constexpr int kBackdropLayer = 9;
// The level's music, a loop made by tools/sounds/music_loops.py.
inline constexpr const char* kLevelMusic = "Audio/BGM/Battle.wav";
// The full-screen base under the backdrop picture.
inline constexpr const char* kFieldBase = "FieldBase";

}  // namespace content
