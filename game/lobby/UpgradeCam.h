/*
 * Holds the state of one camera move at a time: the start pose, the target, the tween and the
 * finish callback. Other code can pass a callback or watch playState to learn when the camera has
 * arrived.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace game {

// Moves the upgrade scene's camera between fixed poses over a second.
class UpgradeCam : public eng::Component {
 public:
  enum class PlayState { Null = 0, Init = 1, Play = 2, Stop = 3, End = 4 };
  static eng::Ref<UpgradeCam> ins;
  static constexpr float kMoveSeconds = 1.0f;

  eng::Ref<eng::Transform> tnOriginal;
  eng::Ref<eng::Transform> tnLegend;
  eng::Ref<eng::Transform> tnLegendNear;
  eng::Ref<eng::Transform> tnStrengthen;
  eng::Ref<eng::Transform> tnStrengthenNear;

  // Kept so that the next move can stop this one.
  std::shared_ptr<eng::Tween> twn;
  eng::Ref<eng::Transform> tnTarget;
  eng::Vector3 v3StartPos;
  eng::Quaternion qtrStartRot;
  std::function<void()> onFinish;
  // The two legend moves set Play at their start; a move to the centre leaves the value alone
  // until it ends, and any completed move sets End.
  PlayState playState = PlayState::Null;

  void ViewCenter(std::function<void()> onFinish = {});
  void ViewLegend(std::function<void()> onFinish = {});
  void ViewLegendNear();

 protected:
  void Awake() override { ins = this; }
  void Start() override;

 private:
  void MoveTo(const eng::Ref<eng::Transform>& pose, std::function<void()> finish, bool play);
};

}  // namespace game
