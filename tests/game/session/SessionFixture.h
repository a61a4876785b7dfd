#pragma once

#include "content/battle/BattleTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/battle/BattleAssistant.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/ScoreToDamage.h"
#include "game/battle/UnitManager.h"
#include "game/data/ItemDic.h"
#include "game/player/NewGame.h"
#include "game/player/UserData.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"
#include "game/session/UiMissionDesc.h"
#include "game/ui/CPanel.h"
#include "game/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace game::test {

// A session on the shipped tables with the battle set up as the board's level start does:
// a new game's party, the stage's monster, a time-limited profile, headless at 60 frames a
// second.
class SessionFixture : public ::testing::Test {
 protected:
  static constexpr int kLevel = 1;  // stage 111001: 105 s, 20 turns, one monster

  void SetUp() override {
    ItemDic::Reset();
    ASSERT_FALSE(ItemDic::Init());
    UiSystem::ResetCounters();
    CPanel::uiAnimation = 0;
    GameSystem::ladyBirdTime = false;
    UserData::data = std::make_unique<UserData>();
    ApplyNewGame(*UserData::data, NewGameDefaults::FromTables());
    UserData::data->quickBattle = true;
    GameSetting::SetLevel(kLevel);
    profile = std::make_shared<LevelProfile>();
    profile->level = kLevel;
    profile->limitation = Limitation::Time;
    profile->duration = 120;
    LevelProfile::main = profile;
    eng::World& w = host.world();
    w.SeedGameplayForLevel(kLevel);
    content::RegisterBattleTemplates(w);
    session = w.CreateObject("SessionAssistant")->AddComponent<SessionAssistant>();
    units = UnitManager::Create();
    content::BuildBattleField(w, nullptr);
    battle = BattleAssistant::main;
    ReadyBattle();
  }
  // The party and the stage's monster in place, as a level's start has them; again after a
  // quit, which clears the roster.
  void ReadyBattle() {
    units->InitA();
    units->CreateUnit();
    units->SetBossOnStartPosition(kLevel);
    units->CalcUnitAbility();
    units->ResetAllBattleUnit();
    units->ReadyToFight();
    battle->InitA();
  }
  void TearDown() override {
    LevelProfile::main.reset();
    UserData::data.reset();
    GameSetting::Reset();
    GameSystem::ladyBirdTime = false;
    ItemDic::Reset();
  }

  // Reset and start, as the board builder does once the board stands.
  void Start(FieldTarget target = FieldTarget::None) {
    SessionAssistant::Reset();
    session->StartSessionB(target, profile->limitation);
  }
  // Steps until the predicate holds or maxFrames ran.
  bool Until(int maxFrames, const std::function<bool()>& p) { return host.UpdateUntil(maxFrames, p); }
  // Steps n frames and counts the frames in which the clock went down.
  int CountDecrements(int frames) {
    int n = 0;
    for (int i = 0; i < frames; ++i) {
      const float before = session->timeLeft;
      host.StepFrame();
      if (session->timeLeft < before) ++n;
    }
    return n;
  }
  void KillEnemies() {
    for (BattleUnit* e : units->GetEnemyAll()) {
      e->unitLife->set_hp(0);
      e->isLive = false;
    }
  }

  eng::HeadlessHost host;
  std::shared_ptr<LevelProfile> profile;
  eng::Ref<UnitManager> units;
  eng::Ref<BattleAssistant> battle;
  eng::Ref<SessionAssistant> session;
};

}  // namespace game::test
