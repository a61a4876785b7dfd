#pragma once

#include "engine/anim/ClipPlayer.h"

#include <set>
#include <string>
#include <vector>

namespace eng {

// A small state machine over a clip player: each state plays a clip; named triggers and
// the end of a clip move it between states.
class AnimatorStateMachine {
 public:
  struct StateDef {
    std::string name;
    std::string clip;
  };
  struct Transition {
    std::string from;  // "" from any state
    std::string trigger;  // "" for the end of the source state's clip
    std::string to;
    float fade = 0.1f;
  };

  explicit AnimatorStateMachine(ClipPlayer& player) : player_(player) {}

  AnimatorStateMachine& AddState(std::string name, std::string clip);
  AnimatorStateMachine& AddTransition(std::string from, std::string trigger, std::string to, float fade = 0.1f);
  // The state entered by Start and by a reset.
  void SetEntryState(std::string name) { entry_ = std::move(name); }

  // A trigger stays set until a transition uses it (or ResetTrigger).
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }

  void Start();
  // Enters a state at once, without fading.
  bool Play(const std::string& state);
  // Follows at most one transition; call once a frame before the player advances.
  void Update();
  const std::string& CurrentState() const { return current_; }
  // States, transitions and entry of another machine (for copies of an animated object).
  void CopyDefinition(const AnimatorStateMachine& other) {
    states_ = other.states_;
    transitions_ = other.transitions_;
    entry_ = other.entry_;
  }

 private:
  const StateDef* Find(const std::string& name) const;
  void Enter(const StateDef& s, float fade);

  ClipPlayer& player_;
  std::vector<StateDef> states_;
  std::vector<Transition> transitions_;
  std::set<std::string> triggers_;
  std::string entry_;
  std::string current_;
};

}  // namespace eng
