/*
 * Makes the battle's objects in code and puts a builder for each under its resource path.
 * RegisterBattleTemplates fills the resource store with lambdas that run later, so each captures
 * its hero number, code or model name by value; BuildBattleField instead creates its objects at
 * once. Clips are assembled as plain values from fixed curves, take their length and events from
 * the timing tables where a row exists, and are then shared as constants. Figures keep their art
 * on child objects, so clips move the art while the root stays where the battle puts it. Curve
 * paths, child names and clip names such as "05" tie the pieces together, so a rename has to be
 * made on both sides.
 */
#include "content/battle/BattleTemplates.h"

#include "content/battle/AttackClips.h"
#include "content/battle/SkillTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/AnimationRelays.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/CamEffect.h"
#include "game/battle/EnemyAtkTimer.h"
#include "game/battle/Ground.h"
#include "game/battle/PowerBall.h"
#include "game/battle/RangeObjectDespawn.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/UnitManager.h"
#include "game/battle/WeaponSupport.h"
#include "game/data/ResourceManager.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace content {
namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;
using game::Tavrinol::WeaponType;

// The clip is const from here on, so curves and events have to be added before it is shared.
eng::ClipHandle Share(AnimationClip c) { return std::make_shared<const AnimationClip>(std::move(c)); }

// Sizes are in world units. The renderer is returned so that a caller can go on to tint it or hand
// it to another component; figures pass a pivot with y 0, which makes them stand on their origin.
eng::SpriteRenderer* Sprite(eng::GameObject& go, const std::string& name, float w, float h, int order,
                            eng::Vector2 pivot = {0.5f, 0.5f}) {
  auto* sr = go.AddComponent<eng::SpriteRenderer>();
  sr->atlas = kBattleAtlas;
  sr->sprite = name;
  sr->size = {w, h};
  sr->pivot = pivot;
  sr->sortingOrder = order;
  return sr;
}

// --- Clips ---

const AttackClipTiming* Timing(const std::string& set, const std::string& clip) {
  // The first row that matches both names wins.
  for (const auto& t : AttackClipTable())
    if (t.set == set && t.clip == clip) return &t;
  // Null is a normal answer: callers fall back to a length of 0.7 s and AddEvents leaves the clip
  // without events.
  return nullptr;
}

// Turns a timing row into named events. A hit at 0.3 s with n = 2 becomes an event at 0.3 s whose
// name is the attack prefix followed by "2".
void AddEvents(AnimationClip& c, const AttackClipTiming* t) {
  if (!t) return;
  for (const ClipHit& h : t->hits) c.Event(h.time, game::kAttackEventPrefix + std::to_string(h.n));
  // A negative end time marks a row that has no end event.
  if (t->end >= 0) c.Event(t->end, game::kAttackEndEvent);
}

// A slow breath: the body sinks to 96% of its height while widening to 102%, and the last key
// equals the first so the loop has no jump.
AnimationClip Idle() {
  AnimationClip c;
  c.name = "01";
  c.length = 1.2f;
  c.wrapMode = eng::WrapMode::Loop;
  c.Curve("", ClipProperty::ScaleY, AnimationCurve::Linear({{0, 1}, {0.6f, 0.96f}, {1.2f, 1}}));
  c.Curve("", ClipProperty::ScaleX, AnimationCurve::Linear({{0, 1}, {0.6f, 1.02f}, {1.2f, 1}}));
  // These flat curves look idle but key rotation and position at 0, so a pose left over from a
  // strike does not stay while the unit stands.
  c.Curve("", ClipProperty::RotationZ, AnimationCurve::Constant(0, 1.2f, 0));
  c.Curve("", ClipProperty::PositionX, AnimationCurve::Constant(0, 1.2f, 0));
  c.Curve("", ClipProperty::PositionY, AnimationCurve::Constant(0, 1.2f, 0));
  return c;
}

