/*
 * Checks how SaveFile loads, replaces, backs up and sets aside save files on a real disk folder.
 * Tests plant raw text with Put or save through Write, call Load with a simple decoder in place of
 * the real format, then inspect the files by name and content. Each test has its own folder, and
 * File() builds a new SaveFile on the same path each time, so a second one acts like a restarted
 * game. Load normally comes before Write, because a main file that was never read is not turned
 * into the backup.
 */
#include "game/player/SaveFile.h"

#include "engine/log/Log.h"
#include "tests/game/player/PlayerTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace game {
namespace {

namespace fs = std::filesystem;

// A stand-in format: "gold <n>" is a good save; anything else fails at byte 5.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The size test rejects "gold " with no number after it; "gold" alone already fails the prefix
// test.
std::optional<UserData> FakeDecode(std::span<const std::uint8_t> bytes, SaveReadError& error) {
  std::string text(bytes.begin(), bytes.end());
  if (text.rfind("gold ", 0) != 0 || text.size() == 5) {
    error = {"not a save", 5};
    return std::nullopt;
  }
  UserData r;
  r.saveVersion = 1;
  // stoi stops at the first character that is no digit, so trailing spaces do not spoil the
  // number.
  r.pGold = std::stoi(text.substr(5));
  return r;
}

// A missing file gives an empty string here, so a comparison with expected text fails instead of
// crashing.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line runs.
void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class SaveFileTest : public ::testing::Test {
 protected:
  // The time is fixed at 11:00 on 26 December 2026, which makes set-aside names predictable: they
  // end in 20261226T110000Z.
  SaveFile File() {
    return SaveFile(dir_ / "braskleth016.dat", [] {
      return std::chrono::sys_days{std::chrono::December / 26 / 2026} + std::chrono::hours(11);
    });
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_.path())) {
      out.push_back(e.path().filename().string());
    }
    // Directory iteration has no promised order.
    std::sort(out.begin(), out.end());
    return out;
  }

  testing::TempFolder dir_{"savefile"};
};

TEST_F(SaveFileTest, NoFileIsANewGameNotALoss) {
  SaveFile f = File();
  auto r = f.Load(FakeDecode);
  EXPECT_FALSE(r.record);
  EXPECT_FALSE(r.lostSave);
  EXPECT_EQ(r.source, SaveFile::Source::None);
}

TEST_F(SaveFileTest, EachSaveKeepsThePreviousAsBackup) {
  SaveFile f = File();
  f.Load(FakeDecode);
  ASSERT_TRUE(f.Write(Bytes("gold 1")));
  // The first save had nothing before it, so there is no backup yet.
  EXPECT_EQ(Names(), std::vector<std::string>{"braskleth016.dat"});
  ASSERT_TRUE(f.Write(Bytes("gold 2")));
  ASSERT_TRUE(f.Write(Bytes("gold 3")));
  EXPECT_EQ(Slurp(f.MainPath()), "gold 3");
  EXPECT_EQ(Slurp(f.BackupPath()), "gold 2");
  EXPECT_EQ(Names(), (std::vector<std::string>{"braskleth016.dat", "braskleth016.dat.bak"}))
      << "no temporary file is left behind";
  SaveFile again = File();
  auto r = again.Load(FakeDecode);
  ASSERT_TRUE(r.record);
  EXPECT_EQ(r.record->pGold, 3);
  EXPECT_EQ(r.source, SaveFile::Source::Main);
}

TEST_F(SaveFileTest, ASaveTooLargeToBeRealIsSetAsideUnread) {
  SaveFile f = File();
  {
    std::ofstream big(f.MainPath(), std::ios::binary);
    // This would decode as 7, since the padding is ignored. Getting 41 from the backup therefore
    // proves that size alone ruled the file out. The 6 characters here put it 6 bytes over the
    // limit.
    big << "gold 7";
    big << std::string(kMaxSaveBytes, ' ');
  }
  Put(f.BackupPath(), "gold 41");
  eng::LogCapture log;
  auto r = f.Load(FakeDecode);
  ASSERT_TRUE(r.record);
  EXPECT_EQ(r.record->pGold, 41);
  ASSERT_EQ(r.setAside.size(), 1u);
  EXPECT_EQ(fs::file_size(r.setAside[0]), kMaxSaveBytes + 6) << "kept whole for a look later";
  EXPECT_TRUE(log.Contains(spdlog::level::err, "larger than"));
}

