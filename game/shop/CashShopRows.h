#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/AppFacts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/rules/CashShopInfo.h"

namespace game {

// One goods row of the cash shop: icon, description and the price button of its currency.
class UitemCashShop : public eng::Component {
 public:
  enum class PriceButton { None, Cash, Coin, Dia };

  int index = -1;                                  // the entry code
  std::vector<eng::Ref<eng::GameObject>> goIcons;  // by entry code
  eng::Ref<eng::UILabel> lbDesc;
  eng::Ref<eng::GameObject> btnCash, btnCoin, btnDia;
  eng::Ref<eng::UILabel> lbBtnCash, lbBtnCoin, lbBtnDia;

  void UpdateDisplay();
  void OnHit();

  // "Diamond\nx 500[ff573F](+50)[-]" and its kin; other goods keep the text as it is.
  static std::string DescText(const CashShopInfo& info, const std::string& unchanged = "");
  static PriceButton ButtonOf(int code);
  // The caption of the row's price button; "" when it has none.
  static std::string PriceText(const CashShopInfo& info);
};

// A package offer's row in the cash shop: the package art, its text and its price.
class UiPkgItemCashShop : public eng::Component {
 public:
  std::string strPackageId;
  eng::Ref<eng::UILabel> lbDesc;
  eng::Ref<eng::UISprite> goIcon;
  eng::Ref<eng::UILabel> lbBtnCash;

  void UpdateDisplay();
  void OnHit();

  struct Look {
    const std::string& (*desc)();
    std::string_view iconSuffix;
    float price;
  };
  // The row's look for a package id; none for an unknown one.
  static std::optional<Look> LookOf(std::string_view packageId);
};

// The art of the package offers is drawn per language; a language without its own picture
// shows the English one.
namespace PackageArt {
inline constexpr const char* kAtlas = "Atlas/Shop";
// "English", "Korean", ... as the language enumeration names them.
std::string LanguageName(eng::SystemLanguage language);
// The language's name + suffix when `has` knows it, else English + suffix.
std::string SpriteName(eng::SystemLanguage language, std::string_view suffix,
                       const std::function<bool(const std::string&)>& has);
// The same against the sprites under assets/Atlas/Shop in the running world.
std::string SpriteName(eng::World& world, std::string_view suffix);
}  // namespace PackageArt

}  // namespace game