// A strike: wind up, lunge toward the foe (dir +1 right, -1 left), settle.
AnimationClip Strike(const std::string& name, float length, float lunge, float lean, float dir) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  // Keys scale with the length, so one shape serves every timing row. For 0.7 s the wind-up peaks
  // at 0.21 s, the lunge at 0.35 s and the follow-through at 0.595 s.
  const float a = length * 0.3f, b = length * 0.5f, e = length * 0.85f;
  // With lean 14 and dir 1 the body tips to +14 degrees, swings through to -19.6, eases to -5.6
  // and ends upright. Positive angles turn counter-clockwise, which is backwards for a figure
  // facing right.
  c.Curve("", ClipProperty::RotationZ,
          AnimationCurve::Linear({{0, 0}, {a, lean * dir}, {b, -lean * 1.4f * dir}, {e, -lean * 0.4f * dir}, {length, 0}}));
  c.Curve("", ClipProperty::PositionX,
          AnimationCurve::Linear({{0, 0}, {a, -0.08f * dir}, {b, lunge * dir}, {e, lunge * 0.5f * dir}, {length, 0}}));
  c.Curve("", ClipProperty::PositionY, AnimationCurve::Linear({{0, 0}, {a, 0.06f}, {b, 0}, {length, 0}}));
  c.Curve("", ClipProperty::ScaleY, AnimationCurve::Linear({{0, 1}, {a, 0.94f}, {b, 1.05f}, {length, 1}}));
  // Strikes do not stretch sideways; the flat key holds the width at 1 in place of whatever the
  // idle breath had reached.
  c.Curve("", ClipProperty::ScaleX, AnimationCurve::Constant(0, length, 1));
  return c;
}

// The hero spins and rises once, then strikes.
AnimationClip Skill(float length) {
  AnimationClip c;
  c.name = "skill";
  c.length = length;
  // The turn is done after a quarter of the clip and then holds at 360, which looks the same as 0;
  // a last key of 0 would spin the hero back.
  c.Curve("", ClipProperty::RotationZ, AnimationCurve::Linear({{0, 0}, {length * 0.25f, 360}, {length, 360}}));
  c.Curve("", ClipProperty::PositionY, AnimationCurve::Linear({{0, 0}, {length * 0.25f, 0.5f}, {length * 0.5f, 0}, {length, 0}}));
  c.Curve("", ClipProperty::PositionX, AnimationCurve::Linear({{0, 0}, {length * 0.6f, 0.15f}, {length, 0}}));
  c.Curve("", ClipProperty::ScaleX, AnimationCurve::Constant(0, length, 1));
  c.Curve("", ClipProperty::ScaleY, AnimationCurve::Constant(0, length, 1));
  return c;
}

// Adds the skill's three cues to the spin motion, at times read from the table row of this clip
// set.
AnimationClip SkillClip(const std::string& set) {
  const SkillClipTiming* t = nullptr;
  // The loop runs to the end, so if a set had two rows the later one would count, unlike in
  // Timing.
  for (const auto& row : SkillClipTable())
    if (row.set == set) t = &row;
  AnimationClip c = Skill(t ? t->length : 1.0f);
  // A set without a row still gets a "skill" clip, one second long and with no cues.
  if (!t) return c;
  c.Event(t->animStart, "Skill_AnimStart");
  c.Event(t->startAttack, "Skill_StartAttack");
  if (t->end >= 0) c.Event(t->end, "Skill_EndAttack");
  return c;
}

// Falls over backwards (away from dir) and fades.
AnimationClip Death(float dir) {
  AnimationClip c;
  c.name = "08";
  c.length = 0.5f;
  // The fall takes 0.4 s, while the fade starts at 0.3 s and ends at 0.5 s with alpha 0.4, so the
  // body is still faintly visible when the clip ends.
  c.Curve("", ClipProperty::RotationZ, AnimationCurve::EaseInOut(0, 0, 0.4f, 80 * dir));
  c.Curve("", ClipProperty::PositionY, AnimationCurve::Linear({{0, 0}, {0.15f, 0.12f}, {0.4f, 0}}));
  c.Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.3f, 1}, {0.5f, 0.4f}}));
  return c;
}

