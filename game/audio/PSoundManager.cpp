/*
 * Runs the lobby's music and effects on two audio sources of one object. Mute flags go to the
 * settings store as they change, while volumes stay in memory. Music changes run as a single
 * routine held in routineFadeBgm_, and starting a fade first stops the previous one. Clicks wait
 * in sndUi until a second, endless routine plays them at the end of the frame.
 */
#include "game/audio/PSoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/SuperHolder.h"

#include <algorithm>

namespace game {

eng::Ref<PSoundManager> PSoundManager::ins;

// Needs a current world when no manager exists yet. Setup must come before the volume and mute
// setters, because they use the two sources it adds.
PSoundManager* PSoundManager::Create(float volumeBGM, float volumeEffect) {
  if (ins) return ins.get();
  eng::World& world = *eng::World::Current();
  eng::GameObject* go = world.CreateObject("PSoundManager");
  auto* m = go->AddComponent<PSoundManager>();
  m->Setup();  // inside a scene build Awake comes later
  m->SetVolumeBgm(volumeBGM);
  m->SetVolumeEffect(volumeEffect);
  eng::Settings& settings = world.settings();
  m->SetMuteBgm(settings.GetInt(keyBgm, 0) == 1);
  m->SetMuteEffect(settings.GetInt(keyEffect, 0) == 1);
  return m;
}

void PSoundManager::Awake() { Setup(); }

void PSoundManager::Setup() {
  ins = this;
  // Setup can run twice, from Create and from Awake; this keeps the second run from adding another
  // pair of sources.
  if (audioBgm_) return;
  audioBgm_ = gameObject().AddComponent<eng::AudioSource>();
  audioBgm_->loop = true;
  audioEffect_ = gameObject().AddComponent<eng::AudioSource>();
}

void PSoundManager::OnEnable() { StartRoutine(EndOfFrameClicks(), "PSoundManager.Clicks"); }

void PSoundManager::OnDisable() { StopFade(); }

void PSoundManager::SetVolumeBgm(float v) {
  pVolumeBgm_ = v;
  audioBgm_->SetVolume(v);
}

void PSoundManager::SetVolumeEffect(float v) {
  pVolumeEffect_ = v;
  audioEffect_->SetVolume(v);
}

void PSoundManager::WriteFlag(const char* key, bool on) {
  eng::Settings& settings = world().settings();
  settings.SetInt(key, on ? 1 : 0);
  settings.Save();
}

void PSoundManager::SetMuteBgm(bool on) {
  // An unchanged value returns early, which avoids restarting the music and saving the settings
  // again.
  if (on == pMuteBgm_) return;
  pMuteBgm_ = on;
  if (on)
    audioBgm_->Stop();
  else if (audioBgm_->clip)
    audioBgm_->Play();
  WriteFlag(keyBgm, on);
}

void PSoundManager::SetMuteEffect(bool on) {
  if (on == pMuteEffect_) return;
  pMuteEffect_ = on;
  if (on) audioEffect_->Stop();
  WriteFlag(keyEffect, on);
}

void PSoundManager::ToggleMute() {
  // With music muted and effects on, muteAll is false and both end up on; only when neither is
  // muted does the switch mute both.
  bool muteAll = !pMuteBgm_ && !pMuteEffect_;
  SetMuteBgm(muteAll);
  SetMuteEffect(muteAll);
}

void PSoundManager::StopFade() {
  if (routineFadeBgm_.IsRunning()) StopRoutine(routineFadeBgm_);
  routineFadeBgm_ = {};
}

// Stopping comes first so that the old clip is not playing when it is replaced.
void PSoundManager::SetBgmClip(eng::AudioClipHandle clip) {
  audioBgm_->Stop();
  audioBgm_->clip = std::move(clip);
}

void PSoundManager::PlayBgmFade(eng::AudioClipHandle clip) {
  StopFade();
  // Handled before the active check, so music can be stopped even while the object is inactive. A
  // real clip requested in that state is dropped.
  if (!clip) {
    SetBgmClip(nullptr);
    return;
  }
  if (!gameObject().activeInHierarchy()) return;
  routineFadeBgm_ = StartRoutine(FadeInRoutine(std::move(clip)), "PSoundManager.FadeBgm");
}

void PSoundManager::FadeOutBgm() {
  StopFade();
  if (!gameObject().activeInHierarchy()) return;
  routineFadeBgm_ = StartRoutine(FadeOutRoutine(), "PSoundManager.FadeOutBgm");
}

eng::Routine PSoundManager::FadeInRoutine(eng::AudioClipHandle clip) {
  // While muted the clip is stored without playing, so that SetMuteBgm(false) later starts the
  // right music.
  if (pMuteBgm_) {
    SetBgmClip(std::move(clip));
    co_return;
  }
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  float t = FADE_TIME;
  // When nothing plays, the fade-out is skipped and the new clip starts rising at once.
  if (audioBgm_->isPlaying()) {
    while (t > 0) {
      co_await eng::NextFrame{};
      t = std::max(t - time.unscaledDeltaTime, 0.0f);
      // The fade scales the source and leaves pVolumeBgm_ as the target: with 0.15 s of the 0.3 s
      // left and a target of 0.8, the source is at 0.4.
      audioBgm_->SetVolume(t / FADE_TIME * pVolumeBgm_);
    }
  }
  SetBgmClip(std::move(clip));
  // Silence is set before Play, so the clip does not start with a burst at the old volume.
  audioBgm_->SetVolume(0);
  audioBgm_->Play();
  t = 0;
  while (t < FADE_TIME) {
    co_await eng::NextFrame{};
    // The cap makes the last step land exactly on FADE_TIME, which gives the full target volume
    // however long the frame was.
    t = std::min(t + time.unscaledDeltaTime, FADE_TIME);
    audioBgm_->SetVolume(t / FADE_TIME * pVolumeBgm_);
  }
}

eng::Routine PSoundManager::FadeOutRoutine() {
  if (!audioBgm_->isPlaying()) co_return;
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  float t = FADE_TIME;
  while (t > 0) {
    co_await eng::NextFrame{};
    t = std::max(t - time.deltaTime, 0.0f);
    audioBgm_->SetVolume(std::clamp(t / FADE_TIME, 0.0f, 1.0f) * pVolumeBgm_);
  }
  audioBgm_->Stop();
}

void PSoundManager::PlayEffectOneShot(const eng::AudioClipHandle& clip) {
  if (!clip || pMuteEffect_) return;
  audioEffect_->PlayOneShot(clip);
}

void PSoundManager::QueueClick() {
  if (ins && SuperHolder::ins) ins->sndUi = SuperHolder::ins->clipBtnClick;
}

void PSoundManager::PlayClickNow() {
  if (ins && SuperHolder::ins) ins->PlayEffectOneShot(SuperHolder::ins->clipBtnClick);
}

eng::Routine PSoundManager::EndOfFrameClicks() {
  for (;;) {
    co_await eng::EndOfFrame{};
    if (sndUi) {
      // The slot is emptied as the click is taken; otherwise the same click would sound again
      // every frame.
      eng::AudioClipHandle click = std::move(sndUi);
      sndUi = nullptr;
      PlayEffectOneShot(click);
    }
  }
}

}  // namespace game
