/*
 * Turns the input queued since the last frame into a stable picture for the coming one: keys and
 * buttons pressed, held and released, touches, scroll and pointer events. BeginFrame clears the
 * one-frame sets, ages the touches, then replays the queue in order. Each pointer event is first
 * offered to the overlay through Taken, and only those it does not claim change the mouse and
 * touch state; allEvents_ records both sorts.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace eng {

void Input::InjectTap(Vector2 screen, PointerKind kind) {
  int id = 0;
  InjectPointer({kind, id, PointerPhase::Began, screen});
  InjectPointer({kind, id, PointerPhase::Ended, screen});
}

void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  mouseDown_.clear();
  mouseUp_.clear();
  events_.clear();
  allEvents_.clear();
  scroll_ = pendingScroll_;
  pendingScroll_ = {};
  // Touches that ended last frame are gone; the others count as stationary until they move.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == PointerPhase::Ended || t.phase == PointerPhase::Canceled;
                                }),
                 touches_.end());
  for (Touch& t : touches_) {
    t.phase = PointerPhase::Moved;
    t.stationary = true;
    t.deltaPosition = {};
  }
  std::vector<Pending> batch;
  // The queue is emptied before it is replayed, so each event is applied in one frame only.
  batch.swap(pending_);
  for (const Pending& p : batch) {
    if (p.isPointer) {
      allEvents_.push_back(p.pointer);
      if (!Taken(p.pointer)) ApplyPointer(p.pointer);
      continue;
    }
    if (p.down) {
      // A repeated down for a held key is not a new press, and an up for a key not held is no
      // release. A key pressed and released within one batch shows in both down_ and up_.
      if (!held_.count(p.key)) down_.insert(p.key);
      held_.insert(p.key);
    } else {
      if (held_.erase(p.key)) up_.insert(p.key);
    }
  }
}

// The overlay is asked only when a press begins, and the answer holds until it ends: a drag that
// starts on the overlay stays taken after leaving it, and one that starts outside is never taken
// midway.
bool Input::Taken(const PointerEvent& e) {
  // A mouse move without a button belongs to no press.
  if (e.kind == PointerKind::Mouse && e.id < 0) return false;
  const std::pair<int, int> key{static_cast<int>(e.kind), e.id};
  if (e.phase == PointerPhase::Began) {
    // A new press drops any claim left by an earlier one of the same pointer whose end never
    // arrived.
    taken_.erase(key);
    if (!overlayAt_ || !overlayAt_(e.position)) return false;
    taken_.insert(key);
    return true;
  }
  if (!taken_.count(key)) return false;
  if (e.phase == PointerPhase::Ended || e.phase == PointerPhase::Canceled) taken_.erase(key);
  return true;
}

void Input::ApplyPointer(const PointerEvent& e) {
  events_.push_back(e);
  if (e.kind == PointerKind::Mouse) {
    mousePosition_ = e.position;
    if (e.id < 0) return;
    if (e.phase == PointerPhase::Began) {
      mouseDown_.insert(e.id);
      mouseHeld_.insert(e.id);
    } else if (e.phase == PointerPhase::Ended || e.phase == PointerPhase::Canceled) {
      if (mouseHeld_.erase(e.id)) mouseUp_.insert(e.id);
    }
    return;
  }
  // A touch also moves the mouse position, as phones report it.
  mousePosition_ = e.position;
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
  if (e.phase == PointerPhase::Began) {
    if (it == touches_.end()) {
      touches_.push_back(Touch{e.id, e.position, {}, PointerPhase::Began, false});
    } else {
      *it = Touch{e.id, e.position, {}, PointerPhase::Began, false};
    }
    return;
  }
  if (it == touches_.end()) return;
  // Moves within a frame add up: from x 10 to 13 and then to 18 gives a delta of 3 + 5 = 8.
  it->deltaPosition = it->deltaPosition + (e.position - it->position);
  it->position = e.position;
  it->stationary = false;
  // A touch that began this frame keeps reading as begun until it ends.
  if (e.phase == PointerPhase::Moved) {
    if (it->phase != PointerPhase::Began) it->phase = PointerPhase::Moved;
  } else {
    // An ended touch stays listed for the rest of this frame, so its end can be read, and the next
    // BeginFrame removes it.
    it->phase = e.phase;
  }
}

}  // namespace eng