TEST_F(SaveFileTest, UnreadableSaveIsSetAsideAndTheBackupLoads) {
  SaveFile f = File();
  Put(f.MainPath(), "gold");  // cut short
  Put(f.BackupPath(), "gold 41");
  eng::LogCapture log;
  auto r = f.Load(FakeDecode);
  ASSERT_TRUE(r.record);
  EXPECT_EQ(r.record->pGold, 41);
  EXPECT_EQ(r.source, SaveFile::Source::Backup);
  EXPECT_FALSE(r.lostSave);
  ASSERT_EQ(r.setAside.size(), 1u);
  EXPECT_EQ(r.setAside[0].filename(), "braskleth016.dat.bad-20261226T110000Z");
  EXPECT_EQ(Slurp(r.setAside[0]), "gold") << "the bad file is kept as it was";
  EXPECT_TRUE(log.Contains(spdlog::level::err, "at byte 5"));
  // The bad file was moved, not copied, so the main path is free for the next save.
  EXPECT_FALSE(fs::exists(f.MainPath()));

  // The next save leaves the good backup in place; the bad file is never rotated in.
  ASSERT_TRUE(f.Write(Bytes("gold 42")));
  EXPECT_EQ(Slurp(f.BackupPath()), "gold 41");
  EXPECT_EQ(Slurp(f.MainPath()), "gold 42");
}

TEST_F(SaveFileTest, SetAsideFilesAreNeverOverwritten) {
  SaveFile f = File();
  Put(f.MainPath(), "junk one");
  f.Load(FakeDecode);
  Put(f.MainPath(), "junk two");
  // Same clock, same second: the second name would collide with the first, so it gains "-2".
  f.Load(FakeDecode);
  const fs::path first = dir_ / "braskleth016.dat.bad-20261226T110000Z";
  const fs::path second = dir_ / "braskleth016.dat.bad-20261226T110000Z-2";
  EXPECT_EQ(Slurp(first), "junk one");
  EXPECT_EQ(Slurp(second), "junk two");
}

TEST_F(SaveFileTest, LossIsReportedOnlyWhenAFileWasThere) {
  struct Case {
    const char* what;
    const char* main;    // nullptr: no file
    const char* backup;  // nullptr: no file
    bool wantRecord;
    bool wantLost;
    std::size_t wantSetAside;
  };
  // A loss means some file existed and none could be loaded. An empty file counts as one that
  // existed. In the last case the main save loads, so the bad backup is not set aside.
  const Case cases[] = {
      {"empty save, no backup", "", nullptr, false, true, 1},
      {"bad save, bad backup", "x", "y", false, true, 2},
      {"no save, bad backup", nullptr, "y", false, true, 1},
      {"no save, good backup", nullptr, "gold 5", true, false, 0},
      {"good save, bad backup", "gold 6", "y", true, false, 0},
  };
  for (const auto& c : cases) {
    // The cases share one folder, so files from the case before must go first.
    dir_.Reset();
    SaveFile f = File();
    if (c.main) Put(f.MainPath(), c.main);
    if (c.backup) Put(f.BackupPath(), c.backup);
    auto r = f.Load(FakeDecode);
    EXPECT_EQ(r.record.has_value(), c.wantRecord) << c.what;
    EXPECT_EQ(r.lostSave, c.wantLost) << c.what;
    EXPECT_EQ(r.setAside.size(), c.wantSetAside) << c.what;
  }
}

TEST_F(SaveFileTest, FailedWriteLeavesSaveAndBackupUntouched) {
  SaveFile f = File();
  f.Load(FakeDecode);
  ASSERT_TRUE(f.Write(Bytes("gold 1")));
  ASSERT_TRUE(f.Write(Bytes("gold 2")));
  // A directory already holds the temporary file's name, so opening it for writing fails.
  fs::create_directory(f.TempPath());  // the temporary file cannot be made
  EXPECT_FALSE(f.Write(Bytes("gold 3")));
  EXPECT_FALSE(f.Write({})) << "nothing to write is a failure, not an empty save";
  EXPECT_EQ(Slurp(f.MainPath()), "gold 2");
  EXPECT_EQ(Slurp(f.BackupPath()), "gold 1");
}

TEST_F(SaveFileTest, AMissingDataFolderIsMade) {
  // Neither folder level exists yet, so Write has to create both.
  SaveFile f(dir_ / "first" / "run" / "braskleth016.dat");
  f.Load(FakeDecode);
  ASSERT_TRUE(f.Write(Bytes("gold 1")));
  EXPECT_EQ(Slurp(f.MainPath()), "gold 1");
}

TEST_F(SaveFileTest, ASaveNeverReadIsNotRotatedIntoTheBackup) {
  SaveFile f = File();
  Put(f.MainPath(), "junk");
  Put(f.BackupPath(), "gold 9");
  // No Load came first, so nobody knows whether the main file is good; rotating it would have
  // replaced the good backup with junk.
  ASSERT_TRUE(f.Write(Bytes("gold 10")));
  EXPECT_EQ(Slurp(f.BackupPath()), "gold 9");
}

}  // namespace
}  // namespace game
