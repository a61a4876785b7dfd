/*
 * Checks the roster of a battle: loading monsters per level, live and dead queries, rebuilding
 * heroes after a costume change, and the copies made for display. The roster tests share the
 * fixture's roster, ground and host, and read results straight after a call unless frames are
 * stepped. The last two tests need no fixture: one builds its own world for the damage bank, the
 * other calls the hit position helper with a seeded random source.
 */
#include "tests/game/battle/BattleFixture.h"

#include "engine/core/Transform.h"

namespace game::test {
namespace {

class Roster : public BattleFixture {};

TEST_F(Roster, MonstersLoadOncePerLevelAndAgainAtTheStart) {
  roster->SetBoss(kThreeMonsterLevel);
  BattleUnit* first = Monster(0);
  // Asking for the loaded level again must keep the units, so the pointer taken before still
  // matches. A different level replaces the list rather than adding to it: 3 monsters become 1,
  // not 4.
  roster->SetBoss(kThreeMonsterLevel);
  EXPECT_EQ(Monster(0), first);
  ASSERT_EQ(roster->GetEnemyAll().size(), 3u);
  EXPECT_EQ(roster->fightingEnemyIdxA, 0);
  roster->SetBoss(kOneMonsterLevel);
  EXPECT_EQ(roster->GetEnemyAll().size(), 1u);
  EXPECT_EQ(roster->lastLoadLevel, kOneMonsterLevel);
  // Clearing puts both indices at -1, which stands for no fighting monster and no loaded level.
  roster->ClearBoss();
  EXPECT_EQ(roster->fightingEnemyIdxA, -1);
  EXPECT_EQ(roster->lastLoadLevel, -1);
  // The start places the first monster at its anchor and the rest off the field, turned.
  roster->SetBossOnStartPosition(kThreeMonsterLevel);
  EXPECT_NEAR(Monster(0)->transform().position().x, ground->GetStartPosition(UnitType::Enemy).x, 1e-4f);
  EXPECT_NEAR(Monster(2)->transform().position().x, ground->GetOutPosition(UnitType::Enemy).x, 1e-4f);
  // A turn about y alone leaves a quaternion's x and z at 0, so comparing y and w is enough.
  const eng::Quaternion turned = Monster(1)->transform().localRotation();
  const eng::Quaternion want = eng::Quaternion::Euler(0, UnitManager::kBossYaw, 0);
  EXPECT_NEAR(turned.y, want.y, 1e-4f);
  EXPECT_NEAR(turned.w, want.w, 1e-4f);
}

TEST_F(Roster, AStageWithoutMonstersHasNoFightingMonster) {
  roster->SetBossOnStartPosition(kNoMonsterLevel);
  EXPECT_TRUE(roster->GetEnemyAll().empty());
  EXPECT_EQ(roster->fightingEnemyIdxA, -1);
  EXPECT_EQ(roster->GetFightingEnemy(), nullptr);
  // With an empty list, all dead is true and the health share is 0, so callers get a plain number
  // even though the maximum is 0 too.
  EXPECT_TRUE(roster->IsEnemyAllDead());
  EXPECT_EQ(roster->GetHpEnemyAll(), 0);
  EXPECT_FLOAT_EQ(roster->GetEnemyHP_Per(), 0);
}

TEST_F(Roster, QueriesFollowLifeAndDeath) {
  StartLevel(kThreeMonsterLevel);
  EXPECT_EQ(roster->GetHeroAll().size(), 6u);
  EXPECT_EQ(roster->GetCountLiveHero(), 6);
  EXPECT_FLOAT_EQ(roster->GetEnemyHP_Per(), 1);
  EXPECT_EQ(roster->GetMaxHpEnemyAll(), 180);
  // No frame is stepped after a death here: the queries count a unit as dead from the call on,
  // while its fall is still to play.
  Monster(0)->In_Dead();
  EXPECT_TRUE(roster->IsDeadEnemy(kSlimeA));
  EXPECT_FALSE(roster->IsDeadEnemy(kSlimeB));
  EXPECT_EQ(roster->GetLiveEnemyCount(), 2);
  Hero(2)->In_Dead();
  Hero(5)->In_Dead();
  EXPECT_EQ(roster->GetDeadHeros(), (std::vector<int>{2, 5}));
  EXPECT_EQ(roster->GetLiveHeros(), (std::vector<int>{1, 3, 4, 6}));
  EXPECT_TRUE(roster->IsDeadHero(2));
  // With nobody left to pick, the random choice answers -1, so its result must be checked before
  // use as a hero number.
  for (BattleUnit* h : roster->GetHeroAll()) h->In_Dead();
  EXPECT_EQ(roster->GetLiveHeroRnd(), -1);
  // A hero's unit is built once and re-used; forcing rebuilds it.
  BattleUnit* violet = Hero(1);
  EXPECT_EQ(roster->SetHeroA(UserData::data->dicEquipCharacters.at(1), false), violet);
  BattleUnit* rebuilt = roster->SetHeroA(UserData::data->dicEquipCharacters.at(1), true);
  EXPECT_NE(rebuilt, nullptr);
  host.StepFrames(1);
  EXPECT_EQ(Hero(1), rebuilt);
  EXPECT_EQ(roster->GetHeroAll().size(), 6u);
}

TEST_F(Roster, ACostumeChangeRebuildsOnlyThatHero) {
  roster->CreateUnit();
  // The backup is the baseline that later costumes are compared with, so it has to come before the
  // level is changed.
  roster->BackupCurrentCostume();
  EXPECT_TRUE(roster->GetCostumeChangedHeros().empty());
  // Hero 2 levels up into the next costume.
  int level = 1;
  // Walks up to the first level whose costume differs from level 1's. If levels 1 to 4 shared one
  // costume and 5 had another, the loop would stop at 5.
  const int before = ItemDic::HeroLevels(2).Get(1).icostume;
  while (ItemDic::HeroLevels(2).Find(level + 1) && ItemDic::HeroLevels(2).Get(level).icostume == before) ++level;
  // The loop also ends when the table has no next level. The costume may then be unchanged, and
  // the test stops here.
  ASSERT_NE(ItemDic::HeroLevels(2).Get(level).icostume, before);
  UserData::data->dicEquipCharacters.at(2).level = level;
  EXPECT_EQ(roster->GetCostumeChangedHeros(), (std::vector<int>{2}));
  // Hero 2 is made the fighting hero so that removing it must also reset the index; otherwise the
  // index would name a hero that is not loaded.
  roster->fightingCharIdx = 2;
  roster->KillCostumeChangedHero();
  EXPECT_FALSE(roster->IsLoadedHero(2));
  EXPECT_EQ(roster->fightingCharIdx, -1);
  EXPECT_TRUE(roster->IsLoadedHero(1));
  roster->CreateUnit(2);
  EXPECT_TRUE(roster->IsLoadedHero(2));
}

TEST_F(Roster, DisplayCopiesStandInTheirPose) {
  roster->CreateUnit();
  eng::GameObject* copy = roster->GetManekinCurrent(3);
  ASSERT_NE(copy, nullptr);
  auto* unit = copy->GetComponent<BattleUnit>();
  EXPECT_EQ(unit->_curState, BattleUnit::State::Manikin);
  EXPECT_FALSE(unit->animationAll.empty());
  // The busy count is shared by all units, so a display copy must not leave it raised.
  EXPECT_EQ(BattleUnit::actionCount, 0);
  EXPECT_NE(roster->GetManekinOld(3), nullptr);
}

TEST(DamageBank, PointsNeverFallBelowZeroAndKeepTheirOrder) {
  eng::HeadlessHost host;
  auto* bank = host.world().CreateObject("ScoreToDamage")->AddComponent<ScoreToDamage>();
  std::vector<int> changed;
  bank->onChangedPoint.Add(&changed, [&](int h) { changed.push_back(h); });
  EXPECT_TRUE(bank->GetListAtkHero().empty());
  bank->AddDamageA(4, 10);
  bank->AddDamageA(2, 3);
  // 10 - 25 stops at 0 instead of -15. The list then leaves hero 4 out, but its entry stays, so
  // one more point puts it back ahead of hero 2, although 2 has more points.
  bank->AddDamageA(4, -25);
  EXPECT_EQ(bank->GetScore(4), 0);
  EXPECT_EQ(bank->GetScore(6), 0);
  EXPECT_EQ(bank->GetListAtkHero(), (std::vector<int>{2}));
  bank->AddDamageA(4, 1);
  EXPECT_EQ(bank->GetListAtkHero(), (std::vector<int>{4, 2}));
  changed.clear();
  bank->ZeroScore();
  EXPECT_TRUE(bank->GetListAtkHero().empty());
  EXPECT_EQ(bank->dicHeroScore.size(), 2u);
  EXPECT_EQ(changed, (std::vector<int>{4, 2}));
  // Hero 5 never had an entry, so zeroing it raises no change and the two notices from before
  // remain the only ones.
  bank->ZeroScore(5);
  EXPECT_EQ(changed.size(), 2u);
}

TEST(BattleTargets, TheHitLandsBesideTheTargetOnTheAttackersSide) {
  // The fixed seed repeats the same draws on each run. The hit lies 0.2 to 0.6 from the target
  // towards the attacker: for a target at x 1.3 struck from the left, x is 0.7 to 1.1. The 1e-5
  // allows for float rounding.
  eng::Random random(11);
  for (int i = 0; i < 50; ++i) {
    const eng::Vector3 left = BattleAssistant::GetHitPosition(random, {-1, 0, 0}, {1.3f, 0.5f, 0.2f});
    EXPECT_GE(left.x, 1.3f - 0.6f - 1e-5f);
    EXPECT_LE(left.x, 1.3f - 0.2f + 1e-5f);
    EXPECT_GE(left.y, 0.6f - 1e-5f);
    EXPECT_LE(left.y, 0.8f + 1e-5f);
    EXPECT_NEAR(left.z, 0.1f, 1e-5f);
    const eng::Vector3 right = BattleAssistant::GetHitPosition(random, {2, 0, 0}, {-1.3f, 0, 0});
    EXPECT_GE(right.x, -1.3f + 0.2f - 1e-5f);
    EXPECT_LE(right.x, -1.3f + 0.6f + 1e-5f);
  }
}

}  // namespace
}  // namespace game::test
