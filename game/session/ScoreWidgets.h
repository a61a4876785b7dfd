#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/anim/Animation.h"
#include "engine/ui/CanvasWidgets.h"
#include "engine/ui/Signal.h"

#include <array>
#include <functional>
#include <string>

namespace game {

enum class StarType : int { First = 0, Second = 1, Third = 2 };

// The score needed for a star of the level in play; 0 without a level or for another type.
int StarScore(StarType star);

// The score bar: it fills toward the session's score (capped at the third star), no faster
// than empty to full in about 3.3 s, and awards the session's stars as it passes them.
class ScoreBar : public eng::ClonableComponent<ScoreBar> {
 public:
  static eng::Signal<StarType> onStarGet;
  eng::Ref<eng::CanvasSlider> slider;
  float target = 0;
  float current = 0;

 protected:
  void OnEnable() override;
  void Update() override;
};

// A mark on the bar at a star's score.
class ScoreBarNotch : public eng::ClonableComponent<ScoreBarNotch> {
 public:
  eng::Ref<eng::UIWidget> rect;
  StarType star = StarType::First;

 protected:
  void OnEnable() override;
};

// A star on the bar that lights when the bar passes its score.
class ScoreBarStar : public eng::ClonableComponent<ScoreBarStar> {
 public:
  bool filled = false;
  StarType starType = StarType::First;
  eng::Ref<eng::Animation> anim;
  eng::Ref<eng::CanvasImage> image;
  std::string state;

  void OnStarGet(StarType star);
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  size_t listener_ = 0;
};

// The score as a number that counts up at the bar's pace.
class ScoreCounter : public eng::ClonableComponent<ScoreCounter> {
 public:
  eng::Ref<eng::CanvasText> label;
  float target = 0;
  float current = 0;

 protected:
  void OnEnable() override;
  void Update() override;
};

// A star that fills once a score reaches its star score (checked twice a second).
class ScoreStar : public eng::ClonableComponent<ScoreStar> {
 public:
  eng::Ref<eng::CanvasImage> image;
  eng::Ref<eng::Animation> anim;
  float lastUpdate = 0;
  bool filled = false;
  std::string fullStar;
  std::string emptyStar;
  StarType starType = StarType::First;
  bool fromCurrentScore = true;

 protected:
  void OnEnable() override;
  void Update() override;
};

// The stars a level has been played to, from the best score kept for it.
class ScoreStarFromMemory : public eng::ClonableComponent<ScoreStarFromMemory> {
 public:
  eng::Ref<eng::CanvasImage> image;
  eng::Ref<eng::UISprite> srenderer;
  std::string oneStar, twoStar, threeStar;
  int level = 0;

  // Stars above which the best score lies strictly; 0 for an unknown level.
  static int HowManyStars(int level);
  int HowManyStars() const { return HowManyStars(level); }
  void Resresh();

 protected:
  void OnEnable() override { Resresh(); }
};

// A score floating up from a cleared piece, in its colour.
class ScoreBubble : public eng::ClonableComponent<ScoreBubble> {
 public:
  static constexpr const char* kTemplate = "ScoreBubble";
  static const std::array<eng::Color, 6> colors;
  eng::Ref<eng::TextMesh> text;
  eng::Ref<eng::Animation> animationc;
  int colorID = -1;
  int score = 0;

  static ScoreBubble* Bubbling(int score, const eng::Transform& trans, int id);
  static ScoreBubble* Bubbling(int score, const eng::Transform& trans) { return Bubbling(score, trans, -1); }
  // The colour of a colour id; yellow for anything outside 0 to 5.
  static eng::Color ColorOf(int id);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
