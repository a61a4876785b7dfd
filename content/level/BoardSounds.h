#pragma once

#include "game/audio/AudioAssistant.h"

#include <span>
#include <string>
#include <vector>

namespace eng {
class AudioMixer;
}

namespace content {

// A named board sound and how many takes of it there are: Audio/Board/<name>1.wav and on,
// made by tools/sounds/board_sounds.py.
struct BoardSound {
  const char* name;
  int takes;
};

inline constexpr const char* kBoardAudio = "Audio/Board/";

// Every name the board, the level's pages and the power-ups' animations sound.
std::span<const BoardSound> BoardSounds();

// The file of one take (1-based).
std::string BoardSoundFile(const BoardSound& sound, int take);

// The board player's list: every name of the table with the takes found. A take whose
// file is missing is left out with one error naming the file, so its name sounds less
// varied or not at all.
std::vector<game::AudioAssistant::Sound> LoadBoardSounds(eng::AudioMixer& audio,
                                                         std::span<const BoardSound> table = BoardSounds());

}  // namespace content
