#pragma once

#include "engine/anim/AnimationCurve.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class WrapMode {
  Once,      // stops at the end, holding the last pose
  Loop,
  PingPong,
  Clamp,     // holds the last pose and keeps playing
};

// What a curve drives on the object at its path. Rotation is in Euler degrees.
enum class ClipProperty {
  PositionX, PositionY, PositionZ,
  RotationX, RotationY, RotationZ,
  ScaleX, ScaleY, ScaleZ,
  ColorR, ColorG, ColorB, Alpha,
  Active,
  Custom,    // a named value a component reads (see ClipCurve::custom)
};

struct ClipCurve {
  std::string path;  // child path from the animated object, "" for itself ("Body/Icon")
  ClipProperty property = ClipProperty::PositionX;
  std::string custom;  // the value's name when property is Custom
  AnimationCurve curve;
};

// A message sent by name to the animated object when the clip passes the time.
struct ClipEvent {
  float time = 0;
  std::string function;
  std::string stringArg;
  float floatArg = 0;
  int intArg = 0;
};

// A named clip: data only, shared by every player that holds it.
struct AnimationClip {
  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;

  AnimationClip& Curve(std::string path, ClipProperty property, AnimationCurve curve);
  AnimationClip& CustomCurve(std::string path, std::string name, AnimationCurve curve);
  AnimationClip& Event(float time, std::string function, std::string stringArg = {});
  // Length from the last key or event when not set.
  float EffectiveLength() const;
};

using ClipHandle = std::shared_ptr<const AnimationClip>;

}  // namespace eng
