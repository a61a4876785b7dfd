#include "game/player/SaveCodec.h"
#include "game/player/SaveFile.h"
#include "tests/game/player/FullRecord.h"
#include "tests/game/player/PlayerTestKit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A long-played record whose gold counts the saves.
std::vector<std::uint8_t> Encode(int gold) {
  UserData r = testing::FullRecord();
  r.pGold = gold;
  return EncodeUserData(r);
}

// Saves forever as the game would: load once, then save after every change.
// After the first save it says so on `ready`, so every kill lands on a child
// that is busy saving.
[[noreturn]] void SaveLoop(const fs::path& path, int ready) {
  ::alarm(30);  // never outlive a parent that failed
  SaveFile file(path);
  auto loaded = file.Load(DecodeUserData);
  int gold = loaded.record ? loaded.record->pGold : 0;
  file.Write(Encode(++gold));
  const char one = 1;
  if (::write(ready, &one, 1) != 1) ::_exit(3);
  for (;;) file.Write(Encode(++gold));
}

TEST(SaveCrash, KilledMidSaveAlwaysLeavesAWholeSave) {
  const TempFolder dir("savecrash");
  const fs::path path = dir / "braskleth016.dat";
  {
    SaveFile first(path);
    first.Load(DecodeUserData);
    ASSERT_TRUE(first.Write(Encode(0)));
  }
  std::mt19937 random(20261226);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  // A guard against a hang, not a speed test: a loaded machine still gets all its kills.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  int kills = 0;
  int lastGold = 0;
  int fromBackup = 0;
  int midWrite = 0;  // kills that left a half-made temporary file
  while (kills < 250 && std::chrono::steady_clock::now() < deadline) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveLoop(path, ready[1]);
    ::close(ready[1]);
    char signal = 0;
    const bool saving = ::read(ready[0], &signal, 1) == 1;
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ++kills;
    ASSERT_TRUE(saving) << "child " << kills << " did not get to save";

    SaveFile file(path);
    if (fs::exists(file.TempPath())) ++midWrite;
    auto r = file.Load(DecodeUserData);
    ASSERT_TRUE(r.record) << "kill " << kills << " left no loadable save";
    ASSERT_TRUE(r.setAside.empty()) << "kill " << kills << " left a broken save";
    ASSERT_EQ(r.record->dicHasItem.size(), 200u) << "kill " << kills;
    ASSERT_GT(r.record->pGold, lastGold) << "kill " << kills << " lost saved progress";
    if (r.source == SaveFile::Source::Backup) ++fromBackup;
    lastGold = r.record->pGold;
  }
  EXPECT_GE(kills, 200);
  EXPECT_EQ(fromBackup, 0) << "the save itself is always whole";
  RecordProperty("kills", kills);
  RecordProperty("saves", lastGold);
  RecordProperty("killed_mid_write", midWrite);
}

}  // namespace
}  // namespace game
