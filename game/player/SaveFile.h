#pragma once

#include "game/player/UserData.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// Why a save could not be read, and where in the file the reader gave up.
struct SaveReadError {
  std::string what;
  std::size_t offset = 0;
};

// Far above any real record (a full one is some 13 KB): a larger file is set aside unread.
inline constexpr std::size_t kMaxSaveBytes = 16 * 1024 * 1024;

// Turns the bytes of a save file into a record, or fills the error.
using SaveDecoder =
    std::function<std::optional<UserData>(std::span<const std::uint8_t>, SaveReadError&)>;

// The save file on disk, written so that a crash or a full disk never costs the
// player the last good save: the new bytes go to a temporary file that is
// flushed and renamed over the save, and the save it replaces is kept as the
// backup. A file that cannot be read is moved aside, never overwritten.
class SaveFile {
 public:
  using UtcClock = std::function<std::chrono::system_clock::time_point()>;

  enum class Source { None, Main, Backup };

  struct LoadResult {
    std::optional<UserData> record;  // none: start a new game
    Source source = Source::None;
    bool lostSave = false;  // a file was there but nothing in it could be read
    std::vector<std::filesystem::path> setAside;  // where unreadable files went
  };

  explicit SaveFile(std::filesystem::path mainPath, UtcClock utcNow = {});

  const std::filesystem::path& MainPath() const { return main_; }
  std::filesystem::path BackupPath() const;
  std::filesystem::path TempPath() const;

  // Replaces the save with these bytes; false leaves the old save and backup as
  // they were.
  bool Write(std::span<const std::uint8_t> bytes);

  // Reads the save, else the backup; unreadable files are set aside.
  LoadResult Load(const SaveDecoder& decode);

 private:
  enum class Attempt { Missing, Bad, Good };
  Attempt TryRead(const std::filesystem::path& path, const SaveDecoder& decode,
                  LoadResult& result);
  std::filesystem::path SetAside(const std::filesystem::path& path);
  bool MakeBackupCandidate(const std::filesystem::path& candidate);

  std::filesystem::path main_;
  UtcClock utcNow_;
  // Only a save known to be good is rotated into the backup, so a bad file can
  // never push out a good backup.
  bool mainKnownGood_ = false;
};

// Reads a whole file; false with the error text when it cannot be read or holds more
// than `maxBytes`.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                   std::string& error, std::size_t maxBytes = SIZE_MAX);

}  // namespace game
