#include "game/ui/LerpLabelPoint.h"

#include "engine/core/World.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

namespace {

// Calls step with the share of the time gone, once a frame in scaled time; the frame that
// crosses the end gets exactly 1.
eng::Routine CountOver(float total, std::function<void(float)> step) {
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  float elapsed = 0;
  while (true) {
    co_await eng::NextFrame{};
    if (elapsed >= total) break;
    elapsed += time.deltaTime;
    step(std::clamp(elapsed / total, 0.0f, 1.0f));
  }
}

}  // namespace

void LerpLabelPoint::Lerp(int startValue, int endValue, float time) {
  legoMode = false;
  start = startValue;
  end = endValue;
  lerpTime = time;
  Restart();
}

void LerpLabelPoint::Lerp(int startValue, int endValue, int endValue2, const std::string& format, float time) {
  legoMode = true;
  start = startValue;
  end = endValue;
  end2 = endValue2;
  msg = format;
  lerpTime = time;
  Restart();
}

void LerpLabelPoint::Restart() {
  if (curRoutine.IsRunning()) StopRoutine(curRoutine);
  curRoutine = {};
  // A count with no time shows its end at once: a zero-time count used to leave the old
  // text standing.
  if (lerpTime <= 0) {
    curPoint = end;
    curPoint2 = end2;
    Show();
    return;
  }
  curRoutine = StartRoutine(Count(), "LerpLabelPoint");
}

void LerpLabelPoint::Show() {
  if (!uiLabel) return;
  std::string text;
  if (legoMode)
    text = Util::Format(msg, {std::to_string(curPoint), std::to_string(curPoint2)});
  else
    text = isMoney ? Util::IntToCost(curPoint) : std::to_string(curPoint);
  SetLabelText(*uiLabel, text);
}

eng::Routine LerpLabelPoint::Count() {
  co_await CountOver(lerpTime, [this](float p) {
    curPoint = start + static_cast<int>(static_cast<float>(end - start) * p);
    curPoint2 = start + static_cast<int>(static_cast<float>(end2 - start) * p);
    Show();
  });
}

void LerpPoint::Lerp(float from, float to, float time, std::function<void(float)> update) {
  startPoint = from;
  nextPoint = to;
  lerpTime = time;
  onUpdate = std::move(update);
  if (curRoutine.IsRunning()) StopRoutine(curRoutine);
  curRoutine = {};
  if (lerpTime <= 0) {
    curPoint = nextPoint;
    if (onUpdate) onUpdate(curPoint);
    return;
  }
  curRoutine = StartRoutine(Count(), "LerpPoint");
}

eng::Routine LerpPoint::Count() {
  co_await CountOver(lerpTime, [this](float p) {
    curPoint = startPoint + (nextPoint - startPoint) * p;
    if (onUpdate) onUpdate(curPoint);
  });
}

}  // namespace game
