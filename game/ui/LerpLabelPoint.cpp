#include "game/ui/LerpLabelPoint.h"

#include "engine/core/World.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

namespace {
float Progress(float elapsed, float total) { return std::clamp(elapsed / total, 0.0f, 1.0f); }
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
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  float elapsed = 0;
  while (true) {
    co_await eng::NextFrame{};
    if (elapsed >= lerpTime) break;
    elapsed += time.deltaTime;
    float p = Progress(elapsed, lerpTime);
    curPoint = start + static_cast<int>(static_cast<float>(end - start) * p);
    curPoint2 = start + static_cast<int>(static_cast<float>(end2 - start) * p);
    Show();
  }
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
  const eng::FrameTime& time = co_await eng::RoutineClock{};
  float elapsed = 0;
  while (true) {
    co_await eng::NextFrame{};
    if (elapsed >= lerpTime) break;
    elapsed += time.deltaTime;
    curPoint = startPoint + (nextPoint - startPoint) * Progress(elapsed, lerpTime);
    if (onUpdate) onUpdate(curPoint);
  }
}

}  // namespace game
