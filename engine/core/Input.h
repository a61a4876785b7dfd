#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace eng {

enum class Key : uint16_t {
  Unknown,
  Escape,  // the back key
  Return,
  Space,
  Backspace,
  Tab,
  BackQuote,
  Left,
  Right,
  Up,
  Down,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

enum class PointerKind : uint8_t { Mouse, Touch };
enum class PointerPhase : uint8_t { Began, Moved, Ended, Canceled };

// One pointer change in screen pixels, origin at the bottom left, y up.
// Mouse: id is the button (0 left, 1 right, 2 middle; -1 for a move without button).
// Touch: id is the finger.
struct PointerEvent {
  PointerKind kind = PointerKind::Mouse;
  int id = 0;
  PointerPhase phase = PointerPhase::Began;
  Vector2 position;
};

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  PointerPhase phase = PointerPhase::Began;
  bool stationary = false;  // held without moving this frame
};

// Input state of the current frame. Hosts (and tests) inject events; they take effect
// at the input step of the next frame, in the order given.
class Input {
 public:
  void InjectPointer(const PointerEvent& e) { pending_.push_back(Pending{e, Key::Unknown, false, true}); }
  void InjectKey(Key key, bool down) { pending_.push_back(Pending{{}, key, down, false}); }
  // Down and up in the same frame.
  void InjectKeyPress(Key key) {
    InjectKey(key, true);
    InjectKey(key, false);
  }
  // The mouse wheel (x sideways, y up positive), summed over the events of a frame.
  void InjectScroll(Vector2 delta) { pendingScroll_ += delta; }
  Vector2 mouseScrollDelta() const { return scroll_; }
  // A tap: touch (or left mouse) down and up at one point, in the same frame.
  void InjectTap(Vector2 screen, PointerKind kind = PointerKind::Touch);

  bool GetKey(Key k) const { return held_.count(k) > 0; }
  bool GetKeyDown(Key k) const { return down_.count(k) > 0; }
  bool GetKeyUp(Key k) const { return up_.count(k) > 0; }
  bool anyKeyDown() const { return !down_.empty() || !mouseDown_.empty(); }

  bool GetMouseButton(int b) const { return mouseHeld_.count(b) > 0; }
  bool GetMouseButtonDown(int b) const { return mouseDown_.count(b) > 0; }
  bool GetMouseButtonUp(int b) const { return mouseUp_.count(b) > 0; }
  Vector2 mousePosition() const { return mousePosition_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  // Every pointer event applied this frame, for the widget dispatcher.
  const std::vector<PointerEvent>& pointerEvents() const { return events_; }

  // An overlay drawn over the game (developer tools) may take presses: a press that begins
  // where the answer is true, and everything that pointer does until it is released, reach
  // the overlay only. The game then sees no press, touch or event of it.
  void SetOverlayAt(std::function<bool(Vector2 screen)> overlayAt) { overlayAt_ = std::move(overlayAt); }
  // Every pointer event of this frame, taken ones included, for the overlay itself.
  const std::vector<PointerEvent>& overlayEvents() const { return allEvents_; }
  bool overlayHolds() const { return !taken_.empty(); }

  // Called by the world at the input step.
  void BeginFrame();

 private:
  struct Pending {
    PointerEvent pointer;
    Key key;
    bool down;
    bool isPointer;
  };
  void ApplyPointer(const PointerEvent& e);
  // Whether the overlay takes the event; keeps track of the pointers it holds.
  bool Taken(const PointerEvent& e);

  std::vector<Pending> pending_;
  Vector2 pendingScroll_, scroll_;
  std::set<Key> held_, down_, up_;
  std::set<int> mouseHeld_, mouseDown_, mouseUp_;
  Vector2 mousePosition_;
  std::vector<Touch> touches_;
  std::vector<PointerEvent> events_;
  std::vector<PointerEvent> allEvents_;
  std::function<bool(Vector2)> overlayAt_;
  std::set<std::pair<int, int>> taken_;  // (kind, id) of pointers the overlay holds
};

}  // namespace eng