// A high jump of 0.5 units with a slight tilt, then a small bounce of 0.12 after landing at 0.5 s.
AnimationClip Victory() {
  AnimationClip c;
  c.name = "11";
  c.length = 0.8f;
  c.Curve("", ClipProperty::PositionY, AnimationCurve::Linear({{0, 0}, {0.25f, 0.5f}, {0.5f, 0}, {0.65f, 0.12f}, {0.8f, 0}}));
  c.Curve("", ClipProperty::RotationZ, AnimationCurve::Linear({{0, 0}, {0.25f, 10}, {0.5f, 0}, {0.8f, 0}}));
  return c;
}

// Recoils and flashes red.
AnimationClip Hit(float dir) {
  AnimationClip c;
  c.name = "14";
  c.length = 0.3f;
  c.Curve("", ClipProperty::RotationZ, AnimationCurve::Linear({{0, 0}, {0.08f, 12 * dir}, {0.3f, 0}}));
  // Only green and blue drop, to 0.35, while red is left alone; that is what tints the sprite red,
  // and both are back at 1 by the end.
  c.Curve("", ClipProperty::ColorG, AnimationCurve::Linear({{0, 1}, {0.06f, 0.35f}, {0.3f, 1}}));
  c.Curve("", ClipProperty::ColorB, AnimationCurve::Linear({{0, 1}, {0.06f, 0.35f}, {0.3f, 1}}));
  return c;
}

// A hero's clip set for the holder template: idle, three strikes, skill, death, victory, hit.
eng::GameObject* BuildClipSet(eng::World& world, const std::string& set) {
  eng::GameObject* go = world.CreateObject(set);
  auto* anim = go->AddComponent<eng::Animation>();
  // This object has no art of its own and serves as a store of clips, so nothing should start by
  // itself.
  anim->playAutomatically = false;
  anim->AddClip(Share(Idle()));
  const struct {
    const char* name;
    float lunge, lean;
  } strikes[] = {{"05", 0.25f, 14}, {"06", 0.32f, 20}, {"07", 0.2f, 26}};
  for (const auto& s : strikes) {
    const AttackClipTiming* t = Timing(set, s.name);
    AnimationClip c = Strike(s.name, t ? t->length : 0.7f, s.lunge, s.lean, 1);
    // Events go in before the clip is moved into Share on the next line.
    AddEvents(c, t);
    anim->AddClip(Share(std::move(c)));
  }
  anim->AddClip(Share(SkillClip(set)));
  anim->AddClip(Share(Death(1)));
  anim->AddClip(Share(Victory()));
  anim->AddClip(Share(Hit(1)));
  return go;
}

// --- Heroes ---

struct HeroLook {
  const char* folder;  // after "OZ/Prefab/"
};
// Indexed by hero number minus one, so the order is part of the data: hero 2 is "Ely". BuildHero
// does not check the range and relies on hero being 1 to 6.
constexpr HeroLook kHeroes[6] = {{"Violet"}, {"Ely"}, {"Ayan"}, {"Emma"}, {"Sansa"}, {"Chloe"}};
constexpr int kCostumes = 4;

// The figure's source is 192 x 248 pixels; the hands sit at (144, 160) and (66, 172).
constexpr float kHeroScale = kHeroHeight / 248;
// One source pixel is 1.5 / 248, about 0.006 units, which makes the figure about 1.16 wide.
constexpr float kHeroWidth = 192 * kHeroScale;

