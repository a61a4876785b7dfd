/*
 * Builds a playable battle without a board for the tests that derive from it: SetUp lays test
 * monsters and stages over the item tables, fills the user data, creates the session and the
 * roster and builds the field, and TearDown clears the static data again. A test calls StartLevel
 * with one of the level constants, then moves time on with RunUntil or host.StepFrames. The hooks
 * object stands between battle and session, so a test sets quiet and bonus on it and reads back
 * the banners and damage numbers it recorded.
 */
#pragma once

#include "content/battle/BattleTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/EnemyAtkTimer.h"
#include "game/battle/Ground.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/UnitManager.h"
#include "game/data/ItemDic.h"
#include "game/data/ItemStage.h"
#include "game/player/NewGame.h"
#include "game/player/UserData.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::test {

// Monsters and stages of the battle tests, laid over the shipped tables.
inline constexpr int kSlimeA = 9900001;  // hp 40, atk 30, attacks every 2 s
inline constexpr int kSlimeB = 9900002;  // hp 60, atk 30, iatttime 0 (5 s)
inline constexpr int kSlimeC = 9900003;  // hp 80, atk 30, attacks every 3 s
inline constexpr int kThreeMonsterLevel = 990;
inline constexpr int kOneMonsterLevel = 991;
inline constexpr int kNoMonsterLevel = 992;
inline constexpr int kTimerZeroLevel = 993;

// The battle bound into a session that says what the test wants; it records the calls.
class BattleRecordingHooks : public BattleHooks {
 public:
  // Read afresh at each CanIBattle call, so a test can change it in mid-fight.
  bool quiet = true;
  bool bonus = false;
  int bannersIn = 0;
  std::vector<Banner> texts;
  // One entry per ShowDamage call, in order; who was hit and where is dropped.
  std::vector<int> damages;

  bool CanIBattle() const override { return quiet; }
  bool IsBonusStarted() const override { return bonus; }
  void SetBannerText(Banner b) override { texts.push_back(b); }
  void BannerIn() override { ++bannersIn; }
  void ShowDamage(int damage, UnitType, eng::Vector3) override { damages.push_back(damage); }
};

// A headless level's battle: the shipped tables with the test monsters, a new game's party,
// the battle field with its anchors, and the roster. 60 frames a second, seed 7.
class BattleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ItemDic::Reset();
    ASSERT_FALSE(ItemDic::Init());
    // The rows go into a local copy, which takes effect only when Install hands it over.
    ItemTables t = ItemDic::tables();
    AddMonster(t, kSlimeA, "mob_slime", 40, 30, 2);
    AddMonster(t, kSlimeB, "mob_kingslime", 60, 30, 0);
    AddMonster(t, kSlimeC, "mob_lavaslime", 80, 30, 3);
    AddStage(t, kThreeMonsterLevel, {kSlimeA, kSlimeB, kSlimeC});
    AddStage(t, kOneMonsterLevel, {kSlimeA});
    AddStage(t, kNoMonsterLevel, {});
    AddStage(t, kTimerZeroLevel, {kSlimeB});
    ItemDic::Install(std::move(t));

    UserData::data = std::make_unique<UserData>();
    ApplyNewGame(*UserData::data, NewGameDefaults::FromTables());
    UserData::data->quickBattle = true;

    eng::World& w = host.world();
    w.SeedGameplayForLevel(1);
    content::RegisterBattleTemplates(w);
    session = w.CreateObject("SessionAssistant")->AddComponent<SessionAssistant>();
    session->isPlaying = true;
    roster = UnitManager::Create();
    content::BuildBattleField(w, nullptr);
    // main and ins are read only after the field has been built; the tests use these pointers
    // without a null check.
    battle = BattleAssistant::main.get();
    hooks = std::make_shared<BattleRecordingHooks>();
    battle->SetHooks(hooks);
    bank = ScoreToDamage::ins.get();
    ground = Ground::ins.get();
    profile = std::make_shared<LevelProfile>();
    profile->limitation = Limitation::Time;
    LevelProfile::main = profile;
  }
  void TearDown() override {
    // These statics outlive the fixture, so left set they would reach the next test. The world's
    // objects are still alive here, since host goes only with the fixture itself.
    LevelProfile::main = nullptr;
    UserData::data.reset();
    ItemDic::Reset();
  }

  // The model name needs its four-character prefix, because the icon name is cut from it:
  // "mob_slime" gives "face_slime". An atkTime of 0 is stored as it is.
  static void AddMonster(ItemTables& t, int id, const char* model, int hp, int atk, int atkTime) {
    auto row = std::make_shared<ItemNormalMonster>();
    row->idataindex = id;
    row->iimageindex = model;
    row->iiconindex = "face_" + std::string(model).substr(4);  // past "mob_"
    row->smobname = model;
    row->ihp = hp;
    row->iatt = atk;
    row->idef = 0;
    row->iattturn = 3;
    row->iatttime = atkTime;
    t.dicNormalMonster.Add(id, row);
  }
  // Fills the six monster slots and puts -1 into the unused ones: {kSlimeA} becomes kSlimeA and
  // five times -1. Entries past the sixth are dropped.
  static void AddStage(ItemTables& t, int level, std::vector<int> monsters) {
    auto row = std::make_shared<ItemStage>();
    row->level = level;
    row->istageindex = ItemStage::CodeOfLevel(level);
    monsters.resize(6, -1);
    row->imobinfo1 = monsters[0];
    row->imobinfo2 = monsters[1];
    row->imobinfo3 = monsters[2];
    row->imobinfo4 = monsters[3];
    row->imobinfo5 = monsters[4];
    row->imobinfo6 = monsters[5];
    t.dicStage.Add(row->istageindex, row);
  }

  // The level start as the board's builder runs it.
  void StartLevel(int level) {
    // Units are created before the stage's monsters are placed, and battle and bank start last.
    // The battle routine is not started here: a test either calls PlayBattleRoutine or starts each
    // attack by hand.
    roster->InitA();
    roster->CreateUnit();
    roster->SetBossOnStartPosition(level);
    roster->CalcUnitAbility();
    roster->ResetAllBattleUnit();
    roster->ReadyToFight();
    battle->InitA();
    bank->Play();
  }

  // Steps until the condition holds; false after maxFrames.
  bool RunUntil(int maxFrames, const std::function<bool()>& done) { return host.UpdateUntil(maxFrames, done); }

  BattleUnit* Hero(int i) const { return roster->GetHero(i); }
  // Counts from 0 in stage order: on kThreeMonsterLevel, Monster(2) is kSlimeC with 80 hit points.
  BattleUnit* Monster(int i) const { return roster->GetEnemyByIndexA(i); }

  // Members are destroyed in reverse order, so the host goes after the hooks and the profile. The
  // raw pointers below are borrowed and must not be deleted.
  eng::HeadlessHost host{eng::HeadlessOptions{1.0f / 60.0f, 7}};
  SessionAssistant* session = nullptr;
  UnitManager* roster = nullptr;
  BattleAssistant* battle = nullptr;
  ScoreToDamage* bank = nullptr;
  Ground* ground = nullptr;
  std::shared_ptr<BattleRecordingHooks> hooks;
  std::shared_ptr<LevelProfile> profile;
};

}  // namespace game::test
