/*
 * Sets how a level on the map looks and what a tap on it does. Whoever places a LevelButton sets
 * levelA and then calls Initialize, which fills in the number, the highlight, the open or locked
 * look and the cleared mark from the player record. Taps arrive as the "OnClick" message that each
 * Awake registers. A tap on a level loads that level, a MoveStage switches worlds, and a
 * StarLevelButton only writes a log line.
 */
#include "game/lobby/LevelButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/data/ItemStage.h"
#include "game/lobby/GameMap.h"
#include "game/lobby/MapLocation.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/session/Level.h"
#include "game/ui/CPanel.h"

#include <string>

namespace game {

void LevelButton::Awake() {
  if (!anim) anim = gameObject().GetComponent<eng::Animation>();
  RegisterMessage("OnClick", [this] { OnClick(); });
}

void LevelButton::OnEnable() {
  // The first enable can come before levelA is set, so nothing is drawn until Initialize has run
  // once; later enables redraw from the current record.
  if (ready) Initialize();
}

int LevelButton::LastOpenLevel() {
  // Without a player record the map falls back to level 1.
  return UserData::data ? GameSystem::StageIdxToLevel(UserData::data->lastStage) : 1;
}

bool LevelButton::KnownLevel(int level) { return Level::all.count(level) > 0; }

void LevelButton::Initialize() {
  if (level_number) level_number->text = std::to_string(levelA);
  if (eng::Transform* bg = transform().Find("BG")) bg->SetLocalScale({1, 1, 1});
  PlayAnimation();
  if (IsLocked())
    Lock();
  else
    Unlock();
  if (clearedMark) {
    const ItemStage* row = ItemStage::GetByLevel(levelA);
    clearedMark->SetActive(row && UserData::data && UserData::data->IsClearStage(row->istageindex));
  }
  ready = true;
}

void LevelButton::PlayAnimation() {
  // The highlight marks the level of the player's last stage, whether or not that stage is
  // cleared.
  bool current = UserData::data && levelA == ItemStage::Get(UserData::data->lastStage).level;
  if (highlight) highlight->SetActive(current);
  if (!anim) return;
  if (current)
    anim->Play();
  else
    anim->Stop();
}

bool LevelButton::IsLocked() const {
  const ItemStage* row = ItemStage::GetByLevel(levelA);
  int code = row ? row->istageindex : -1;
  if (!UserData::data) return true;
  // A stage is open if it is cleared or is the last stage reached. With stages 1 to 4 cleared and
  // 5 as the last, 5 is open and 6 is locked.
  return !UserData::data->IsClearStage(code) && code != UserData::data->lastStage;
}

void LevelButton::Lock() {
  if (background) background->sprite = locked_sprite;
  if (level_number) level_number->gameObject().SetActive(false);
}

void LevelButton::Unlock() {
  if (background && !sprites.empty()) background->sprite = sprites[0];
  if (level_number) level_number->gameObject().SetActive(true);
}

void LevelButton::OnClick() {
  // A locked level still opens its stage info; Play there is refused by the rules.
  if (auto* location = gameObject().GetComponentInParent<MapLocation>()) location->ApplyBackground();
  GameSystem::PlaySoundClick();
  Level::LoadLevel(levelA);
}

void MoveStage::Awake() {
  RegisterMessage("OnClick", [this] { OnClick(); });
}

void MoveStage::OnClick() {
  if (GameMap::ins) GameMap::ins->ChangeWorld(targetIndex);
}

void StarLevelButton::Awake() {
  RegisterMessage("OnClick", [this] { OnClick(); });
}

void StarLevelButton::OnClick() {
  if (CPanel::uiAnimation > 0) return;
  // The board builder is not part of the lobby; the button has nothing to start yet.
  eng::LogInfo("StarLevelButton: no board in this scene to start level {}", LevelButton::LastOpenLevel());
}

}  // namespace game
