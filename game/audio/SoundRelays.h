#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace game {

// Lets animation events play a board sound by name ("SoundShot").
class AudioEvent : public eng::Component {
 public:
  void SoundShot(const std::string& name);

 protected:
  void Awake() override;
};

struct PairStringAudioClip {
  std::string key;
  eng::AudioClipHandle value;
};

// Lets animation events play clips by key on the sound manager ("PlayAudio"); every pair
// with the key sounds.
class AnimCallSnd : public eng::Component {
 public:
  std::vector<PairStringAudioClip> pairs;
  void PlayAudio(const std::string& key);

 protected:
  void Awake() override;
};

// Makes an engine canvas button sound the board's "UIButton" on every click.
class ButtonSound : public eng::Component {
 protected:
  void Start() override;
};

}  // namespace game
