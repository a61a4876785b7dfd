/*
 * Shows the cash shop popup and passes the player's choice to callbacks supplied by whoever opens
 * it. The first UpdateDisplay builds the rows from CashShopInfoHolder and from the package ids
 * kept in the settings; later ones only refresh them. A buy goes out through onBuySomething and
 * comes back to OnFinish_BuySomething, which shows a toast. The settings list, not the rows, is
 * the lasting record of the packages on offer.
 */
#include "game/shop/UiCashShap.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Settings.h"
#include "game/data/Msg.h"
#include "game/shop/InAppPurchase.h"
#include "game/ui/UiToast.h"
#include "game/ui/Util.h"

namespace game {

eng::Ref<UiCashShap> UiCashShap::ins;

void UiCashShap::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

UiBase::Look UiCashShap::look() const {
  Look l;
  l.body = tnBody;
  l.anim = animBody;
  return l;
}

void UiCashShap::BringIn(std::function<void(Result)> select, BuyRequest buy) {
  if (isOpen()) return;
  onSelect = std::move(select);
  onBuySomething = std::move(buy);
  OpenPopup(look(), BackEvent::Of(this, &UiCashShap::OnTryClose), [this] { UpdateDisplay(); });
}

void UiCashShap::DissMiss() { ClosePopup(look()); }

void UiCashShap::OnTryClose() {
  // Only reports Close; the popup stays until the opener calls DissMiss.
  if (onSelect) onSelect(Result::Close);
}

void UiCashShap::BuySomething(UitemCashShop& item) {
  if (!onBuySomething) return;
  // One store purchase at a time: a package bought a moment ago may still be waiting.
  if (UitemCashShop::ButtonOf(item.index) == UitemCashShop::PriceButton::Cash && InAppPurchase::ins &&
      InAppPurchase::ins->busy()) {
    eng::LogInfo("BuySomething ({}) refused: a purchase is under way", item.index);
    return;
  }
  eng::LogInfo("BuySomething ({})", item.index);
  // Set before the request, as the answer may come within the call. OnFinish_BuySomething turns it
  // off, so the buy callback has to report an end on each path, failures included.
  SetUiAnimation(true);
  eng::Ref<UiCashShap> self = this;
  onBuySomething(item.index, [self](const ResultBox& box) {
    if (self) self->OnFinish_BuySomething(box);
  });
}

void UiCashShap::OnFinish_BuySomething(const ResultBox& rBox) {
  // Cleared before the toast check, so a scene without a toast does not keep the animation flag
  // set.
  SetUiAnimation(false);
  if (!UiToast::ins) return;
  UiToast::ins->Init(std::string(rBox.isSuccess() ? Msg::PURCHASE_COMPLETE : Msg::PURCHASE_FAIL));
  UiToast::ins->BringIn();
}

void UiCashShap::UpdateDisplay() {
  // BuildRows fills both optionals together, so m_pkgItems can be dereferenced once items is set.
  if (!items) BuildRows();
  for (auto& row : *items)
    if (row) row->UpdateDisplay();
  for (auto& row : *m_pkgItems)
    if (row) row->UpdateDisplay();
}

void UiCashShap::BuildRows() {
  items.emplace();
  // Both lists must exist before the rows are added: AddPkgItem returns at once while m_pkgItems
  // is empty.
  m_pkgItems.emplace();
  if (CashShopInfoHolder::ins && gridItem) {
    for (const CashShopInfo& entry : CashShopInfoHolder::ins->goods) {
      eng::GameObject* go = resItem ? Util::Instantiate(resItem, &gridItem->transform()) : nullptr;
      auto* row = go ? go->GetComponent<UitemCashShop>() : nullptr;
      if (!row) {
        eng::LogError("cash shop: no goods row template");
        // Each entry uses the same template, so the rest would fail too.
        break;
      }
      go->SetActive(true);
      Util::InitTransform(go->transform());
      row->index = entry.code;
      items->emplace_back(row);
    }
  }
  // Layout is put off here and done once, after the last row.
  for (const std::string& id : PkgIds(world().settings())) AddPkgItem(id, false);
  Reposition();
}

// The result tells whether the rows are built, not whether one was added: an empty id or an absent
// template also gives true. Duplicates are not checked, so the caller must look in the list first.
bool UiCashShap::AddPkgItem(const std::string& packageId, bool reposition) {
  if (!m_pkgItems) return false;
  if (!packageId.empty()) {
    eng::GameObject* go = resPkgItem && gridItem ? Util::Instantiate(resPkgItem, &gridItem->transform()) : nullptr;
    auto* row = go ? go->GetComponent<UiPkgItemCashShop>() : nullptr;
    if (!row) {
      eng::LogError("cash shop: no package row template");
      return true;
    }
    go->SetActive(true);
    Util::InitTransform(go->transform());
    row->strPackageId = packageId;
    m_pkgItems->emplace_back(row);
    row->UpdateDisplay();
  }
  if (reposition) Reposition();
  return true;
}

void UiCashShap::RemovePkgItem(const std::string& packageId) {
  if (m_pkgItems) {
    auto& rows = *m_pkgItems;
    for (auto& row : rows)
      if (row && row->strPackageId == packageId) {
        // Hidden now so the grid closes the gap; the object goes at the end of the frame.
        row->gameObject().SetActive(false);
        world().Destroy(&row->gameObject());
      }
    // Runs after the loop, since erasing inside it would invalidate the iteration. References to
    // rows already gone are dropped too.
    std::erase_if(rows, [&](const eng::Ref<UiPkgItemCashShop>& r) { return !r || r->strPackageId == packageId; });
    Reposition();
  }
  // Outside the check above, so the package leaves the stored list even when no rows were built.
  RemovePkgId(world().settings(), packageId);
}

int UiCashShap::GetItemCount() const {
  return CashShopInfoHolder::ins ? int(CashShopInfoHolder::ins->goods.size()) : 0;
}

void UiCashShap::Reposition() {
  if (!gridItem) return;
  gridItem->Reposition();
  if (scroll) {
    // Counts the rows as one column: 6 goods and 2 packages at a cell height of 100 give a content
    // height of 800.
    int rows = int((items ? items->size() : 0) + (m_pkgItems ? m_pkgItems->size() : 0));
    scroll->contentSize = {0, float(rows) * gridItem->cellHeight};
  }
}

std::vector<std::string> UiCashShap::PkgIds(eng::Settings& settings) {
  std::vector<std::string> ids;
  std::string list = settings.GetString(kPkgListKey, "");
  if (list.empty()) return ids;
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');) ids.push_back(part);
  // getline yields no part after a final comma, so the empty last id is added by hand: "a," gives
  // "a" and an empty id.
  if (list.back() == ',') ids.emplace_back();
  return ids;
}

// Drops each occurrence: removing "b" from "a,b,c" stores "a,c". The settings are saved even if
// the id was not in the list.
void UiCashShap::RemovePkgId(eng::Settings& settings, const std::string& packageId) {
  std::string kept;
  for (const std::string& id : PkgIds(settings)) {
    if (id == packageId) continue;
    if (!kept.empty()) kept += ",";
    kept += id;
  }
  settings.SetString(kPkgListKey, kept);
  settings.Save();
}

}  // namespace game
