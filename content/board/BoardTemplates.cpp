/*
 * Builds the objects a board is made of (cells, plain pieces, blockers, jellies and their shard
 * effects) and registers a builder for each under a "Board/" path. Small helpers make the shared
 * parts: clips, flat sprites, pieces and blockers; the Build functions then add the components and
 * settings of their kind. BoardTemplatePaths lists the paths and RegisterBoardTemplates supplies
 * the builders, so a new template has to go into both. BuildContentAssistant joins the two: it
 * registers if needed, loads every listed path into the registry and only then initialises it.
 */
#include "content/board/BoardTemplates.h"

#include "content/board/BoosterTemplates.h"
#include "content/board/HeartLadybirdTemplates.h"
#include "content/board/PowerUpTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Colliders.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/AnimationSpeed.h"
#include "game/board/Block.h"
#include "game/board/Branch.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/GoalCounters.h"
#include "game/board/Jelly.h"
#include "game/board/SimpleChip.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/board/SlotTeleport.h"
#include "game/board/StoneChip.h"
#include "game/board/SugarChip.h"
#include "game/board/Weed.h"
#include "game/ui/Particles.h"

#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace content {
namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

// Goes in front of registered paths only; object names and the crush_effect names leave it out.
constexpr const char* kPrefix = "Board/";
// The share of a cell a monster's face fills on a stone or a weed.
constexpr float kFaceShare = 0.6f;

// Moves a finished clip into a shared const object, so several players can hold the same one.
// Curves and events have to be added before this call, because the wrapped clip can no longer
// change.
eng::ClipHandle Clip(AnimationClip c) { return std::make_shared<const AnimationClip>(std::move(c)); }

// The piece shrinks away.
eng::ClipHandle Minimizing() {
  AnimationClip c;
  c.name = "Minimizing";
  // Equal to the end time of the curve below, which runs from 1 down to 0 at 0.25 s. Change both
  // together, or the clip stops early or idles at zero size.
  c.length = 0.25f;
  auto curve = AnimationCurve::EaseInOut(0, 1, 0.25f, 0);
  c.Curve("", ClipProperty::ScaleX, curve).Curve("", ClipProperty::ScaleY, curve);
  return Clip(std::move(c));
}

// The body's scale follows the points (time, scale) on both axes.
AnimationClip BodyScale(const char* name, std::vector<std::pair<float, float>> points, bool loop) {
  AnimationClip c;
  c.name = name;
  // The last point's time becomes the clip's length, so the points must not be empty and must be
  // in time order: Focus ends at 0.4 and lasts 0.4 s. This has to be read before the points are
  // moved into the curve.
  c.length = points.back().first;
  c.wrapMode = loop ? eng::WrapMode::Loop : eng::WrapMode::Once;
  auto scale = AnimationCurve::Linear(std::move(points));
  c.Curve("Body", ClipProperty::ScaleX, scale).Curve("Body", ClipProperty::ScaleY, scale);
  // Returned unwrapped so that a caller can still add to it, as Flashing does with its alpha
  // curve.
  return c;
}

// The hint: the body swells and brightens once a second, starting and ending at rest.
eng::ClipHandle Flashing() {
  // The pulse fills the first half second, and the extra point at 1 s holds the rest value.
  // Without that point the clip would be 0.5 s long and the hint would pulse twice a second with
  // no pause.
  AnimationClip c = BodyScale("Flashing", {{0, 1}, {0.25f, 1.16f}, {0.5f, 1}, {1, 1}}, true);
  c.Curve("Body", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.25f, 0.55f}, {0.5f, 1}, {1, 1}}));
  return Clip(std::move(c));
}

// A blocker or piece asks to be looked at: a short bounce.
eng::ClipHandle Focus() { return Clip(BodyScale("Focus", {{0, 1}, {0.12f, 1.2f}, {0.26f, 0.94f}, {0.4f, 1}}, false)); }

