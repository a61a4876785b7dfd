#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/audio/AudioSource.h"

#include <string>
#include <vector>

namespace game {

// The level scene's sound player: board effects by name, one random clip of each, and
// each name at most once per short window however many chips ask for it.
class AudioAssistant : public eng::Component {
 public:
  struct MusicTrack {
    std::string name;
    eng::AudioClipHandle track;
  };
  struct Sound {
    std::string name;
    std::vector<eng::AudioClipHandle> clips;
  };

  static constexpr const char* kMuteKey = "Mute";
  static eng::Ref<AudioAssistant> main;
  // Names played since the list was last cleared, and how often it is cleared.
  static std::vector<std::string> mixBuffer;
  static constexpr float mixBufferClearDelay = 0.05f;

  float musicVolume = 1;
  std::vector<MusicTrack> tracks;
  std::vector<Sound> sounds;
  // The board player's own flag from the settings store; its playing does not consult it.
  bool mute = false;

  eng::AudioSource* music() const { return music_.get(); }
  eng::AudioSource* sfx() const { return sfx_.get(); }

  // From the level set-up: takes the object's first two audio sources as the music and
  // effect channels, starts the list clearing and reads the mute flag.
  void Init();
  // One clip of the named sound, chosen at random, unless the name sounded in this window.
  static void Shot(const std::string& name);
  // The clip once on the effect channel, when the board player exists.
  static void Shot(const eng::AudioClipHandle& clip);
  void MuteButton();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Routine ClearMixBuffer();

  eng::Ref<eng::AudioSource> music_;
  eng::Ref<eng::AudioSource> sfx_;
  eng::RoutineHandle clearing_;
};

}  // namespace game
