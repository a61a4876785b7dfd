#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"

#include <functional>
#include <string>

namespace game {

// A label that counts from one number to another over a time (the result popup's gold).
class LerpLabelPoint : public eng::ClonableComponent<LerpLabelPoint> {
 public:
  eng::Ref<eng::UILabel> uiLabel;
  bool isMoney = false;
  int start = 0, end = 0, end2 = 0;
  int curPoint = 0, curPoint2 = 0;
  float lerpTime = 1;
  std::string msg;  // two places, in two-value mode
  bool legoMode = false;

  void Lerp(int startValue, int endValue, float time);
  void Lerp(int startValue, int endValue, int endValue2, const std::string& format, float time);
  bool isCounting() const { return curRoutine.IsRunning(); }

  eng::RoutineHandle curRoutine;

 private:
  void Restart();
  void Show();
  eng::Routine Count();
};

// The same count on floats, handed to a callback each frame (the hero icons' gauge).
class LerpPoint : public eng::ClonableComponent<LerpPoint> {
 public:
  std::function<void(float)> onUpdate;
  float startPoint = 0, nextPoint = 0, curPoint = 0;
  float lerpTime = 1;
  eng::RoutineHandle curRoutine;

  void Lerp(float from, float to, float time, std::function<void(float)> update);

 private:
  eng::Routine Count();
};

}  // namespace game
