/*
 * Checks the booster store's two ways of buying: seeds from the player's profile, and real money,
 * which is not available here. The fixture brings up the lobby for its profile and adds a store
 * with one item and one pack. The tests buy through the store or through a purchaser's button and
 * read the item counts back from the profile.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/player/ProfileAssistant.h"
#include "game/shop/QuorbStoreAssistant.h"
#include "game/shop/QuorbStorePurchaser.h"
#include "tests/game/app/LobbyFixture.h"

namespace game::test {
namespace {

class BoosterStore : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    ReachLobby();
    store = world().CreateObject("QuorbStoreAssistant")->AddComponent<QuorbStoreAssistant>();
    store->items = {{"Spoon", "spoon", "Clears one chip"}};
    store->iaps = {{"pack", "seeds.pack", "Seeds", "A pack of seeds"}};
    ASSERT_TRUE(ProfileAssistant::main && ProfileAssistant::main->local_profile);
  }
  UserProfile& Profile() { return *ProfileAssistant::main->local_profile; }
  // A button object with a price label, as the booster page holds.
  template <class T>
  T* Button(const char* name) {
    eng::GameObject* go = world().CreateObject(name);
    auto* purchaser = go->AddComponent<T>();
    eng::GameObject* button = world().CreateObject("Button", &go->transform());
    purchaser->purchaseButton = eng::UIButton::AddTo(*button);
    purchaser->price = world().CreateObject("Price", &go->transform())->AddComponent<eng::UILabel>();
    // The button and label are in place before this frame; the tests set price and goods
    // afterwards, which is why they call Refresh themselves.
    host.StepFrame();
    return purchaser;
  }

  eng::Ref<QuorbStoreAssistant> store;
};

TEST_F(BoosterStore, SeedsBuyABoosterOnlyWhenThereAreEnough) {
  // Having exactly the price is enough, one seed less buys nothing, and a price of 0 works with no
  // seeds. Buying 3 takes one spoon to 4.
  struct Case {
    int seeds, price;
    bool bought;
  } cases[] = {{10, 10, true}, {9, 10, false}, {0, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seeds);
    Profile().SetItem("seed", c.seeds);
    Profile().SetItem("spoon", 1);
    store->Purchase(c.price, "spoon", 3);
    EXPECT_EQ(Profile().Item("seed"), c.bought ? c.seeds - c.price : c.seeds);
    EXPECT_EQ(Profile().Item("spoon"), c.bought ? 4 : 1);
  }
  EXPECT_EQ(store->GetItemByID("spoon")->name, "Spoon");
  EXPECT_EQ(store->GetItemByID("hand"), nullptr);
}

TEST_F(BoosterStore, ASeedButtonShowsItsPriceAndRefreshesAfterABuy) {
  auto* button = Button<QuorbStorePurchaser>("Buy spoon");
  button->seedsCount = 25;
  button->goodId = "spoon";
  Profile().SetItem("seed", 30);
  button->Refresh();
  EXPECT_EQ(button->price->text, "25");
  const int spoons = Profile().Item("spoon");
  // The click takes 25 of the 30 seeds; the test set no count on the button, and it grants one
  // spoon.
  button->purchaseButton->onClick.Invoke();
  EXPECT_EQ(Profile().Item("seed"), 5);
  EXPECT_EQ(Profile().Item("spoon"), spoons + 1);
  // Off the store page an unaffordable button stays.
  EXPECT_TRUE(button->purchaseButton->gameObject().activeSelf());
}

TEST_F(BoosterStore, ARealMoneyButtonSaysNotAvailableAndGrantsNothing) {
  auto* button = Button<QuorbStorePurchaserIAP>("Buy pack");
  button->sku = "seeds.pack";
  button->goodId = "seed";
  button->goodCount = 100;
  button->Refresh();
  EXPECT_EQ(button->price->text, "N/A");
  const int seeds = Profile().Item("seed");
  store->PurchaseIAP("pack", "seed", 100);
  button->purchaseButton->onClick.Invoke();
  // A few frames pass so that a grant arriving late would be seen too.
  host.StepFrames(3);
  EXPECT_EQ(Profile().Item("seed"), seeds);
  EXPECT_FALSE(store->IsInitialized());
  // Prices are looked up by sku, not by the pack's id, and a known price replaces N/A.
  store->marketItemPrices["seeds.pack"] = "0.99 $";
  button->Refresh();
  EXPECT_EQ(button->price->text, "0.99 $");
}

}  // namespace
}  // namespace game::test
