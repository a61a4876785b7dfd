#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Physics.h"
#include "game/board/Side.h"

#include <functional>

namespace eng {
class Camera;
}

namespace game {

class Chip;
class Slot;

// Turns a press and a drag on the board into one swap request towards a straight neighbour.
// Touch on phones, the left mouse button elsewhere.
class ControlAssistant : public eng::Component {
 public:
  using SwapHandler = std::function<void(Chip&, Side)>;

  static eng::Ref<ControlAssistant> main;
  // The swap request; the hand booster puts its own capture here while it waits.
  static SwapHandler swap;
  // A drag must be longer than this share of the screen height.
  static constexpr float kDragShare = 0.05f;
  static constexpr float kSideAngle = 45.0f;

  eng::RaycastHit hit;
  eng::Ref<eng::Camera> controlCamera;
  eng::Ref<Slot> pressedSlot;
  eng::Vector2 pressPoint{};
  bool isMobilePlatform = false;

  // The cell under the first touch (phones) or the mouse pointer; none when nothing is there.
  Slot* GetSlotFromTouch();
  // Degrees between two vectors; 0 when either has no length.
  static float Angle(eng::Vector2 a, eng::Vector2 b);
  // The straight sides a drag points to within 45 degrees, in the order the requests go out.
  static int SidesOfDrag(eng::Vector2 drag, Side out[4]);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  Slot* SlotAt(eng::Vector2 screen);
};

}  // namespace game
