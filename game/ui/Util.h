#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Transform;
class UIPanel;
}  // namespace eng

namespace game {

// Small static helpers shared by every screen. Number texts always use "," to group thousands
// and "." as the decimal point, whatever the machine's locale.
class Util {
 public:
  // 1234567 -> "1,234,567".
  static std::string IntToCost(int value);
  // Up to two decimals, grouped, a dollar sign behind: 4.5 -> "4.5$", 1234.567 -> "1,234.57$".
  static std::string FloatToCashCost_Dollar(float value);
  // f x 100 as default float text, then "%": 0.25 -> "25%".
  static std::string ToDisplayPersent(float f);
  // The default text of a single-precision number: at most 7 significant digits, no trailing
  // zeros ("0.15", "25", "1E-07").
  static std::string FloatToText(float value);
  // Fills "{0}", "{1}"... with the arguments in order; "{{" and "}}" stand for braces. A
  // placeholder without an argument is left as written.
  static std::string Format(std::string_view format, std::initializer_list<std::string> args);
  static std::string Format(std::string_view format, const std::vector<std::string>& args);

  // Where a hidden body sits: out of sight while its object stays active.
  // Kills a running tween or sequence without completing it and clears the caller's handle.
  static void KillTwn(eng::TweenHandle& tween);
  static void KillSeq(eng::SequenceHandle& sequence);

  static constexpr eng::Vector3 HIDDEN_POSITION{10000, 10000, 10000};
  static void HideBody(eng::Transform& t);
  static void ShowBody(eng::Transform& t);
  // Hide and show by deactivating and activating the object.
  static void HideBody2(eng::Transform& t);
  static void ShowBody2(eng::Transform& t);
  // Scale 1, no rotation, position 0.
  static void InitTransform(eng::Transform& t);
  // Parents child under parent with a reset local transform.
  static void MakeChild(eng::Transform& child, eng::Transform& parent);
  // A copy of a template or of a live object under parent, with a reset local transform.
  static eng::GameObject* Instantiate(const eng::TemplateRef& tmpl, eng::Transform* parent);
  static eng::GameObject* Instantiate(const eng::GameObject& original, eng::Transform* parent);
  // World position, local rotation and local scale of source onto target.
  static void CopyTransformA(const eng::Transform& source, eng::Transform& target);
  // Keeps world x and y, sets world z.
  static void TransfomZ(eng::Transform& t, float z);
  // A descendant by a "/"-separated path of names; null as soon as a step is missing.
  static eng::Transform* FindChild(const eng::Transform& parent, std::string_view path);
  static eng::Transform* FindTransformInChild(std::string_view name, const std::vector<eng::Transform*>& transforms);
  // The layer of the object and every descendant, hidden ones included.
  static void ChangeLayer(eng::GameObject& object, int layer);
  // Widgets sort by panel depth in steps of this, then by their own depth.
  static constexpr int kPanelOrderStep = 100000;
  // A model's sprites sorted among the widgets of the panel at the widget depth, keeping
  // their order among themselves (a weapon before or behind the body).
  static void SortAmongWidgets(eng::GameObject& model, const eng::UIPanel* panel, int depth);
  // An opaque colour from 0-255 components.
  static eng::Color MakeColor(float r, float g, float b);
  // Removes and returns a uniformly chosen element; -1 (logged) for an empty list.
  static int GetRndWithRev(std::vector<int>& list, eng::Random& random);

  // The elements of a that occur in b, in a's order, repeats of a kept.
  static std::vector<int> CalcCrossInList(const std::vector<int>& a, const std::vector<int>& b);
};

}  // namespace game
