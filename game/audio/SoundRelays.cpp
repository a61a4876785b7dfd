/*
 * Connects animation messages and button clicks to the two sound players. AudioEvent and
 * ButtonSound go to the board player by name, where quick repeats are dropped; AnimCallSnd goes to
 * the sound manager, which honours the effect mute.
 */
#include "game/audio/SoundRelays.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasWidgets.h"
#include "game/audio/AudioAssistant.h"
#include "game/audio/PSoundManager.h"

#include <functional>

namespace game {

void AudioEvent::Awake() {
  RegisterMessageOf<std::string>("SoundShot",
                                 std::function<void(std::string)>([this](std::string n) { SoundShot(n); }));
}

void AudioEvent::SoundShot(const std::string& name) { AudioAssistant::Shot(name); }

void AnimCallSnd::Awake() {
  RegisterMessageOf<std::string>("PlayAudio",
                                 std::function<void(std::string)>([this](std::string k) { PlayAudio(k); }));
}

void AnimCallSnd::PlayAudio(const std::string& key) {
  if (!PSoundManager::ins) return;
  // The loop does not stop at the first match, so pairs sharing a key sound together.
  for (const PairStringAudioClip& p : pairs)
    if (p.key == key) PSoundManager::ins->PlayEffectOneShot(p.value);
}

void ButtonSound::Start() {
  if (auto* button = gameObject().GetComponent<eng::CanvasButton>())
    button->onClick.AddListener([]() { AudioAssistant::Shot("UIButton"); });
}

}  // namespace game
