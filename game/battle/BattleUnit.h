#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/UnitLife.h"
#include "game/battle/WeaponSupport.h"
#include "game/player/CharData.h"
#include "game/ui/StaticEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class SkillBox;

// One fighter on the battle field, hero or monster: its records and stats, its weapons and
// clips, and the state machine whose entries move it in and out of the field and fight.
class BattleUnit : public eng::Component {
 public:
  enum class State : int32_t {
    Null = 0,
    Idle = 1,
    Show = 2,
    Attack = 3,
    Hide = 4,
    Diying = 5,
    Die = 6,
    Manikin = 7,
    Victory = 8,
    Revive = 9,
  };

  // Unit routines that move or animate; the battle waits for it to fall to 0.
  static int actionCount;
  // A unit coming back from off-field drops into place from this far above.
  static constexpr eng::Vector3 POS_RESPONE_JUMP{0, 3, 0};
  // Move times, seconds.
  static constexpr float kShowTime = 0.3f;
  static constexpr float kDeathClipTime = 0.5f;
  static constexpr float kDeathMoveTime = 0.5f;
  static constexpr float kShakeOffset = 0.4f;
  static constexpr float kShakeTime = 0.08f;
  static constexpr float kCrossFade = 0.2f;
  static constexpr float kAttackRange = 1.2f;

  State _curState = State::Null;
  State _preState = State::Null;
  eng::Ref<eng::Transform> tn;
  eng::Ref<eng::Transform> tnWeaponParentRight;
  eng::Ref<eng::Transform> tnWeaponParentLeft;
  eng::Ref<eng::Transform> tnBullet;
  eng::TemplateRef resHolder_bullet;
  eng::Ref<eng::Transform> tnAnimationGroup;
  std::shared_ptr<eng::Tween> _twn;
  std::vector<eng::Ref<eng::Animation>> animationAll;
  bool animationBuilt = false;
  eng::Ref<IUnitLife> unitLife;
  int icharacterindex = 0;
  int level = 1;
  int equipWeaponId = -1;
  int equipAcc = -1;
  int atk = 0;
  int def = 0;
  int actionPoint = -1;
  float expBonusPer = 0;
  float flySpeed = 0.2f;
  bool isLive = false;
  bool _eventAttackEnd = false;
  bool shootAble = false;
  eng::Ref<Tavrinol::WeaponSupport> weaponInfo;
  float attackRange = kAttackRange;
  UnitType unitType = UnitType::Null;
  bool skillMode = false;
  eng::Ref<SkillBox> skillBox;

  StaticEvent<> onHeroAttack, onHeroShow, onHeroHide;
  StaticEvent<float, float> onHeroHpChanged;
  StaticEvent<BattleUnit*> onStartBattle;
  StaticEvent<> onDamaged;
  StaticEvent<BattleUnit*> onDie, onRevive;
  StaticEvent<> onKill, onAttackEnd, onAttackStart;

  eng::Ref<eng::GameObject> goWeaponRight;
  eng::Ref<eng::GameObject> goWeaponLeft;
  // Sound paths for the board's sound player.
  std::vector<std::string> clipsAtk;
  std::vector<std::string> clipsShout;
  std::string clipDamage;
  eng::AudioClipHandle clipSkill;
  eng::AudioClipHandle clipSkillUse;

  // --- Busy flag ---
  bool action() const { return pAction; }
  void set_action(bool on);
  static bool HasAction() { return actionCount != 0; }

  // --- Set-up ---
  void Init(const CharData& charData);
  void Init(int index);
  void ResetData();
  void CalcAbility();
  void UpdateEquip(const CharData& charData);

  // --- State entries ---
  void In_Idle();
  void In_Show(bool immediate = false);
  void In_Hide();
  void In_Attack(bool skill);
  void In_Dead();
  void In_Revive();
  void In_Manikin();
  void In_Victory();
  void ChangeState(State next);

  bool isFighting() const { return _curState == State::Show || _curState == State::Attack; }
  bool isAtFieldBack() const;
  bool IsSkillReady() const;
  int hp() const { return unitLife ? unitLife->hp() : 0; }
  int maxHp() const { return unitLife ? unitLife->maxHp() : 0; }

  // --- Clips, over every player ---
  void PlayAniCrossFade(const std::string& name);
  void PlayAniCrossFadeQueued(const std::string& name);
  void StopAnimation();
  std::string GetAniName_AttackRnd();
  // Some player still plays the clip.
  bool IsPlayingClip(const std::string& name) const;

  // --- Skill and life ---
  void UseSkill();
  void PauseSkillCoolTime();
  void UnPauseSkillCoolTime();
  void Kill();

  // --- Attack and damage ---
  void AttackA(float fraction, bool meleeForce);
  void Attack(float fraction) { AttackA(fraction, false); }
  void GiveDamage(float fraction, bool bySkill);
  void GiveDamageA(eng::Vector3 hitPos, float fraction, bool bySkill);
  void GiveDamage(BattleUnit& target, eng::Vector3 hitPos, float fraction, bool bySkill);
  void EndureDamage(int damage, eng::Vector3 position, bool bySkill);
  void AttackStart() { _eventAttackEnd = false; }
  void AttackEnd() { _eventAttackEnd = true; }
  std::string GetShoutAudioClip();
  std::string GetAttackAudioClip();
  eng::Vector3 GetIdlePosition(const BattleUnit& target, bool shoot, bool skill) const;
  eng::Vector3 GetTargetBossFront(const BattleUnit& target) const;
  void ChangeRotateForBattle();

  // The damage a hero's hit of that fraction deals from its banked points.
  static int HitDamage(int points, float fraction);
  // What a hit of `damage` takes from a unit with defence `def` of that side.
  static int TakenDamage(UnitType type, int damage, int def);

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void EnterState(State next);
  void Init_UnitLife();
  void Init_Animation();
  void Init_SkillBox();
  void Init_GetSubTransform();
  void SetWeapon_Animation_SkillSound();
  void Init_SkillSound(Tavrinol::WeaponType type);
  void Init_SoundClip();
  void InitManekin();
  std::string WeaponCode() const;
  // Kills the running move and tweens to an absolute world position.
  void MoveTo(eng::Vector3 to, float seconds);
  void StartHitShake();
  void StartStateRoutine(eng::Routine r, const char* name);

  eng::Routine IdleRoutine();
  eng::Routine ShowRoutine();
  eng::Routine HideRoutine();
  eng::Routine AttackRoutine();
  eng::Routine DeathRoutine();
  eng::Routine ReviveLeaveRoutine();

  bool pAction = false;
};

}  // namespace game
