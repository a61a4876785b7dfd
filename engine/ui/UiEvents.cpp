/*
 * Follows each pointer from press to release and turns it into messages to the object hit. A press
 * stores its target, later moves and the release go to that stored target wherever the pointer is,
 * and a click needs a second hit test to find the same object. The presses map is the only state
 * kept between calls to Process.
 */
#include "engine/ui/UiEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <tuple>

namespace eng {
namespace {

// Hits sort by panel depth, then widget depth (higher on top), then distance.
std::tuple<int, int, float> HitKey(GameObject& o, float distance) {
  UIWidget* w = o.GetComponent<UIWidget>();
  // A collider on a plain child takes its depth from the nearest widget above it.
  if (!w) w = o.GetComponentInParent<UIWidget>();
  UIPanel* p = o.GetComponentInParent<UIPanel>();
  // The distance is negated so that the greatest key is the nearest hit.
  return {p ? p->depth : 0, w ? w->depth : 0, -distance};
}

}  // namespace

GameObject* UiEvents::HitTest(World& world, Vector2 screen) const {
  // Must run before the collider set is built, so that hits are tested against the widgets'
  // current sizes.
  for (UIWidget* w : world.FindObjectsOfType<UIWidget>()) w->ResizeCollider();
  std::vector<Camera*> cams = Camera::AllCameras(world);
  const ColliderSet colliders(world);
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    Camera* cam = *it;
    if (!cam->sendsEvents) continue;
    CameraView view = cam->View();
    if (!view.ContainsScreenPoint(screen)) continue;
    Ray ray = view.ScreenPointToRay(screen);
    std::vector<RaycastHit> hits = colliders.RaycastAll(ray, view.farClip, view.cullingMask);
    for (auto& h : colliders.GetRayIntersectionAll(ray, view.farClip, view.cullingMask)) hits.push_back(h);
    GameObject* best = nullptr;
    std::tuple<int, int, float> bestKey{};
    for (auto& h : hits) {
      GameObject* o = h.gameObject();
      if (!o) continue;
      auto k = HitKey(*o, h.distance);
      // The first hit is taken by the !best test, since the empty key (0, 0, 0) would beat a hit
      // such as (0, 0, -5). On equal keys the earlier hit stays.
      if (!best || k > bestKey) {
        best = o;
        bestKey = k;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

GameObject* UiEvents::Pressed(int pointer) const {
  auto it = presses_.find(pointer);
  return it == presses_.end() ? nullptr : it->second.target.get();
}

void UiEvents::SendDrag(World& world, GameObject& target, Vector2 delta) {
  // The first object from the target up that takes drags gets it (scroll views).
  for (Transform* t = &target.transform(); t; t = t->parent())
    if (world.SendMessage(t->gameObject(), "OnDrag", delta, false) > 0) return;
}

void UiEvents::Process(World& world) {
  const auto& events = world.input().pointerEvents();
  if (IsBlocked()) {
    presses_.clear();  // a press cut by the block never clicks
    return;
  }
  for (const PointerEvent& e : events) {
    // The left button and every finger press; other buttons and bare moves only hover.
    if (e.kind == PointerKind::Mouse && e.id != 0) continue;
    // Fingers start at 1000 so that finger 0 and the mouse, which is 0, keep separate presses.
    // Pressed() looks up these same keys, so its default of 0 means the mouse.
    int id = e.kind == PointerKind::Touch ? 1000 + e.id : 0;
    switch (e.phase) {
      case PointerPhase::Began: {
        GameObject* target = HitTest(world, e.position);
        // Stored even when nothing was hit, and before the message goes out, so a handler can
        // already see the press through Pressed().
        presses_[id] = Press{Ref<GameObject>(target), e.position, e.position, false};
        if (target) world.SendMessage(*target, "OnPress", true, false);
        break;
      }
      case PointerPhase::Moved: {
        auto it = presses_.find(id);
        if (it == presses_.end()) break;
        Press& p = it->second;
        Vector2 delta = e.position - p.last;
        p.last = e.position;
        // Measured from the start, not the last move, and never reset. With a threshold of 20,
        // moves from 100 to 115 and then 125 send only the second step, 10; the first 15 is not
        // made up.
        if (!p.dragged && (e.position - p.start).Magnitude() > dragThreshold) p.dragged = true;
        if (p.dragged && p.target && delta.SqrMagnitude() > 0) SendDrag(world, *p.target, delta);
        break;
      }
      case PointerPhase::Ended:
      case PointerPhase::Canceled: {
        auto it = presses_.find(id);
        if (it == presses_.end()) break;
        // Copied and erased before any message is sent, so handlers run with this press already
        // gone from the map.
        Press p = it->second;
        presses_.erase(it);
        if (!p.target) break;
        if (p.last != e.position && p.dragged) SendDrag(world, *p.target, e.position - p.last);
        world.SendMessage(*p.target, "OnPress", false, false);
        // The target is tested again because the OnPress handler may have destroyed it.
        if (e.phase == PointerPhase::Ended && !p.dragged && p.target && HitTest(world, e.position) == p.target.get())
          world.SendMessage(*p.target, "OnClick", std::any{}, false);
        break;
      }
    }
  }
}

}  // namespace eng
