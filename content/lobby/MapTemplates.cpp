/*
 * Builds the stage map from templates: seven worlds, each a camera plus a list of five location
 * strips, and one shared level button. A strip is a background picture with empty slot objects
 * along the road, connectors at its bottom and top, and gates to neighbouring worlds. The public
 * SlotX, SlotY and LocationHeight supply the positions, so slots, gates and connectors follow the
 * same road. Builders run when a template is needed, not when it is registered.
 */
#include "content/lobby/MapTemplates.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/lobby/GameMap.h"
#include "game/lobby/LevelButton.h"
#include "game/lobby/LevelMap.h"
#include "game/lobby/MapLocation.h"
#include "game/ui/Util.h"

#include <cmath>
#include <memory>

namespace content {
namespace {

using eng::AnimationCurve;
using eng::ClipProperty;

constexpr const char* kMapAtlas = "Atlas/Map";
// The road's shape; tools/mapart/make_map_art.py draws the same road into the art.
constexpr float kSlotFirst = 0.55f;
// Spreads 15 slots so that the first and last sit 0.55 from the strip's ends: (16 - 1.1) / 14 is
// about 1.064. Across a joint between strips the step is 0.55 + 0.55 = 1.1, so the spacing looks
// nearly even.
constexpr float kSlotStep = (kLocationHeight - 2 * kSlotFirst) / (kMapSlots - 1);
constexpr float kRoadSwing = 3.0f;
// Radians per slot: a full left-right swing takes about 12 slots (6.283 / 0.52).
constexpr float kRoadPace = 0.52f;
constexpr float kButtonSize = 1.2f;
// Room below the first level and above the last, clear of the menu and the resource bar.
constexpr float kLeadIn = 3.8f;
constexpr float kLeadOut = 1.8f;

// The clear colour behind each world: its ground.
constexpr eng::Color kGround[kMapWorlds] = {
    {0.47f, 0.75f, 0.42f, 1}, {0.25f, 0.49f, 0.31f, 1}, {0.90f, 0.75f, 0.48f, 1}, {0.87f, 0.91f, 0.95f, 1},
    {0.36f, 0.23f, 0.21f, 1}, {0.31f, 0.69f, 0.84f, 1}, {0.66f, 0.60f, 0.85f, 1}};

eng::GameObject* Child(eng::GameObject& parent, const char* name, eng::Vector3 at = {}) {
  eng::GameObject* go = parent.world().CreateObject(name, &parent.transform());
  go->transform().SetLocalPosition(at);
  return go;
}

eng::SpriteRenderer* AddSprite(eng::GameObject& go, const char* sprite, eng::Vector2 size, int order) {
  auto* s = go.AddComponent<eng::SpriteRenderer>();
  s->atlas = kMapAtlas;
  s->sprite = sprite;
  s->size = size;
  s->sortingOrder = order;
  return s;
}

eng::TextMesh* AddText(eng::GameObject& go, const std::string& text, int fontSize, int order) {
  auto* t = go.AddComponent<eng::TextMesh>();
  t->text = text;
  t->fontSize = fontSize;
  t->characterSize = 0.0105f;
  t->bold = true;
  t->sortingOrder = order;
  return t;
}

// The curves find their target by the name "Ring", so the child in BuildLevelButton must keep that
// name. First and last keys are equal, which lets the loop repeat without a jump. At half a second
// the ring is 1.16 times its size and at 0.45 alpha.
eng::ClipHandle HighlightClip() {
  auto clip = std::make_shared<eng::AnimationClip>();
  clip->name = "Highlight";
  clip->length = 1.0f;
  clip->wrapMode = eng::WrapMode::Loop;
  auto pulse = AnimationCurve::Linear({{0, 1}, {0.5f, 1.16f}, {1.0f, 1}});
  clip->Curve("Ring", ClipProperty::ScaleX, pulse).Curve("Ring", ClipProperty::ScaleY, pulse);
  clip->Curve("Ring", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.5f, 0.45f}, {1.0f, 1}}));
  return clip;
}

