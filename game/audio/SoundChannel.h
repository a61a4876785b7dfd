#pragma once

#include "engine/audio/AudioMixer.h"

#include <vector>

namespace eng {
class World;
}

namespace game {

// One audio source: a clip it loops or plays once, with a volume, plus one-shots that may
// overlap on it. Stopping the channel also cuts its one-shots. Voices play on the world's
// mixer.
class SoundChannel {
 public:
  explicit SoundChannel(eng::World& world) : world_(&world) {}
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;
  ~SoundChannel();

  bool loop = false;

  const eng::AudioClipHandle& clip() const { return clip_; }
  // Changing the clip stops what the channel plays.
  void SetClip(eng::AudioClipHandle clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);

  // Plays the clip from its start (a playing one starts over).
  void Play();
  void Stop();
  bool isPlaying() const;
  void PlayOneShot(const eng::AudioClipHandle& clip, float volumeScale = 1);

 private:
  eng::AudioMixer* Mixer(bool make) const;
  void ForgetEnded(eng::AudioMixer& m);

  eng::World* world_;
  eng::AudioClipHandle clip_;
  float volume_ = 1;
  eng::VoiceId voice_ = 0;
  std::vector<std::pair<eng::VoiceId, float>> shots_;
};

}  // namespace game
