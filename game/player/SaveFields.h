#pragma once

#include "game/player/UserData.h"

#include <string_view>

namespace game {

// The one list of what the save stores. The save's reader and writer and the
// JSON dump and load all walk these lists, so a field added here reaches all
// of them at once. `Record` is UserData or const UserData; each visitor call
// returns false to stop the walk (a read that failed).
//
// The visitor offers: Version (the first value; a reader stops after a new
// game's), Int32, Int64, Boolean, String, Date, Int32List, Dictionary and
// TrailingLines. A field added after the last one must read as its default
// when a file ends before it, so saves written before it still load.
//
// TrailingLines is such a field: one-line texts kept as one stream after the
// 19 values, which readers of other editions never reach, and left out when
// there are none, so such a record is written exactly as they write it.
template <typename Record, typename Visitor>
bool VisitSaveFields(Record& r, Visitor& v) {
  return v.Version("saveVersion", r.saveVersion) &&
         v.Dictionary("dicEquipCharacters", r.dicEquipCharacters) &&
         v.Int32List("clearStages", r.clearStages) &&
         v.Int32("lastItemId", r.lastItemId) &&
         v.Int32("bagSize", r.bagSize) &&
         v.Int32("bagExtendsSize", r.bagExtendsSize) &&
         v.Int32("lastStage", r.lastStage) &&
         v.Int32("leaderHero", r.leaderHero) &&
         v.Int32("gold", r.pGold) &&
         v.Int32("cash", r.pCash) &&
         v.Int32("timeTicket", r.timeTicket) &&
         v.Boolean("vibrate", r.vibrate) &&
         v.Boolean("quickBattle", r.quickBattle) &&
         v.Boolean("autoUseTime", r.autoUseTime) &&
         v.Int32("live", r.pLive) &&
         v.Date("next_live_time", r.next_live_time) &&
         v.Dictionary("dicHasItem", r.dicHasItem) &&
         v.Int64("lastPlayedTime", r.lastPlayedTime) &&
         v.String("lastUpdatedInCloud", r.lastUpdatedInCloud) &&
         v.TrailingLines("grantedPurchases", r.grantedPurchases);
}

// The members of the classes stored in the dictionaries, in declaration order.
// The visitor offers Int32 and Single.
template <typename Class>
struct SaveClass;

template <>
struct SaveClass<CharData> {
  static constexpr std::string_view kName = "CharData";
  template <typename C, typename Visitor>
  static bool Members(C& c, Visitor& v) {
    return v.Int32("icharacterindex", c.icharacterindex) && v.Int32("level", c.level) &&
           v.Int32("equipWeaponId", c.equipWeaponId) && v.Int32("equipAcc1", c.equipAcc1) &&
           v.Int32("exp", c.exp);
  }
};

template <>
struct SaveClass<Item> {
  static constexpr std::string_view kName = "Item";
  template <typename C, typename Visitor>
  static bool Members(C& i, Visitor& v) {
    return v.Int32("id", i.id) && v.Int32("index", i.index) && v.Int32("upgrade", i.upgrade) &&
           v.Single("increaseAbility", i.increaseAbility);
  }
};

}  // namespace game
