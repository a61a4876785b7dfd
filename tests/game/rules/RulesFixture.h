#pragma once

#include "engine/platform/HeadlessHost.h"
#include "game/data/ItemDic.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/rules/LiveSystemAssistant.h"
#include "game/rules/RulesHooks.h"
#include "game/rules/RulesRandom.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

// Hands out the values a test lists, in order; runs out loudly.
class ScriptedRandom : public RulesRandom {
 public:
  std::deque<float> values;
  std::deque<int> picks;  // offsets from the range's minimum
  float Value() override {
    if (values.empty()) {
      ADD_FAILURE() << "scripted random ran out of values";
      return 0.0f;
    }
    float v = values.front();
    values.pop_front();
    return v;
  }
  int Range(int minInclusive, int maxExclusive) override {
    int pick = 0;
    if (!picks.empty()) {
      pick = picks.front();
      picks.pop_front();
    }
    EXPECT_LT(minInclusive + pick, maxExclusive) << "scripted pick outside the range";
    return minInclusive + pick;
  }
};

// Records what the rules ask of the screens and the save.
class RecordingHooks : public RulesHooks {
 public:
  bool saveWorks = true;
  int saves = 0;
  std::vector<std::string> shopMessages;
  std::vector<GoodsType> goodsChanged;
  std::vector<CharData> rebuilt;
  struct Acc {
    int heroId, accId;
    HeroStats stats;
  };
  std::vector<Acc> accChanges;
  int languageChanges = 0;
  int shopOpened = 0;
  int shopClosed = 0;
  BuyRequest onBuy;

  bool SaveUserData() override {
    ++saves;
    return saveWorks;
  }
  void RebuildHeroUnit(const CharData& hero) override { rebuilt.push_back(hero); }
  void HeroAccChanged(int heroId, int accId, const HeroStats& stats) override { accChanges.push_back({heroId, accId, stats}); }
  void LanguageChanged() override { ++languageChanges; }
  void GoodsChanged(GoodsType goods) override { goodsChanged.push_back(goods); }
  void ShowShopMessage(const std::string& text) override { shopMessages.push_back(text); }
  void OpenShop(std::function<void(Result)>, BuyRequest buy) override {
    ++shopOpened;
    onBuy = std::move(buy);
  }
  void CloseShop() override { ++shopClosed; }
};

// Codes of the small table set below. Data indexes carry the kind in their fourth digit.
inline int WeaponIdx(int itemClass, int variant = 1) { return 10020000 + itemClass * 100 + variant; }
inline int ArmorIdx(int itemClass, int variant = 1) { return 10030000 + itemClass * 100 + variant; }
inline int AccIdx(int itemClass, int variant = 1) { return 10040000 + itemClass * 100 + variant; }
inline constexpr int kCapLevel = 5;

// A small table set: heroes with five levels, two weapons, one armour and two
// accessories of each class, both draws, mix rows for every key, three stages.
ItemTables SmallTables();

// A world, the tables, a live record and the rules service with scripted random and
// recorded hooks.
class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  UserData& u() { return *UserData::data; }
  GameSystem& rules() { return *GameSystem::ins; }
  // A new owned item of that data index; its id.
  int Give(int dataIndex, int upgrade = 0, float increase = 0.0f);

  std::unique_ptr<eng::HeadlessHost> host;
  std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
  std::shared_ptr<RecordingHooks> hooks = std::make_shared<RecordingHooks>();
};

}  // namespace game::test