// The ring, disc, number and star use sorting orders 1 to 4, so they stack in that order whatever
// their place in the hierarchy. LevelButton receives references to these parts; the level number
// is left empty here.
eng::GameObject* BuildLevelButton(eng::World& world) {
  eng::GameObject* go = world.CreateObject("LevelButton");
  go->SetTag(game::LevelButton::kTag);
  // The radius is half the disc's size, 0.6, so the tap area matches the disc and leaves out the
  // wider ring.
  go->AddComponent<eng::CircleCollider2D>()->radius = kButtonSize / 2;
  auto* animation = go->AddComponent<eng::Animation>();
  animation->playAutomatically = false;
  animation->AddClip(HighlightClip());
  animation->SetDefaultClip("Highlight");

  eng::GameObject* ring = Child(*go, "Ring");
  AddSprite(*ring, "LevelRing", {1.6f, 1.6f}, 1);
  eng::GameObject* bg = Child(*go, "BG");
  auto* background = AddSprite(*bg, "LevelOpen", {kButtonSize, kButtonSize}, 2);
  eng::GameObject* number = Child(*go, "Number", {0, 0.04f, 0});
  auto* text = AddText(*number, "", 50, 3);
  eng::GameObject* star = Child(*go, "Star", {0.42f, 0.44f, 0});
  AddSprite(*star, "LevelStar", {0.56f, 0.56f}, 4);

  auto* button = go->AddComponent<game::LevelButton>();
  button->level_number = text;
  button->background = background;
  button->locked_sprite = "LevelLocked";
  button->sprites = {"LevelOpen"};
  button->clearedMark = star;
  button->highlight = ring;
  button->anim = animation;
  game::Util::ChangeLayer(*go, game::LevelMap::kMapLayer);
  return go;
}

// A sign that switches to another world, showing that world's levels.
void AddWorldGate(eng::GameObject& location, int targetWorld, eng::Vector3 at) {
  eng::GameObject* gate = Child(location, "WorldGate", at);
  // The gate carries the same tag as a level button, so a search by that tag finds both kinds; the
  // MoveStage component tells a gate apart.
  gate->SetTag(game::LevelButton::kTag);
  AddSprite(*gate, "WorldGate", {2.6f, 1.2f}, 2);
  gate->AddComponent<eng::BoxCollider2D>()->size = {2.6f, 1.2f};
  // Levels count from 1 across all worlds. With N levels per world, the gate to world 0 reads
  // "1-N" and the gate to world 1 reads "N+1" to "2N".
  int first = targetWorld * game::GameMap::kLevelsPerWorld + 1;
  eng::GameObject* label = Child(*gate, "Range", {0, 0.04f, 0});
  AddText(*label, std::to_string(first) + "-" + std::to_string(first + game::GameMap::kLevelsPerWorld - 1), 40, 3)
      ->color = {0.95f, 0.80f, 0.47f, 1};
  gate->AddComponent<game::MoveStage>()->targetIndex = targetWorld;
}

// Everything is measured from the strip's bottom centre at the origin. World 0 gets no gate back
// and world 6 none onward; the middle strips have no gates at all.
eng::GameObject* BuildLocation(eng::World& world, int worldIndex, int i) {
  eng::GameObject* go = world.CreateObject("Location" + std::to_string(i));
  std::string art = "W" + std::to_string(worldIndex) + "L" + std::to_string(i);
  auto* sprite = AddSprite(*go, art.c_str(), {10.24f, LocationHeight(i)}, 0);
  // The bottom-centre pivot makes the picture grow upward from the origin, in line with the slot
  // heights and with the "Next" connector at its top.
  sprite->pivot = {0.5f, 0};
  auto* location = go->AddComponent<game::MapLocation>();
  location->previousLocationConnector = &Child(*go, "Previous")->transform();
  location->nextLocationConnector = &Child(*go, "Next", {0, LocationHeight(i), 0})->transform();
  location->number = i;
  eng::GameObject* buttons = Child(*go, "Buttons");
  for (int s = 0; s < kMapSlots; ++s) Child(*buttons, ("Slot" + std::to_string(s)).c_str(), {SlotX(i, s), SlotY(i, s), 0});
  // The gates sit beside the first and the last level of the world, across the road.
  if (i == kMapLocations - 1 && worldIndex + 1 < kMapWorlds) {
    // The gate takes the side opposite the level. The last level has road index 4 * 15 + 14 = 74,
    // so x is about 2.1 and the gate goes to -3.4. The first level has x exactly 0, which is not
    // above 0, so its gate goes to 3.4.
    float x = SlotX(i, kMapSlots - 1) > 0 ? -3.4f : 3.4f;
    AddWorldGate(*go, worldIndex + 1, {x, SlotY(i, kMapSlots - 1) - 0.2f, 0});
  }
  if (i == 0 && worldIndex > 0) {
    float x = SlotX(0, 0) > 0 ? -3.4f : 3.4f;
    AddWorldGate(*go, worldIndex - 1, {x, SlotY(0, 0) + 0.5f, 0});
  }
  game::Util::ChangeLayer(*go, game::LevelMap::kMapLayer);
  return go;
}

