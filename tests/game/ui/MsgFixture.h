#pragma once

#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "tests/game/DataFixtures.h"
#include "tests/game/ui/PopupFixture.h"

#include <memory>

namespace game::test {

// The popup scene with the fixture tables loaded, English texts, and a parent screen to
// open boxes over.
class MsgScene : public PopupScene {
 protected:
  void SetUp() override {
    PopupScene::SetUp();
    ItemDic::Reset();
    LngKit::Reset();
    store = std::make_shared<FakeLngStore>();
    LngKit::UseStore(store);
    ASSERT_FALSE(ItemDic::Init(GoodTables()));
    LngKit::SetLng("EN");
    parent = MakeScreen("Screen", 50);
  }
  void TearDown() override {
    ItemDic::Reset();
    LngKit::Reset();
    LngKit::UseStore(nullptr);
    PopupScene::TearDown();
  }

  eng::UIPanel* MakeScreen(const char* name, int depth) {
    eng::GameObject* go = world().CreateObject(name, &rootTransform());
    auto* panel = go->AddComponent<eng::UIPanel>();
    panel->depth = depth;
    return panel;
  }

  std::shared_ptr<FakeLngStore> store;
  eng::UIPanel* parent = nullptr;
};

}  // namespace game::test
