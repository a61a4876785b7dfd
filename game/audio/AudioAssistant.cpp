/*
 * Plays level sounds through a static entry point that forwards to the registered player. Named
 * shots pass through mixBuffer, which drops repeats until a routine empties it; shots given a clip
 * directly skip that check.
 */
#include "game/audio/AudioAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"

#include <algorithm>

namespace game {

eng::Ref<AudioAssistant> AudioAssistant::main;
std::vector<std::string> AudioAssistant::mixBuffer;

namespace {
const eng::StaticReset kReset([] { AudioAssistant::mixBuffer.clear(); });
}  // namespace

void AudioAssistant::Awake() { main = this; }

void AudioAssistant::OnDestroy() {
  // When a newer player has already taken over main, the old one leaves the shared list alone.
  if (main.get() == this) mixBuffer.clear();
}

void AudioAssistant::Init() {
  std::vector<eng::AudioSource*> sources = gameObject().GetComponents<eng::AudioSource>();
  music_ = sources.size() > 0 ? sources[0] : nullptr;
  // With a single source this stays null: named shots are then still recorded but make no sound.
  sfx_ = sources.size() > 1 ? sources[1] : nullptr;
  // A repeated Init keeps the running routine, since two would clear the shared list on separate
  // timers.
  if (!clearing_.IsRunning()) clearing_ = StartRoutine(ClearMixBuffer(), "AudioAssistant.ClearMixBuffer");
  mute = world().settings().GetInt(kMuteKey, 0) == 1;
}

eng::Routine AudioAssistant::ClearMixBuffer() {
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  float t = 0;
  for (;;) {
    // The timer is shared by all names, not started per sound: a name played 0.04 s into the
    // window can sound again about 0.01 s later, at the next clear.
    if (t >= mixBufferClearDelay) {
      mixBuffer.clear();
      t = 0;
    }
    t += time.unscaledDeltaTime;
    co_await eng::NextFrame{};
  }
}

void AudioAssistant::Shot(const std::string& name) {
  if (!main) return;
  auto sound = std::find_if(main->sounds.begin(), main->sounds.end(), [&](const Sound& s) { return s.name == name; });
  if (sound == main->sounds.end() || sound->clips.empty()) return;
  if (std::find(mixBuffer.begin(), mixBuffer.end(), name) != mixBuffer.end()) return;
  mixBuffer.push_back(name);
  int pick = main->world().cosmeticRandom().Range(0, static_cast<int>(sound->clips.size()));
  if (main->sfx_) main->sfx_->PlayOneShot(sound->clips[static_cast<size_t>(pick)]);
}

void AudioAssistant::Shot(const eng::AudioClipHandle& clip) {
  if (main && main->sfx_) main->sfx_->PlayOneShot(clip);
}

void AudioAssistant::MuteButton() {
  mute = !mute;
  eng::Settings& settings = world().settings();
  settings.SetInt(kMuteKey, mute ? 1 : 0);
  settings.Save();
}

}  // namespace game
