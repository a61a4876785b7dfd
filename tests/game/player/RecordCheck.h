/*
 * Compares two player records field by field and prints characters and items legibly when a check
 * fails. The PrintTo overloads sit beside the printed types so that GoogleTest finds them by
 * argument-dependent lookup. PlayerTestKit.h holds the same definitions: include just one of the
 * two in a source file, and keep both texts identical, because inline functions must match across
 * a program.
 */
#pragma once

#include "game/player/UserData.h"

#include <gtest/gtest.h>

#include <ostream>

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
  // A failed EXPECT does not stop the function, so a single run lists the differing fields
  // together.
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

}  // namespace game::testing
