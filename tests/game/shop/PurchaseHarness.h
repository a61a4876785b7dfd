#pragma once

#include "content/shop/CashShopGoods.h"
#include "engine/platform/Files.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/store/ScriptedStore.h"
#include "game/player/SaveFile.h"
#include "game/rules/GameSystem.h"
#include "game/shop/InAppPurchase.h"
#include "tests/game/rules/RulesFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace game::test {

// What outlives one run of the game: the data folder and the store's account.
struct Disk {
  std::filesystem::path dir;
  std::shared_ptr<eng::ScriptedStoreAccount> account = std::make_shared<eng::ScriptedStoreAccount>();

  std::filesystem::path save() const { return dir / "braskleth016.dat"; }
  std::filesystem::path legacyLedger() const { return dir / PurchaseLedger::kLegacyFileName; }
  // The record as the save file holds it; none when there is no save.
  std::optional<UserData> Saved() const;
  // Writes the save file as the game does.
  bool Write(const UserData& record) const;
};

// A stand-in for a crash: thrown where a grant should stop.
struct Killed : std::runtime_error {
  Killed() : std::runtime_error("killed") {}
};

// The rules hooks of a run: saves go to the disk.
class DiskHooks : public RecordingHooks {
 public:
  explicit DiskHooks(const Disk& disk) : disk_(disk) {}
  bool SaveUserData() override;

 private:
  const Disk& disk_;
};

// One run of the game: a world, the shop entries, the rules service and the purchase
// service over a scripted store on the shared account. The record is loaded from the
// disk (or a new one made) at once or when the test says.
class GameRun {
 public:
  explicit GameRun(Disk& disk, bool loadNow = true, const std::function<void(eng::ScriptedStore&)>& script = {},
                   double timeoutSeconds = 3.0, std::shared_ptr<eng::Store> otherStore = nullptr);
  ~GameRun();

  void LoadRecord();
  UserData& u() { return *UserData::data; }
  PurchaseService& service() { return InAppPurchase::ins->service(); }
  // Runs the shop's buy of a code to its end (bounded); the box it reported.
  std::optional<ResultBox> Buy(int code, int maxFrames = 400);
  // Makes the grant of the next delivered purchase stop at that step.
  void KillAt(PurchaseService::GrantStep step);

  Disk& disk;
  eng::HeadlessHost host;
  std::shared_ptr<eng::ScriptedStore> store;
  eng::Ref<CashShopInfoHolder> holder;
  std::shared_ptr<DiskHooks> hooks;
  bool killed = false;
};

// A fresh data folder per test, the small tables and a starting record on disk.
class PurchaseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Disk disk;
};

}  // namespace game::test
