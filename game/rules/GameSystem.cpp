/*
 * Applies stage entry, win rewards, equipment, hearts and language changes to the live player
 * record. Most operations reach that record through U(), which needs it to exist, and report
 * outward through the hooks. Random picks go through a replaceable generator that is set when the
 * component awakes. Win rewards and equipment changes alter only memory here, while spending a
 * sandglass or hearts also saves.
 */
#include "game/rules/GameSystem.h"

#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/data/Const.h"
#include "game/data/ItemDic.h"
#include "game/data/ItemStage.h"
#include "game/data/LngKit.h"
#include "game/player/UserData.h"
#include "game/rules/GameCalc.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameUtil.h"
#include "game/rules/LiveSystemAssistant.h"
#include "game/rules/SceneSingleton.h"
#include "game/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The rules draw from the world's gameplay stream unless a test scripts them.
class WorldRandom : public RulesRandom {
 public:
  explicit WorldRandom(eng::Random& random) : random_(random) {}
  float Value() override { return random_.Value(); }
  int Range(int minInclusive, int maxExclusive) override { return random_.Range(minInclusive, maxExclusive); }

 private:
  // Borrowed, not owned: the generator must outlive this adapter.
  eng::Random& random_;
};

// Dereferences without a check, so a player record must be loaded before any operation that uses
// it.
UserData& U() { return *UserData::data; }

// Points at the live list rather than a copy; null when there is no record.
const std::vector<int>* Cleared() { return UserData::data ? &UserData::data->clearStages : nullptr; }

}  // namespace

eng::Ref<GameSystem> GameSystem::ins;
bool GameSystem::ladyBirdTime = false;

namespace {
const eng::StaticReset kReset([] { GameSystem::ladyBirdTime = false; });
}  // namespace
int& GameSystem::loading = UiSystem::loading;

GameSystem* GameSystem::Create() {
  // The loading count restarts only when a new object is about to be made. A repeated call must
  // not wipe the count of directors that are still loading.
  if (!ins) loading = 0;
  return CreateSceneSingleton(ins, "GameSystem", false);
}

// Until this runs random_ is empty, and anything that draws would dereference null. The hooks have
// a default from construction and do not depend on it.
void GameSystem::Awake() { random_ = std::make_shared<WorldRandom>(world().gameplayRandom()); }

bool GameSystem::IsInputBlock() { return UiSystem::IsInputBlock(); }

void GameSystem::PlaySoundClick() {
  if (ins) ins->hooks().PlayClick();
}

void GameSystem::SetHooks(std::shared_ptr<RulesHooks> hooks) {
  // Null puts the default hooks back, so hooks_ is never empty and callers use it unchecked.
  hooks_ = hooks ? std::move(hooks) : std::make_shared<RulesHooks>();
}

void GameSystem::SetRandom(std::shared_ptr<RulesRandom> random) {
  random_ = random ? std::move(random) : std::make_shared<WorldRandom>(world().gameplayRandom());
}

bool GameSystem::Save() {
  // A failed save is only logged and returned; the change already made to the record stays in
  // memory.
  bool saved = hooks_->SaveUserData();
  if (!saved) eng::LogWarn("player record was not saved");
  return saved;
}

void GameSystem::OpenInventory() { hooks_->OpenInventory(); }

// --- Stage entry ---------------------------------------------------------------

Result GameSystem::CheckToPlay(int stageIdx) const {
  const UserData& u = U();
  // The order of the checks decides which refusal the player sees: with no hearts and a full bag
  // the answer is NoHeart.
  if (u.pLive <= 0) return Result::NoHeart;
  if (GameSetting::pSelectStageIdx == -1) return Result::ErrBadStageCode;
  if (!IsPlayAbleStage(stageIdx)) return Result::ErrClearBeforeStage;
  if (u.IsClearStage(stageIdx) || !u.IsBagFull()) return Result::Success;
  // A first clear would bring an item into a full bag.
  return Result::NoEmptyBag;
}

bool GameSystem::IsPlayAbleStage(int stageIdx) const {
  // Open are the stages already cleared plus the one stored as lastStage.
  return U().IsClearStage(stageIdx) || stageIdx == U().lastStage;
}

// The level is the position in the stage table counted from 1, so the fifth row gives 5. A code
// that is not in the table gives the row count, the level of the last row.
int GameSystem::StageIdxToLevel(int stageIdx) {
  const auto& stages = ItemDic::dicStage();
  auto at = stages.IndexOf(stageIdx);
  return at ? static_cast<int>(*at) + 1 : static_cast<int>(stages.Count());
}

// --- Stage-clear rewards ---------------------------------------------------------

std::vector<UiResultData> GameSystem::IncreaseExpByWin(int clearStageIndex, const std::map<int, int>& dicHeroExp) {
  // Each party hero gets the experience banked in the battle plus the stage's, raised by the
  // accessory rate and rounded up. With 30 banked, 100 from the stage and a rate of 0.25 the gain
  // is 163, of which 33 is shown as bonus.
  std::vector<UiResultData> out;
  int e = ItemStage::GetExpOfStageClear(clearStageIndex, Cleared());
  for (auto& [heroIdx, hero] : U().dicEquipCharacters) {
    auto banked = dicHeroExp.find(heroIdx);
    int s = banked == dicHeroExp.end() ? 0 : banked->second;
    float p = GameUtil::GetBonusExp_Acc_Per(hero.equipAcc1);
    int gain = static_cast<int>(std::ceil((p + 1.0f) * static_cast<float>(s + e)));
    // Recorded before ExpPlus, so the result screen receives the level and experience the hero had
    // before the gain.
    out.push_back(UiResultData{heroIdx, hero.level, hero.exp, gain, gain - s - e});
    ExpPlus(hero, gain);
  }
  return out;
}

