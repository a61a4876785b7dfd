/*
 * Fills a PurchaseService::Setup with the sandbox store, the older ledger's path and a save
 * function, and hands it to InAppPurchase::Configure.
 */
#include "game/shop/DesktopStore.h"

#include "game/rules/GameSystem.h"
#include "game/shop/InAppPurchase.h"
#include "game/shop/PurchaseLedger.h"

namespace game {

void ConfigureDesktopStore(const std::filesystem::path& dataDir, std::shared_ptr<eng::PurchasePrompt> prompt) {
  PurchaseService::Setup setup;
  setup.store = std::make_shared<eng::SandboxStore>(dataDir / eng::SandboxStore::kLedgerFileName, std::move(prompt));
  setup.legacyLedgerPath = dataDir / PurchaseLedger::kLegacyFileName;
  // GameSystem is looked up at each save, so it may be created later; without it the save reports
  // false.
  setup.save = [] { return GameSystem::ins && GameSystem::ins->hooks().SaveUserData(); };
  InAppPurchase::Configure(std::move(setup));
}

}  // namespace game
