/*
 * Registers the templates of three hero skills and of the effects they show. The effect builders
 * put a sprite on a child, give it a clip player and fill that through WithClips; the skill
 * builders create an object with the skill's component and load the effect templates into its
 * fields. Those loads happen when a skill is built, not while registering, so the effects only
 * have to be registered by then. Paths shared by both halves are the constants at the top.
 */
#include "content/battle/SkillTemplates.h"

#include "content/battle/BattleTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/SkillEffects.h"

#include <memory>
#include <string>

namespace content {
namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

// These paths join an effect's registration to the skill that loads it; the skills' own paths come
// from their classes.
constexpr const char* kDarkBall = "Skill/DarkBall";
constexpr const char* kDarkBurst = "Skill/DarkBurst";
constexpr const char* kGunBomb = "Skill/GunBomb";
constexpr const char* kWolfJump = "Skill/WolfJump";
constexpr const char* kWolfHowl = "Skill/WolfHowl";
// Comes to 65: over the shots at 60 and under the power balls at 80.
constexpr int kOrderSkill = kOrderHit + 5;

eng::ClipHandle Share(AnimationClip c) { return std::make_shared<const AnimationClip>(std::move(c)); }

// An effect: a sprite on a child "Art", so clips can move the art without moving the
// object the skill places.
eng::GameObject* Effect(eng::World& world, const std::string& name, const char* sprite, float w, float h,
                        eng::Animation** anim = nullptr) {
  eng::GameObject* go = world.CreateObject(name);
  eng::GameObject* art = world.CreateObject("Art", &go->transform());
  auto* sr = art->AddComponent<eng::SpriteRenderer>();
  sr->atlas = kBattleAtlas;
  sr->sprite = sprite;
  sr->size = {w, h};
  sr->sortingOrder = kOrderSkill;
  // The player goes on "Art", so an empty curve path means the art itself and a deeper path such
  // as "Burst" starts from there. A caller that passes no pointer gets a still sprite.
  if (anim) {
    *anim = art->AddComponent<eng::Animation>();
    (*anim)->playAutomatically = true;
  }
  return go;
}

// Grows from small and fades, over `length` seconds.
AnimationClip Burst(const char* name, float length, float from, float to) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.Curve("", ClipProperty::ScaleX, AnimationCurve::EaseInOut(0, from, length, to));
  c.Curve("", ClipProperty::ScaleY, AnimationCurve::EaseInOut(0, from, length, to));
  // Stays solid for the first 60% and then fades: a 0.5 s burst starts to vanish at 0.3 s.
  c.Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {length * 0.6f, 1}, {length, 0}}));
  return c;
}

// Turns over and over while it flies.
AnimationClip Spin(const char* name, float length) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.wrapMode = eng::WrapMode::Loop;
  // A whole turn clockwise ends where it began, so the loop runs on without a jerk.
  c.Curve("", ClipProperty::RotationZ, AnimationCurve::Linear({{0, 0}, {length, -360}}));
  return c;
}

// Swells and throbs.
AnimationClip Pulse(const char* name, float length) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.wrapMode = eng::WrapMode::Loop;
  // Starts and ends at 0.85, which keeps the throb smooth across the loop.
  c.Curve("", ClipProperty::ScaleX, AnimationCurve::Linear({{0, 0.85f}, {length / 2, 1.1f}, {length, 0.85f}}));
  c.Curve("", ClipProperty::ScaleY, AnimationCurve::Linear({{0, 0.85f}, {length / 2, 1.1f}, {length, 0.85f}}));
  return c;
}

// A leap in an arc towards the target.
AnimationClip Leap(float length) {
  AnimationClip c;
  c.name = "01";
  c.length = length;
  // The wolf covers its distance in the first 60%, from 0.9 behind the object to 0.2 past it; at
  // 0.35 s long it arrives after 0.21 s, and the rest is the landing.
  c.Curve("", ClipProperty::PositionX, AnimationCurve::EaseInOut(0, -0.9f, length * 0.6f, 0.2f));
  c.Curve("", ClipProperty::PositionY, AnimationCurve::Linear({{0, 0.1f}, {length * 0.3f, 0.8f}, {length * 0.6f, 0.45f}, {length, 0.4f}}));
  c.Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 0}, {length * 0.2f, 1}, {length, 1}}));
  return c;
}

// The first clip in the list becomes the default, so the order matters. The list's elements are
// const, so each clip is copied into its shared form. The player must not be null.
eng::GameObject* WithClips(eng::GameObject* go, eng::Animation* anim, std::initializer_list<AnimationClip> clips) {
  bool first = true;
  for (const AnimationClip& c : clips) {
    anim->AddClip(Share(c));
    if (first) anim->SetDefaultClip(c.name);
    first = false;
  }
  return go;
}

}  // namespace

