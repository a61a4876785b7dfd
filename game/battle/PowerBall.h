#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace game {

class Chip;

// One flying power ball: from a cleared chip to its hero's icon, where it banks points.
class ItemPowerBall : public eng::Component {
 public:
  static constexpr float kFlightTime = 0.5f;
  static constexpr float kTargetJitter = 0.06f;

  eng::Ref<eng::SpriteRenderer> spr;
  eng::Ref<eng::Transform> tnBody;
  eng::Vector3 endPos;
  eng::Vector3 prePos;
  eng::Ease curveY = eng::Ease::InQuad;
  eng::Ease curveX = eng::Ease::OutQuad;

  void Play(eng::Vector3 chipWorld, int colorId, int jellyScore);
  // The ball's colour for a hero; grey for a dead one.
  static eng::Color BallColor(int hero, bool alive);

 private:
  eng::Routine Flight(int hero, int jellyScore);
};

// Spawns the power balls under one parent.
class UiPowerBall : public eng::Component {
 public:
  static eng::Ref<UiPowerBall> ins;
  static constexpr const char* kBallTemplate = "Battle/PowerBall";

  eng::Ease curveY = eng::Ease::InQuad;
  eng::Ease curveX = eng::Ease::OutQuad;
  eng::TemplateRef goResPowerBall;
  eng::Ref<eng::Transform> tn;

  // Nothing for a chip without a colour.
  void CreateA(eng::Vector3 position, int colorId, int jellyScore);
  void CreateA(eng::Vector3 position, const Chip& chip, int jellyScore);

 protected:
  void Awake() override;
};

}  // namespace game