// The stone shakes as its face changes.
eng::ClipHandle ChangeJelly() {
  AnimationClip c;
  c.name = "ChangeJelly";
  c.length = 0.3f;
  // Swings 12 degrees one way, 10 the other, then back to 0, so the body is upright when the clip
  // ends. Stones and weeds both use it, and the face under their body swings along.
  c.Curve("Body", ClipProperty::RotationZ, AnimationCurve::Linear({{0, 0}, {0.08f, 12}, {0.18f, -10}, {0.3f, 0}}));
  return Clip(std::move(c));
}

// A flat sprite of the board atlas, with nothing else.
eng::GameObject* Decal(eng::World& world, const char* name, const char* sprite, eng::Vector2 size, int order) {
  // The object is made without a parent. Callers that need it as part of something bigger attach
  // it themselves, while the wall and the sugar exit are this object alone.
  eng::GameObject* go = world.CreateObject(name);
  auto* sr = go->AddComponent<eng::SpriteRenderer>();
  sr->atlas = kBoardAtlas;
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingOrder = order;
  return go;
}

// The sprite sits on a "Body" child because clips, faces and marks find that child by name;
// renaming it would break them all. The player does not start by itself, so a new piece rests
// until a clip is asked for. The Chip is added with its fields untouched, and the caller must set
// the id that decides how it matches.
eng::GameObject* Piece(eng::World& world, const std::string& name, const std::string& sprite) {
  eng::GameObject* go = world.CreateObject(name);
  eng::GameObject* body = world.CreateObject("Body", &go->transform());
  auto* sr = body->AddComponent<eng::SpriteRenderer>();
  sr->atlas = kBoardAtlas;
  sr->sprite = sprite;
  sr->size = {kChipSize, kChipSize};
  sr->sortingOrder = kOrderChip;
  auto* anim = go->AddComponent<eng::Animation>();
  anim->playAutomatically = false;
  for (const eng::ClipHandle& c : {Minimizing(), Flashing(), Focus()}) anim->AddClip(c);
  go->AddComponent<game::Chip>();
  return go;
}

eng::GameObject* BuildSlot(eng::World& world) {
  eng::GameObject* go = world.CreateObject("SlotEmpty");
  auto* sr = go->AddComponent<eng::SpriteRenderer>();
  sr->atlas = kBoardAtlas;
  sr->sprite = "SlotEmpty";
  sr->size = {kCellSize, kCellSize};
  sr->sortingOrder = kOrderSlot;
  go->AddComponent<eng::BoxCollider2D>()->size = {kCellSize, kCellSize};
  // Marks the cell shows once it is a generator, a teleport or a teleport's target; drawn for
  // pieces falling down, turned by the cell for other directions.
  for (auto [name, sprite, order] : {std::tuple{"GeneratorMark", "Generator", kOrderWall},
                                     std::tuple{"TeleportMark", "Teleport", kOrderSlot + 1},
                                     std::tuple{"TeleportTargetMark", "TeleportTarget", kOrderSlot + 1}}) {
    // The teleport marks get order 1, above the cell at 0 but below jelly at 2 and pieces at 10.
    // The generator mark shares the walls' order 12 and so shows over the pieces.
    eng::GameObject* mark = Decal(world, name, sprite, {kCellSize, kCellSize}, order);
    mark->transform().SetParent(&go->transform(), false);
    mark->SetActive(false);
  }
  go->AddComponent<game::Slot>()->gravity = true;
  go->AddComponent<game::SlotForChip>();
  go->AddComponent<game::SlotGravity>();
  go->AddComponent<game::SlotTeleport>();
  return go;
}

// The id picks the colour name for both object and sprite and is also stored in the chip, so look
// and matching agree. It must be a valid index into chipTypes; registration passes 0 to 5. A
// powerId of 0 means no power, while the coloured bombs, hearts and ladybirds use 1 to 5.
eng::GameObject* BuildSimpleChip(eng::World& world, int id) {
  eng::GameObject* go = Piece(world, "SimpleChip" + game::Chip::chipTypes[id], "Chip" + game::Chip::chipTypes[id]);
  auto* chip = go->GetComponent<game::Chip>();
  chip->id = id;
  chip->powerId = 0;
  go->AddComponent<game::SimpleChip>();
  return go;
}

