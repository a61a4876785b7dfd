#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIPanel.h"
#include "game/ui/BackEvent.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/UiSystem.h"

#include <functional>
#include <string>

namespace game {

// Base of every popup and screen. A popup registers as its class's one instance when the
// scene wakes (MakeSingleton), opens with BringIn and closes with DissMiss; both animate in
// unscaled time and count as animating meanwhile, which blocks input. An open popup has a
// blind under it and its handler on the back-key stack.
class UiBase : public eng::Component {
 public:
  enum class UiState { BringIn = 0, Opend = 1, DissMiss = 2, Closed = 3 };

  // The popup's own panel; its depth orders the popup among panels.
  eng::Ref<eng::UIPanel> myPanel;

  UiState state() const { return pState_; }
  bool IsOpeningOrOpen() const { return pState_ == UiState::BringIn || pState_ == UiState::Opend; }

  bool uiAnimation() const { return pUiAnimation_.get(); }
  void SetUiAnimation(bool on) { pUiAnimation_.Set(on); }
  bool blind() const { return pBlind_; }

  virtual void MakeSingleton() = 0;
  virtual void BringIn() = 0;
  virtual void DissMiss() = 0;

  // Puts up this popup's blind under its parent (once); a tap runs tryClose.
  void BlindOn(std::function<void()> tryClose);
  void BlindOn(std::function<void()> tryClose, float z);
  void BlindOff();

 protected:
  // What the shared show and hide routines move: the body kept out of sight until the clip
  // starts, and the unscaled clip player with the names of the two clips.
  struct Look {
    eng::Ref<eng::Transform> body;
    eng::Ref<PRealTimeAnimation> anim;
    std::string showClip = "ShowPopup";
    std::string hideClip = "HidePopup";
  };

  // The usual opening: shows the object and runs the show routine (animating; blind and
  // back handler set to tryClose; body out of sight; fill(); next frame the show clip, the
  // frame after the body back; animating until the clip ends). False, doing nothing, when
  // the object is already shown.
  bool OpenPopup(const Look& look, BackEvent tryClose, std::function<void()> fill = {});
  // The usual closing: animating; blind down; back handler off; the hide clip; then the
  // object hidden. False when the object is hidden.
  bool ClosePopup(const Look& look);
  // The same, then after() once the object is hidden.
  bool ClosePopup(const Look& look, std::function<void()> after);

  // Pushes the handler on the back-key stack and remembers it, so hiding takes it off.
  void PushBackHandler(const BackEvent& handler);
  void RemoveBackHandler();
  void SetState(UiState s) { pState_ = s; }
  // The running show or hide routine; a new one stops the old.
  void StartPopupRoutine(eng::Routine r, const char* name);
  static eng::Routine WaitClip(eng::Ref<PRealTimeAnimation> anim);

  // The handler run when the object is hidden: the count, the blind and the back handler
  // are given back, so a popup hidden mid-animation leaves nothing blocked.
  void OnDisable() override;

 private:
  eng::Routine ShowRoutine(Look look, std::function<void()> tryClose, std::function<void()> fill);
  eng::Routine HideRoutine(Look look, std::function<void()> after);

  UiState pState_ = UiState::Closed;
  CountedFlag pUiAnimation_{UiSystem::uiAnimationA};
  bool pBlind_ = false;
  BackEvent backHandler_;
  eng::RoutineHandle routine_;
};

}  // namespace game
