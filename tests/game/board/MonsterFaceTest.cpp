#include "tests/game/battle/BattleFixture.h"

#include "content/board/BoardTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/Slot.h"
#include "game/board/StoneChip.h"
#include "game/board/Weed.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {
namespace {

// Stones and weeds from the board's templates beside a headless battle.
class MonsterFaces : public BattleFixture {
 protected:
  void SetUp() override {
    Slot::all.clear();
    BattleFixture::SetUp();
    content = content::BuildContentAssistant(host.world());
  }
  void TearDown() override {
    Slot::all.clear();
    BattleFixture::TearDown();
  }
  // A stone resting on a cell of its own at column x: a piece without a cell breaks itself.
  StoneChip* NewStone(int x) {
    Slot* cell = content->GetItem("SlotEmpty", {0.7f * float(x), 0, 0})->GetComponent<Slot>();
    cell->x = x;
    Slot::all[cell->key()] = cell;
    eng::GameObject* go = content->GetItem("Stone", cell->transform().position());
    cell->SetChip(*go->GetComponent<Chip>());
    return go->GetComponent<StoneChip>();
  }
  Weed* NewWeed() { return content->GetItem("Weed", {-0.7f, 0, 0})->GetComponent<Weed>(); }
  // The monster in front dies; the battle brings the next one forward.
  bool NextMonster() {
    const int next = roster->fightingEnemyIdxA + 1;
    roster->GetFightingEnemy()->In_Dead();
    return RunUntil(240, [&] { return roster->fightingEnemyIdxA == next; });
  }
  static std::string Face(const char* icon) { return std::string("Icon/MonsterFace/") + icon; }

  eng::Ref<ContentAssistant> content;
};

TEST_F(MonsterFaces, StonesAndWeedsWearTheFightingMonstersFaceAndChangeItTogether) {
  StartLevel(kThreeMonsterLevel);
  battle->PlayBattleRoutine();
  eng::Ref<StoneChip> stone = NewStone(0);
  eng::Ref<Weed> weed = NewWeed();
  host.StepFrame();
  ASSERT_TRUE(stone && weed);
  EXPECT_EQ(stone->sprBlock->sprite, Face("face_slime"));
  EXPECT_EQ(weed->sprBlock->sprite, Face("face_slime"));
  EXPECT_TRUE(stone->eventActive && weed->eventActive);
  // Each follows the change once, whatever the frames that pass.
  stone->AddEvent();
  host.StepFrames(2);
  EXPECT_EQ(battle->onMonsterChanged.Count(), 3u);  // the battle's own empty handler too

  ASSERT_TRUE(NextMonster());
  EXPECT_EQ(stone->sprBlock->sprite, Face("face_kingslime"));
  EXPECT_EQ(weed->sprBlock->sprite, Face("face_kingslime"));
  EXPECT_TRUE(stone->GetComponent<eng::Animation>()->IsPlaying("ChangeJelly"));
  EXPECT_TRUE(weed->GetComponent<eng::Animation>()->IsPlaying("ChangeJelly"));
  // The pieces keep their own look under the face.
  EXPECT_EQ(stone->transform().Find("Body")->gameObject().GetComponent<eng::SpriteRenderer>()->sprite, "Stone");

  eng::Ref<StoneChip> later = NewStone(1);
  host.StepFrame();
  EXPECT_EQ(later->sprBlock->sprite, Face("face_kingslime"));

  // A destroyed piece lets go; the next change reaches only the living.
  host.world().Destroy(&stone->gameObject());
  host.StepFrame();
  EXPECT_FALSE(stone);
  EXPECT_EQ(battle->onMonsterChanged.Count(), 3u);
  ASSERT_TRUE(NextMonster());
  EXPECT_EQ(weed->sprBlock->sprite, Face("face_lavaslime"));
  EXPECT_EQ(later->sprBlock->sprite, Face("face_lavaslime"));
}

struct NoFaceCase {
  const char* name;
  int level;
  bool battle;  // a battle in the scene
  bool faces;   // the battle's face table filled
};

class MonsterFacesMissing : public MonsterFaces, public ::testing::WithParamInterface<NoFaceCase> {};

TEST_P(MonsterFacesMissing, ThePiecesKeepTheirOwnLook) {
  const NoFaceCase& c = GetParam();
  StartLevel(c.level);
  if (!c.faces) battle->ReleaseMonsterFace();
  if (!c.battle) {
    host.world().Destroy(battle);
    host.StepFrame();
    ASSERT_FALSE(BattleAssistant::main);
  }
  eng::Ref<StoneChip> stone = NewStone(0);
  eng::Ref<Weed> weed = NewWeed();
  host.StepFrames(2);
  ASSERT_TRUE(stone && weed);
  EXPECT_EQ(stone->sprBlock->sprite, "");
  EXPECT_EQ(weed->sprBlock->sprite, "");
  EXPECT_EQ(stone->eventActive, c.battle);
  EXPECT_EQ(weed->eventActive, c.battle);
  if (c.battle) {
    // A change with no face to show still shakes the pieces.
    battle->onMonsterChanged.Invoke();
    EXPECT_EQ(stone->sprBlock->sprite, "");
    EXPECT_TRUE(weed->GetComponent<eng::Animation>()->IsPlaying("ChangeJelly"));
  }
  host.world().Destroy(&stone->gameObject());
  host.world().Destroy(&weed->gameObject());
  host.StepFrame();
  EXPECT_FALSE(stone || weed);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonsterFacesMissing,
                         ::testing::Values(NoFaceCase{"NoBattle", kOneMonsterLevel, false, true},
                                           NoFaceCase{"StageWithoutMonsters", kNoMonsterLevel, true, true},
                                           NoFaceCase{"MonsterWithoutAFace", kOneMonsterLevel, true, false}),
                         [](const ::testing::TestParamInfo<NoFaceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
