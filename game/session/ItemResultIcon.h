#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/lobby/LeafShowItemClass.h"
#include "game/rules/RulesTypes.h"

#include <string>
#include <vector>

namespace game {

// One hero on the stage result: its face, level and experience, and a gauge that fills level
// by level with what the win gave.
class ItemResultIcon : public eng::Component {
 public:
  static constexpr const char* kInitClip = "ResultIconInit";
  static constexpr const char* kPlayClip = "ResultIconPlay";

  eng::Ref<eng::Animation> anim;
  // The icon's body: out of sight from Init until Play.
  eng::Ref<eng::GameObject> uiWidgetBody;
  UiResultData data;
  eng::Ref<eng::UISprite> stFace;
  eng::Ref<eng::UILabel> lbLv;
  eng::Ref<eng::UILabel> lbExp;
  eng::Ref<eng::UILabel> lbNewExp;
  eng::Ref<eng::UISprite> stGauge;
  eng::Ref<eng::GameObject> ptcStar;
  eng::Ref<eng::GameObject> goLevelupEffect;
  // The glow behind the face once a level was gained.
  eng::Ref<eng::GameObject> goLevelupRays;
  // How often the level-up effect was restarted since the last Play.
  int levelUps = 0;

  void Init();
  void Play();
  void UpdateDisplay();
  std::string GetPlusExp() const;
  bool isFilling() const { return gauge_.IsRunning(); }

  // The gauge's segments for a record: one per level passed, the last at the level reached.
  // Levels stop at the cap: a hero there fills to its level's end at most.
  static std::vector<LevelUpShowData> Segments(const UiResultData& d, int levelCap);
  // Each segment's share of the one second the whole fill lasts, by its span.
  static void ShareTime(std::vector<LevelUpShowData>& segments, float total = 1.0f);

 private:
  eng::Routine GaugeRoutine();
  void ShowGauge(float fill, int level);
  eng::RoutineHandle gauge_;
};

}  // namespace game
