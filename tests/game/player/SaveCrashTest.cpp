#include "game/player/SaveFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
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

// A record padded to a realistic size, with a tail that proves it is whole.
std::vector<std::uint8_t> Encode(int gold) {
  std::string text = "gold " + std::to_string(gold) + " ";
  text.append(4000, '.');
  text += " end " + std::to_string(gold);
  return {text.begin(), text.end()};
}

std::optional<UserData> Decode(std::span<const std::uint8_t> bytes, SaveReadError& error) {
  std::string text(bytes.begin(), bytes.end());
  int gold = 0;
  if (std::sscanf(text.c_str(), "gold %d", &gold) != 1 ||
      !text.ends_with(" end " + std::to_string(gold))) {
    error = {"incomplete record", text.size()};
    return std::nullopt;
  }
  UserData r;
  r.saveVersion = 1;
  r.pGold = gold;
  return r;
}

// Saves forever as the game would: load once, then save after every change.
[[noreturn]] void SaveLoop(const fs::path& path) {
  ::alarm(30);  // never outlive a parent that failed
  SaveFile file(path);
  auto loaded = file.Load(Decode);
  int gold = loaded.record ? loaded.record->pGold : 0;
  for (;;) file.Write(Encode(++gold));
}

TEST(SaveCrash, KilledMidSaveAlwaysLeavesAWholeSave) {
  const fs::path dir = fs::temp_directory_path() / ("morvane-savecrash-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path path = dir / "braskleth016.dat";
  {
    SaveFile first(path);
    first.Load(Decode);
    ASSERT_TRUE(first.Write(Encode(0)));
  }
  std::mt19937 random(20261226);
  std::uniform_int_distribution<int> delayUs(0, 15000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int kills = 0;
  int lastGold = 0;
  int fromBackup = 0;
  while (kills < 250 && std::chrono::steady_clock::now() < deadline) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveLoop(path);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ++kills;

    SaveFile file(path);
    auto r = file.Load(Decode);
    ASSERT_TRUE(r.record) << "kill " << kills << " left no loadable save";
    ASSERT_TRUE(r.setAside.empty()) << "kill " << kills << " left a broken save";
    ASSERT_GE(r.record->pGold, lastGold) << "kill " << kills << " lost saved progress";
    if (r.source == SaveFile::Source::Backup) ++fromBackup;
    lastGold = r.record->pGold;
  }
  EXPECT_GE(kills, 200);
  EXPECT_GT(lastGold, kills) << "the children got to save";
  EXPECT_EQ(fromBackup, 0) << "the save itself is always whole";
  RecordProperty("kills", kills);
  RecordProperty("saves", lastGold);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace game