void RegisterSkillTemplates(eng::World& world) {
  eng::Resources& res = world.resources();
  res.RegisterTemplate(kDarkBall, [](eng::World& w) {
    eng::Animation* a = nullptr;
    eng::GameObject* go = Effect(w, "DarkBall", "SkillDarkBall", 0.8f, 0.8f, &a);
    return WithClips(go, a, {Pulse("01", 0.3f)});
  });
  res.RegisterTemplate(kDarkBurst, [](eng::World& w) {
    eng::Animation* a = nullptr;
    eng::GameObject* go = Effect(w, "DarkBurst", "SkillDarkBurst", 1.8f, 1.8f, &a);
    return WithClips(go, a, {Burst("01", 0.5f, 0.3f, 1.2f)});
  });
  // The bomb spins on "01" and bursts on "02".
  res.RegisterTemplate(kGunBomb, [](eng::World& w) {
    eng::Animation* a = nullptr;
    eng::GameObject* go = Effect(w, "GunBomb", "SkillGunBomb", 0.6f, 0.6f, &a);
    // The burst hangs under "Art", which is what makes the path "Burst" in the clip below resolve.
    eng::GameObject* burst = w.CreateObject("Burst", &a->transform());
    auto* sr = burst->AddComponent<eng::SpriteRenderer>();
    sr->atlas = kBattleAtlas;
    sr->sprite = "SkillBombBurst";
    sr->size = {1.8f, 1.8f};
    sr->sortingOrder = kOrderSkill + 1;
    // Invisible while the bomb flies; only "02" raises its alpha.
    sr->color.a = 0;
    AnimationClip pop;
    pop.name = "02";
    pop.length = 0.4f;
    // The bomb's own picture is gone within 0.05 s, while the burst grows from 0.3 to 1.3 and
    // starts to fade at 0.25 s.
    pop.Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.05f, 0}, {0.4f, 0}}));
    pop.Curve("Burst", ClipProperty::ScaleX, AnimationCurve::EaseInOut(0, 0.3f, 0.4f, 1.3f));
    pop.Curve("Burst", ClipProperty::ScaleY, AnimationCurve::EaseInOut(0, 0.3f, 0.4f, 1.3f));
    pop.Curve("Burst", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.25f, 1}, {0.4f, 0}}));
    // Overrides what Effect switched on, so neither clip runs until it is asked for.
    a->playAutomatically = false;
    // The spin comes first and so is the default; "02" has to be played by name.
    return WithClips(go, a, {Spin("01", 0.35f), pop});
  });
  res.RegisterTemplate(kWolfJump, [](eng::World& w) {
    eng::Animation* a = nullptr;
    eng::GameObject* go = Effect(w, "WolfJump", "SkillWolf", 2.0f, 1.4f, &a);
    return WithClips(go, a, {Leap(0.35f)});
  });
  res.RegisterTemplate(kWolfHowl, [](eng::World& w) {
    eng::Animation* a = nullptr;
    eng::GameObject* go = Effect(w, "WolfHowl", "SkillWolfHowl", 1.9f, 1.9f, &a);
    AnimationClip c = Burst("01", 0.7f, 0.7f, 1.15f);
    // Lifts the art 0.6 above the point where the skill puts the object, for the whole clip.
    c.Curve("", ClipProperty::PositionY, AnimationCurve::Constant(0, 0.7f, 0.6f));
    return WithClips(go, a, {c});
  });

  res.RegisterTemplate(game::Skill_DarkBomb::kTemplate, [](eng::World& w) {
    eng::GameObject* go = w.CreateObject("Skill_DarkBomb");
    auto* skill = go->AddComponent<game::Skill_DarkBomb>();
    // The fields hold templates, not finished objects, so the skill can make its copies when it
    // needs them.
    skill->resBall = w.resources().LoadTemplate(kDarkBall);
    skill->resExplosion = w.resources().LoadTemplate(kDarkBurst);
    // Starts slowly and speeds up towards the end.
    skill->animCurve = eng::Ease::InQuad;
    return go;
  });
  res.RegisterTemplate(game::Skill_GunBomb::kTemplate, [](eng::World& w) {
    eng::GameObject* go = w.CreateObject("Skill_GunBomb");
    auto* skill = go->AddComponent<game::Skill_GunBomb>();
    skill->res = w.resources().LoadTemplate(kGunBomb);
    // Separate easing per axis bends the path: x advances evenly while y overshoots its end value
    // and comes back to it.
    skill->animCurveX = eng::Ease::Linear;
    skill->animCurveY = eng::Ease::OutBack;
    return go;
  });
  res.RegisterTemplate(game::Skill_MagicWolf::kTemplate, [](eng::World& w) {
    eng::GameObject* go = w.CreateObject("Skill_MagicWolf");
    auto* skill = go->AddComponent<game::Skill_MagicWolf>();
    // The leap and the howl are separate templates, so each can be placed and timed by itself.
    skill->resWolfJump = w.resources().LoadTemplate(kWolfJump);
    skill->resWolfHowling = w.resources().LoadTemplate(kWolfHowl);
    return go;
  });
}

}  // namespace content
