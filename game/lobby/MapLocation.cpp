/*
 * Keeps one map piece linked to its neighbours and fills it with level buttons. Start registers
 * the piece, checks its visibility and then creates the buttons; after that LevelMap::Move calls
 * OnPositionChanged, so the strip grows and shrinks as the map scrolls.
 */
#include "game/lobby/MapLocation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/lobby/GameMap.h"
#include "game/lobby/LevelButton.h"
#include "game/lobby/LevelMap.h"
#include "game/ui/SuperHolder.h"
#include "game/ui/UIAssistant.h"
#include "game/ui/Util.h"

namespace game {

bool MapLocation::Alive(const eng::Ref<MapLocation>& link) { return link && !link->gameObject().IsDestroying(); }

void MapLocation::Start() {
  if (LevelMap::main) LevelMap::main->AddLocationA(*this);
  OnPositionChanged();
  CreateButtons();
}

int MapLocation::GetLevelCount() const {
  eng::Transform* buttons = transform().Find("Buttons");
  return buttons ? buttons->childCount() : 0;
}

void MapLocation::OnPositionChanged() {
  LevelMap* levelMap = LevelMap::main.get();
  if (!levelMap || gameObject().IsDestroying()) return;
  int a = levelMap->IsVisible(previousLocationConnector.get());
  int b = levelMap->IsVisible(nextLocationConnector.get());
  // Both joints must be off the same side. A tall piece with one joint below and one above the
  // screen gives 1 and -1 and stays.
  if (a == b && a != 0) {
    // Unregistered before it is destroyed, so its number is free at once for a new piece.
    levelMap->RemoveLocation(*this);
    world().Destroy(&gameObject());
    return;
  }
  if (!Alive(nextLocation)) nextLocation = levelMap->ShowNextLocationA(*this);
  if (!Alive(previousLocation)) previousLocation = levelMap->ShowPreviuosLocation(*this);
}

void MapLocation::CreateButtons() {
  eng::Transform* holder = transform().Find("Buttons");
  LevelMap* levelMap = LevelMap::main.get();
  if (!holder || !levelMap) return;
  if (number < 0 || number >= int(levelMap->locationLevelNumber.size())) return;
  int first = levelMap->locationLevelNumber[size_t(number)];
  int count = GetLevelCount();
  if (count < 1 || !SuperHolder::ins) return;
  int worldIndex = GameMap::ins ? GameMap::ins->index : 0;
  if (worldIndex < 0) worldIndex = 0;
  for (int s = 0; s < count; ++s) {
    if (s >= holder->childCount()) break;
    eng::Transform* slot = holder->GetChild(s);
    if (!slot) break;
    // Level numbers start at 1: with 10 levels below this piece, its first slot is level 11 of the
    // world. The next line adds the levels of the earlier worlds.
    int n = first + s + 1;
    int levelA = n + GameMap::kLevelsPerWorld * worldIndex;
    // A world whose levels run out stops its buttons at the first missing one.
    if (!LevelButton::KnownLevel(levelA)) break;
    eng::GameObject* go = SuperHolder::ins->GetLevelButton(slot);
    auto* button = go ? go->GetComponent<LevelButton>() : nullptr;
    if (!button) break;
    Util::InitTransform(go->transform());
    // Set before Initialize, which reads it for the number, the lock and the cleared mark.
    button->levelA = levelA;
    button->Initialize();
  }
}

void MapLocation::ApplyBackground() { UIAssistant::onScreenResize.Invoke(); }

}  // namespace game