// Root, "Model" and "Body" are nested on purpose: the battle animates "Model" through
// tnAnimationGroup, while the player on "Body" adds the idle breath. Hero 2 in costume 3 is named
// "Ely_3" and shows the sprite "Hero2_3".
eng::GameObject* BuildHero(eng::World& world, int hero, int costume) {
  eng::GameObject* go = world.CreateObject(std::string(kHeroes[hero - 1].folder) + "_" + std::to_string(costume));
  eng::GameObject* model = world.CreateObject("Model", &go->transform());
  eng::GameObject* body = world.CreateObject("Body", &model->transform());
  Sprite(*body, "Hero" + std::to_string(hero) + "_" + std::to_string(costume), kHeroWidth, kHeroHeight, kOrderUnit,
         {0.5f, 0});
  // Display copies breathe with the model's own player; the battle gives every unit a fresh one.
  auto* pose = body->AddComponent<eng::Animation>();
  pose->AddClip(Share(Idle()));
  pose->SetDefaultClip("01");
  eng::GameObject* right = world.CreateObject("Weapon R Prop", &body->transform());
  // Turns source pixels into an offset from the bottom-centre pivot. Half the width (96) is taken
  // from x, and y is flipped because image rows count downwards: (144, 160) becomes 48 right and
  // 88 up, about (0.29, 0.53).
  right->transform().SetLocalPosition({(144 - 96) * kHeroScale, (248 - 160) * kHeroScale, 0});
  eng::GameObject* left = world.CreateObject("Weapon L Prop", &body->transform());
  left->transform().SetLocalPosition({(66 - 96) * kHeroScale, (248 - 172) * kHeroScale, 0});
  eng::GameObject* bullet = world.CreateObject("Bullet", &body->transform());
  bullet->transform().SetLocalPosition({0.5f, 0.75f, 0});
  auto* unit = go->AddComponent<game::BattleUnit>();
  unit->unitType = game::UnitType::Player;
  unit->tnAnimationGroup = &model->transform();
  return go;
}

// --- Weapons and shots ---

struct WeaponKind {
  char digit;
  const char* folderName;  // the sprite's kind
  WeaponType type;
  const char* shot;  // projectile template code, "" for melee
};
// The digit is the one in the weapon code and selects the row's type, art and shot; rows with an
// empty shot get no projectile template.
constexpr WeaponKind kWeaponKinds[] = {
    {'5', "Dagger", WeaponType::TwoDagger_5, ""},
    {'6', "Gun", WeaponType::Gun_6, "wpn6_shot"},
    {'7', "MagicBook", WeaponType::MagicBook_7, "wpn7_shot"},
    {'8', "Staff", WeaponType::Staff_8, ""},
    {'9', "Rod", WeaponType::Rod_9, "wpn9_shot"},
};

// Only the kind and the class choose the picture, for example "WeaponGun3"; user and variant
// change the code but not the look.
eng::GameObject* BuildWeapon(eng::World& world, const std::string& code, const WeaponKind& kind, int cls) {
  eng::GameObject* go = world.CreateObject(code);
  auto* support = go->AddComponent<game::Tavrinol::WeaponSupport>();
  support->type = kind.type;
  support->objectName = kind.shot;
  eng::GameObject* art = world.CreateObject("Art", &go->transform());
  const float h = kind.type == WeaponType::MagicBook_7 ? 0.5f : 0.78f;
  // Index 5 holds the hand digit: in "wpn6_1_2301" it is '1', the off hand. The size test keeps a
  // shorter code from being read past its end.
  const bool offHand = code.size() > 5 && code[5] == '1';
  // The grip sits in the hand; the off hand's blade draws behind the body.
  Sprite(*art, std::string("Weapon") + kind.folderName + std::to_string(cls), h * 66 / 130, h, kOrderUnit + (offHand ? -1 : 1),
         {0.5f, kind.type == WeaponType::MagicBook_7 ? 0.4f : 0.2f});
  // All kinds but the gun tilt 20 degrees clockwise; the gun stays level.
  art->transform().SetLocalEulerAngles({0, 0, kind.type == WeaponType::Gun_6 ? 0.0f : -20.0f});
  return go;
}

