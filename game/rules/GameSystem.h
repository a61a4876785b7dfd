#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/app/Result.h"
#include "game/player/CharData.h"
#include "game/rules/CashShopInfo.h"
#include "game/rules/RulesHooks.h"
#include "game/rules/RulesRandom.h"
#include "game/rules/RulesTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The rules service: every change to goods, bag, party and progress is one of
// its operations, and every refusal is a Result. It works on the live player
// record (UserData::data), saves where goods are paid or granted, and reaches
// screens and the save only through its hooks.
class GameSystem : public eng::Component {
 public:
  using OnBox = std::function<void(const ResultBox&)>;
  using OnUpgradeOrMix = std::function<void(const ResultBox&, int itemId)>;

  static eng::Ref<GameSystem> ins;
  static bool ladyBirdTime;
  // Directors loading now: the one counter the popup framework keeps.
  static int& loading;

  // Makes the object "GameSystem" in the current world once.
  static GameSystem* Create();
  static bool IsInputBlock();
  static void PlaySoundClick();

  void SetHooks(std::shared_ptr<RulesHooks> hooks);
  RulesHooks& hooks() { return *hooks_; }
  void SetRandom(std::shared_ptr<RulesRandom> random);
  RulesRandom& random() { return *random_; }

  void OpenInventory();

  // --- Stage entry
  Result CheckToPlay(int stageIdx) const;
  bool IsPlayAbleStage(int stageIdx) const;
  static int StageIdxToLevel(int stageIdx);

  // --- Stage-clear rewards (in the order the win routine calls them)
  std::vector<UiResultData> IncreaseExpByWin(int clearStageIndex, const std::map<int, int>& dicHeroExp);
  int IncreaseGoldByWin(int clearStageIndex);
  int GainItemByWin(int clearStageIndex);
  void GainRewardForStageClear(int irewardtype, int imissionqty);
  // Adds experience and levels the hero up; gains stop at the level cap.
  void ExpPlus(CharData& heroData, int exp);

  // --- Equipment
  static bool IsEquipAbleItem(int heroIdx, int itemEqupType);
  void ChangeWeapon(int heroId, int itemId);
  void ChangeAcc(int heroId, int itemId, int accSlot);

  // --- Sandglass, hearts and revive
  ResultBox UseSandglass(const OnBox& onResult = {});
  void UseLive();
  ResultBox ReviveHeros(const std::vector<int>& listRevive, const OnBox& onResult = {});

  // --- Language
  void ChangeLanguage(const std::string& lng);

  // --- Items
  int AddNewItem(int newItemIdx);
  int GetItemIdxRandom(int itemClass, ItemType itemType);

  // --- Weapon draw
  ResultBox GambleA(int gambleIdx, GambleType gambleType, std::vector<int>* listNewItems = nullptr);
  ResultBox CheckEnoughMoney(int gambleIdx, GambleType gambleType) const;
  ResultBox CheckEmptyBag(GambleType gambleType) const;
  void SpendMoney(int gambleIdx, GambleType gambleType);
  static int GetCost(int gambleIdx, GambleType gambleType);
  static int GambleCount(GambleType gambleType);
  ResultBox NewItemByGacha(int gambleIdx, GambleType gambleType, std::vector<int>* listNewItems);
  int GachaClass(int gambleIdx);
  bool GachaAcc(int gambleIdx);

  // --- Anvil
  void UpgradeItemRoutine(std::vector<int> _itemIds, const OnUpgradeOrMix& _onResultUpgradeOrMix);
  Result UpgradeItem(const std::vector<int>& _itemIds, int _itemIdTarget);
  void MixItemRoutine(std::vector<int> itemIds, const OnUpgradeOrMix& onResultUpgradeOrMix);
  int NewItemByMix(const std::vector<int>& itemIds);
  static int CalcClassPlus(const std::vector<int>& _itemIds);
  static int GetMixOrUpgradeCost(const std::vector<int>& _itemIds);
  static int WhoIsUpgradeTarget(const std::vector<int>& itemIds);
  static int WhoIsUpgradeStuff(const std::vector<int>& itemIds);

  // --- Bag
  ResultBox IncreaseBag(const OnBox& onFinish = {});
  void SellItems(const std::vector<int>& sellItemIds, const std::function<void(Result)>& onFinish = {});

  // --- Shop (the routine half lives with the purchase service)
  void PopUp_OpenShop();
  void Popup_OpenShop_Select(Result result);
  // The steps of the shop purchase routine. Begin logs and finds the entry (none
  // fails the box); an exchange (codes 4 to 6) is settled at once; a real-money
  // buy is settled after the purchase service has run; End saves and reports.
  const CashShopInfo* BeginShopBuy(int index, ResultBox& box);
  static bool IsInAppCode(int code) { return code >= 0 && code <= 3; }
  void ApplyShopExchange(const CashShopInfo& info, ResultBox& box);
  void FinishInAppBuy(const CashShopInfo& info, const ResultBox& box);
  void EndShopBuy(const ResultBox& box, const OnBox& onFinish);
  // Runs the purchase of one shop entry as a routine of this object.
  void BuySomethingInShop(int index, OnBox onFinish);
  eng::Routine BuySomethingInShopRoutine(int index, OnBox onFinish);

 protected:
  void Awake() override;

 private:
  bool Save();

  std::shared_ptr<RulesHooks> hooks_ = std::make_shared<RulesHooks>();
  std::shared_ptr<RulesRandom> random_;  // the world's generator once awake
};

}  // namespace game
