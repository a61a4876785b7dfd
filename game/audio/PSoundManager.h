#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/audio/AudioSource.h"


namespace game {

// The lobby's sound player for the whole run: music with short fades, effects played once,
// button clicks deferred to the end of the frame, and the player's two mute flags kept in
// the settings store.
class PSoundManager : public eng::Component {
 public:
  static constexpr float FADE_TIME = 0.3f;
  // Settings keys: 1 muted, 0 not (a missing key reads as 0).
  static constexpr const char* keyBgm = "ihnvqekh9p4297uvHuv";
  static constexpr const char* keyEffect = "zg47r85ec18t7Yixqmm";

  static eng::Ref<PSoundManager> ins;

  // Makes the object "PSoundManager" with its two channels and the stored mute flags;
  // when it exists, returns it unchanged.
  static PSoundManager* Create(float volumeBGM, float volumeEffect);

  eng::AudioSource& audioBgm() { return *audioBgm_; }
  eng::AudioSource& audioEffect() { return *audioEffect_; }

  float volumeBgm() const { return pVolumeBgm_; }
  void SetVolumeBgm(float v);
  float volumeEffect() const { return pVolumeEffect_; }
  void SetVolumeEffect(float v);

  bool muteBgm() const { return pMuteBgm_; }
  void SetMuteBgm(bool on);
  bool muteEffect() const { return pMuteEffect_; }
  void SetMuteEffect(bool on);
  bool mute() const { return pMuteBgm_ || pMuteEffect_; }
  // The options screen's sound switch: all on when anything is muted, else all off.
  void ToggleMute();

  // Fades the music out (unscaled time), then the new clip in; no clip stops the music.
  void PlayBgmFade(eng::AudioClipHandle clip);
  // Fades the music out in scaled time, so a pause holds the fade.
  void FadeOutBgm();
  bool isFading() const { return routineFadeBgm_.IsRunning(); }
  void PlayEffectOneShot(const eng::AudioClipHandle& clip);

  // Queues the shared button click when the sound manager and the shared asset holder exist
  // (what the rules service's click asks for).
  static void QueueClick();
  // Plays the shared button click now, under the same condition (the back key's click).
  static void PlayClickNow();

  // The UI click to play at the end of this frame; the last one set wins.
  eng::AudioClipHandle sndUi;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Setup();
  eng::Routine FadeInRoutine(eng::AudioClipHandle clip);
  eng::Routine FadeOutRoutine();
  eng::Routine EndOfFrameClicks();
  void StopFade();
  void WriteFlag(const char* key, bool on);
  // A new clip stops what the music channel plays.
  void SetBgmClip(eng::AudioClipHandle clip);

  eng::Ref<eng::AudioSource> audioBgm_;
  eng::Ref<eng::AudioSource> audioEffect_;
  bool pMuteBgm_ = false;
  bool pMuteEffect_ = false;
  float pVolumeEffect_ = 1;
  float pVolumeBgm_ = 1;
  eng::RoutineHandle routineFadeBgm_;
};

}  // namespace game
