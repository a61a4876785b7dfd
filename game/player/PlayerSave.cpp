/*
 * Joins the save file, the codec and the new-game defaults into one load and one save call.
 * Loading yields a record in every case, and flags on it tell later code whether it came from the
 * backup or replaced a lost save.
 */
#include "game/player/PlayerSave.h"

#include "engine/log/Log.h"
#include "game/player/SaveCodec.h"

namespace game {

std::unique_ptr<UserData> LoadPlayer(SaveFile& file, const NewGameDefaults& defaults) {
  SaveFile::LoadResult loaded = file.Load(DecodeUserData);
  auto record = std::make_unique<UserData>();
  if (loaded.record) {
    *record = std::move(*loaded.record);
    // What the file says is taken through the same rules as any other write.
    record->gold(record->pGold);
    record->cash(record->pCash);
    // Quick battle is on after every load, whatever was stored.
    record->quickBattle = true;
  }
  // Also covers a file that decoded well but holds version 0 or less.
  if (record->saveVersion <= 0) ApplyNewGame(*record, defaults);
  if (loaded.source == SaveFile::Source::Backup) {
    record->loadedFromBackup = true;
    eng::LogWarn("The save in {} could not be read; its backup was loaded", file.MainPath().parent_path().string());
  }
  if (loaded.lostSave) {
    record->lostSaveOnLoad = true;
    eng::LogError("No readable save or backup in {}; a new game was started",
                  file.MainPath().parent_path().string());
  }
  return record;
}

bool SavePlayer(SaveFile& file, UserData& record, std::int64_t playedSeconds) {
  // Set before encoding, so that the bytes written carry the new total.
  record.lastPlayedTime = playedSeconds;
  std::vector<std::uint8_t> bytes = EncodeUserData(record);
  // Returning here leaves the existing save and its backup untouched.
  if (bytes.empty()) {
    eng::LogError("Save of {} failed: the record could not be encoded", file.MainPath().string());
    return false;
  }
  return file.Write(bytes);
}

}  // namespace game
