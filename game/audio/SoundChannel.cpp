/*
 * Plays one main voice and a list of overlapping one-shots on the world's mixer. The channel keeps
 * voice ids rather than the sounds themselves, so it asks the mixer what still plays and drops
 * ended one-shots when the volume changes or a new one starts.
 */
#include "game/audio/SoundChannel.h"

#include "engine/core/World.h"
#include "engine/host/Presentation.h"

#include <algorithm>

namespace game {

SoundChannel::~SoundChannel() { Stop(); }

// The world's mixer, made on first use; null only while the world's presentation is gone
// (teardown), when there is nothing left to stop.
eng::AudioMixer* SoundChannel::Mixer(bool make) const {
  if (eng::Presentation* p = eng::Presentation::Find(*world_)) return &p->audio();
  return make ? &eng::Presentation::Of(*world_).audio() : nullptr;
}

void SoundChannel::ForgetEnded(eng::AudioMixer& m) {
  std::erase_if(shots_, [&m](const auto& s) { return !m.IsPlaying(s.first); });
}

void SoundChannel::SetClip(eng::AudioClipHandle clip) {
  // Setting the same clip again leaves its playback undisturbed.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void SoundChannel::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  eng::AudioMixer* m = Mixer(false);
  if (!m) return;
  if (voice_ && m->IsPlaying(voice_)) m->SetVolume(voice_, volume_);
  ForgetEnded(*m);
  // Each one-shot keeps its own scale: at channel volume 0.5, a shot with scale 0.8 plays at 0.4.
  for (auto& [id, scale] : shots_) m->SetVolume(id, volume_ * scale);
}

void SoundChannel::Play() {
  if (!clip_) return;
  eng::AudioMixer* m = Mixer(true);
  // The old voice is stopped first, since its id is about to be overwritten and could no longer be
  // stopped.
  if (voice_) m->Stop(voice_);
  voice_ = m->Play(clip_, volume_, loop);
}

void SoundChannel::Stop() {
  // Looks the mixer up without making one, because the destructor also comes through here during
  // teardown.
  if (eng::AudioMixer* m = Mixer(false)) {
    if (voice_) m->Stop(voice_);
    for (auto& s : shots_) m->Stop(s.first);
  }
  voice_ = 0;
  shots_.clear();
}

bool SoundChannel::isPlaying() const {
  eng::AudioMixer* m = Mixer(false);
  return voice_ && m && m->IsPlaying(voice_);
}

void SoundChannel::PlayOneShot(const eng::AudioClipHandle& clip, float volumeScale) {
  if (!clip) return;
  eng::AudioMixer* m = Mixer(true);
  ForgetEnded(*m);
  shots_.emplace_back(m->Play(clip, volume_ * volumeScale, false), volumeScale);
}

}  // namespace game
