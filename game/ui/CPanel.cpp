/*
 * Shows and hides a panel by sampling one clip per change in a routine. SetVisible picks the clip
 * and starts PlayClip, which marks the panel as playing until the clip ends and, after the hide
 * clip, deactivates the object.
 */
#include "game/ui/CPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "game/board/Utils.h"

namespace game {

int CPanel::uiAnimation = 0;

namespace {
const eng::StaticReset kReset([] {
  CPanel::uiAnimation = 0;
  Utils::waitingStatus.clear();
});
}  // namespace

void CPanel::Awake() {
  if (!anim) anim = GetComponent<eng::Animation>();
  // The panel drives its clips itself, in unscaled time.
  if (anim) anim->player().autoAdvance = false;
}

void CPanel::SetPlaying(bool on) {
  // Repeated calls change nothing, so OnDisable followed by OnDestroy lowers the shared count once
  // at most.
  if (_isPlaying == on) return;
  _isPlaying = on;
  uiAnimation += on ? 1 : -1;
}

void CPanel::SetVisible(bool visible, bool immediate) {
  if (gameObject().activeSelf() == visible) return;
  currentClip.clear();
  std::string clip;
  if (visible) {
    gameObject().SetActive(true);
    if (show.empty()) return;
    clip = show;
  } else {
    if (hide.empty()) {
      gameObject().SetActive(false);
      return;
    }
    clip = hide;
  }
  // A routine stopped midway leaves _isPlaying set, so the next SetPlaying(true) does not count
  // the panel twice.
  if (routine_.IsRunning()) StopRoutine(routine_);
  routine_ = StartRoutine(PlayClip(clip, immediate), "CPanel.PlayClip");
}

eng::Routine CPanel::PlayClip(std::string clip, bool immediate) {
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  eng::ClipState* state = anim ? anim->State(clip) : nullptr;
  float length = state ? state->Length() : 0;
  currentClip = clip;
  // Starting at the full length ends the loop after one sampled frame; a missing clip, with length
  // 0, does the same.
  float t = immediate ? length : 0;
  SetPlaying(true);
  while (true) {
    co_await eng::NextFrame{};
    t += time.unscaledDeltaTime;
    if (anim) anim->player().SampleClip(clip, t);
    if (t >= length) break;
  }
  currentClip.clear();
  SetPlaying(false);
  // Last: hiding the object ends this routine.
  if (clip == hide) gameObject().SetActive(false);
}

}  // namespace game
