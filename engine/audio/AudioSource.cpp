/*
 * Turns clips into mixer voices and remembers their ids: one main voice, and a list of one-shots,
 * each paired with its own volume scale. Volume and mute live here and are pushed to the mixer on
 * a change, so they reach voices already playing. Starting a sound goes through systems(), while
 * stopping, querying and volume changes use findSystems() and leave the mixer alone when it
 * returns null.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/World.h"
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace eng {

AudioClipHandle AudioSource::LoadClip(World& world, const std::string& path) {
  return world.systems().audio().Load(path);
}

AudioMixer* AudioSource::Mixer() const {
  FrameSystems* s = world().findSystems();
  return s ? &s->audio() : nullptr;
}

void AudioSource::Play() {
  AudioMixer* m = Mixer();
  if (!m) m = &world().systems().audio();
  if (main_) m->Stop(main_);
  // A muted source still gets a voice, at volume 0, so unmuting is heard partway through the clip.
  // Id 0 means no main voice.
  main_ = clip ? m->Play(clip, mute_ ? 0 : volume_, loop) : 0;
}

void AudioSource::Stop() {
  if (AudioMixer* m = Mixer()) {
    if (main_) m->Stop(main_);
    for (auto& [v, s] : shots_) m->Stop(v);
  }
  main_ = 0;
  shots_.clear();
}

void AudioSource::PlayOneShot(const AudioClipHandle& shot, float volumeScale) {
  if (!shot) return;
  AudioMixer& m = world().systems().audio();
  // Finished shots are dropped here; otherwise the list would grow with each call until Stop.
  std::erase_if(shots_, [&](const auto& s) { return !m.IsPlaying(s.first); });
  VoiceId v = m.Play(shot, mute_ ? 0 : volume_ * volumeScale, false);
  shots_.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
  AudioMixer* m = Mixer();
  return m && main_ && m->IsPlaying(main_);
}

void AudioSource::ApplyVolumes() {
  AudioMixer* m = Mixer();
  if (!m) return;
  if (main_) m->SetVolume(main_, mute_ ? 0 : volume_);
  for (auto& [v, s] : shots_) m->SetVolume(v, mute_ ? 0 : volume_ * s);
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  ApplyVolumes();
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  ApplyVolumes();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

std::unique_ptr<Component> AudioSource::Clone() const {
  auto c = std::make_unique<AudioSource>();
  c->clip = clip;
  c->loop = loop;
  c->playOnAwake = playOnAwake;
  c->volume_ = volume_;
  c->mute_ = mute_;
  return c;
}

}  // namespace eng
