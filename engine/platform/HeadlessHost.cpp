/*
 * Maps the headless options onto a world and steps it until a condition holds or the frame limit
 * is reached.
 */
#include "engine/platform/HeadlessHost.h"

namespace eng {

namespace {
WorldOptions FromHeadless(const HeadlessOptions& o) {
  WorldOptions w;
  w.assetsRoot = o.assetsRoot;
  w.seed = o.seed;
  return w;
}
}  // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options) : step_(options.step), world_(FromHeadless(options)) {}

bool HeadlessHost::UpdateUntil(int maxFrames, const std::function<bool()>& predicate) {
  // Counts afresh on each call; a limit of 3 allows up to four predicate checks.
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
