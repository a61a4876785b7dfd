#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace eng {
class Animation;
class LineRenderer;
class Transform;
}  // namespace eng

namespace game {

// A jittering line between two moving objects, drawn by the colour bombs and the rainbow
// heart; it fades out once either end is gone or hidden.
class Lightning : public eng::Component {
 public:
  static constexpr const char* kTemplate = "Lightning";

  eng::Ref<eng::Transform> start;
  eng::Ref<eng::Transform> end;
  int bend = 2;
  std::vector<eng::Vector3> bendPoint;
  eng::Color color = eng::Color::White();
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  eng::Ref<eng::LineRenderer> line;
  float distance = 0;
  float lastTime = -100;
  float frequency = 20;  // jitters a second
  bool destroing = false;
  eng::Vector3 a{};
  eng::Vector3 b{};

  // A copy of the "Lightning" template from start to end with `bend` bend points; null
  // without the template.
  static Lightning* CreateLightning(int bend, eng::Transform* start, eng::Transform* end, eng::Color color);
  // Starts the fade-out.
  void Remove();

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::Routine FadeOut();
  eng::Ref<eng::Animation> anim_;
};

}  // namespace game