// The fighting monster's face, drawn over the body and turning with it; empty (so the piece
// keeps its own look) until the piece finds a face to show.
eng::SpriteRenderer* MonsterFaceOn(eng::World& world, eng::GameObject* go, int order) {
  // Body must already exist, so call this after Piece or Blocker. The face comes out 0.7 * 0.6 =
  // 0.42 units square.
  eng::GameObject* face = world.CreateObject("MonsterFace", go->transform().Find("Body"));
  auto* sr = face->AddComponent<eng::SpriteRenderer>();
  sr->size = {kCellSize * kFaceShare, kCellSize * kFaceShare};
  sr->sortingOrder = order;
  return sr;
}

eng::GameObject* BuildStone(eng::World& world) {
  eng::GameObject* go = Piece(world, "Stone", "Stone");
  go->GetComponent<eng::Animation>()->AddClip(ChangeJelly());
  go->GetComponent<game::Chip>()->id = -1;  // never joins a match; breaks beside one
  auto* stone = go->AddComponent<game::StoneChip>();
  // The component gets the face's renderer, not the body's, so a new face leaves the stone's own
  // sprite alone.
  stone->sprBlock = MonsterFaceOn(world, go, kOrderChip + 1);
  return go;
}

eng::GameObject* BuildSugar(eng::World& world) {
  eng::GameObject* go = Piece(world, "Sugar", "Sugar");
  auto* chip = go->GetComponent<game::Chip>();
  // Keeps it out of matches, as with the stone. A piece with this id must not be used to look up
  // chipTypes.
  chip->id = -1;
  chip->destroyable = false;  // only its exit collects it
  go->AddComponent<game::SugarChip>();
  return go;
}

// Upright, for a wall on a cell's left or right edge; the builder turns it for top and bottom.
eng::GameObject* BuildWall(eng::World& world) { return Decal(world, "Wall", "Wall", {0.1f, 0.76f}, kOrderWall); }

// The sugar exit: arrows pointing off the board, under the chip.
eng::GameObject* BuildSugarDrop(eng::World& world) {
  // Order 1 also leaves the arrows below any jelly in the cell, which is drawn at 2.
  return Decal(world, "SugarDrop", "SugarDrop", {kCellSize, kCellSize}, kOrderSlot + 1);
}

// Shards of one colour burst out and fall.
eng::GameObject* Shards(eng::World& world, const char* name, eng::Color from, eng::Color to, int count) {
  eng::GameObject* go = world.CreateObject(name);
  auto* ps = go->AddComponent<eng::ParticleSystem>();
  eng::ParticleSettings& s = ps->main;
  s.duration = 0.1f;
  s.looping = false;
  s.startLifetime = 0.5f;
  s.startSpeed = 2.6f;
  s.startSize = 0.16f;
  s.endSizeScale = 0.5f;
  s.startColor = from;
  // The end colours passed in this file all have alpha 0, so the shards fade out over their life
  // instead of vanishing at full strength.
  s.endColor = to;
  // With no steady emission, all shards come from the one burst. The count therefore has to stay
  // within maxParticles, 24; the largest used here is 14.
  s.emissionRate = 0;
  s.burstCount = count;
  s.spreadDegrees = 360;
  // Strong enough to turn the shards within their 0.5 s life: one thrown straight up at 2.6 would
  // climb 1.3 units, but gravity takes back 9 * 0.5 * 0.5 / 2 = 1.125, so it peaks and ends only
  // about 0.175 above its start.
  s.gravity = {0, -9, 0};
  s.maxParticles = 24;
  ps->sortingOrder = kOrderEffect;
  go->AddComponent<game::PParticlePlayer>();
  return go;
}

eng::GameObject* BuildStoneCrush(eng::World& world) {
  return Shards(world, "StoneCrush", {0.62f, 0.59f, 0.55f, 1}, {0.35f, 0.33f, 0.30f, 0}, 14);
}

// ---- Blockers and jelly ----

// The body shrinks away as the blocker breaks.
eng::ClipHandle Shrink(const char* name) {
  // Swells for 0.08 s before collapsing to zero. The clip only hides the body and removes nothing.
  // The name is a parameter because blocks and jellies ask for this motion as "BlockDestroy" and
  // weeds as "JellyDestroy".
  return Clip(BodyScale(name, {{0, 1}, {0.08f, 1.12f}, {0.3f, 0}}, false));
}

