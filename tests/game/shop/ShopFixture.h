/*
 * Brings up the lobby with a desktop sandbox store and gives tests short ways to open the shop,
 * buy a row and read what the screens show. A test calls Start first: it configures the store
 * before the lobby is reached and waits until the store has answered, and the other helpers use
 * the singletons that exist from then on. The prompt given to Start decides the purchases, either
 * with a fixed answer or with HeldPrompt, which keeps the callback until the test answers.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/store/SandboxStore.h"
#include "engine/ui/UIRoot.h"
#include "game/player/UserData.h"
#include "game/rules/GameSystem.h"
#include "game/shop/DesktopStore.h"
#include "game/shop/InAppPurchase.h"
#include "game/shop/UiCashShap.h"
#include "game/shop/UiPackage.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiToast.h"
#include "tests/game/app/LobbyFixture.h"

namespace game::test {

// A sandbox store answer the test gives when it likes.
class HeldPrompt : public eng::PurchasePrompt {
 public:
  std::function<void(bool)> pending;
  void Ask(const std::string& /*productId*/, std::function<void(bool)> answer) override { pending = std::move(answer); }
  void Answer(bool approve) {
    // The callback is moved out and pending cleared before the call, so a new Ask made during the
    // answer is kept, and a second Answer does nothing.
    auto answer = std::move(pending);
    pending = nullptr;
    if (answer) answer(approve);
  }
};

// The lobby at rest with the desktop sandbox store, and helpers for its shop screens.
class ShopFixture : public LobbyFixture {
 protected:
  void TearDown() override {
    // The store configuration is static and would otherwise reach the next test.
    InAppPurchase::Configure({});
    LobbyFixture::TearDown();
  }
  void Start(std::shared_ptr<eng::PurchasePrompt> prompt) {
    ConfigureDesktopStore(dataDir(), std::move(prompt));
    ReachLobby();
    ASSERT_TRUE(Until([] { return InAppPurchase::ins && InAppPurchase::ins->service().storeAnswered(); }));
  }
  void Start(eng::SandboxAnswer answer) { Start(std::make_shared<eng::FixedPurchasePrompt>(answer)); }

  static UserData& U() { return *UserData::data; }
  static UiCashShap& Shop() { return *UiCashShap::ins; }
  static UiPackage& Package() { return *UiPackage::ins; }

  void OpenShop() {
    GameSystem::ins->PopUp_OpenShop();
    ASSERT_TRUE(Until([] { return Shop().state() == UiBase::UiState::Opend; }));
  }
  static UitemCashShop* RowOf(int code) {
    for (auto& row : *Shop().items)
      if (row && row->index == code) return row.get();
    return nullptr;
  }
  // Taps the row and waits until the shop takes touches again.
  void BuyRow(int code) {
    UitemCashShop* row = RowOf(code);
    ASSERT_TRUE(row);
    row->OnHit();
    ASSERT_TRUE(Until([] { return !Shop().uiAnimation() && !InAppPurchase::ins->busy(); }));
  }
  static std::string Toast() {
    return UiToast::ins && UiToast::ins->gameObject().activeSelf() ? UiToast::ins->lbMsg->text : "";
  }
  static std::string ShopMessage() {
    UiMsg* box = UiMsg::Find(*Shop().myPanel);
    return box ? box->msg() : "";
  }
  std::string PkgList() { return world().settings().GetString(UiCashShap::kPkgListKey, ""); }
  size_t PkgRows() const {
    size_t n = 0;
    // A shop without a package list counts as 0 rows; hidden rows are not counted either.
    for (auto& row : Shop().m_pkgItems.value_or(std::vector<eng::Ref<UiPkgItemCashShop>>{}))
      if (row && row->gameObject().activeSelf()) ++n;
    return n;
  }
  // A win on the level as the stage result would report it.
  void WinLevel(int level) {
    GameSetting::SetLevel(level);
    Package().ShowPackagePopup();
  }
  void TapOn(const eng::GameObject& go) {
    eng::Camera* cam = world().FindObjectOfType<eng::UIRoot>()->camera();
    eng::Vector3 at = cam->WorldToScreenPoint(go.transform().position());
    // Goes in as pointer input at the object's screen position instead of calling its handler.
    host.input().InjectTap({at.x, at.y});
    host.StepFrame();
  }
};

}  // namespace game::test
