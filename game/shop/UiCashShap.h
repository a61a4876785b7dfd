#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "game/app/Result.h"
#include "game/shop/CashShopRows.h"
#include "game/ui/UiBase.h"

namespace eng {
class Settings;
}

namespace game {

// The cash shop: one row per shop entry, then one per package offered and not bought. A
// goods row hands its code to the opener's buy callback (the rules service's shop routine);
// a package row opens the package offer.
class UiCashShap : public UiBase {
 public:
  using BuyFinished = std::function<void(const ResultBox&)>;
  using BuyRequest = std::function<void(int code, BuyFinished onFinish)>;
  static constexpr const char* kPkgListKey = "CashShopPkgItemList";

  static eng::Ref<UiCashShap> ins;

  eng::Ref<PRealTimeAnimation> animBody;
  eng::Ref<eng::Transform> tnBody;
  eng::Ref<eng::UILabel> lblTitle;
  std::function<void(Result)> onSelect;
  BuyRequest onBuySomething;
  eng::Ref<eng::UIGrid> gridItem;
  eng::Ref<eng::UIScrollView> scroll;
  eng::TemplateRef resItem;
  eng::TemplateRef resPkgItem;
  // Empty until the rows are built at the first opening.
  std::optional<std::vector<eng::Ref<UitemCashShop>>> items;
  std::optional<std::vector<eng::Ref<UiPkgItemCashShop>>> m_pkgItems;

  bool isOpen() const { return gameObject().activeSelf(); }

  void MakeSingleton() override;
  void BringIn() override {}
  // Ignored while open, so the first opener's callbacks stay.
  void BringIn(std::function<void(Result)> select, BuyRequest buy);
  void DissMiss() override;
  void OnTryClose();

  void BuySomething(UitemCashShop& item);
  void OnFinish_BuySomething(const ResultBox& rBox);

  void UpdateDisplay();
  // False while the rows are not built (the id is read from the settings at the first opening).
  bool AddPkgItem(const std::string& packageId, bool reposition);
  void RemovePkgItem(const std::string& packageId);
  int GetItemCount() const;

  // The offered ids kept under kPkgListKey, in order.
  static std::vector<std::string> PkgIds(eng::Settings& settings);
  // Rewrites the list without the id and saves the settings.
  static void RemovePkgId(eng::Settings& settings, const std::string& packageId);

 private:
  Look look() const;
  void BuildRows();
  void Reposition();
};

}  // namespace game