// A hit that leaves the blocker standing: a short squash.
eng::ClipHandle Squash(const char* name) {
  // Ends at scale 1 again, so repeated hits do not leave the body larger or smaller.
  return Clip(BodyScale(name, {{0, 1}, {0.07f, 0.86f}, {0.16f, 1.06f}, {0.24f, 1}}, false));
}

// A blocker object: a body sprite and an animation player with the given clips.
eng::GameObject* Blocker(eng::World& world, const char* name, const char* sprite, int order,
                         std::initializer_list<eng::ClipHandle> clips) {
  // Same layout as Piece, so anything that looks for "Body" works on both. A blocker gets no Chip,
  // holds only the clips passed in, and fills the whole 0.7 cell where a piece takes 0.64.
  eng::GameObject* go = world.CreateObject(name);
  eng::GameObject* body = Decal(world, "Body", sprite, {kCellSize, kCellSize}, order);
  body->transform().SetParent(&go->transform(), false);
  auto* anim = go->AddComponent<eng::Animation>();
  anim->playAutomatically = false;
  for (const eng::ClipHandle& c : clips) anim->AddClip(c);
  return go;
}

// Works only on objects whose Body carries the sprite, as Piece and Blocker make them; the result
// of Find is used unchecked.
eng::SpriteRenderer* BodyOf(eng::GameObject* go) {
  return go->transform().Find("Body")->gameObject().GetComponent<eng::SpriteRenderer>();
}

eng::GameObject* BuildBlock(eng::World& world) {
  eng::GameObject* go =
      Blocker(world, "Block", "Block1", kOrderChip, {Squash("BlockCrush"), Shrink("BlockDestroy"), Focus()});
  auto* block = go->AddComponent<game::Block>();
  block->sprites = {"Block1", "Block2", "Block3"};
  block->sr = BodyOf(go);
  // Written without the path prefix, and has to match the name registered below as
  // "Board/BlockShards". The weed and the jelly name their effects the same way.
  block->crush_effect = "BlockShards";
  // Bands from level 2, a lock at level 3, so the layers read at a glance.
  eng::Transform& body = go->transform().Find("Body")->gameObject().transform();
  eng::GameObject* band = Decal(world, "Band", "BlockBand", {kCellSize, kCellSize}, kOrderChip + 1);
  eng::GameObject* lock = Decal(world, "Lock", "BlockLock", {kCellSize, kCellSize}, kOrderChip + 2);
  // Under the body, band and lock follow its squash and shrink. Attached to the block itself, they
  // would stay full size while the body collapses.
  band->transform().SetParent(&body, false);
  lock->transform().SetParent(&body, false);
  auto* sub = go->AddComponent<game::BlockSub>();
  sub->goForLevel_2 = {band};
  sub->goForLevel_3 = {lock};
  // Must come after both lists are filled, so that band and lock fit the starting level at once.
  sub->OnLevelChanged(block->level());
  go->AddComponent<game::BlockCnt>();
  return go;
}

// Drawn over the piece it holds, which stays visible through the twigs.
eng::GameObject* BuildBranch(eng::World& world) {
  // Order 12 clears a piece at 10 and also a stone's face at 11.
  eng::GameObject* go = Blocker(world, "Branch", "Branch", kOrderChip + 2, {Focus()});
  go->AddComponent<game::Branch>();
  go->AddComponent<game::BlockCnt>();
  return go;
}

eng::GameObject* BuildWeed(eng::World& world) {
  eng::GameObject* go = Blocker(world, "Weed", "Weed", kOrderChip, {Shrink("JellyDestroy"), ChangeJelly(), Focus()});
  auto* weed = go->AddComponent<game::Weed>();
  weed->sprBlock = MonsterFaceOn(world, go, kOrderChip + 1);
  weed->crush_effect = "WeedShards";
  go->AddComponent<game::BlockCnt>();
  return go;
}

