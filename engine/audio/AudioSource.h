#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

#include <vector>

namespace eng {

// Plays a clip (looping music or once) and one-shots on an object, through its world's
// mixer. Volume and mute apply to everything it plays; hiding or destroying the object
// stops it.
class AudioSource : public Component {
 public:
  AudioClipHandle clip;
  bool loop = false;
  bool playOnAwake = false;

  // A clip loaded by path under assets/ ("Sample/Audio/click.wav").
  static AudioClipHandle LoadClip(World& world, const std::string& path);

  void Play();
  void Stop();
  void PlayOneShot(const AudioClipHandle& shot, float volumeScale = 1);
  bool isPlaying() const;
  float volume() const { return volume_; }
  void SetVolume(float v);
  bool mute() const { return mute_; }
  void SetMute(bool m);

  std::unique_ptr<Component> Clone() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioMixer* Mixer() const;
  void ApplyVolumes();
  float volume_ = 1;
  bool mute_ = false;
  VoiceId main_ = 0;
  std::vector<std::pair<VoiceId, float>> shots_;
};

}  // namespace eng
