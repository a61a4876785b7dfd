/*
 * Supports the player tests with readable failure text, a field-by-field comparison of two
 * records, item tables built from the default new game, and a disposable folder. GoogleTest finds
 * the PrintTo overloads by argument-dependent lookup, so they must stay in the namespace of the
 * types they print; the other helpers live in game::testing. RecordCheck.h defines the same
 * printers and comparison, so one source file can include only one of the two headers.
 */
#pragma once

#include "game/data/ItemTables.h"
#include "game/player/UserData.h"
#include "tests/game/player/FullRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

namespace game {

inline void PrintTo(const CharData& c, std::ostream* os) {
  *os << "{hero " << c.icharacterindex << " level " << c.level << " weapon " << c.equipWeaponId
      << " acc " << c.equipAcc1 << " exp " << c.exp << "}";
}
inline void PrintTo(const Item& i, std::ostream* os) {
  *os << "{id " << i.id << " index " << i.index << " upgrade " << i.upgrade << " ability "
      << i.increaseAbility << "}";
}

}  // namespace game

namespace game::testing {

// Every stored field, one check each, so a failure names the field.
inline void ExpectSameStoredFields(const UserData& want, const UserData& got) {
  // EXPECT rather than ASSERT lets one run report each differing field. A new stored field needs
  // its own line here, or a lost value goes unnoticed.
  EXPECT_EQ(got.saveVersion, want.saveVersion);
  EXPECT_EQ(got.dicEquipCharacters, want.dicEquipCharacters);
  EXPECT_EQ(got.clearStages, want.clearStages);
  EXPECT_EQ(got.lastItemId, want.lastItemId);
  EXPECT_EQ(got.bagSize, want.bagSize);
  EXPECT_EQ(got.bagExtendsSize, want.bagExtendsSize);
  EXPECT_EQ(got.lastStage, want.lastStage);
  EXPECT_EQ(got.leaderHero, want.leaderHero);
  EXPECT_EQ(got.pGold, want.pGold);
  EXPECT_EQ(got.pCash, want.pCash);
  EXPECT_EQ(got.timeTicket, want.timeTicket);
  EXPECT_EQ(got.vibrate, want.vibrate);
  EXPECT_EQ(got.quickBattle, want.quickBattle);
  EXPECT_EQ(got.autoUseTime, want.autoUseTime);
  EXPECT_EQ(got.pLive, want.pLive);
  EXPECT_EQ(got.next_live_time, want.next_live_time);
  EXPECT_EQ(got.dicHasItem, want.dicHasItem);
  EXPECT_EQ(got.lastPlayedTime, want.lastPlayedTime);
  EXPECT_EQ(got.lastUpdatedInCloud, want.lastUpdatedInCloud);
}

// Tables holding what SixHeroDefaults gives: the starting goods and a default
// row for each hero.
inline ItemTables SixHeroTables() {
  const NewGameDefaults d = SixHeroDefaults();
  ItemTables t;
  for (const auto& hero : d.heroes) {
    auto row = std::make_shared<ItemHeroDefault>();
    row->icharacterindex = hero.icharacterindex;
    row->ilevel = hero.ilevel;
    row->iarms = hero.iarms;
    // The row is filed under the same hero index it carries inside.
    t.dicHeroDefault.Add(hero.icharacterindex, row);
  }
  t.iheart = d.iheart;
  t.igold = d.igold;
  t.idiamond = d.idiamond;
  t.isandglass = d.isandglass;
  t.iequipmentinven = d.iequipmentinven;
  return t;
}

// A fresh folder for one test, named after it, removed afterwards.
class TempFolder {
 public:
  // Needs a running test, because current_test_info() is null outside one. The process id keeps
  // parallel runs apart. The leading :: reaches GoogleTest, since plain testing would mean
  // game::testing here.
  explicit TempFolder(const std::string& kind)
      : path_(std::filesystem::temp_directory_path() /
              ("morvane-" + kind + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    Reset();
  }
  ~TempFolder() {
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // With two owners of one path, the first to be destroyed would delete the folder under the
  // other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Empties the folder.
  void Reset() const {
    // Removing a path that does not exist is no error, so this also serves the first call from the
    // constructor.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace game::testing
