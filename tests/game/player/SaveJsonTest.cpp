/*
 * Checks the conversion between UserData and JSON: nothing is lost in a round trip, fields come
 * out in a fixed order, and a bad field is refused with an error naming its path. The failure test
 * edits one spot of a good record per case, so the error can only come from that edit.
 */
#include "game/player/SaveJson.h"
#include "tests/game/player/FullRecord.h"
#include "tests/game/player/PlayerTestKit.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SaveJson, FullRecordRoundTrips) {
  const UserData want = testing::FullRecord();
  std::string error;
  // Going through dump and parse tests the real text form, not just the object in memory.
  auto got = UserDataFromJson(nlohmann::json::parse(UserDataToJson(want).dump()), error);
  ASSERT_TRUE(got) << error;
  testing::ExpectSameStoredFields(want, *got);
}

TEST(SaveJson, FieldsComeInTheFileOrder) {
  // ordered_json keeps insertion order, while plain json sorts its keys and would hide a change of
  // order.
  const nlohmann::ordered_json j = UserDataToJson(UserData{});
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  const std::vector<std::string> want = {
      "saveVersion", "dicEquipCharacters", "clearStages", "lastItemId",  "bagSize",
      "bagExtendsSize", "lastStage", "leaderHero", "gold", "cash", "timeTicket", "vibrate",
      "quickBattle", "autoUseTime", "live", "next_live_time", "dicHasItem", "lastPlayedTime",
      "lastUpdatedInCloud"};
  EXPECT_EQ(keys, want);
}

TEST(SaveJson, BadFieldsAreNamed) {
  struct Case {
    const char* what;
    const char* pointer;  // where to change the good JSON
    nlohmann::json value;  // null: remove the field
    const char* wantError;
  };
  // The cash value is 2 to the power 32, one more than 32 bits can hold.
  const Case cases[] = {
      {"missing field", "/bagSize", nullptr, "save.bagSize is missing"},
      {"text for a number", "/gold", "12", "save.gold is not a whole number"},
      {"number too large", "/cash", 4294967296LL, "save.cash is out of range"},
      {"fraction for a number", "/live", 1.5, "save.live is not a whole number"},
      {"key not a number", "/dicHasItem/x", nlohmann::json::object(),
       "save.dicHasItem has key \"x\""},
      {"item field missing", "/dicHasItem/1/upgrade", nullptr,
       "save.dicHasItem.1.upgrade is missing"},
      {"bad stage", "/clearStages/1", "111002", "save.clearStages[1] is not a whole number"},
      {"date kind", "/next_live_time/kind", 4, "save.next_live_time.kind is out of range"},
      {"flag", "/vibrate", 1, "save.vibrate is not true or false"},
  };
  UserData r = testing::FullRecord(2);
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one edit from leaking into the next.
    nlohmann::json j = nlohmann::json::parse(UserDataToJson(r).dump());
    const nlohmann::json::json_pointer at(c.pointer);
    if (c.value.is_null()) {
      // JSON pointers cannot erase directly, so the last part is removed from its parent: for
      // "/dicHasItem/1/upgrade", the key "upgrade" goes from "/dicHasItem/1".
      j.at(at.parent_pointer()).erase(at.back());
    } else {
      // Assigning through the pointer also creates a missing key, which is how "x" gets into
      // dicHasItem.
      j[at] = c.value;
    }
    std::string error;
    EXPECT_FALSE(UserDataFromJson(j, error)) << c.what;
    EXPECT_NE(error.find(c.wantError), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
}  // namespace game
