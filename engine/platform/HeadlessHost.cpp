#include "engine/platform/HeadlessHost.h"

namespace eng {

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : step_(options.step), world_(WorldOptions{options.assetsRoot, options.seed}) {}

bool HeadlessHost::UpdateUntil(int maxFrames, const std::function<bool()>& predicate) {
  framesRun_ = 0;
  if (predicate()) return true;
  while (framesRun_ < maxFrames) {
    StepFrame();
    ++framesRun_;
    if (predicate()) return true;
  }
  return false;
}

}  // namespace eng
