/*
 * Scrolls one world's map and keeps only the pieces near the screen alive. Init must run first, as
 * it turns the level counts into start offsets and the margin into pixels. After that Play spawns
 * the piece holding the last open level, and each Update reads touch or mouse input, moves the
 * camera and lets the fling slow down. Move tells every registered piece that it has shifted, and
 * the pieces call back to spawn neighbours or remove themselves. locationsList is the shared
 * register that keeps one live piece per number.
 */
#include "game/lobby/LevelMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Physics.h"
#include "game/lobby/GameMap.h"
#include "game/lobby/LevelButton.h"
#include "game/lobby/MapLocation.h"
#include "game/rules/GameSystem.h"
#include "game/ui/UiCam.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <cmath>

namespace game {

eng::Ref<LevelMap> LevelMap::main;

namespace {
constexpr float kW = float(eng::Screen::width);
constexpr float kH = float(eng::Screen::height);
}  // namespace

void LevelMap::Init() {
  // The guard matters because spawnOffset is multiplied in place below; a second run would scale
  // it again.
  if (ready) return;
  UpdateMapParameters();
  SetCameraSize(camSizeMax);
  spawnOffset *= std::max(kW, kH);
  locationLevelNumber.assign(locations.size(), 0);
  // Each entry is the number of levels below that location. Counts of 10, 15 and 12 give 0, 10 and
  // 25; a location without a count adds nothing.
  for (size_t i = 1; i < locations.size(); ++i) {
    int below = i - 1 < locationLevelCount.size() ? locationLevelCount[i - 1] : 0;
    locationLevelNumber[i] = locationLevelNumber[i - 1] + below;
  }
  ready = true;
}

void LevelMap::UpdateMapParameters() {
  // At this size the view is exactly mapSize / 100 world units wide, so a mapSize of 1024 shows
  // 10.24 units and no space beside the map.
  camSizeMax = mapSize * kH * 0.5f / (kW * 100);
  // The lower limit may not pass the upper one, since Zoom clamps between the two.
  camSizeMin = std::min(3.5f, camSizeMax);
  SetCameraSize(camSizeMax);
}

void LevelMap::SetCameraSize(float size) {
  if (mapCamera) mapCamera->orthographicSize = size;
}

int LevelMap::LocationOfLevel(int levelInWorld) const {
  int chosen = 0;
  // The last location that starts below the level wins. With starts 0, 10 and 25, level 10 gives
  // location 0 and level 11 gives location 1; a level under 1 also gives 0.
  for (size_t i = 0; i < locationLevelNumber.size(); ++i)
    if (locationLevelNumber[i] < levelInWorld) chosen = int(i);
  return chosen;
}

MapLocation* LevelMap::Registered(int number) const {
  auto it = locationsList.find(number);
  if (it == locationsList.end() || !MapLocation::Alive(it->second)) return nullptr;
  return it->second.get();
}

void LevelMap::Play() {
  if (content) content->gameObject().SetActive(true);
  if (mapCamera) mapCamera->gameObject().SetActive(true);
  if (locations.empty()) return;
  int level = LevelButton::LastOpenLevel();
  // LastOpenLevel counts through all worlds, while the location starts count from the beginning of
  // this one.
  if (GameMap::ins && GameMap::ins->index >= 1) level -= GameMap::kLevelsPerWorld * GameMap::ins->index;
  int i = LocationOfLevel(level);
  MapLocation* location = Registered(i);
  if (!location) location = Spawn(i, {}, false);
  if (!location) return;
  AddLocationA(*location);
  location->number = i;
  if (mapCamera && location->previousLocationConnector && location->nextLocationConnector) {
    eng::Transform& cam = mapCamera->transform();
    eng::Vector3 p = cam.position();
    // Centres the view vertically between the two joints of the starting piece; x and z stay as
    // they were.
    p.y = (location->previousLocationConnector->position().y + location->nextLocationConnector->position().y) / 2;
    cam.SetPosition(p);
  }
}

MapLocation* LevelMap::Spawn(int number, eng::Vector3 position, bool alignNextConnector) {
  if (number < 0 || number >= int(locations.size()) || !content) return nullptr;
  eng::GameObject* go = Util::Instantiate(locations[size_t(number)], content.get());
  auto* location = go ? go->GetComponent<MapLocation>() : nullptr;
  if (!location) {
    if (go) world().DestroyImmediate(go);
    return nullptr;
  }
  location->number = number;
  location->map = this;
  // The piece is first put on the joint and then shifted back by the distance to its own next
  // joint. With the joint at y 20 and the next joint 6 above the piece, it goes to 20, sees its
  // joint at 26 and moves to 14, which brings that joint to 20.
  if (alignNextConnector) {
    go->transform().SetPosition(position);
    // Its own next joint lands on the joint it hangs from.
    if (location->nextLocationConnector)
      go->transform().SetPosition(position + (position - location->nextLocationConnector->position()));
  } else if (position != eng::Vector3{}) {
    // A zero position counts as none given, and the piece stays where it was instantiated.
    go->transform().SetPosition(position);
  }
  // Registered at once, so nothing spawns the same piece twice before its first frame.
  AddLocationA(*location);
  return location;
}

void LevelMap::AddLocationA(MapLocation& mapLocation) {
  // The first live piece keeps its number, so the second call from MapLocation::Start changes
  // nothing. An entry whose piece is being destroyed is replaced.
  if (Registered(mapLocation.number)) return;
  locationsList[mapLocation.number] = &mapLocation;
}

void LevelMap::RemoveLocation(MapLocation& mapLocation) {
  auto it = locationsList.find(mapLocation.number);
  // Erases only a dead entry or the caller's own, so a piece on its way out can't unregister one
  // that has taken over its number.
  if (it != locationsList.end() && (!it->second || it->second.get() == &mapLocation)) locationsList.erase(it);
}

MapLocation* LevelMap::ShowNextLocationA(MapLocation& mapLocation) {
  int j = mapLocation.number + 1;
  if (j < 0 || j >= int(locations.size())) return nullptr;
  if (MapLocation* there = Registered(j)) return there;
  if (!mapLocation.nextLocationConnector) return nullptr;
  return Spawn(j, mapLocation.nextLocationConnector->position(), false);
}

MapLocation* LevelMap::ShowPreviuosLocation(MapLocation& mapLocation) {
  int j = mapLocation.number - 1;
  if (j < 0 || j >= int(locations.size())) return nullptr;
  if (MapLocation* there = Registered(j)) return there;
  if (!mapLocation.previousLocationConnector) return nullptr;
  return Spawn(j, mapLocation.previousLocationConnector->position(), true);
}

int LevelMap::IsVisible(const eng::Transform* o) const {
  // Without a joint or camera the answer is 0, which counts as near, so a piece lacking a joint is
  // never removed for being off screen.
  if (!o || !mapCamera) return 0;
  float y = mapCamera->WorldToScreenPoint(o->position()).y;
  if (y < -spawnOffset) return 1;
  if (y >= kH + spawnOffset) return -1;
  return 0;
}

void LevelMap::Move(eng::Vector2 delta) {
  if (!mapCamera) return;
  if (MapLocation* first = Registered(0); first && first->previousLocationConnector) {
    float y = mapCamera->WorldToScreenPoint(first->previousLocationConnector->position()).y;
    // The map's lowest joint may not rise above the bottom of the screen. With it at y -30 and a
    // drag of 50, the drag is cut to 30 and the fling ends.
    if (y + delta.y >= 0) {
      inertion = {};
      delta.y = -y;
    }
  }
  if (MapLocation* last = Registered(int(locations.size()) - 1); last && last->nextLocationConnector) {
    float y = mapCamera->WorldToScreenPoint(last->nextLocationConnector->position()).y;
    // The same stop at the top: the highest joint may not sink below the upper edge, so 30 pixels
    // above it allow a drag of -30 at most.
    if (y + delta.y <= kH) {
      inertion = {};
      delta.y = kH - y;
    }
  }
  float size = cameraSize();
  // World units per screen pixel, since the orthographic size is half the view's height.
  float s = 2 * size / kH;
  // Half the map's width minus half the view's width. For a mapSize of 1024 it is 0 at the largest
  // size and 2.56 at half of it, so zooming in frees sideways movement.
  float range = camSizeMax > 0 ? (camSizeMax - size) * mapSize / (camSizeMax * 200) : 0;
  eng::Transform& cam = mapCamera->transform();
  eng::Vector3 p = cam.position();
  // The camera goes against the drag, which makes the map follow the finger.
  p.x = std::clamp(p.x - s * delta.x, -range, range);
  p.y -= s * delta.y;
  cam.SetPosition(p);

  // Over a copy: a location may remove itself or spawn neighbours.
  std::vector<eng::Ref<MapLocation>> now;
  for (auto& [n, ref] : locationsList) now.push_back(ref);
  for (auto& ref : now)
    if (MapLocation::Alive(ref)) ref->OnPositionChanged();
}

void LevelMap::Zoom(float z) {
  // z is a rate per second, and a positive one enlarges the view. Only the size changes here; the
  // next Move brings x back into the range for that size.
  float size = std::clamp(cameraSize() + world().time().unscaledDeltaTime * z, camSizeMin, camSizeMax);
  SetCameraSize(size);
}

eng::Vector2 LevelMap::PointerPosition() const {
  const eng::Input& in = world().input();
  if (touchDrag_ && in.touchCount() > 0) return in.GetTouch(0).position;
  return in.mousePosition();
}

void LevelMap::OnBeginDrag() {
  drag = true;
  inertion = {};
  eng::Vector2 at = PointerPosition();
  // Keeps the start point in x and y and the start time in z, for the tap test in OnEndDrag.
  clickInfo = {at.x, at.y, float(world().time().unscaledTime)};
  touches.clear();
  const eng::Input& in = world().input();
  for (int i = 0; i < in.touchCount(); ++i) touches[in.GetTouch(i).fingerId] = in.GetTouch(i).position;
}

void LevelMap::OnEndDrag(bool released) {
  drag = false;
  // Read before it is cleared: a lifted finger has no position any more, so a touch is judged by
  // the last one stored.
  bool byTouch = touchDrag_;
  touchDrag_ = false;
  if (!released) return;
  eng::Vector2 at = byTouch ? lastPosition[0] : world().input().mousePosition();
  float held = float(world().time().unscaledTime) - clickInfo.z;
  float moved = (at - eng::Vector2{clickInfo.x, clickInfo.y}).Magnitude();
  // A tap is short and nearly still: at most 0.3 seconds, and at most 5% of the shorter screen
  // side, or 36 pixels if that side is 720.
  if (held > kTapSeconds || moved > kTapMoveShare * std::min(kW, kH) || !mapCamera) return;
  eng::Ray ray = mapCamera->ScreenPointToRay(at);
  auto hits = eng::Physics2D::GetRayIntersectionAll(world(), ray, eng::kInfinity, 1u << kMapLayer);
  auto nearest = std::min_element(hits.begin(), hits.end(),
                                  [](const eng::RaycastHit& a, const eng::RaycastHit& b) { return a.distance < b.distance; });
  if (nearest == hits.end()) return;
  eng::GameObject* hit = nearest->gameObject();
  // Only the nearest hit counts. If something without the button tag lies in front, the tap does
  // nothing.
  if (hit && hit->CompareTag(LevelButton::kTag)) world().SendMessage(*hit, "OnClick", {}, false);
}

void LevelMap::Nativation() {
  // Touches drive the map on a phone and on a desktop touch screen alike.
  if (world().app().isMobilePlatform() || world().input().touchCount() > 0 || touchDrag_)
    MobileNavigation();
  else
    DesktopNatiovation();
}

void LevelMap::MobileNavigation() {
  const eng::Input& in = world().input();
  if (in.touchCount() == 0) {
    // On a touch screen the lift shows only as an empty touch list; touchDrag_ keeps Nativation on
    // this path until the drag has been ended here.
    if (drag) OnEndDrag(true);
    return;
  }
  if (GameSystem::IsInputBlock() || UiCam::IsThereUI(in.GetTouch(0).position)) {
    if (drag) OnEndDrag(false);
    return;
  }
  if (!drag) {
    // Must be set before OnBeginDrag, which reads the pointer through this flag.
    touchDrag_ = true;
    OnBeginDrag();
  }
  eng::Vector2 sum;
  std::map<int, eng::Vector2> now;
  for (int i = 0; i < in.touchCount(); ++i) {
    const eng::Touch& t = in.GetTouch(i);
    // A finger that has just landed has no earlier position and adds no movement, so the map
    // doesn't jump.
    if (auto it = touches.find(t.fingerId); it != touches.end()) sum = sum + (t.position - it->second);
    now[t.fingerId] = t.position;
  }
  touches = std::move(now);
  const eng::Touch& first = in.GetTouch(0);
  lastPosition[0] = first.position;
  // On the lifting frame the last inertion is left as it was, and Update carries the fling on from
  // it.
  if (first.phase != eng::PointerPhase::Ended && first.phase != eng::PointerPhase::Canceled) {
    // The mean over the fingers: moves of 10 and 20 pixels shift the map by 15.
    inertion = sum / float(in.touchCount());
    Move(inertion);
  }
  if (in.touchCount() >= 2) {
    const eng::Touch& a = in.GetTouch(0);
    const eng::Touch& b = in.GetTouch(1);
    float prev = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Magnitude();
    float cur = (a.position - b.position).Magnitude();
    // The change is relative to the old gap. Fingers closing from 200 to 180 give 0.1 * size *
    // 200, a positive rate that zooms out. The test on prev avoids a division by zero.
    if (prev != cur && prev > 0) Zoom((prev - cur) / prev * cameraSize() * 200);
  }
}

void LevelMap::DesktopNatiovation() {
  const eng::Input& in = world().input();
  eng::Vector2 mouse = in.mousePosition();
  if (in.GetMouseButtonDown(0)) {
    bool overUi = UiCam::ins && UiCam::IsThereUI(mouse);
    if (!GameSystem::IsInputBlock() && !overUi) {
      lastPosition[0] = mouse;
      OnBeginDrag();
    }
  }
  if (drag) {
    if (in.GetMouseButton(0)) {
      // Replaced on each held frame, so a mouse held still before the release leaves no fling.
      inertion = mouse - lastPosition[0];
      Move(inertion);
      lastPosition[0] = mouse;
    } else {
      OnEndDrag(true);
    }
  }
  if (float wheel = in.mouseScrollDelta().y; wheel != 0) Zoom(wheel * 200);
}

void LevelMap::OnEnable() {
  if (ready) Play();
}

void LevelMap::Update() {
  Nativation();
  if (drag) return;
  // Runs even with no inertion left, which keeps the pieces checking their visibility each frame.
  Move(inertion);
  float length = inertion.Magnitude();
  float slower = length - friction * world().time().unscaledDeltaTime;
  // Shortens the step but keeps its direction. A length of 12 with friction 10 and a frame of 0.02
  // seconds becomes 11.8. A zero length takes the first branch and is never divided by.
  inertion = slower <= 0 ? eng::Vector2{} : inertion * (slower / length);
}

void LevelMap::Stop() {
  for (auto& [n, ref] : locationsList)
    if (ref) world().Destroy(&ref->gameObject());
  // Cleared at once, so a later Play finds nothing registered and spawns its piece anew.
  locationsList.clear();
  if (content) content->gameObject().SetActive(false);
  if (mapCamera) mapCamera->gameObject().SetActive(false);
}

void LevelMap::UpdateMap() {
  // Redraws the buttons already on the map, so that changed progress shows without respawning
  // pieces.
  for (LevelButton* button : world().FindObjectsOfType<LevelButton>()) button->Initialize();
}

}  // namespace game
