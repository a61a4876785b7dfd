#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"

#include <map>
#include <vector>

namespace game {

class MapLocation;

// The scrolling map of one world, seen through its own orthographic camera: a strip of
// locations (bottom to top) spawned near the screen and removed away from it, dragged,
// flung, zoomed by pinch and wheel, and tapped to open a level.
class LevelMap : public eng::Component {
 public:
  static eng::Ref<LevelMap> main;
  // The layer the map's art, buttons and camera use, so the UI camera never sees them.
  static constexpr int kMapLayer = 8;
  static constexpr float kTapSeconds = 0.3f;
  static constexpr float kTapMoveShare = 0.05f;

  float mapSize = 1024;
  eng::Ref<eng::Camera> mapCamera;
  float spawnOffset = 0.1f;
  eng::Ref<eng::Transform> content;
  float friction = 10;
  std::vector<eng::TemplateRef> locations;
  // The level count of each location template (its slots under "Buttons"), set with the
  // templates.
  std::vector<int> locationLevelCount;
  std::map<int, eng::Ref<MapLocation>> locationsList;
  std::vector<int> locationLevelNumber;
  eng::Vector2 inertion;
  bool drag = false;
  eng::Vector2 lastPosition[2];
  eng::Vector3 clickInfo;
  bool ready = false;
  std::map<int, eng::Vector2> touches;
  float camSizeMin = 3.5f;
  float camSizeMax = 5;

  void Init();
  void UpdateMapParameters();
  void Play();
  void AddLocationA(MapLocation& mapLocation);
  void RemoveLocation(MapLocation& mapLocation);
  MapLocation* ShowNextLocationA(MapLocation& mapLocation);
  MapLocation* ShowPreviuosLocation(MapLocation& mapLocation);
  // 1 below the screen by more than the margin, -1 above it, 0 near or on it.
  int IsVisible(const eng::Transform* o) const;
  void Move(eng::Vector2 delta);
  void Zoom(float z);
  void OnBeginDrag();
  // Only a release can be a tap; a drag cut short by a block or by UI is not.
  void OnEndDrag(bool released = true);
  void Nativation();
  void MobileNavigation();
  void DesktopNatiovation();
  void Stop();
  void UpdateMap();

  // The registered location of a number, or null.
  MapLocation* Registered(int number) const;
  // The location that holds a level of this world (1 to 75).
  int LocationOfLevel(int levelInWorld) const;

 protected:
  void Awake() override { main = this; }
  void OnEnable() override;
  void Update() override;

 private:
  MapLocation* Spawn(int number, eng::Vector3 position, bool alignNextConnector);
  eng::Vector2 PointerPosition() const;
  float cameraSize() const { return mapCamera ? mapCamera->orthographicSize : camSizeMax; }
  void SetCameraSize(float size);

  bool touchDrag_ = false;
};

}  // namespace game
