/*
 * Turns a fixed table of board sound names and take counts into the list the audio player works
 * from. LoadBoardSounds walks the table, gets each take's path from BoardSoundFile and loads it
 * through the mixer. A take is loaded only when the count in the table covers its number.
 */
#include "content/level/BoardSounds.h"

#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"

#include <array>

namespace content {
namespace {

// The names are the ones the code plays, spelling and all.
constexpr std::array<BoardSound, 28> kBoardSounds{{
    {"ChipCrush", 3},       {"ChipHit", 2},          {"SwapSuccess", 2},       {"SwapFailed", 1},
    {"BombCrush", 2},       {"CrossBombCrush", 1},   {"ColorBombCrush", 1},    {"WeedCrush", 1},
    {"WeedCreate", 1},      {"TimeWarrning", 1},     {"SugarCrush", 1},        {"SugarCreate", 1},
    {"StoneCrush", 1},      {"Shuffle", 1},          {"RainbowHeartCrush", 1}, {"RainbowHeartCreate", 1},
    {"MagicFinger", 1},     {"LadybirdCrush", 1},    {"LadybirdCreate", 1},    {"JellyrHit", 2},
    {"JellyCrush", 1},      {"BlockHit", 2},         {"BlockCrush", 1},        {"Buy", 1},
    {"UIButton", 1},        {"CreateBomb", 1},       {"CreateCrossBomb", 1},   {"CreateColorBomb", 1},
}};

}  // namespace

std::span<const BoardSound> BoardSounds() { return kBoardSounds; }

// Takes are numbered from 1 without padding, so take 2 of "ChipHit" gives
// Audio/Board/ChipHit2.wav.
std::string BoardSoundFile(const BoardSound& sound, int take) {
  return kBoardAudio + std::string(sound.name) + std::to_string(take) + ".wav";
}

std::vector<game::AudioAssistant::Sound> LoadBoardSounds(eng::AudioMixer& audio, std::span<const BoardSound> table) {
  std::vector<game::AudioAssistant::Sound> sounds;
  sounds.reserve(table.size());
  for (const BoardSound& entry : table) {
    // The entry is added before its clips load, so a name whose takes are all missing stays in the
    // list with no clips. The reference stays valid because the inner loop adds nothing to sounds.
    game::AudioAssistant::Sound& sound = sounds.emplace_back();
    sound.name = entry.name;
    for (int take = 1; take <= entry.takes; ++take) {
      const std::string file = BoardSoundFile(entry, take);
      eng::AudioClipHandle clip = audio.Load(file);
      // A silent stand-in would still take the name's place in the mix window.
      if (clip->placeholder) eng::LogError("board sound '{}': no file {}", entry.name, file);
      else sound.clips.push_back(std::move(clip));
    }
  }
  return sounds;
}

}  // namespace content
