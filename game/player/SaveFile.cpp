/*
 * Stores a save so that an interrupted write leaves a readable file behind. Write() puts the bytes
 * in a temporary file, flushes it and renames it over the main file, then turns the replaced save
 * into the backup. Load() tries the main file, then the backup, and moves unreadable ones aside.
 * The two share mainKnownGood_, which decides whether the current main file may become the backup,
 * so Load() should come before the first Write().
 */
#include "game/player/SaveFile.h"

#include "engine/log/Log.h"
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Writes all bytes to a new file and flushes them to the disk.
bool WriteFlushed(const fs::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
  // O_TRUNC discards whatever an interrupted earlier write left under this name.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + path.string() + ": " + ErrnoText();
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One call may take only part of the data: if 4096 of 10000 bytes are taken, the next call
    // starts at byte 4096 with 5904 to go.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot write " + path.string() + ": " + ErrnoText();
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the caller renames the file; otherwise a power cut could
  // leave the final name on incomplete contents.
  if (::fsync(fd) != 0) {
    error = "cannot flush " + path.string() + ": " + ErrnoText();
    ::close(fd);
    return false;
  }
  // Some file systems report a delayed write error only on close, so this counts as a failed
  // write.
  if (::close(fd) != 0) {
    error = "cannot close " + path.string() + ": " + ErrnoText();
    return false;
  }
  return true;
}

// Makes a rename in the folder survive a power cut.
void FlushFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which stands for the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The error_code overload does not throw, and a file that is already absent is fine.
void RemoveQuietly(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

}  // namespace

bool ReadWholeFile(const fs::path& path, std::vector<std::uint8_t>& bytes, std::string& error,
                   std::size_t maxBytes) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open: " + ErrnoText();
    return false;
  }
  std::uint8_t chunk[16384];
  for (;;) {
    // Checked before each read, so the buffer passes the limit by at most one chunk. A file of
    // exactly maxBytes is accepted.
    if (bytes.size() > maxBytes) {
      error = "the file is larger than " + std::to_string(maxBytes) + " bytes";
      ::close(fd);
      return false;
    }
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot read: " + ErrnoText();
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return true;
}

SaveFile::SaveFile(fs::path mainPath, UtcClock utcNow)
    : main_(std::move(mainPath)), utcNow_(std::move(utcNow)) {
  if (!utcNow_) utcNow_ = [] { return std::chrono::system_clock::now(); };
}

// For a main file "a.sav" these give "a.sav.bak" and "a.sav.tmp". Staying in the same folder keeps
// the renames within one file system.
fs::path SaveFile::BackupPath() const { return fs::path(main_.string() + ".bak"); }
fs::path SaveFile::TempPath() const { return fs::path(main_.string() + ".tmp"); }

bool SaveFile::MakeBackupCandidate(const fs::path& candidate) {
  // link() fails when the target name exists, so a leftover candidate has to go first.
  RemoveQuietly(candidate);
  // A second name for the current save costs nothing; copy where links fail.
  if (::link(main_.c_str(), candidate.c_str()) == 0) return true;
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (ReadWholeFile(main_, bytes, error) && WriteFlushed(candidate, bytes, error)) return true;
  eng::LogWarn("Save backup of {} not made: {}", main_.string(), error);
  RemoveQuietly(candidate);
  return false;
}

bool SaveFile::Write(std::span<const std::uint8_t> bytes) {
  const fs::path temp = TempPath();
  std::string error;
  if (bytes.empty()) {
    eng::LogError("Save to {} refused: nothing to write", main_.string());
    return false;
  }
  // On a first run the data folder may not exist yet.
  std::error_code folderError;
  if (!main_.parent_path().empty()) fs::create_directories(main_.parent_path(), folderError);
  if (!WriteFlushed(temp, bytes, error)) {
    eng::LogError("Save to {} failed: {}", main_.string(), error);
    RemoveQuietly(temp);
    return false;
  }
  // The save being replaced becomes the backup only after the new save is in
  // place, so at every moment the save or the backup is a whole good file.
  const fs::path candidate = fs::path(BackupPath().string() + ".tmp");
  std::error_code ec;
  // After a load from the backup the flag is false, so the next write leaves that good backup in
  // place instead of rotating an unproven main file over it.
  bool rotate = mainKnownGood_ && fs::exists(main_, ec) && MakeBackupCandidate(candidate);
  // The rename swaps the name in one step. A linked candidate still refers to the old contents,
  // because only the main name moves to the new file.
  if (::rename(temp.c_str(), main_.c_str()) != 0) {
    eng::LogError("Save to {} failed: cannot rename {}: {}", main_.string(), temp.string(),
                  ErrnoText());
    RemoveQuietly(temp);
    if (rotate) RemoveQuietly(candidate);
    return false;
  }
  mainKnownGood_ = true;
  // A failure here only costs the newer backup; the new save is already in place, so the write
  // still counts as successful.
  if (rotate && ::rename(candidate.c_str(), BackupPath().c_str()) != 0) {
    eng::LogWarn("Save backup {} not replaced: {}", BackupPath().string(), ErrnoText());
    RemoveQuietly(candidate);
  }
  FlushFolder(main_.parent_path());
  return true;
}

fs::path SaveFile::SetAside(const fs::path& path) {
  std::string error;
  fs::path target = eng::SetFileAside(path, utcNow_(), &error);
  if (target.empty()) {
    eng::LogError("Unreadable save {} could not be moved aside: {}", path.string(), error);
  }
  return target;
}

SaveFile::Attempt SaveFile::TryRead(const fs::path& path, const SaveDecoder& decode,
                                    LoadResult& result) {
  std::error_code ec;
  // Only a definite "not there" counts as missing. If the check itself fails, the read below is
  // tried and its error reported.
  if (!fs::exists(path, ec) && !ec) return Attempt::Missing;
  std::vector<std::uint8_t> bytes;
  SaveReadError error;
  std::optional<UserData> record;
  if (!ReadWholeFile(path, bytes, error.what, kMaxSaveBytes)) {
    // reported below
  } else if (bytes.empty()) {
    error.what = "the file is empty";
  } else {
    record = decode(bytes, error);
  }
  if (record) {
    result.record = std::move(record);
    return Attempt::Good;
  }
  // Read errors, an empty file and a failed decode all end here. Moving the file away keeps its
  // bytes from being overwritten by the next save.
  fs::path aside = SetAside(path);
  eng::LogError("Save file {} is unreadable at byte {}: {}; moved to {}", path.string(),
                error.offset, error.what, aside.empty() ? "nowhere" : aside.string());
  if (!aside.empty()) result.setAside.push_back(aside);
  return Attempt::Bad;
}

SaveFile::LoadResult SaveFile::Load(const SaveDecoder& decode) {
  LoadResult result;
  mainKnownGood_ = false;
  Attempt main = TryRead(main_, decode, result);
  if (main == Attempt::Good) {
    result.source = Source::Main;
    // A version of 0 or less decodes to a new game, which is not worth keeping as a backup.
    mainKnownGood_ = result.record->saveVersion > 0;
    return result;
  }
  Attempt backup = TryRead(BackupPath(), decode, result);
  if (backup == Attempt::Good) {
    result.source = Source::Backup;
    eng::LogWarn("Save {} loaded from its backup {}", main_.string(), BackupPath().string());
    return result;
  }
  // With both files missing this is a first run and nothing was lost; one unreadable file is
  // enough to report a loss.
  result.lostSave = main == Attempt::Bad || backup == Attempt::Bad;
  return result;
}

}  // namespace game