// A bolt whose "01" flies and "02" bursts.
eng::GameObject* BuildShot(eng::World& world, const std::string& code, eng::Color tint) {
  eng::GameObject* go = world.CreateObject(code);
  eng::GameObject* art = world.CreateObject("Art", &go->transform());
  // The tint goes on the sprite, so every kind of shot shares one picture.
  Sprite(*art, "Shot", 0.5f, 0.25f, kOrderHit)->color = tint;
  auto* anim = go->AddComponent<eng::Animation>();
  anim->playAutomatically = false;
  AnimationClip fly;
  fly.name = "01";
  fly.length = 0.15f;
  fly.Curve("Art", ClipProperty::ScaleX, AnimationCurve::Constant(0, 0.15f, 1));
  fly.Curve("Art", ClipProperty::ScaleY, AnimationCurve::Constant(0, 0.15f, 1));
  anim->AddClip(Share(std::move(fly)));
  AnimationClip burst;
  burst.name = "02";
  burst.length = 0.2f;
  // The burst swells to 2.2 times its size while fading to nothing over the same 0.2 s.
  burst.Curve("Art", ClipProperty::ScaleX, AnimationCurve::Linear({{0, 1}, {0.2f, 2.2f}}));
  burst.Curve("Art", ClipProperty::ScaleY, AnimationCurve::Linear({{0, 1}, {0.2f, 2.2f}}));
  burst.Curve("Art", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.2f, 0}}));
  anim->AddClip(Share(std::move(burst)));
  // The despawn component gets the player that holds both the flight and the burst clip.
  go->AddComponent<game::RangeObjectDespawn>()->ani = anim;
  return go;
}

// --- Monsters ---

eng::GameObject* BuildMonster(eng::World& world, const std::string& model) {
  eng::GameObject* go = world.CreateObject(model);
  eng::GameObject* group = world.CreateObject("Model", &go->transform());
  // The width follows the picture's proportions, 220 by 248, giving about 1.51 by 1.7 units.
  Sprite(*group, model, kMonsterHeight * 220 / 248, kMonsterHeight, kOrderUnit, {0.5f, 0});
  eng::GameObject* bullet = world.CreateObject("Bullet", &group->transform());
  bullet->transform().SetLocalPosition({0, kMonsterHeight * 0.5f, 0});
  auto* unit = go->AddComponent<game::BattleUnit>();
  unit->unitType = game::UnitType::Enemy;
  unit->tnAnimationGroup = &group->transform();
  // The player sits on "Model", so curves with an empty path move the figure and not the root the
  // battle places.
  auto* anim = group->AddComponent<eng::Animation>();
  anim->playAutomatically = true;
  anim->AddClip(Share(Idle()));
  for (const char* name : {"05", "06"}) {
    // All models read the same clip set, so monsters share their hit times whatever their art.
    const AttackClipTiming* t = Timing(kMonsterClipSet, name);
    // Monsters face the heroes through their turn, so "forward" is their own +x.
    AnimationClip c = Strike(name, t ? t->length : 0.7f, name[1] == '5' ? 0.3f : 0.45f, 12, 1);
    AddEvents(c, t);
    anim->AddClip(Share(std::move(c)));
  }
  anim->AddClip(Share(Death(-1)));
  anim->AddClip(Share(Hit(-1)));
  anim->SetDefaultClip("01");
  // The relay stands beside the player on "Model" and needs the unit handed to it, because the
  // unit sits on the parent.
  group->AddComponent<game::CAnimationCallBack>()->battleUnit = unit;
  return go;
}

// --- Power ball ---

eng::GameObject* BuildPowerBall(eng::World& world) {
  eng::GameObject* go = world.CreateObject("PowerBall");
  eng::GameObject* body = world.CreateObject("Body", &go->transform());
  auto* sr = Sprite(*body, "PowerBall", 0.42f, 0.42f, kOrderBall);
  auto* ball = go->AddComponent<game::ItemPowerBall>();
  ball->spr = sr;
  // The picture is a child, so the ball's body can be moved or scaled apart from its root.
  ball->tnBody = &body->transform();
  return go;
}

