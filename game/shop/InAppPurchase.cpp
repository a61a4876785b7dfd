/*
 * Connects the game to a PurchaseService. Configure keeps the setup, which Create later copies
 * into the component; Awake hooks up the grant callback and starts the service with the product
 * ids, and Update drives it. BuyProduct runs a routine that waits on a shared ResultBox until the
 * service has settled it, while grants arrive separately through onGranted.
 */
#include "game/shop/InAppPurchase.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/rules/GameSystem.h"
#include "game/rules/SceneSingleton.h"
#include "game/shop/UiPackage.h"

namespace game {

namespace {

// Configure must run before Create: a setup stored afterwards does not reach a service already
// built.
PurchaseService::Setup& Configured() {
  static PurchaseService::Setup setup;
  return setup;
}

}  // namespace

eng::Ref<InAppPurchase> InAppPurchase::ins;

void InAppPurchase::Configure(PurchaseService::Setup setup) { Configured() = std::move(setup); }

InAppPurchase* InAppPurchase::Create() {
  // The only service that survives scene loads.
  return CreateSceneSingleton(ins, "InAppPurchase", true, Configured());
}

InAppPurchase::InAppPurchase(PurchaseService::Setup setup)
    : service_(std::make_shared<PurchaseService>(std::move(setup))) {}

void InAppPurchase::Awake() {
  // Set before Start, so a grant delivered while the service starts is not missed. Only the goods
  // that are not zero are announced.
  service_->onGranted = [this](const std::string& productId, const PurchaseGoods& goods) {
    if (GameSystem::ins) {
      RulesHooks& hooks = GameSystem::ins->hooks();
      if (goods.diamonds) hooks.GoodsChanged(GoodsType::Diamond);
      if (goods.gold) hooks.GoodsChanged(GoodsType::Gold);
      if (goods.hearts) hooks.GoodsChanged(GoodsType::Heart);
    }
    // A package moves the offers on whether or not its popup still waits for it.
    UiPackage::OnPackageGranted(world(), productId);
    if (onGranted) onGranted(productId, goods);
  };
  service_->Start(std::vector<std::string>(kProducts.begin(), kProducts.end()));
}

void InAppPurchase::Update() { service_->Tick(Now()); }

void InAppPurchase::OnApplicationPause(bool paused) {
  if (!paused) service_->AppResumed(Now());
}

// Tick, Buy and AppResumed all take their time from here, so the service sees a single clock.
double InAppPurchase::Now() const { return world().time().unscaledTime; }

// The box is set to "try" first, since the loop below ends as soon as it leaves that state.
eng::Routine InAppPurchase::PurchaseRoutine(std::string code, std::shared_ptr<ResultBox> rBox) {
  rBox->SetTry();
  if (!service_->storeReady()) {
    // The store never started: nothing can be bought in this run.
    rBox->SetFail(Result::Fail);
    co_return;
  }
  PurchaseForNative(code, rBox);
  while (rBox->isTry()) co_await eng::NextFrame{};
}

bool InAppPurchase::BuyProduct(std::string code, std::function<void(const ResultBox&)> onDone) {
  if (busy()) {
    eng::LogInfo("purchase of {} refused: another one is under way", code);
    return false;
  }
  StartRoutine(BuyProductRoutine(std::move(code), std::move(onDone)), "BuyProductRoutine");
  return true;
}

// The arguments are taken by value because the routine outlives the call that started it.
eng::Routine InAppPurchase::BuyProductRoutine(std::string code, std::function<void(const ResultBox&)> onDone) {
  auto box = std::make_shared<ResultBox>();
  {
    // The inner block drops the count before onDone runs, so this buy no longer makes busy() true
    // through buying_.
    eng::ScopedCount<int> busy(buying_);
    co_await PurchaseRoutine(code, box);
  }
  if (onDone) onDone(*box);
}

void InAppPurchase::PurchaseForNative(const std::string& code, std::shared_ptr<ResultBox> rBox) {
  service_->Buy(code, std::move(rBox), Now());
}

}  // namespace game
