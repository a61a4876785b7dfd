#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "game/app/Result.h"
#include "game/ui/UiBase.h"

#include <functional>
#include <string>

namespace game {

enum class NoMoreType : int { Time = 0, Move = 1, Hp = 2 };

// The continue offer when the clock or the hero turns run out: one sandglass for 60 more
// seconds or 5 more turns, or the stage again. It only answers; the battle acts and closes it.
class UiNoMore : public UiBase {
 public:
  static eng::Ref<UiNoMore> ins;
  static constexpr int kSeconds = 60;
  static constexpr int kTurns = 5;

  NoMoreType noMoreType = NoMoreType::Time;
  std::function<void()> onClosed;
  std::function<void(Result)> onSelected;
  eng::Ref<eng::Transform> tnBody;
  eng::Ref<PRealTimeAnimation> myAnim;
  eng::Ref<eng::GameObject> tnChanceToMove, tnChanceToTime, tnChanceToRevive;
  eng::Ref<eng::UILabel> lbGuideToBuy;
  eng::Ref<eng::GameObject> goMission;
  // What the sub-mission asked, in the mission group.
  eng::Ref<eng::UILabel> lbMissionGoal;
  eng::Ref<eng::UILabel> lbMissionFailed;
  eng::Ref<eng::UILabel> lbBuy, lbNo, lbTryAgain;

  bool isOpen() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override {}
  void BringIn(NoMoreType type, std::function<void(Result)> selected);
  void DissMiss() override {}
  void DissMiss(std::function<void()> closed);

  void OnUiOk() { Answer(Result::Yes); }
  void OnUiBuy60sec() { Answer(Result::Yes); }
  void OnUiNo() { Answer(Result::No); }
  void OnUiWorldMap() { Answer(Result::No); }
  void OnUiTryAgain() { Answer(Result::TryAgain); }
  void OnUiBuy5Turn() {}
  void OnUiBuy10Turn() {}
  void OnUiBuy30sec() {}
  void OnUiBuyRevive() {}
  void OnUiUpgrade() {}

  // The offer's text for a kind; "err" for one that is neither time nor turns.
  static std::string GuideText(NoMoreType type);

 protected:
  void Awake() override { MakeSingleton(); }
  void OnDestroy() override;

 private:
  Look look() const;
  void Answer(Result r) {
    if (onSelected) onSelected(r);
  }
  void UpdateDisplay();
  eng::Routine Opening();
};

}  // namespace game
