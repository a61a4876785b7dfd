#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace game {

class BattleUnit;
class LerpPoint;
class SkillBox;
class UiGauge;

// One hero's icon under the fight: portrait, HP, the points banked for its next attack, the
// skill's cool-down uncovering the portrait, and the tap that uses a ready skill or offers a
// dead hero's revive.
class UiItemHeroIcon : public eng::Component {
 public:
  enum class State : int32_t { Init = 0, HaveDamage = 1, Normal = 2 };
  static constexpr float kHitFaceSeconds = 0.3f;
  static constexpr float kCountSeconds = 0.3f;
  static constexpr float kHpSeconds = 1.0f;
  static constexpr float kCoolTimeStep = 0.02f;

  eng::Ref<eng::Transform> tn;
  eng::Ref<eng::Animation> aniIcon, aniLabel, aniSkill, aniForDamaged, aniForSave;
  eng::Ref<eng::UISprite> stCoolTime, stIcon;
  eng::Ref<eng::UILabel> lbDamage, lbSkillAbleCount, lbHp;
  eng::Ref<LerpPoint> lerpPoint;
  eng::Ref<UiGauge> uiHp;
  int heroIndex = 0;
  int saveDamage = 0;
  int nextDamage = 0;
  State state = State::Init;
  eng::Ref<BattleUnit> battleUnit;
  std::string sprEffect;
  float remainingChangeFade = 0;

  void Init();
  void BringIn();
  // Drops every subscription and the hit face (the bar's closing).
  void Release();
  void UpdateDisplayA(bool animationUse);
  void OnHit();
  void SetDamage(int curDamage);

  bool IsCoolTimeShown() const { return routineCoolTime.IsRunning(); }
  bool IsHitFaceShown() const { return routineChangeFace.IsRunning(); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Subscribe(BattleUnit& unit, SkillBox& box);
  void Unsubscribe();
  void In_HaveScore();
  void In_NoHaveScore();
  void SetPortrait(std::string_view sprite);
  void SetCoolFill(float fill);
  void SetHp(float hp, float max, bool animate);
  void StartCoolTime();
  void ShowHitFace();
  void RefreshCount();
  static void Play(const eng::Ref<eng::Animation>& anim, const char* clip);

  eng::Routine CoolTimeRoutine();
  eng::Routine ChangeFaceRoutine();

  eng::RoutineHandle routineCoolTime;
  eng::RoutineHandle routineChangeFace;
  // What the subscriptions were made on, so they come off the same objects.
  eng::Ref<BattleUnit> subscribedUnit;
  eng::Ref<SkillBox> subscribedBox;
  bool subscribedBank = false;
};

}  // namespace game