int GameSystem::IncreaseGoldByWin(int clearStageIndex) {
  int gold = ItemStage::GetGoldOfStageClear(clearStageIndex, Cleared());
  U().gold(U().gold() + gold);
  return gold;
}

int GameSystem::GainItemByWin(int clearStageIndex) {
  int itemClass = ItemStage::Get(clearStageIndex).irewardItem;
  auto rows = ItemAcc::GetAllItemByClass(itemClass);
  if (rows.empty()) {
    eng::LogError("accessory table has no row of class {} for the reward of stage {}", itemClass, clearStageIndex);
    return -1;
  }
  // The upper bound is exclusive, so each row can be picked and the index stays in range.
  int pick = random_->Range(0, static_cast<int>(rows.size()));
  return AddNewItem(rows[static_cast<size_t>(pick)]->idataindex);
}

void GameSystem::GainRewardForStageClear(int irewardtype, int imissionqty) {
  UserData& u = U();
  switch (irewardtype) {
    case Const::STAGE_REWARD_TYPE_DIA: u.cash(u.cash() + imissionqty); break;
    case Const::STAGE_REWARD_TYPE_GOLD: u.gold(u.gold() + imissionqty); break;
    case Const::STAGE_REWARD_TYPE_HEART: u.pLive += imissionqty; break;
    case Const::STAGE_REWARD_TYPE_TIME: u.timeTicket += imissionqty; break;
    default: break;
  }
}

void GameSystem::ExpPlus(CharData& heroData, int exp) {
  // The curve ends at the data set's cap; a hero there keeps experience up to the
  // cap level's need and gains no further level.
  int cap = ItemDic::GetMaxLevel(Const::HERO_DEFAULT_INDEX);
  // One gain may cross several levels. At 80 experience with needs of 100 and then 150, a gain of
  // 200 makes 280, leaves 180 after the first level and 30 after the second.
  heroData.exp += exp;
  int need = ItemHero::GetExpMax(heroData.level);
  while (heroData.level < cap && heroData.exp >= need) {
    heroData.exp -= need;
    heroData.level += 1;
    need = ItemHero::GetExpMax(heroData.level);
  }
  // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined when
  // its bounds are reversed.
  if (heroData.level >= cap) heroData.exp = std::clamp(heroData.exp, 0, std::max(need, 0));
}

// --- Equipment -------------------------------------------------------------------

bool GameSystem::IsEquipAbleItem(int heroIdx, int itemEqupType) {
  switch (itemEqupType) {
    case Const::EQUIP_TYPE_VIOLET_SANSA: return heroIdx == 1 || heroIdx == 5;
    case Const::EQUIP_TYPE_EMMA_IEYAN: return heroIdx == 3 || heroIdx == 4;
    case Const::EQUIP_TYPE_CHLOE_ELY: return heroIdx == 2 || heroIdx == 6;
    case Const::EQUIP_TYPE_ALL: return true;
    default: return false;
  }
}

void GameSystem::ChangeWeapon(int heroId, int itemId) {
  auto hero = U().dicEquipCharacters.find(heroId);
  if (hero == U().dicEquipCharacters.end()) {
    eng::LogError("hero {} is not in the party; weapon {} not equipped", heroId, itemId);
    return;
  }
  // Stored before the hook runs, since the rebuild reads the weapon from the hero it is handed.
  hero->second.equipWeaponId = itemId;
  hooks_->RebuildHeroUnit(hero->second);
}

void GameSystem::ChangeAcc(int heroId, int itemId, int /*accSlot*/) {
  auto hero = U().dicEquipCharacters.find(heroId);
  if (hero == U().dicEquipCharacters.end()) {
    eng::LogError("hero {} is not in the party; accessory {} not equipped", heroId, itemId);
    return;
  }
  CharData& h = hero->second;
  // Must come before the stats are computed, or the hook would receive those of the previous
  // accessory.
  h.equipAcc1 = itemId;
  hooks_->HeroAccChanged(heroId, itemId,
                         GameCalc::CalHeroAbility({h.icharacterindex, h.level, h.equipWeaponId, h.equipAcc1}));
}

// --- Sandglass, hearts and revive --------------------------------------------------

ResultBox GameSystem::UseSandglass(const OnBox& onResult) {
  ResultBox box;
  if (U().timeTicket <= 0) {
    box.SetFail(Result::NoSandglass);
  } else {
    U().timeTicket -= 1;
    Save();
    box.SetSuccess(Result::Success);
  }
  // Called after the record is changed and saved, with the same box that is returned; a refusal is
  // reported this way too.
  if (onResult) onResult(box);
  return box;
}

void GameSystem::UseLive() {
  LiveSystemAssistant::BurnLiveA();
  Save();
}

// Costs one heart per selected hero, all or nothing: three heroes with two hearts left fails with
// NoHeart and burns none. A success carries Result::Null as its detail.
ResultBox GameSystem::ReviveHeros(const std::vector<int>& listRevive, const OnBox& onResult) {
  ResultBox box;
  box.SetSuccess(Result::Null);
  int count = static_cast<int>(listRevive.size());
  if (count == 0) {
    box.SetFail(Result::Revive_NoSelect);
  } else if (U().pLive < count) {
    box.SetFail(Result::NoHeart);
  } else {
    for (int i = 0; i < count; ++i) LiveSystemAssistant::BurnLiveA();
    Save();
  }
  if (onResult) onResult(box);
  return box;
}

// --- Language ---------------------------------------------------------------------

void GameSystem::ChangeLanguage(const std::string& lng) {
  // The hook fires only when SetLng reports true, so a refused language does not refresh the
  // screens.
  if (LngKit::SetLng(lng)) hooks_->LanguageChanged();
}

}  // namespace game
