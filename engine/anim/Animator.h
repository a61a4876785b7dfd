/*
 * Joins a state machine, a clip player and an object binding in one component: the machine picks
 * clips, the player times and blends them, and the binding writes the result to the game object.
 */
#pragma once

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/anim/ObjectClipBinding.h"
#include "engine/core/Component.h"

namespace eng {

// Plays clips per state and moves between states on named triggers ("On", "Off").
class Animator : public Component {
 public:
  bool unscaledTime = false;

  void AddClip(ClipHandle clip, std::string name = {}) { player_.AddClip(std::move(clip), std::move(name)); }
  AnimatorStateMachine& states() { return machine_; }
  void SetTrigger(const std::string& name) { machine_.SetTrigger(name); }
  void ResetTrigger(const std::string& name) { machine_.ResetTrigger(name); }
  bool Play(const std::string& state) { return machine_.Play(state); }
  const std::string& CurrentState() const { return machine_.CurrentState(); }
  ClipPlayer& player() { return player_; }

  void EngineAdvance(float scaledDelta, float unscaledDelta);
  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // Members are built in this order: the player takes the binding's address and the machine a
  // reference to the player, so each is declared after what it uses.
  ObjectClipBinding binding_;
  ClipPlayer player_{&binding_};
  AnimatorStateMachine machine_{player_};
  bool started_ = false;
};

}  // namespace eng
