#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/battle/ISkill.h"

namespace game {

// The skill kinds that throw effects. Each copies its templates and curves once from the
// component of its own kind on its effect template, and removes its live effects when the
// unit is killed or the component goes.
class SkillWithEffects : public ISkill {
 public:
  bool needInit = true;

  void Init(BattleUnit& battleUnit) override;

 protected:
  virtual const char* TemplatePath() const = 0;
  // Copies the references from the same kind on the loaded template.
  virtual void CopyFrom(const SkillWithEffects& source) = 0;
  void OnDestroy() override;
  // A copy of the template at a world position; null when the template is missing.
  eng::GameObject* Spawn(const eng::TemplateRef& res, eng::Vector3 at);
  static void Drop(eng::Ref<eng::GameObject>& go);
};

// A dark ball thrown at the target that bursts on it.
class Skill_DarkBomb : public SkillWithEffects {
 public:
  static constexpr const char* kTemplate = "Skill/Skill_DarkBomb";
  eng::TemplateRef resExplosion, resBall;
  eng::Ref<eng::GameObject> goExplosion, goBall;
  eng::Ease animCurve = eng::Ease::InQuad;
  eng::TweenHandle twn;

  void OnKill() override;

 protected:
  const char* TemplatePath() const override { return kTemplate; }
  void CopyFrom(const SkillWithEffects& source) override;
  void StartAttack() override;

 private:
  eng::Routine Run();
};

// A bomb lobbed from the gun's muzzle that bursts on the target.
class Skill_GunBomb : public SkillWithEffects {
 public:
  static constexpr const char* kTemplate = "Skill/Skill_GunBomb";
  eng::TemplateRef res;
  eng::Ease animCurveX = eng::Ease::Linear;
  eng::Ease animCurveY = eng::Ease::OutQuad;
  eng::Ref<eng::Animation> anim;
  eng::Ref<eng::GameObject> goBomb;
  eng::TweenHandle twn, twnY;

  void OnKill() override;

 protected:
  const char* TemplatePath() const override { return kTemplate; }
  void CopyFrom(const SkillWithEffects& source) override;
  void StartAttack() override;

 private:
  eng::Routine Run();
};

// A spirit wolf that leaps on the target and howls: half the bank, then the rest.
class Skill_MagicWolf : public SkillWithEffects {
 public:
  static constexpr const char* kTemplate = "Skill/Skill_MagicWolf";
  eng::TemplateRef resWolfJump, resWolfHowling;
  eng::Ref<eng::GameObject> goWolfJump, goWolfHowling;
  eng::TweenHandle twn;

  void OnKill() override;

 protected:
  const char* TemplatePath() const override { return kTemplate; }
  void CopyFrom(const SkillWithEffects& source) override;
  void StartAttack() override;

 private:
  eng::Routine Run();
};

}  // namespace game