// The camera's two shakes, on its "Shake" child so the rig's own place stays.
eng::ClipHandle Shaking(const char* name, float amount, float length) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  // Six equal steps: a 0.3 s shake with amount 0.12 has x at +0.12 after 0.05 s, -0.12 after 0.1
  // s, then swings of 0.072 and one of 0.024. Both axes end on 0, so the camera does not drift.
  const float s = length / 6;
  c.Curve("Shake", ClipProperty::PositionX,
          AnimationCurve::Linear({{0, 0}, {s, amount}, {2 * s, -amount}, {3 * s, amount * 0.6f}, {4 * s, -amount * 0.6f},
                                  {5 * s, amount * 0.2f}, {length, 0}}));
  c.Curve("Shake", ClipProperty::PositionY,
          AnimationCurve::Linear({{0, 0}, {s, -amount * 0.5f}, {3 * s, amount * 0.5f}, {length, 0}}));
  return Share(std::move(c));
}

}  // namespace

// Each name is both the template's model name and its sprite name in the atlas, so a new entry
// needs art under exactly that name. The list is built on the first call and the reference stays
// valid afterwards.
const std::vector<std::string>& MonsterModels() {
  static const std::vector<std::string> kModels = {
      "mob_slime",      "mob_kingslime",   "mob_lavaslime",    "mob_bee",         "mob_spider",     "mob_scorpion",
      "mob_crawler",    "mob_wolf",        "mob_icewolf",      "mob_hellhound",   "mob_boar",       "mob_toad",
      "mob_penguin",    "mob_goblin",      "mob_goblinarcher", "mob_goblinchief", "mob_skeleton",   "mob_lizardman",
      "mob_mummy",      "mob_imp",         "mob_darkknight",   "mob_deathknight", "mob_shadowking", "mob_bogwitch",
      "mob_yeti",       "mob_stonegolem",  "mob_icegolem",     "mob_lavagolem",   "mob_frostgiant", "mob_wisp",
      "mob_wraith",     "mob_sapling",     "mob_mushroom",     "mob_cactus",      "mob_bat",        "mob_vulture",
      "mob_gargoyle",   "mob_sphinx",      "mob_sandworm",     "mob_salamander",  "mob_flamedrake", "mob_hydra"};
  return kModels;
}

void RegisterBattleTemplates(eng::World& world) {
  eng::Resources& res = world.resources();
  // Six heroes in four costumes give 24 templates.
  for (int hero = 1; hero <= 6; ++hero)
    for (int costume = 1; costume <= kCostumes; ++costume)
      res.RegisterTemplate(game::ResourceManager::HeroModelPath(hero, costume),
                           [hero, costume](eng::World& w) { return BuildHero(w, hero, costume); });
  for (const std::string& set : HeroClipSets())
    res.RegisterTemplate("OZ/Prefab/Animation/" + set, [set](eng::World& w) { return BuildClipSet(w, set); });
  // Weapon codes: wpn<kind>_<hand>_<user><class><variant>, variants 01 to 03.
  for (const WeaponKind& kind : kWeaponKinds) {
    // Two hands, four users, five classes and three variants make 120 codes per kind.
    for (char hand : {'0', '1'})
      for (int user = 1; user <= 4; ++user)
        for (int cls = 1; cls <= 5; ++cls)
          for (int variant = 1; variant <= 3; ++variant) {
            // A code such as "wpn6_1_2301" takes 11 characters and the terminator, so 16 is enough
            // while user and class stay single digits.
            char code[16];
            std::snprintf(code, sizeof code, "wpn%c_%c_%d%d%02d", kind.digit, hand, user, cls, variant);
            auto path = game::ResourceManager::WeaponPath(code);
            // Codes that yield no path are passed over.
            if (!path) continue;
            // The lambda needs a string of its own, since the buffer is gone when this pass of the
            // loop ends.
            std::string c = code;
            res.RegisterTemplate(*path, [c, kind, cls](eng::World& w) { return BuildWeapon(w, c, kind, cls); });
          }
    // Tests the first character, so an empty shot skips the projectile; this stands outside the
    // code loops because a kind has one shot for all its weapons.
    if (*kind.shot) {
      const std::string shot = kind.shot;
      const eng::Color tint = kind.type == WeaponType::Gun_6       ? eng::Color{1, 0.9f, 0.5f, 1}
                              : kind.type == WeaponType::Rod_9     ? eng::Color{0.6f, 0.9f, 1, 1}
                                                                   : eng::Color{0.9f, 0.6f, 1, 1};
      res.RegisterTemplate(*game::ResourceManager::WeaponPath(shot),
                           [shot, tint](eng::World& w) { return BuildShot(w, shot, tint); });
    }
  }
  for (const std::string& model : MonsterModels())
    res.RegisterTemplate(game::ResourceManager::EnemyModelPath(model),
                         [model](eng::World& w) { return BuildMonster(w, model); });
  res.RegisterTemplate(game::UiPowerBall::kBallTemplate, BuildPowerBall);
  RegisterSkillTemplates(world);
}