// A slow squish that keeps the jelly's volume: wider as it gets flatter.
eng::ClipHandle JellyWobble() {
  AnimationClip c;
  c.name = "JellyWobble";
  c.length = 1.6f;
  c.wrapMode = eng::WrapMode::Loop;
  // The two axes move against each other so the area barely changes: at 0.4 s it is 1.045 * 0.955
  // = 0.998, at 1.2 s 0.965 * 1.035 = 0.999. Keep the key times of both curves equal, or the jelly
  // appears to grow and shrink.
  c.Curve("", ClipProperty::ScaleX, AnimationCurve::Linear({{0, 1}, {0.4f, 1.045f}, {0.8f, 1}, {1.2f, 0.965f}, {1.6f, 1}}));
  c.Curve("", ClipProperty::ScaleY, AnimationCurve::Linear({{0, 1}, {0.4f, 0.955f}, {0.8f, 1}, {1.2f, 1.035f}, {1.6f, 1}}));
  return Clip(std::move(c));
}

// Under the cell's piece, above the cell. The hits squash the body; inside it the sprite
// wobbles on a loop of its own, which each jelly starts at its own speed and point.
eng::GameObject* BuildJelly(eng::World& world, const char* name, int level) {
  eng::GameObject* go = world.CreateObject(name);
  eng::GameObject* body = world.CreateObject("Body", &go->transform());
  eng::GameObject* wobble =
      Decal(world, "Wobble", level == 1 ? "Jelly1" : "Jelly2", {kCellSize, kCellSize}, kOrderSlot + 2);
  // Hits scale Body and the loop scales Wobble inside it, so the two motions multiply. If both
  // drove the same transform, one would overwrite the other.
  wobble->transform().SetParent(&body->transform(), false);
  auto* loop = wobble->AddComponent<eng::Animation>();
  loop->AddClip(JellyWobble());
  // This player is not told to wait, unlike the root's player below, so the wobble needs a default
  // clip to run by itself.
  loop->SetDefaultClip("JellyWobble");
  wobble->AddComponent<game::AnimationSpeed>();
  auto* anim = go->AddComponent<eng::Animation>();
  anim->playAutomatically = false;
  for (const eng::ClipHandle& c : {Squash("JellyCrush"), Shrink("BlockDestroy")}) anim->AddClip(c);
  auto* jelly = go->AddComponent<game::Jelly>();
  jelly->level = level;
  jelly->sprites = {"Jelly1", "Jelly2"};
  // The sprite is on Wobble here and Body is a bare node, so BodyOf would find no renderer.
  jelly->sr = wobble->GetComponent<eng::SpriteRenderer>();
  jelly->crush_effect = "JellySplash";
  go->AddComponent<game::JellyCnt>();
  return go;
}

}  // namespace

// The list is built on the first call and then reused. "SlotEmpty" has to stay first, because
// BuildContentAssistant checks the front path to tell whether the board is registered.
const std::vector<std::string>& BoardTemplatePaths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> p = {std::string(kPrefix) + "SlotEmpty"};
    for (const std::string& colour : game::Chip::chipTypes) p.push_back(std::string(kPrefix) + "SimpleChip" + colour);
    for (const char* n : {"Stone", "Sugar", "StoneCrush", "Wall", "SugarDrop", "Block", "Branch", "Weed",
                          "SingleLayerJelly", "Jelly", "BlockShards", "BranchCrush", "WeedShards", "JellySplash"})
      p.push_back(std::string(kPrefix) + n);
    for (const std::string& path : PowerUpTemplatePaths()) p.push_back(path);
    for (const std::string& path : HeartLadybirdTemplatePaths()) p.push_back(path);
    for (const std::string& booster : StartUpBoosterTemplatePaths()) p.push_back(booster);
    return p;
  }();
  return paths;
}

