/*
 * Checks that a player's record survives being written and read back, and that a missing, old, cut
 * or damaged save ends in a defined result. The PlayerSaveTest cases go through LoadPlayer and
 * SavePlayer with real files, where a main file and a backup work together. The SaveCodec cases
 * encode and decode byte arrays without that layer. A refused decode gives no record and fills a
 * SaveReadError; loading answers it with the backup or, failing that, with a new game marked
 * lostSaveOnLoad.
 */
#include "game/player/PlayerSave.h"
#include "game/player/PlayTime.h"
#include "game/player/SaveCodec.h"
#include "game/player/SaveJson.h"
#include "tests/game/player/FullRecord.h"
#include "tests/game/player/PlayerTestKit.h"

#include "engine/log/Log.h"
#include "engine/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ExpectSameStoredFields;
using testing::FullRecord;

// A missing file gives an empty vector and no error, which is why tests check for emptiness before
// relying on a fixture.
std::vector<std::uint8_t> ReadFixture(const std::string& name) {
  std::ifstream in(fs::path(MORVANE_TEST_FIXTURES) / "save" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes past SaveFile, so a test can plant contents that saving would not produce. The stream is
// a temporary that closes at the end of the statement, so the file is complete on return.
void Put(const fs::path& p, std::span<const std::uint8_t> bytes) {
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class PlayerSaveTest : public ::testing::Test {
 protected:
  // Each call makes a new object on the same path. A test that saves through one and loads through
  // another depends on the disk alone, like a restarted game.
  SaveFile File() { return SaveFile(dir_ / "braskleth016.dat"); }

  testing::TempFolder dir_{"playersave"};
};

TEST_F(PlayerSaveTest, NoFileIsANewGameWithSixHeroes) {
  SaveFile file = File();
  auto r = LoadPlayer(file, testing::SixHeroDefaults());
  EXPECT_EQ(r->saveVersion, 1);
  ASSERT_EQ(r->dicEquipCharacters.size(), 6u);
  for (int hero = 1; hero <= 6; ++hero) {
    // The starting weapons are the first items of the record, so hero 1 wears item 1 and so on up
    // to 6.
    EXPECT_EQ(r->dicEquipCharacters.at(hero).equipWeaponId, hero);
    EXPECT_EQ(r->dicHasItem.at(hero).index, 1002000 + hero);
  }
  // Six weapons took the ids 1 to 6, so 7 is the next one free.
  EXPECT_EQ(r->lastItemId, 7);
  EXPECT_EQ(r->GetBagSize(), 40);
  EXPECT_EQ(r->lastStage, 111001);
  EXPECT_FALSE(r->lostSaveOnLoad) << "no file is a first start, not a loss";
}

TEST_F(PlayerSaveTest, FullRecordRoundTripsFieldByField) {
  const UserData want = FullRecord();
  SaveFile writer = File();
  // Saving gets a copy, so that want stays the untouched yardstick for the comparison.
  UserData saved = want;
  // The played time is a separate argument and ends up in the loaded record, so the record's own
  // value is passed to keep that field equal.
  ASSERT_TRUE(SavePlayer(writer, saved, want.lastPlayedTime));
  SaveFile reader = File();
  auto got = LoadPlayer(reader, testing::SixHeroDefaults());
  ExpectSameStoredFields(want, *got);
  EXPECT_FALSE(got->lostSaveOnLoad);
}

TEST_F(PlayerSaveTest, StoredValuesReadBackAsTheRulesSay) {
  UserData r = FullRecord(3);
  r.quickBattle = false;
  r.pGold = -5;  // as an edited file could hold
  r.pCash = -1;
  r.live(-1);
  SaveFile file = File();
  ASSERT_TRUE(SavePlayer(file, r, 0));

  SaveReadError error;
  // Decoding the bytes directly shows what is stored, before the rules of loading apply. That
  // separates a value lost in the file from one changed on purpose after reading.
  auto raw = DecodeUserData(EncodeUserData(r), error);
  ASSERT_TRUE(raw) << error.what;
  EXPECT_FALSE(raw->quickBattle) << "the file keeps what was stored";

  auto loaded = LoadPlayer(file, testing::SixHeroDefaults());
  EXPECT_TRUE(loaded->quickBattle) << "quick battle is on after every load";
  EXPECT_EQ(loaded->gold(), 0);
  EXPECT_EQ(loaded->cash(), 0);
  // Unlike gold and cash, a negative live count is not raised to 0.
  EXPECT_EQ(loaded->live(), -1);
}

TEST_F(PlayerSaveTest, PlayedSecondsAddUpAcrossRuns) {
  PlayTime::lastPlayedTime = 50;
  PlayTime::RestartAt(20.0f);
  UserData r = FullRecord(1);
  SaveFile file = File();
  ASSERT_TRUE(SavePlayer(file, r, PlayTime::PlayedTimeAt(120.75f)));
  // The run lasted 120.75 - 20 = 100.75 seconds on top of the earlier 50. The sum of 150.75 is
  // stored as 150, without the fraction.
  EXPECT_EQ(LoadPlayer(file, testing::SixHeroDefaults())->lastPlayedTime, 150);
  // These are static values that later tests would otherwise carry on counting from.
  PlayTime::lastPlayedTime = 0;
  PlayTime::offsetTime = 0;
}

TEST_F(PlayerSaveTest, VersionZeroIsANewGame) {
  eng::nrbf::NrbfWriter w{std::string(kSaveLibraryName)};
  // The version is the first value in the stream. At 0 the reading ends there, so a lone string
  // may stand where the fields would follow.
  w.WriteInt32(0);
  w.WriteString("whatever follows is not read");
  SaveFile file = File();
  Put(file.MainPath(), w.Bytes());
  auto r = LoadPlayer(file, testing::SixHeroDefaults());
  EXPECT_EQ(r->saveVersion, 1);
  EXPECT_EQ(r->lastItemId, 7);
  EXPECT_FALSE(r->lostSaveOnLoad);
  EXPECT_TRUE(fs::exists(file.MainPath())) << "a version 0 save is not a broken one";
}

TEST_F(PlayerSaveTest, SaveCutAfterGoldIsSetAsideAndTheBackupLoads) {
  const std::vector<std::uint8_t> cut = ReadFixture("cut-after-gold.dat");
  ASSERT_FALSE(cut.empty());
  SaveFile file = File();
  Put(file.MainPath(), cut);
  UserData older = FullRecord(5);
  Put(file.BackupPath(), EncodeUserData(older));
  eng::LogCapture log;
  auto r = LoadPlayer(file, testing::SixHeroDefaults());
  ExpectSameStoredFields(older, *r);
  EXPECT_FALSE(r->lostSaveOnLoad);
  // The reader runs out of data exactly at the end of the cut file, so the logged offset equals
  // its size.
  EXPECT_TRUE(log.Contains(spdlog::level::err, "at byte " + std::to_string(cut.size())))
      << "the log names where the file ends short";
  // The broken file has been moved off the main path, so the next start does not run into it
  // again.
  EXPECT_FALSE(fs::exists(file.MainPath()));
}

TEST_F(PlayerSaveTest, SaveCutWithNoBackupIsANewGameThatSaysSo) {
  SaveFile file = File();
  Put(file.MainPath(), ReadFixture("cut-after-gold.dat"));
  eng::LogCapture log;
  auto r = LoadPlayer(file, testing::SixHeroDefaults());
  EXPECT_TRUE(r->lostSaveOnLoad);
  EXPECT_EQ(r->lastItemId, 7) << "a new game, not a partial record";
  // The 500 comes from the new game defaults. Gold that was still readable before the cut must not
  // leak into the new record.
  EXPECT_EQ(r->gold(), 500);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "new game"));
}

TEST(SaveCodec, ReadsASaveOfAnotherEditionAndLibrary) {
  const std::vector<std::uint8_t> bytes = ReadFixture("net-edition.dat");
  ASSERT_FALSE(bytes.empty());
  SaveReadError error;
  auto r = DecodeUserData(bytes, error);
  ASSERT_TRUE(r) << error.what << " at byte " << error.offset;
  std::ifstream json(fs::path(MORVANE_TEST_FIXTURES) / "save" / "net-edition.json");
  // Both sides become plain nlohmann::json, whose objects compare equal whatever the order of
  // their keys.
  EXPECT_EQ(nlohmann::json(UserDataToJson(*r)), nlohmann::json::parse(json));
}

TEST(SaveCodec, WritesTheSameBytesAsTheOtherEdition) {
  const std::vector<std::uint8_t> theirs = ReadFixture("net-edition.dat");
  SaveReadError error;
  auto r = DecodeUserData(theirs, error);
  ASSERT_TRUE(r) << error.what;
  // The library name is written into the stream, so it has to be given here to match the fixture.
  // With it in place every other byte must match too.
  EXPECT_EQ(EncodeUserDataAs(*r, "OtherEdition, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
            theirs);
}

TEST(SaveCodec, EveryShortenedSaveIsRefused) {
  const std::vector<std::uint8_t> whole = EncodeUserData(FullRecord(4));
  // Runs over each length from 0 to one byte short of the whole, so no cut may pass as a complete
  // save, and the error may not point beyond the data given.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    SaveReadError error;
    auto r = DecodeUserData(std::span(whole).first(n), error);
    ASSERT_FALSE(r) << "cut at " << n;
    EXPECT_LE(error.offset, n) << "cut at " << n;
  }
}

TEST(SaveCodec, DamagedBytesGiveAnErrorOrARecordNeverACrash) {
  const std::vector<std::uint8_t> whole = EncodeUserData(FullRecord(20));
  // A fixed seed makes a failing round come back when the test is run again.
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> at(0, whole.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::uint8_t> bytes = whole;
    // Rounds 0 to 3 write one to four bytes, then the pattern repeats. A write may hit the same
    // place twice or put back the old value, so some rounds can stay undamaged.
    for (int n = 0; n <= round % 4; ++n) bytes[at(random)] = static_cast<std::uint8_t>(byte(random));
    SaveReadError error;
    // An accepted record is fine as well, since a changed byte may just give another valid number.
    // Only the refusals are checked further.
    if (!DecodeUserData(bytes, error)) {
      ++refused;
      EXPECT_LE(error.offset, bytes.size());
      EXPECT_FALSE(error.what.empty());
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(SaveCodec, ADateTooLateForTheFileStillSaves) {
  UserData r = FullRecord(1);
  r.next_live_time = SaveDate::FromTicks(SaveDate::kMaxTicks + 5, 2);
  SaveReadError error;
  auto back = DecodeUserData(EncodeUserData(r), error);
  ASSERT_TRUE(back) << error.what;
  // Five ticks beyond the limit come back as the limit itself, with the second value of the date
  // kept.
  EXPECT_EQ(back->next_live_time, SaveDate::FromTicks(SaveDate::kMaxTicks, 2));
}

TEST(SaveCodec, RecordsOfOtherShapesAreRefused) {
  struct Case {
    const char* what;
    std::string from, to;  // same length, so the stream stays well formed
    const char* wantError;
  };
  const Case cases[] = {
      {"another class", "CharData", "Xhardata", "reading dicEquipCharacters: expected CharData"},
      {"a member renamed", "equipAcc1", "equipAcc2", "CharData with member equipAcc1"},
      {"an item member renamed", "upgrade", "upgrude", "Item with member upgrade"},
      // Bytes from the file reach the log escaped, never raw.
      {"a class name that is not UTF-8", "CharData", "Char\xff\xfeta", "found class Char\\xff\\xfeta"},
  };
  const std::vector<std::uint8_t> good = EncodeUserData(FullRecord(3));
  for (const auto& c : cases) {
    // Built from iterators, so zero bytes inside the stream do not end the string early.
    std::string text(good.begin(), good.end());
    // Replaces every occurrence, so no untouched copy of the name is left for the decoder to
    // accept.
    for (auto at = text.find(c.from); at != std::string::npos; at = text.find(c.from, at + 1)) {
      text.replace(at, c.from.size(), c.to);
    }
    SaveReadError error;
    EXPECT_FALSE(DecodeUserData(std::vector<std::uint8_t>(text.begin(), text.end()), error))
        << c.what;
    EXPECT_NE(error.what.find(c.wantError), std::string::npos) << c.what << ": " << error.what;
  }
}

TEST(SaveCodec, ANonFiniteFloatReadsAsZeroWithAWarningAndTheDumpReadsBack) {
  UserData r = FullRecord(3);
  r.dicHasItem[1].increaseAbility = std::numeric_limits<float>::quiet_NaN();
  r.dicHasItem[2].increaseAbility = -std::numeric_limits<float>::infinity();
  eng::LogCapture log;
  SaveReadError error;
  auto back = DecodeUserData(EncodeUserData(r), error);
  ASSERT_TRUE(back) << error.what;
  EXPECT_EQ(back->dicHasItem.at(1).increaseAbility, 0.0f);
  EXPECT_EQ(back->dicHasItem.at(2).increaseAbility, 0.0f);
  // The neighbour with an ordinary value must come through unchanged, so the zeroing is limited to
  // the bad floats.
  EXPECT_EQ(back->dicHasItem.at(3).increaseAbility, r.dicHasItem.at(3).increaseAbility);
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "increaseAbility"));
  // What the dump prints of it is a save again.
  std::string jsonError;
  // The dump is made from r, which still holds the non-finite values. JSON has no numbers for
  // them, yet reading it back must give the same items as the binary way, with zeros in their
  // place.
  auto again = UserDataFromJson(nlohmann::json::parse(UserDataToJson(r).dump()), jsonError);
  ASSERT_TRUE(again) << jsonError;
  EXPECT_EQ(again->dicHasItem, back->dicHasItem);
}

}  // namespace
}  // namespace game
