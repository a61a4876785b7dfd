/*
 * Fills the rows of the cash shop and handles their taps. A goods row finds its entry by index,
 * hides all its icons and buttons, then turns on those that fit; its tap goes to UiCashShap. A
 * package row takes its look from a fixed table by package id, and its tap replaces the shop with
 * the UiPackage popup. The package picture's name comes from PackageArt, which tries the system
 * language and falls back to English.
 */
#include "game/shop/CashShopRows.h"

#include "engine/core/World.h"
#include "game/data/Msg.h"
#include "game/shop/UiCashShap.h"
#include "game/shop/UiPackage.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

namespace game {

std::string UitemCashShop::DescText(const CashShopInfo& info, const std::string& unchanged) {
  switch (info.goods) {
    case GoodsType::Diamond: {
      // The amount includes the bonus: 550 with a bonus of 50 shows 500, then a coloured "(+50)".
      std::string text = Util::Format(Msg::SHOP_DIAMOND_X, {Util::IntToCost(info.amount - info.amountBonus)});
      if (info.amountBonus > 0) text += "[ff573F](+" + std::to_string(info.amountBonus) + ")[-]";
      return text;
    }
    case GoodsType::Gold:
      return Util::Format(Msg::SHOP_GOLD_X, {Util::IntToCost(info.amount)});
    case GoodsType::Heart:
      return Util::Format(Msg::SHOP_HEART_X, {Util::IntToCost(info.amount)});
    case GoodsType::Sandglass:
      return Util::Format(Msg::SHOP_SANDGLASS_X, {Util::IntToCost(info.amount)});
    case GoodsType::Cash:
      break;
  }
  // Cash has no text here; UpdateDisplay passes in the label's current text, so the label stays as
  // it was.
  return unchanged;
}

// Codes 0 to 3 cost cash, 4 diamonds, 5 and 6 coins; any other, such as the default index -1, has
// no button.
UitemCashShop::PriceButton UitemCashShop::ButtonOf(int code) {
  if (code >= 0 && code <= 3) return PriceButton::Cash;
  if (code == 4) return PriceButton::Dia;
  if (code == 5 || code == 6) return PriceButton::Coin;
  return PriceButton::None;
}

// A cash price is formatted as dollars from the cost field, the other two as a number from Cost().
std::string UitemCashShop::PriceText(const CashShopInfo& info) {
  switch (ButtonOf(info.code)) {
    case PriceButton::Cash:
      return Util::FloatToCashCost_Dollar(info.cost);
    case PriceButton::Coin:
    case PriceButton::Dia:
      return Util::IntToCost(info.Cost());
    case PriceButton::None:
      break;
  }
  return "";
}

void UitemCashShop::UpdateDisplay() {
  // Everything is switched off before the lookup, so a row without an entry shows no icon and no
  // button, and a reused row keeps none of its old ones.
  for (auto& icon : goIcons)
    if (icon) icon->SetActive(false);
  for (auto* button : {&btnCash, &btnCoin, &btnDia})
    if (*button) (*button)->SetActive(false);
  const CashShopInfo* info = CashShopInfoHolder::ins ? CashShopInfoHolder::ins->GetGoods(index) : nullptr;
  if (!info) return;
  if (lbDesc) SetLabelText(*lbDesc, DescText(*info, lbDesc->text));
  if (index >= 0 && index < int(goIcons.size()) && goIcons[size_t(index)]) goIcons[size_t(index)]->SetActive(true);
  eng::Ref<eng::GameObject>* button = nullptr;
  eng::Ref<eng::UILabel>* label = nullptr;
  // The button follows the row's index while PriceText goes by info.code, so the caption fits only
  // if the entry's code equals the index.
  switch (ButtonOf(index)) {
    case PriceButton::Cash:
      button = &btnCash, label = &lbBtnCash;
      break;
    case PriceButton::Coin:
      button = &btnCoin, label = &lbBtnCoin;
      break;
    case PriceButton::Dia:
      button = &btnDia, label = &lbBtnDia;
      break;
    case PriceButton::None:
      return;
  }
  if (*button) (*button)->SetActive(true);
  if (*label) SetLabelText(**label, PriceText(*info));
}

void UitemCashShop::OnHit() {
  if (UiCashShap::ins) UiCashShap::ins->BuySomething(*this);
}

std::optional<UiPkgItemCashShop::Look> UiPkgItemCashShop::LookOf(std::string_view packageId) {
  // Matched exactly, and by position with kLooks: "travelerpackage" is second in both, giving
  // "_pagpopup2" and 19.0. A new package needs its place in both tables. "adventurerpackag" is
  // spelled as in kProducts and kPackageOffers, so a change must be made in all of them.
  static const std::string_view kIds[] = {"beginnerpackage", "travelerpackage", "adventurerpackag", "advancedpackage"};
  static const Look kLooks[] = {
      {&Msg::PACKAGE_TEXT_BEGINNER, "_pagpopup1", 4.9f},
      {&Msg::PACKAGE_TEXT_TRAVELER, "_pagpopup2", 19.0f},
      {&Msg::PACKAGE_TEXT_ADVENTURER, "_pagpopup3", 49.0f},
      {&Msg::PACKAGE_TEXT_ADVANCED, "_pagpopup4", 99.0f},
  };
  for (size_t i = 0; i < std::size(kIds); ++i)
    if (kIds[i] == packageId) return kLooks[i];
  return std::nullopt;
}

void UiPkgItemCashShop::UpdateDisplay() {
  auto look = LookOf(strPackageId);
  // An unknown id leaves the row as it is.
  if (!look) return;
  if (lbDesc) SetLabelText(*lbDesc, look->desc());
  if (goIcon) goIcon->spriteName = PackageArt::SpriteName(world(), look->iconSuffix);
  if (lbBtnCash) SetLabelText(*lbBtnCash, Util::FloatToCashCost_Dollar(look->price));
}

void UiPkgItemCashShop::OnHit() {
  // The shop is dismissed first, even if there is no package popup to open.
  if (UiCashShap::ins) UiCashShap::ins->DissMiss();
  if (!UiPackage::ins) return;
  UiPackage::ins->BringIn([](Result r) {
    // After Yes the popup is left open; any other answer dismisses it. The instance is tested
    // again because the answer comes later.
    if (r != Result::Yes && UiPackage::ins) UiPackage::ins->DissMiss();
  });
}

namespace PackageArt {

// These names are the first part of sprite names, so their spelling must match the art. A value
// outside the list gives "English".
std::string LanguageName(eng::SystemLanguage language) {
  using L = eng::SystemLanguage;
  switch (language) {
    case L::Unknown:
      return "Unknown";
    case L::English:
      return "English";
    case L::Korean:
      return "Korean";
    case L::Japanese:
      return "Japanese";
    case L::Chinese:
      return "Chinese";
    case L::ChineseSimplified:
      return "ChineseSimplified";
    case L::ChineseTraditional:
      return "ChineseTraditional";
    case L::German:
      return "German";
    case L::Italian:
      return "Italian";
    case L::Spanish:
      return "Spanish";
    case L::French:
      return "French";
    case L::Indonesian:
      return "Indonesian";
    case L::Portuguese:
      return "Portuguese";
    case L::Vietnamese:
      return "Vietnamese";
    case L::Turkish:
      return "Turkish";
    case L::Thai:
      return "Thai";
    case L::Hindi:
      return "Hindi";
    case L::Russian:
      return "Russian";
  }
  return "English";
}

// Thai with "_pagpopup2" gives "Thai_pagpopup2" if has accepts it, else "English_pagpopup2". The
// English name is returned untested, and an empty has leads straight to it.
std::string SpriteName(eng::SystemLanguage language, std::string_view suffix,
                       const std::function<bool(const std::string&)>& has) {
  std::string own = LanguageName(language) + std::string(suffix);
  if (has && has(own)) return own;
  return "English" + std::string(suffix);
}

std::string SpriteName(eng::World& world, std::string_view suffix) {
  // Looks for paths such as "Atlas/Shop/Korean_pagpopup1".
  return SpriteName(world.app().systemLanguage, suffix, [&world](const std::string& name) {
    return world.resources().Resolve(std::string(kAtlas) + "/" + name).has_value();
  });
}

}  // namespace PackageArt

}  // namespace game
