#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/SaveFile.h"
#include "game/player/UserData.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

// Loads the player record at start-up and writes it whole, synchronously,
// whenever a caller asks and when the app quits. Lives on the object
// "SaveManager" in the lobby scene.
class SaveManager : public eng::Component {
 public:
  static constexpr const char* FILE_NAME = "braskleth016.dat";

  static eng::Ref<SaveManager> ins;

  // Makes the object and its component once; later calls give the same one.
  static eng::Ref<SaveManager> Create();

  // Sets UserData::data from the save file, else to a new game.
  static void LoadUserData();
  // False when there is no live record or the write failed.
  static bool SaveUserData();
  // The persistent data folder, with a trailing "/".
  static std::string GetSaveFolder();
  static std::unique_ptr<UserData> MakeNewData();
  static void SetData_Version_1(UserData& record);

  // The save file in the data folder, kept for the run.
  SaveFile& File();

  std::string TypeName() const override { return "SaveManager"; }

 protected:
  void OnApplicationQuit() override;

 private:

  // It knows whether the save on disk is one that read well.
  std::optional<SaveFile> file_;
};

}  // namespace game
