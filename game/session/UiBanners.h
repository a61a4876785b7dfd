#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "game/ui/UiBase.h"

#include <functional>

namespace game {

// The banners of a level's moments. None blocks input: they only show and go.

// "Gaining EXP!" while bonus time turns the moves or time left into experience.
class UiBonusTime : public UiBase {
 public:
  static eng::Ref<UiBonusTime> ins;

  eng::Ref<PRealTimeAnimation> anim;
  eng::Ref<eng::Transform> tnBody;
  eng::Ref<eng::UILabel> lbTitle;

  void MakeSingleton() override;
  // Nothing when already shown.
  void BringIn() override;
  void DissMiss() override;
  float GetLengthBringIn() const;

 protected:
  void Awake() override { MakeSingleton(); }

 private:
  eng::Routine ShowRoutine();
};

// The stage-cleared banner.
class UiClearStage : public UiBase {
 public:
  static eng::Ref<UiClearStage> ins;

  eng::Ref<PRealTimeAnimation> anim;
  eng::Ref<eng::UILabel> lbTitle;

  void MakeSingleton() override;
  void BringIn() override;
  void DissMiss() override;

 protected:
  void Awake() override { MakeSingleton(); }
};

// The sub-mission-cleared banner.
class UiClearMission : public UiBase {
 public:
  static eng::Ref<UiClearMission> ins;

  eng::Ref<PRealTimeAnimation> anim;

  void MakeSingleton() override;
  void BringIn() override;
  void DissMiss() override;

 protected:
  void Awake() override { MakeSingleton(); }
};

// The small notice that the board cannot be used while the battle holds it.
class UiSmallToast : public UiBase {
 public:
  eng::Ref<PRealTimeAnimation> animBody;
  eng::Ref<eng::Transform> tnBody;
  static eng::Ref<UiSmallToast> ins;
  std::function<void()> onEndBringIn;
  eng::Ref<eng::UILabel> lbText;

  void MakeSingleton() override;
  // Not used: the toast opens with its callback.
  void BringIn() override {}
  // Nothing when already shown: the first callback stays and nothing restarts.
  void BringIn(std::function<void()> onEnd);
  void DissMiss() override;

 protected:
  void Awake() override { MakeSingleton(); }

 private:
  eng::Routine ShowRoutine();
};

}  // namespace game
