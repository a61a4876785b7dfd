/*
 * Checks how the ids of granted purchases are kept: carried in the save as bytes and as JSON,
 * limited in number, and taken over from an older file of their own. The first tests work on
 * records in memory and pass them through the codecs, while the LegacyLedger tests use a real
 * folder that the fixture makes and removes.
 */
#include "engine/platform/Files.h"
#include "game/player/SaveCodec.h"
#include "game/player/SaveJson.h"
#include "game/shop/PurchaseLedger.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace game {
namespace {

// Everything but the ids is fixed, so two of these records differ in their ids alone and their
// encoded bytes can be compared.
UserData RecordWith(std::vector<std::string> ids) {
  UserData r;
  r.saveVersion = 1;
  r.pCash = 557;
  r.grantedPurchases = std::move(ids);
  return r;
}

TEST(PurchaseLedger, GrantedIdsTravelInTheSaveAfterItsNineteenValues) {
  UserData without = RecordWith({});
  UserData with = RecordWith({"sandbox-1", "GPA.3372-1177"});
  auto plain = EncodeUserData(without);
  auto bytes = EncodeUserData(with);
  // Readers that know 19 values read the same file and stop before the ids.
  ASSERT_GT(bytes.size(), plain.size());
  // The whole encoding without ids must be the beginning of the one with ids. The size check above
  // also keeps this comparison from running past the end of the plain bytes.
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), bytes.begin()));
  SaveReadError error;
  auto back = DecodeUserData(bytes, error);
  ASSERT_TRUE(back) << error.what;
  EXPECT_EQ(back->grantedPurchases, with.grantedPurchases);
  auto old = DecodeUserData(plain, error);
  ASSERT_TRUE(old) << error.what;
  EXPECT_TRUE(old->grantedPurchases.empty());
}

TEST(PurchaseLedger, ADamagedIdStreamMakesTheSaveUnreadable) {
  auto bytes = EncodeUserData(RecordWith({"sandbox-1"}));
  // The ids come last in the file, so cutting three bytes damages them and leaves the values
  // before them whole.
  bytes.resize(bytes.size() - 3);
  SaveReadError error;
  EXPECT_FALSE(DecodeUserData(bytes, error));
  EXPECT_NE(error.what.find("grantedPurchases"), std::string::npos) << error.what;
}

TEST(PurchaseLedger, GrantedIdsTravelThroughTheJsonDump) {
  UserData with = RecordWith({"sandbox-1", "sandbox-2"});
  std::string error;
  auto back = UserDataFromJson(nlohmann::json::parse(UserDataToJson(with).dump()), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->grantedPurchases, with.grantedPurchases);
  auto j = nlohmann::json::parse(UserDataToJson(with).dump());
  // The first id is fine and the second holds a line break, so the error must name index 1,
  // counted from zero.
  j["grantedPurchases"] = {"ok", "two\nlines"};
  EXPECT_FALSE(UserDataFromJson(j, error));
  EXPECT_NE(error.find("save.grantedPurchases[1]"), std::string::npos) << error;
}

TEST(PurchaseLedger, KeepsTheNewestIdsOnceEach) {
  UserData r;
  // Six more than the limit: t0 to t5 are pushed out and t6 becomes the oldest one kept. Had the
  // repeated last id been added again, t6 would have gone too.
  const size_t n = PurchaseLedger::kKeepGranted + 6;
  for (size_t i = 0; i < n; ++i) PurchaseLedger::Add(r, "t" + std::to_string(i));
  PurchaseLedger::Add(r, "t" + std::to_string(n - 1));  // a duplicate adds nothing
  ASSERT_EQ(r.grantedPurchases.size(), PurchaseLedger::kKeepGranted);
  EXPECT_EQ(r.grantedPurchases.front(), "t6");
  EXPECT_EQ(r.grantedPurchases.back(), "t" + std::to_string(n - 1));
  EXPECT_FALSE(PurchaseLedger::IsGranted(r, "t5"));
  EXPECT_TRUE(PurchaseLedger::IsGranted(r, "t6"));
}

TEST(PurchaseLedger, UsableIds) {
  EXPECT_TRUE(PurchaseLedger::IsUsableId("sandbox-1767000000000-3"));
  EXPECT_FALSE(PurchaseLedger::IsUsableId(""));
  EXPECT_FALSE(PurchaseLedger::IsUsableId("a\nb"));
}

class LegacyLedger : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("morvane-legacy-ledger-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path file() const { return dir / PurchaseLedger::kLegacyFileName; }
  std::filesystem::path dir;
};

TEST_F(LegacyLedger, AnEarlierBuildsGrantsComeBeforeTheRecordsOwn) {
  ASSERT_TRUE(eng::WriteFileAtomic(file(), R"({"granted":["old-1","mine"],"granting":[]})"));
  UserData r = RecordWith({"mine"});
  // The result counts the ids added: "mine" is already in the record, so only "old-1" counts. It
  // goes in front because the limit drops ids from the front, where the oldest are.
  EXPECT_EQ(PurchaseLedger::ImportLegacyFile(file(), r), 1u);
  EXPECT_EQ(r.grantedPurchases, (std::vector<std::string>{"old-1", "mine"}));
  EXPECT_EQ(PurchaseLedger::ImportLegacyFile(dir / "absent.json", r), 0u);
}

TEST_F(LegacyLedger, AnUnreadableFileIsSetAsideAndAddsNothing) {
  // The JSON is well formed, but the ids are numbers and not strings, so nothing is taken from the
  // file.
  ASSERT_TRUE(eng::WriteFileAtomic(file(), R"({"granted":[1,2]})"));
  UserData r = RecordWith({"mine"});
  EXPECT_EQ(PurchaseLedger::ImportLegacyFile(file(), r), 0u);
  EXPECT_EQ(r.grantedPurchases, std::vector<std::string>{"mine"});
  EXPECT_FALSE(std::filesystem::exists(file()));
  // The original name is already known to be gone, so a file whose name begins with it must be the
  // renamed copy.
  bool setAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    setAside |= entry.path().filename().string().starts_with(PurchaseLedger::kLegacyFileName);
  EXPECT_TRUE(setAside);
}

}  // namespace
}  // namespace game
