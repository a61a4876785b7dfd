/*
 * Offers one package at a time at every tenth level and moves to the next once the current one is
 * bought. The step, the last level shown and the list of offered ids live in the settings, the
 * list being shared with UiCashShap. ShowPackagePopup records the offer and opens the popup, OnYes
 * starts the purchase, and OnBought reports its end. OnPackageGranted advances the step apart from
 * the popup, so a late delivery counts as well.
 */
#include "game/shop/UiPackage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Settings.h"
#include "game/data/Msg.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/shop/CashShopRows.h"
#include "game/shop/InAppPurchase.h"
#include "game/shop/PurchaseGoods.h"
#include "game/shop/UiCashShap.h"
#include "game/ui/UiText.h"
#include "game/ui/UiToast.h"
#include "game/ui/Util.h"

namespace game {

eng::Ref<UiPackage> UiPackage::ins;

void UiPackage::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
  eng::Settings& settings = world().settings();
  // The settings hold the lasting values; these fields are copies read once here. A step of -1
  // means no package is left to offer.
  nPackageStep = settings.GetInt(kStepKey, 0);
  nShowPackagedStage = settings.GetInt(kShowStageKey, 0);
}

UiBase::Look UiPackage::look() const {
  Look l;
  l.body = tnBody;
  l.anim = animBody;
  return l;
}

void UiPackage::BringIn(std::function<void(Result)> select) {
  onSelect = std::move(select);
  OpenPopup(look(), BackEvent::Of(this, &UiPackage::OnTryClose), [this] { UpdateLanguage(); });
}

void UiPackage::DissMiss() { ClosePopup(look()); }

// Level 20 with 10 shown last is offered; level 25 is not, nor is 20 a second time or 10 after 20.
// The test for level > 0 is needed because 0 % 10 is also 0.
bool UiPackage::OffersAt(int level, int step, int shownStage) {
  return step != -1 && level > 0 && level % 10 == 0 && shownStage < level;
}

void UiPackage::ShowPackagePopup() {
  const int level = GameSystem::StageIdxToLevel(GameSetting::selectedStageIdxA());
  if (!OffersAt(level, nPackageStep, nShowPackagedStage)) return;
  eng::Settings& settings = world().settings();
  // Marked as shown before the popup opens, so the level is used up whatever the player answers.
  nShowPackagedStage = level;
  settings.SetInt(kShowStageKey, nShowPackagedStage);
  const std::string id(PackageIdOfStep(nPackageStep));
  std::vector<std::string> ids = UiCashShap::PkgIds(settings);
  // A package not bought at level 10 is offered again at 20 but is already listed; adding it twice
  // would give the shop two rows.
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
    ids.push_back(id);
    std::string joined;
    for (const std::string& part : ids) joined += (joined.empty() ? "" : ",") + part;
    settings.SetString(UiCashShap::kPkgListKey, joined);
    if (UiCashShap::ins) UiCashShap::ins->AddPkgItem(id, true);
  }
  settings.Save();
  BringIn(&UiPackage::CloseOnAnswer);
}

void UiPackage::CloseOnAnswer(Result r) {
  // Yes keeps the popup open while the purchase runs; OnBought closes it.
  if (r != Result::Yes && ins) ins->DissMiss();
}

void UiPackage::UpdateLanguage() {
  // A step of -1 is shown as the first package, keeping the suffix valid. Art names count from 1,
  // so step 2 reads "_pagpopup3".
  const int step = std::max(nPackageStep, 0);
  const std::string suffix = "_pagpopup" + std::to_string(step + 1);
  if (sprBG) sprBG->spriteName = PackageArt::SpriteName(world(), suffix);
  if (sprBtn) sprBtn->spriteName = PackageArt::SpriteName(world(), "_buy_button");
  auto rowLook = UiPkgItemCashShop::LookOf(PackageIdOfStep(step));
  if (lbDesc && rowLook) SetLabelText(*lbDesc, rowLook->desc());
  if (lbPrice && rowLook) SetLabelText(*lbPrice, Util::FloatToCashCost_Dollar(rowLook->price));
  if (lbBuy) SetLabelText(*lbBuy, Msg::PACKAGE_OK());
  if (lbNo) SetLabelText(*lbNo, Msg::PACKAGE_NO());
}

void UiPackage::OnYes() {
  if (!onSelect) return;
  const std::string id(PackageIdOfStep(nPackageStep));
  if (id.empty()) return;
  // The purchase runs on the purchase service, which outlives this popup: a blind tap that
  // closes it meanwhile cannot stop the grant. One purchase at a time.
  if (!InAppPurchase::ins || !InAppPurchase::ins->BuyProduct(id, &UiPackage::OnBought)) {
    eng::LogInfo("package {}: no purchase started", id);
    return;
  }
  onSelect(Result::Yes);
  // The back key no longer closes it; the blind still may.
  RemoveBackHandler();
}

void UiPackage::OnBought(const ResultBox& box) {
  // The goods and the step came with the service's grant (OnPackageGranted); here the player
  // is told and the offer closes.
  if (UiToast::ins) {
    UiToast::ins->Init(std::string(box.isSuccess() ? Msg::PURCHASE_COMPLETE : Msg::PURCHASE_FAIL));
    UiToast::ins->BringIn();
  }
  if (ins) ins->DissMiss();
}

void UiPackage::OnNo() {
  if (onSelect) onSelect(Result::No);
}

void UiPackage::OnTryClose() {
  if (onSelect) onSelect(Result::No);
}

// Static and given the world, so the step and the list are updated even in a scene without the
// popup or the shop. Products that are not packages are ignored.
void UiPackage::OnPackageGranted(eng::World& world, const std::string& productId) {
  int bought = -1;
  for (int step = 0; step < int(kPackageOffers.size()); ++step)
    if (kPackageOffers[size_t(step)].productId == productId) bought = step;
  if (bought < 0) return;
  eng::Settings& settings = world.settings();
  int step = settings.GetInt(kStepKey, 0);
  // Steps only go forward: a package bought again, or an older one delivered late, keeps it.
  if (step != -1 && bought >= step) step = bought + 1 >= int(kPackageOffers.size()) ? -1 : bought + 1;
  settings.SetInt(kStepKey, step);
  settings.DeleteKey(kInCashshopKey);
  // The popup reads its own copy when it offers and buys, so that must follow the stored step.
  if (ins) ins->nPackageStep = step;
  // Both branches take the id off the stored list; with a shop in the scene its row goes too.
  if (UiCashShap::ins)
    UiCashShap::ins->RemovePkgItem(productId);
  else
    UiCashShap::RemovePkgId(settings, productId);
  settings.Save();
  eng::LogInfo("package {} bought; package step {}", productId, step);
}

}  // namespace game
