#include "tests/game/lobby/InventoryFixture.h"

#include "engine/host/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "game/data/LngKit.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace game::test {
namespace {

// The inventory with a filled bag and a selected weapon, drawn headless. With MORVANE_SCREENS
// set to a folder the English picture is written there as inventory.png (the committed copy
// is docs/screens/inventory.png), and the Japanese and German ones beside it; otherwise into
// the temporary folder.
TEST_F(InventoryFixture, TheInventoryDrawnInThreeLanguages) {
  auto weapons = WeaponsFor(1);
  int selected = -1;
  for (size_t i = 0; i < weapons.size(); i += 3) selected = Add(weapons[i]->idataindex);
  for (size_t i = 0; i < ItemDic::dicItemAcc().Count(); i += 7) Add(ItemDic::dicItemAcc().At(i).second->idataindex);
  Add(WeaponNotFor(1)->idataindex);
  U().dicEquipCharacters.at(1).exp = ItemHero::GetExpMax(1) * 2 / 3;
  Open();
  TapItem(selected);
  ASSERT_EQ(Inv().SelectedItemId(), selected);

  const char* dir = std::getenv("MORVANE_SCREENS");
  const std::filesystem::path out = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  auto& present = eng::Presentation::Of(world());
  for (const char* lng : {"JA", "DE", "EN"}) {
    LngKit::SetLng(lng);
    Inv().UpdateDisplay();
    TapItem(selected);
    host.StepFrames(2);
    present.RenderNow();
    ASSERT_TRUE(present.render().renderer().Surface());
    const std::string name = std::string(lng) == "EN" ? "inventory.png" : "inventory-" + std::string(lng) + ".png";
    EXPECT_TRUE(present.SaveScreenshot((out / name).string()));
  }
  // Sell mode with two items marked, beside the temporary folder's pictures only.
  Inv().OnBtnSell();
  TapItem(Inv().CellsInOrder()[3]->id);
  host.StepFrames(2);
  present.RenderNow();
  EXPECT_TRUE(present.SaveScreenshot((std::filesystem::temp_directory_path() / "inventory-sell.png").string()));
}

}  // namespace
}  // namespace game::test