std::string LocationTemplate(int w, int i) { return WorldTemplate(w) + "/Location" + std::to_string(i); }

eng::GameObject* BuildWorld(eng::World& world, int w) {
  eng::GameObject* go = world.CreateObject("World" + std::to_string(w));
  // The camera starts at the middle of the first strip, 19.8 / 2 = 9.9, and stands back at z -10
  // from the sprites at z 0.
  eng::GameObject* camGo = Child(*go, "MapCamera", {0, LocationHeight(0) / 2, -10});
  auto* camera = camGo->AddComponent<eng::Camera>();
  camera->orthographic = true;
  camera->depth = 0;
  // The mask has the map layer's bit alone, so objects on other layers are not drawn by this
  // camera. That is why the builders here finish by setting the layer.
  camera->cullingMask = 1u << game::LevelMap::kMapLayer;
  camera->backgroundColor = kGround[w];
  eng::GameObject* content = Child(*go, "Content");
  auto* map = go->AddComponent<game::LevelMap>();
  map->mapCamera = camera;
  map->content = &content->transform();
  for (int i = 0; i < kMapLocations; ++i) {
    // The two lists run in parallel: entry i of locationLevelCount belongs to entry i of
    // locations. Add to both together.
    map->locations.push_back(world.resources().LoadTemplate(LocationTemplate(w, i)));
    map->locationLevelCount.push_back(kMapSlots);
  }
  game::Util::ChangeLayer(*go, game::LevelMap::kMapLayer);
  return go;
}

}  // namespace

std::string WorldTemplate(int w) { return "Map/World" + std::to_string(w); }

// The index runs on through the strips, so the road does not break at a joint: slot 14 of location
// 0 has index 14 and slot 0 of location 1 has index 15.
float SlotX(int location, int slot) { return kRoadSwing * std::sin(float(location * kMapSlots + slot) * kRoadPace); }
// Gives 19.8 for location 0, 16 for 1 to 3, and 17.8 for location 4.
float LocationHeight(int location) {
  return kLocationHeight + (location == 0 ? kLeadIn : 0) + (location == kMapLocations - 1 ? kLeadOut : 0);
}
// The lead-in shifts the first strip alone: slot 0 is at 4.35 in location 0 and at 0.55 in the
// others. The lead-out needs no term, as it lies above the last slot.
float SlotY(int location, int slot) { return (location == 0 ? kLeadIn : 0) + kSlotFirst + float(slot) * kSlotStep; }

// Registers 7 * 5 locations, 7 worlds and the button. The lambdas copy w and i because they run
// after the loops have ended.
void RegisterMapTemplates(eng::World& world) {
  eng::Resources& r = world.resources();
  r.RegisterTemplate(kLevelButtonTemplate, BuildLevelButton);
  for (int w = 0; w < kMapWorlds; ++w) {
    for (int i = 0; i < kMapLocations; ++i)
      r.RegisterTemplate(LocationTemplate(w, i), [w, i](eng::World& wd) { return BuildLocation(wd, w, i); });
    r.RegisterTemplate(WorldTemplate(w), [w](eng::World& wd) { return BuildWorld(wd, w); });
  }
}

}  // namespace content
