/*
 * Reads the pointer each frame and turns a press followed by a long enough drag into calls of the
 * swap handler. Update stores the pressed cell and point, measures later frames against that
 * point, and forgets the press once the requests are out, so one press gives one round of them.
 */
#include "game/board/ControlAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/board/Chip.h"
#include "game/board/Slot.h"
#include "game/board/Utils.h"
#include "game/rules/GameSystem.h"

#include <algorithm>
#include <cmath>

namespace game {

eng::Ref<ControlAssistant> ControlAssistant::main;
ControlAssistant::SwapHandler ControlAssistant::swap;

void ControlAssistant::Awake() {
  main = this;
  isMobilePlatform = world().app().isMobilePlatform();
  // Set, not added: the handler is static and outlives the level, so adding would pile up one
  // Chip::Swap per level played.
  swap = &Chip::Swap;
  world().app().sleepTimeout = -1;
}

void ControlAssistant::OnDestroy() {
  if (main == this) main.Reset();
}

float ControlAssistant::Angle(eng::Vector2 a, eng::Vector2 b) {
  double len = std::sqrt(double(a.x * a.x + a.y * a.y) * double(b.x * b.x + b.y * b.y));
  if (len < 1e-15) return 0;
  // Rounding can push the cosine slightly past 1, where acos would give NaN.
  double c = std::clamp(double(a.x * b.x + a.y * b.y) / len, -1.0, 1.0);
  return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

int ControlAssistant::SidesOfDrag(eng::Vector2 drag, Side out[4]) {
  int n = 0;
  for (Side s : Utils::straightSides) {
    eng::Vector2 dir{float(Utils::SideOffsetX(s)), float(Utils::SideOffsetY(s))};
    // The limit is inclusive, so a drag of (10, 10) is 45 degrees from both right and top and
    // yields two sides.
    if (Angle(drag, dir) <= kSideAngle) out[n++] = s;
  }
  return n;
}

Slot* ControlAssistant::SlotAt(eng::Vector2 screen) {
  if (!controlCamera) return nullptr;
  eng::Ray ray = controlCamera->ScreenPointToRay(screen);
  // With no direction the cast tests a single point. The result stays in the field because Update
  // reads it after the call.
  hit = eng::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {0, 0});
  eng::GameObject* go = hit.gameObject();
  return go ? go->GetComponent<Slot>() : nullptr;
}

Slot* ControlAssistant::GetSlotFromTouch() {
  eng::Input& in = world().input();
  if (isMobilePlatform) {
    if (in.touchCount() == 0) return nullptr;
    return SlotAt(in.GetTouch(0).position);
  }
  return SlotAt(in.mousePosition());
}

void ControlAssistant::Update() {
  if (world().time().timeScale == 0) return;
  eng::Input& in = world().input();
  bool began = false, held = false;
  eng::Vector2 point{};
  if (isMobilePlatform) {
    if (in.touchCount() > 0) {
      const eng::Touch& t = in.GetTouch(0);
      began = t.phase == eng::PointerPhase::Began;
      held = t.phase != eng::PointerPhase::Ended && t.phase != eng::PointerPhase::Canceled;
      point = t.position;
    }
  } else {
    began = in.GetMouseButtonDown(0);
    held = in.GetMouseButton(0);
    point = in.mousePosition();
  }

  if (began) {
    // A blocked press or one on nothing keeps the earlier press.
    if (GameSystem::IsInputBlock()) return;
    Slot* s = SlotAt(point);
    // A press on nothing leaves pressedSlot alone, while one on an object without a Slot stores
    // null and so cancels the earlier press.
    if (!hit.gameObject()) return;
    pressedSlot = s;
    pressPoint = point;
    return;
  }
  if (!held || !pressedSlot) return;
  eng::Vector2 drag{point.x - pressPoint.x, point.y - pressPoint.y};
  float len = std::sqrt(drag.x * drag.x + drag.y * drag.y);
  // On a screen 1000 high, a drag of 50 is still too short and 51 counts.
  if (len <= kDragShare * float(world().app().screenHeight)) return;
  Side sides[4];
  int n = SidesOfDrag(drag, sides);
  eng::Ref<Slot> pressed = pressedSlot;
  for (int i = 0; i < n; ++i) {
    // Checked again for each side, and the chip fetched anew, since the handler may change the
    // board between two requests.
    if (!pressed) break;
    if (Chip* c = pressed->GetChip(); c && swap) swap(*c, sides[i]);
  }
  pressedSlot.Reset();
}

}  // namespace game