eng::GameObject* BuildBattleField(eng::World& world, eng::Transform* parent, bool withBackdrop) {
  eng::GameObject* root = world.CreateObject("BattleField", parent);
  if (withBackdrop) {
    eng::GameObject* backdrop = world.CreateObject("Backdrop", &root->transform());
    Sprite(*backdrop, "Field", kFieldHalfWidth * 2 + 0.4f, (kFieldHalfWidth * 2 + 0.4f) * 300 / 720, kOrderField,
           {0.5f, 0.2f});
  }

  eng::GameObject* groundGo = world.CreateObject("Ground", &root->transform());
  // Anchors are children of the ground, so they follow it when it moves; yaw sets which way a unit
  // placed there faces.
  auto anchor = [&](const char* name, float x, float yaw) {
    eng::GameObject* a = world.CreateObject(name, &groundGo->transform());
    a->transform().SetLocalPosition({x, 0, 0});
    a->transform().SetLocalEulerAngles({0, yaw, 0});
    return &a->transform();
  };
  auto* ground = groundGo->AddComponent<game::Ground>();
  ground->tnHeroStart = anchor("HeroStart", -1.3f, 0);
  // The two "Out" anchors lie beyond the field's half width of 2.5, at -3.7 and 3.9, so units
  // there stand outside it.
  ground->tnHeroOut = anchor("HeroOut", -kFieldHalfWidth - 1.2f, 0);
  ground->tnBossStart = anchor("BossStart", 1.3f, game::UnitManager::kBossYaw);
  ground->tnBossOut = anchor("BossOut", kFieldHalfWidth + 1.4f, game::UnitManager::kBossYaw);

  eng::GameObject* battle = world.CreateObject("BattleAssistant", &root->transform());
  battle->AddComponent<game::EnemyAtkTimer>();
  auto* assistant = battle->AddComponent<game::BattleAssistant>();
  assistant->tnGround = &groundGo->transform();

  eng::GameObject* balls = world.CreateObject("UiPowerBall", &root->transform());
  balls->AddComponent<game::UiPowerBall>();

  eng::GameObject* bank = world.CreateObject("ScoreToDamage", &root->transform());
  bank->AddComponent<game::ScoreToDamage>();

  eng::GameObject* rig = world.CreateObject("CamEffect", &root->transform());
  // The name has to match the curve path used in Shaking, which is resolved from the rig that
  // carries the player.
  world.CreateObject("Shake", &rig->transform());
  auto* anim = rig->AddComponent<eng::Animation>();
  // Without this the rig could start shaking as soon as the field appears; CamEffect is given the
  // player to start it.
  anim->playAutomatically = false;
  anim->AddClip(Shaking(game::CamEffect::kHitShaking, 0.12f, 0.3f));
  anim->AddClip(Shaking(game::CamEffect::kAttShaking, 0.08f, 0.24f));
  rig->AddComponent<game::CamEffect>()->anim = anim;
  return root;
}

}  // namespace content
