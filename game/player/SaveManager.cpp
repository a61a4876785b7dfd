/*
 * Loads, creates and saves the live player record held in UserData::data. Loading and saving both
 * go through WithSaveFile, which hands them the manager's SaveFile and creates the manager on
 * first use. With no data folder, loading yields a new game and saving reports failure. At quit, a
 * record that could not be written ends the app with exit code 1.
 */
#include "game/player/SaveManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/player/NewGame.h"
#include "game/player/PlayTime.h"
#include "game/player/PlayerSave.h"

namespace game {

eng::Ref<SaveManager> SaveManager::ins;

eng::Ref<SaveManager> SaveManager::Create() {
  if (ins) return ins;
  eng::World* world = eng::World::Current();
  if (!world) {
    eng::LogError("SaveManager cannot be made: there is no world");
    return {};
  }
  ins = world->CreateObject("SaveManager")->AddComponent<SaveManager>();
  return ins;
}

namespace {

SaveFile MakeSaveFile() {
  return SaveFile(SaveManager::GetSaveFolder() + SaveManager::FILE_NAME, [] {
    eng::World* world = eng::World::Current();
    return world ? world->clock().UtcNow() : std::chrono::system_clock::now();
  });
}

// The manager's file when there is a manager, else one for this call alone.
template <typename Use>
auto WithSaveFile(Use use) {
  // SaveFile remembers whether the save on disk is known to be good and rotates only such a save
  // into the backup; a fresh one starts without that knowledge.
  if (eng::Ref<SaveManager> manager = SaveManager::Create()) return use(manager->File());
  SaveFile file = MakeSaveFile();
  return use(file);
}

}  // namespace

SaveFile& SaveManager::File() {
  if (!file_) file_.emplace(MakeSaveFile());
  return *file_;
}

std::string SaveManager::GetSaveFolder() {
  eng::World* world = eng::World::Current();
  if (!world || world->app().dataDir.empty()) return {};
  return world->app().dataDir.string() + "/";
}

void SaveManager::LoadUserData() {
  // Without a folder the path would shrink to the bare file name, relative to the working
  // directory.
  if (GetSaveFolder().empty()) {
    eng::LogWarn("No data folder: a new game that is not saved");
    UserData::data = MakeNewData();
    return;
  }
  UserData::data =
      WithSaveFile([](SaveFile& file) { return LoadPlayer(file, NewGameDefaults::FromTables()); });
}

bool SaveManager::SaveUserData() {
  if (!UserData::data) return false;
  if (GetSaveFolder().empty()) return false;
  return WithSaveFile(
      [](SaveFile& file) { return SavePlayer(file, *UserData::data, PlayTime::PlayedTime()); });
}

std::unique_ptr<UserData> SaveManager::MakeNewData() {
  auto record = std::make_unique<UserData>();
  record->saveVersion = 0;
  SetData_Version_1(*record);
  return record;
}

void SaveManager::SetData_Version_1(UserData& record) {
  ApplyNewGame(record, NewGameDefaults::FromTables());
}

void SaveManager::OnApplicationQuit() {
  // Tested left to right: having no record or no folder counts as a normal quit, and only then is
  // a save tried.
  if (!UserData::data || GetSaveFolder().empty() || SaveUserData()) return;
  // The write has logged why; the exit code tells scripts that progress was not kept.
  eng::LogError("the game was not saved at quit");
  world().app().Quit(1);
}

}  // namespace game
