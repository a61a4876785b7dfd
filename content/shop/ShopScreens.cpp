/*
 * Builds the cash shop and the package offer in code, and stores the objects, sprites and labels
 * that the game's components need in those components' fields. BuildShopPopups is the way in. It
 * has the two row templates registered first, because the shop loads both into resItem and
 * resPkgItem while it is being built. Handlers hold a Ref to their popup or row and pass a tap on
 * to one of its methods, so this code decides layout and wiring, not what a tap does.
 */
#include "content/shop/ShopScreens.h"

#include "content/shop/PopupParts.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/Style.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/audio/UiButtonSound.h"
#include "game/data/Msg.h"
#include "game/shop/CashShopRows.h"
#include "game/shop/UiCashShap.h"
#include "game/shop/UiPackage.h"
#include "game/ui/PRealTimeAnimation.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

#include <functional>
#include <string>

namespace content {
namespace {

// The rows have a panel of their own, one above the shop's, and the package offer's depth is above
// both.
constexpr int kDepthShop = 140;
constexpr int kDepthShopRows = 141;
constexpr int kDepthPackage = 150;
constexpr int kRowWidth = 600;
constexpr int kRowHeight = 96;
// Rows are 96 high and 106 apart, which leaves a gap of 10.
constexpr float kRowStep = 106;
// The view runs from 430 down to -430 in the panel: 40 below the ribbon's lower edge (520 - 50 =
// 470) and 18 above the close button's upper edge (-494 + 46 = -448).
constexpr float kRowsTop = 430;
constexpr float kRowsHeight = 860;
constexpr float kPriceX = 190;

// The goods icons, by entry code.
constexpr const char* kGoodsIcons[] = {"ShopDiamond1", "ShopDiamond2", "ShopDiamond3", "ShopDiamond4",
                                       "ShopGold",     "ShopHeart",    "ShopSandglass"};

// A price button: its sprite, an optional currency icon and the child label "lb".
eng::GameObject* PriceButton(eng::GameObject& row, const char* name, const char* sprite, const char* icon,
                             eng::Ref<eng::UILabel>& label, std::function<void()> onClick) {
  eng::GameObject* go = MakeChild(row, name, {kPriceX, 0});
  MakeSprite(*go, sprite, 180, 72, eng::Color::White(), 3);
  float textX = 0;
  int textWidth = 150;
  // The icon covers x from -78 to -38, so the text box shifts and narrows to -35 to 75. Without an
  // icon it stays centred, -75 to 75.
  if (icon) {
    AddSprite(*go, "Icon", icon, {-58, 3}, 40, 40, 4);
    textX = 20;
    textWidth = 110;
  }
  label = AddLabel(*go, "lb", {textX, 3}, textWidth, 44, 30, style::kTextOnButton, 5);
  label->bold = true;
  Clickable(*go, std::move(onClick));
  return go;
}

eng::GameObject* BuildItemRow(eng::World& world) {
  eng::GameObject* go = world.CreateObject("ItemCashShop");
  MakeSprite(*go, "ShopRow", kRowWidth, kRowHeight, eng::Color::White(), 1);
  auto* row = go->AddComponent<game::UitemCashShop>();
  // The icons all lie on one spot, and goIcons keeps the order of kGoodsIcons: index 4 is
  // "ShopGold" in both. Reordering the array changes which icon an index means.
  for (const char* icon : kGoodsIcons) {
    eng::UISprite* sprite = AddSprite(*go, icon, icon, {-242, 0}, 80, 80, 2);
    row->goIcons.emplace_back(&sprite->gameObject());
  }
  row->lbDesc = AddLabel(*go, "Desc", {-50, 0}, 270, 84, 28, style::kTextLight, 2);
  row->lbDesc->bold = true;
  row->lbDesc->spacingY = 2;
  // A Ref and not the raw pointer, so a tap is dropped once the row is gone.
  eng::Ref<game::UitemCashShop> self = row;
  auto hit = [self] {
    if (self) self->OnHit();
  };
  // The three buttons lie on the same spot and share one handler, so OnHit is not told which of
  // them was tapped.
  row->btnCash = PriceButton(*go, "BtnCash", "ShopPriceCash", nullptr, row->lbBtnCash, hit);
  row->btnCoin = PriceButton(*go, "BtnCoin", "ShopPriceGold", "ResGold", row->lbBtnCoin, hit);
  row->btnDia = PriceButton(*go, "BtnDia", "ShopPriceDia", "ResDiamond", row->lbBtnDia, hit);
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

eng::GameObject* BuildPkgRow(eng::World& world) {
  eng::GameObject* go = world.CreateObject("PkgItemCashShop");
  MakeSprite(*go, "ShopRowPackage", kRowWidth, kRowHeight, eng::Color::White(), 1);
  auto* row = go->AddComponent<game::UiPkgItemCashShop>();
  row->goIcon = AddSprite(*go, "Icon", "English_pagpopup1", {-232, 0}, 62, 84, 2);
  // Must follow AddSprite, which sets the common atlas.
  row->goIcon->atlas = game::PackageArt::kAtlas;
  row->lbDesc = AddLabel(*go, "Desc", {-48, 0}, 272, 86, 22, style::kTextLight, 2);
  eng::Ref<game::UiPkgItemCashShop> self = row;
  PriceButton(*go, "BtnCash", "ShopPriceCash", nullptr, row->lbBtnCash, [self] {
    if (self) self->OnHit();
  });
  game::Util::ChangeLayer(*go, kUiLayer);
  return go;
}

void BuildCashShop(eng::World& world, eng::Transform& popups) {
  auto* shop = PopupRoot<game::UiCashShap>(world, popups, "UiCashShap", kDepthShop);
  eng::GameObject* animated = AnimatedBody(shop->gameObject(), shop->tnBody, shop->animBody);
  eng::GameObject* bg = MakeChild(*animated, "BG");
  MakeTappableSprite(*bg, "ShopPanel", 660, 1120, eng::Color::White(), 0);
  AddSprite(*bg, "Ribbon", "TitleRibbon", {0, 520}, 420, 100, 1);
  shop->lblTitle = AddLabel(*bg, "Title", {0, 527}, 320, 56, style::kFontTitle, style::kTextOnGold, 2);
  shop->lblTitle->bold = true;

  // The rows scroll inside a clipped view.
  eng::GameObject* view = MakeChild(*bg, "Rows", {0, kRowsTop - kRowsHeight / 2});
  auto* clip = view->AddComponent<eng::UIPanel>();
  clip->depth = kDepthShopRows;
  clip->clipping = true;
  clip->clipSize = {640, kRowsHeight};
  shop->scroll = view->AddComponent<eng::UIScrollView>();
  // The grid's origin is half a step below the view's top edge: 430 - 53 = 377. A row centred
  // there reaches up to 425, 5 short of the clip.
  eng::GameObject* gridGo = MakeChild(*view, "Grid", {0, kRowsHeight / 2 - kRowStep / 2});
  auto* grid = gridGo->AddComponent<eng::UIGrid>();
  grid->cellWidth = 0;
  grid->cellHeight = kRowStep;
  grid->maxPerLine = 1;
  shop->gridItem = grid;
  shop->resItem = world.resources().LoadTemplate(kShopItemTemplate);
  shop->resPkgItem = world.resources().LoadTemplate(kShopPkgItemTemplate);

  eng::Ref<game::UiCashShap> self = shop;
  // MakeButton returns the caption, not the button, so the label can go to ShownCaptions below.
  eng::UILabel* close = MakeButton(*bg, "BtnClose", style::kSpriteButtonCancel, {0, -494}, [self] {
    if (self) self->OnTryClose();
  });
  auto* captions = shop->gameObject().AddComponent<ShownCaptions>();
  captions->Add(*shop->lblTitle, 24);
  captions->Add(*close, 3);
}

void BuildPackage(eng::World& world, eng::Transform& popups) {
  auto* popup = PopupRoot<game::UiPackage>(world, popups, "UiPackage", kDepthPackage);
  eng::GameObject* animated = AnimatedBody(popup->gameObject(), popup->tnBody, popup->animBody);
  eng::GameObject* bg = MakeChild(*animated, "BG", {0, 40});
  popup->sprBG = MakeTappableSprite(*bg, "English_pagpopup1", 560, 760, eng::Color::White(), 0);
  popup->sprBG->atlas = game::PackageArt::kAtlas;
  popup->lbDesc = AddLabel(*bg, "Desc", {0, -200}, 480, 130, 32, style::kTextLight, 2);
  popup->lbDesc->bold = true;
  popup->lbDesc->spacingY = 6;
  popup->lbPrice = AddLabel(*bg, "Price", {0, -320}, 300, 60, 44, style::kTextGold, 2);
  popup->lbPrice->bold = true;

  eng::Ref<game::UiPackage> self = popup;
  // Both buttons hang from the animated object and not from BG, so they pop with the picture but
  // stand clear of it: its lower edge is at 40 - 380 = -340, their upper edges at -440 + 46 =
  // -394.
  eng::GameObject* buy = MakeChild(*animated, "BtnBuy", {-140, -440});
  popup->sprBtn = MakeSprite(*buy, "English_buy_button", 260, 92, eng::Color::White(), 4);
  popup->sprBtn->atlas = game::PackageArt::kAtlas;
  Clickable(*buy, [self] {
    if (self) self->OnYes();
  });
  popup->lbBuy = AddLabel(*buy, "Label", {0, 4}, 220, 60, style::kFontButton, style::kTextOnButton, 5);
  popup->lbBuy->bold = true;
  popup->lbNo = MakeButton(*animated, "BtnNo", style::kSpriteButtonCancel, {150, -440}, [self] {
    if (self) self->OnNo();
  });
}

}  // namespace

void RegisterShopTemplates(eng::World& world) {
  world.resources().RegisterTemplate(kShopItemTemplate, BuildItemRow);
  world.resources().RegisterTemplate(kShopPkgItemTemplate, BuildPkgRow);
}

void BuildShopPopups(eng::World& world, eng::Transform& popups) {
  // The item template stands for both, since they are registered as a pair. This has to come
  // before BuildCashShop, which loads them.
  if (!world.resources().HasTemplate(kShopItemTemplate)) RegisterShopTemplates(world);
  BuildCashShop(world, popups);
  BuildPackage(world, popups);
  game::Util::ChangeLayer(popups.gameObject(), kUiLayer);
}

}  // namespace content
