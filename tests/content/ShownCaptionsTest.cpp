#include "content/shop/OptionScreens.h"
#include "content/shop/ShopScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/ui/UILabel.h"
#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/lobby/UiExit.h"
#include "game/shop/UiCashShap.h"
#include "game/ui/UiStater.h"
#include "game/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {
namespace {

std::string Caption(eng::Component& popup, const char* button) {
  eng::Transform* t = popup.transform().Find("Body/Animation/BG/" + std::string(button) + "/Label");
  eng::UILabel* label = t ? t->gameObject().GetComponent<eng::UILabel>() : nullptr;
  return label ? label->text : "<no label>";
}

// The lobby builds these popups before it reads the translation table: their fixed captions
// are asked for only when they show, in the language of that moment.
TEST(ShownCaptions, WaitForTheTextsAndFollowTheLanguage) {
  UiSystem::ResetCounters();
  ItemDic::Reset();
  LngKit::Reset();
  eng::HeadlessHost host;
  eng::World& world = host.world();
  content::RegisterShopTemplates(world);
  eng::GameObject* popups = world.CreateObject("Popups");
  {
    eng::LogCapture log;
    {
      // As a scene is built: everything wakes once it is whole.
      eng::World::AwakeHold hold(world);
      // As in the lobby, the layer wakes first and registers and hides every popup under it.
      popups->AddComponent<UiStater>();
      content::BuildShopPopups(world, popups->transform());
      content::BuildOptionPopups(world, popups->transform());
    }
    host.StepFrame();
    EXPECT_EQ(log.Count(spdlog::level::err), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
  }
  ASSERT_FALSE(ItemDic::Init());
  for (const char* lng : {"EN", "DE"}) {
    SCOPED_TRACE(lng);
    LngKit::SetLng(lng);
    for (eng::Component* popup : {static_cast<eng::Component*>(UiExit::ins.get()),
                                  static_cast<eng::Component*>(UiCashShap::ins.get())}) {
      ASSERT_NE(popup, nullptr);
      popup->gameObject().SetActive(true);
    }
    EXPECT_EQ(Caption(*UiExit::ins, "BtnYes"), Msg::Get(1));
    EXPECT_EQ(Caption(*UiExit::ins, "BtnNo"), Msg::Get(2));
    EXPECT_EQ(Caption(*UiCashShap::ins, "BtnClose"), Msg::Get(3));
    EXPECT_FALSE(Msg::Get(1).empty());
    UiExit::ins->gameObject().SetActive(false);
    UiCashShap::ins->gameObject().SetActive(false);
  }
  ItemDic::Reset();
  LngKit::Reset();
}

}  // namespace
}  // namespace game::test