void RegisterBoardTemplates(eng::World& world) {
  eng::Resources& res = world.resources();
  res.RegisterTemplate(std::string(kPrefix) + "SlotEmpty", BuildSlot);
  RegisterStartUpBoosterTemplates(world);
  // The path list takes every entry of chipTypes while this loop counts to six, so the two agree
  // only while there are six colours. The id is captured by value because the builder outlives the
  // loop.
  for (int id = 0; id < 6; ++id)
    res.RegisterTemplate(std::string(kPrefix) + "SimpleChip" + game::Chip::chipTypes[id],
                         [id](eng::World& w) { return BuildSimpleChip(w, id); });
  res.RegisterTemplate(std::string(kPrefix) + "Stone", BuildStone);
  res.RegisterTemplate(std::string(kPrefix) + "Sugar", BuildSugar);
  res.RegisterTemplate(std::string(kPrefix) + "StoneCrush", BuildStoneCrush);
  res.RegisterTemplate(std::string(kPrefix) + "Wall", BuildWall);
  res.RegisterTemplate(std::string(kPrefix) + "SugarDrop", BuildSugarDrop);
  res.RegisterTemplate(std::string(kPrefix) + "Block", BuildBlock);
  res.RegisterTemplate(std::string(kPrefix) + "Branch", BuildBranch);
  res.RegisterTemplate(std::string(kPrefix) + "Weed", BuildWeed);
  res.RegisterTemplate(std::string(kPrefix) + "SingleLayerJelly",
                       [](eng::World& w) { return BuildJelly(w, "SingleLayerJelly", 1); });
  res.RegisterTemplate(std::string(kPrefix) + "Jelly", [](eng::World& w) { return BuildJelly(w, "Jelly", 2); });
  res.RegisterTemplate(std::string(kPrefix) + "BlockShards", [](eng::World& w) {
    return Shards(w, "BlockShards", {0.76f, 0.55f, 0.33f, 1}, {0.45f, 0.3f, 0.17f, 0}, 14);
  });
  res.RegisterTemplate(std::string(kPrefix) + "BranchCrush", [](eng::World& w) {
    return Shards(w, "BranchCrush", {0.55f, 0.4f, 0.24f, 1}, {0.36f, 0.5f, 0.2f, 0}, 10);
  });
  res.RegisterTemplate(std::string(kPrefix) + "WeedShards", [](eng::World& w) {
    return Shards(w, "WeedShards", {0.5f, 0.78f, 0.3f, 1}, {0.2f, 0.42f, 0.16f, 0}, 14);
  });
  res.RegisterTemplate(std::string(kPrefix) + "JellySplash", [](eng::World& w) {
    return Shards(w, "JellySplash", {0.98f, 0.55f, 0.78f, 1}, {0.85f, 0.3f, 0.6f, 0}, 12);
  });
  RegisterPowerUpTemplates(world);
  RegisterHeartLadybirdTemplates(world);
}

// The helpers above are private to this file; from here on, thin wrappers lend them to the sibling
// template files, so all pieces share one layout and one set of clips.
eng::GameObject* BoardPiece(eng::World& world, const std::string& name, const std::string& sprite) {
  return Piece(world, name, sprite);
}
eng::GameObject* BoardDecal(eng::World& world, const char* name, const char* sprite, eng::Vector2 size, int order) {
  return Decal(world, name, sprite, size, order);
}
eng::GameObject* BoardShards(eng::World& world, const char* name, eng::Color from, eng::Color to, int count) {
  return Shards(world, name, from, to, count);
}
eng::ClipHandle BoardClip(eng::AnimationClip c) { return Clip(std::move(c)); }
// Left unwrapped, so the caller can add curves or events before passing it to BoardClip.
eng::AnimationClip BodyScaleClip(const char* name, std::vector<std::pair<float, float>> points, bool loop) {
  return BodyScale(name, std::move(points), loop);
}

game::ContentAssistant* BuildContentAssistant(eng::World& world) {
  // One path stands for the whole set, so calling this again in the same world does not register
  // twice.
  if (!world.resources().HasTemplate(BoardTemplatePaths().front())) RegisterBoardTemplates(world);
  auto* registry = world.CreateObject("ContentAssistant")->AddComponent<game::ContentAssistant>();
  for (const std::string& path : BoardTemplatePaths())
    registry->cItems.push_back({world.resources().LoadTemplate(path), "Board"});
  // Comes after the loop so that the registry has its full list when it initialises.
  registry->Init();
  return registry;
}

}  // namespace content
