/*
 * Runs the game on a data folder and store account that outlive each run, so a test can end one
 * run and start another on what it left. PurchaseTest::SetUp writes the starting record, and
 * GameRun loads it and joins the purchase service to a store and to DiskHooks. The record and the
 * services are global, so runs must follow one another and not overlap.
 */
#include "tests/game/shop/PurchaseHarness.h"

#include "game/player/SaveCodec.h"

#include <unistd.h>

namespace game::test {

// A file that cannot be read gives no record quietly; one that reads but does not decode also
// fails the test.
std::optional<UserData> Disk::Saved() const {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(save(), bytes, error)) return std::nullopt;
  SaveReadError bad;
  auto record = DecodeUserData(bytes, bad);
  EXPECT_TRUE(record) << bad.what << " at " << bad.offset;
  return record;
}

bool Disk::Write(const UserData& record) const { return SaveFile(save()).Write(EncodeUserData(record)); }

bool DiskHooks::SaveUserData() {
  ++saves;
  if (!saveWorks || !UserData::data) return false;
  return disk_.Write(*UserData::data);
}

GameRun::GameRun(Disk& d, bool loadNow, const std::function<void(eng::ScriptedStore&)>& script, double timeoutSeconds,
                 std::shared_ptr<eng::Store> otherStore)
    : disk(d), store(std::make_shared<eng::ScriptedStore>(d.account)), hooks(std::make_shared<DiskHooks>(d)) {
  // The script runs before the service exists, so a setting such as initFailure is in place when
  // the store is started.
  if (script) script(*store);
  holder = content::AddCashShopInfoHolder(host.world());
  if (loadNow) LoadRecord();
  PurchaseService::Setup setup;
  setup.store = otherStore ? otherStore : std::shared_ptr<eng::Store>(store);
  setup.legacyLedgerPath = d.legacyLedger();
  setup.save = [h = hooks] { return h->SaveUserData(); };
  setup.timeoutSeconds = timeoutSeconds;
  // The setup must be handed over before Create, which makes the service that uses it.
  InAppPurchase::Configure(setup);
  InAppPurchase::Create();
  GameSystem::Create();
  GameSystem::ins->SetHooks(hooks);
}

GameRun::~GameRun() {
  InAppPurchase::Configure({});
  UserData::data.reset();
}

void GameRun::LoadRecord() {
  auto saved = disk.Saved();
  ASSERT_TRUE(saved) << "every test starts with a save on disk";
  UserData::data = std::make_unique<UserData>(*saved);
}

std::optional<ResultBox> GameRun::Buy(int code, int maxFrames) {
  std::optional<ResultBox> got;
  GameSystem::ins->BuySomethingInShop(code, [&](const ResultBox& b) { got = b; });
  // Also stops on killed, because a grant cut short by the exception may never report a box.
  host.UpdateUntil(maxFrames, [&] { return got.has_value() || killed; });
  return got;
}

void GameRun::KillAt(PurchaseService::GrantStep step) {
  service().onGrantStep = [this, step](PurchaseService::GrantStep at, const eng::StorePurchase&) {
    if (at != step) return;
    // Set before the throw, since Buy and the tests look at this flag and not at the exception.
    killed = true;
    throw Killed();
  };
}

void PurchaseTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  // Parameterised suites have a slash in their names, which would otherwise make nested folders:
  // "EveryStep/KilledPurchase" becomes "EveryStep_KilledPurchase".
  for (char& c : name)
    if (c == '/') c = '_';
  disk.dir = std::filesystem::temp_directory_path() / ("morvane-purchase-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(disk.dir);
  std::filesystem::create_directories(disk.dir);
  ItemDic::Reset();
  ItemDic::Install(SmallTables());
  UserData start;
  start.saveVersion = 1;
  start.bagSize = 40;
  start.pLive = 5;
  start.pGold = 100;
  start.pCash = 7;
  ASSERT_TRUE(disk.Write(start));
}

void PurchaseTest::TearDown() {
  ItemDic::Reset();
  std::filesystem::remove_all(disk.dir);
}

}  // namespace game::test
