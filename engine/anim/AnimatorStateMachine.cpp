/*
 * Runs named states over a clip player. AddState and AddTransition fill the tables, Start or Play
 * enters a state, and Update then follows transitions as triggers are set or clips end. Names are
 * looked up when used, so a transition may be added before the states it names.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include "engine/log/Log.h"

namespace eng {

AnimatorStateMachine& AnimatorStateMachine::AddState(std::string name, std::string clip) {
  // The first state added becomes the entry unless one was already set.
  if (entry_.empty()) entry_ = name;
  states_.push_back({std::move(name), std::move(clip)});
  return *this;
}

AnimatorStateMachine& AnimatorStateMachine::AddTransition(std::string from, std::string trigger, std::string to, float fade) {
  transitions_.push_back({std::move(from), std::move(trigger), std::move(to), fade});
  return *this;
}

const AnimatorStateMachine::StateDef* AnimatorStateMachine::Find(const std::string& name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

void AnimatorStateMachine::Enter(const StateDef& s, float fade) {
  current_ = s.name;
  if (!s.clip.empty()) {
    if (ClipState* st = player_.State(s.clip)) {
      if (st->enabled) player_.Stop(s.clip);  // a state entered again starts its clip over
    }
    if (fade > 0)
      player_.CrossFade(s.clip, fade);
    else
      player_.Play(s.clip);
  }
}

void AnimatorStateMachine::Start() {
  if (const StateDef* s = Find(entry_)) Enter(*s, 0);
}

bool AnimatorStateMachine::Play(const std::string& state) {
  const StateDef* s = Find(state);
  if (!s) {
    LogWarn("animator: no state '{}'", state);
    return false;
  }
  Enter(*s, 0);
  return true;
}

void AnimatorStateMachine::Update() {
  const StateDef* cur = Find(current_);
  // Transitions are tried in the order they were added and the first that fits wins.
  for (auto& t : transitions_) {
    if (!t.from.empty() && t.from != current_) continue;
    // The player disables a Once clip when it ends, which IsPlaying reports here; a Clamp clip
    // stays enabled on its last pose and so does not count as ended.
    if (t.trigger.empty()) {
      // Leaves when the state's clip has finished (a looping clip never does).
      if (!cur || cur->clip.empty() || player_.IsPlaying(cur->clip)) continue;
    } else if (!triggers_.count(t.trigger)) {
      continue;
    } else {
      triggers_.erase(t.trigger);
    }
    if (const StateDef* to = Find(t.to)) Enter(*to, t.fade);
    return;
  }
}

}  // namespace eng
