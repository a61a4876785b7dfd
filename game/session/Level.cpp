/*
 * Builds one object per level number, registers the profiles as those objects wake, and picks the
 * one to play. BuildLevelObjects fills in the profiles, Awake moves them into the shared map, and
 * LoadLevel or SetLevelA then points LevelProfile::main at an entry, so neither finds a level
 * before the objects have woken.
 */
#include "game/session/Level.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/lobby/UiLevelInfo.h"
#include "game/session/LevelFile.h"
#include "game/ui/CPanel.h"


namespace game {

std::map<int, std::shared_ptr<LevelProfile>> Level::all;

void Level::Awake() {
  int number = transform().GetSiblingIndex() + 1;
  if (profile) {
    // The position overrides the number read from the file, even when the map already holds a
    // profile for it.
    profile->level = number;
    all.try_emplace(number, profile);
  }
  world().Destroy(&gameObject());
}

void Level::LoadLevel(int level) {
  if (CPanel::uiAnimation > 0) return;
  auto it = all.find(level);
  if (it == all.end()) return;
  LevelProfile::main = it->second;
  if (UiLevelInfo::ins) UiLevelInfo::ins->BringIn(level);
}

bool Level::SetLevelA(int level) {
  auto it = all.find(level);
  if (it == all.end()) {
    eng::LogError("Level::SetLevelA: level {} is not registered", level);
    return false;
  }
  LevelProfile::main = it->second;
  return true;
}

void Level::ResetAll() {
  all.clear();
  LevelProfile::main.reset();
}

std::vector<std::string> Level::BuildLevelObjects(eng::World& world, eng::Transform& parent) {
  std::vector<std::string> faults;
  std::string listError;
  auto files = LevelFile::List(world.resources().root() / "levels", &listError);
  if (!listError.empty()) faults.push_back(listError);
  int last = files.empty() ? 0 : files.rbegin()->first;
  // Awake reads the profile and the sibling index, yet the profile is assigned after AddComponent,
  // so waking has to wait for the loop.
  eng::World::AwakeHold hold(world);
  for (int n = 1; n <= last; ++n) {
    auto* level = world.CreateObject("Level", &parent)->AddComponent<Level>();
    // Profiles stay registered for the whole run: a lobby started again reads nothing twice.
    if (all.count(n)) continue;
    auto it = files.find(n);
    if (it == files.end()) {
      // The object made above stays without a profile, so later siblings keep their numbers.
      faults.push_back("levels/" + LevelFile::FileName(n) + ": missing, level " + std::to_string(n) + " is left out");
      continue;
    }
    auto read = LevelFile::ReadFile(it->second);
    if (!read) {
      faults.push_back(read.error);
      continue;
    }
    level->profile = read.profile;
  }
  for (const std::string& f : faults) eng::LogError("{}", f);
  return faults;
}

}  // namespace game
