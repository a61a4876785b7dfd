#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ColorTarget.h"
#include "engine/tween/Sequence.h"

#include <string>

namespace eng {
class UIWidget;
}

namespace game {

// A scale pulse: up to toScale with an exponential ease-out, back with an ease-in.
class AnimFocus : public eng::ClonableComponent<AnimFocus> {
 public:
  bool playOnAwake = false;
  bool restartAble = true;
  bool isPlay = false;
  float delay = 0;
  float playTime = 0.6f;
  eng::Vector3 toScale{1.2f, 1.2f, 1.2f};
  eng::Ref<eng::Transform> tnSelf;
  eng::SequenceHandle seq;
  eng::Vector3 backup{1, 1, 1};

  void Play();

 protected:
  void OnEnable() override {
    if (playOnAwake) Play();
  }
  void OnDestroy() override;
};

// Toggles between two clips: a hit plays the other one once the current has ended.
class PingPongAnimator : public eng::ClonableComponent<PingPongAnimator> {
 public:
  std::string ping = "ping";
  std::string pong = "pong";
  std::string to;  // "ping" or "pong"
  eng::Ref<eng::Animation> anim;

  void Hit();
  bool Running() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  const std::string& Target() const { return to == "ping" ? ping : pong; }
  bool AtEnd(const std::string& clip) const;
};

// A "-N" sprite that rises and fades for a second, then hides.
class MinusEffect : public eng::ClonableComponent<MinusEffect> {
 public:
  eng::Vector3 orgPos;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  eng::ColorTarget* Target() const;
  void SetAlpha(float a) const;
  eng::Routine HideLater();
  bool started_ = false;
  eng::RoutineHandle hide_;
};

// A named animation curve set in the editor.
class CurveBox : public eng::ClonableComponent<CurveBox> {
 public:
  std::string curveName;
  eng::AnimationCurve curve;

  static CurveBox* Get(const eng::GameObject& object, const std::string& name);
};

// Relays an animated colour to the widget on the same object every frame.
class UIColorWrapper : public eng::ClonableComponent<UIColorWrapper> {
 public:
  eng::Color color = eng::Color::White();
  eng::Ref<eng::UIWidget> mWidget;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
