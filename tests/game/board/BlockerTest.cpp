/*
 * Exercises blocks, branches, weeds and jellies on tiny hand-built boards, and then on boards the
 * builder makes from level files. In most tests Build lays the cells, PlaceBlock or PlaceJelly
 * puts a piece on one, the test hits it directly, and frames are stepped until the break has run
 * its course. No real play happens in those tests, so they raise the session's eventCount or
 * swapEvent themselves wherever a hit or weed growth has to see a new event. The piece counters,
 * the weed state and LevelProfile::main are static and shared between tests.
 */
#include "tests/game/board/BoardFixture.h"

#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "game/board/AnimationSpeed.h"
#include "game/board/Block.h"
#include "game/board/Branch.h"
#include "game/board/GoalCounters.h"
#include "game/board/Jelly.h"
#include "game/board/Weed.h"
#include "game/session/LevelFile.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionWeeds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

class Blockers : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // The counters are static, so without the reset a test would start from the pieces counted by
    // the one before it.
    BlockCnt::Reset();
    JellyCnt::Reset();
  }
  void TearDown() override {
    LevelProfile::main.reset();
    BoardFixture::TearDown();
  }
  // Steps until the cell is free of its blocker, at most `frames` frames.
  void StepUntilFree(Slot& cell, int frames = 120) {
    // The ref turns false once the cell is destroyed, so the loop tests it before reading the
    // block.
    eng::Ref<Slot> ref = &cell;
    for (int i = 0; i < frames && ref && ref->block; ++i) host.StepFrame();
  }
};

struct Hit {
  bool nextEvent;  // a new board event before the hit
  bool force;
};

// One run on a fresh single cell. Codes 1 to 3 are plain blocks whose code is also their level, 4
// is a weed and 5 a branch. For a plain block that survives, fieldCode is therefore its expected
// level too.
struct BlockerCase {
  const char* name;
  int code;
  std::vector<Hit> hits;
  bool broken;
  int fieldCode;  // what the move finder reads afterwards
};

// A hit counts only if the event counter has moved since the piece was placed or last hit, or if
// it is forced. Block 3 hit in three events goes 3, 2, 1, gone; hit three times within one event
// it loses a single level and stays at 2.
TEST_F(Blockers, HitsCountOncePerBoardEventUnlessForced) {
  const std::vector<BlockerCase> cases = {
      {"block 3, three events", 3, {{true, false}, {true, false}, {true, false}}, true, 0},
      {"block 3, one event", 3, {{true, false}, {false, false}, {false, false}}, false, 2},
      {"block 2, one forced hit each", 2, {{false, true}, {false, true}}, true, 0},
      {"block 1, hit in the event it was placed", 1, {{false, false}}, false, 1},
      {"branch, hit in the event it was placed", 5, {{false, false}}, false, 5},
      {"branch, next event", 5, {{true, false}}, true, 0},
      {"weed, next event", 4, {{true, false}}, true, 0},
      {"weed, forced", 4, {{false, true}}, true, 0},
  };
  for (const BlockerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Slot::all.clear();
    Build(Plain(1, 1));
    Slot* cell = Slot::GetSlot(0, 0);
    BlockInterface* b = fields->PlaceBlock(0, 0, c.code);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(cell->gravity);
    EXPECT_EQ(fields->field->blocks(0, 0), c.code);
    for (const Hit& h : c.hits) {
      if (h.nextEvent) ++session->eventCount;
      // An earlier hit may already have removed the blocker from the cell, so the pointer is read
      // afresh for each hit.
      if (cell->block) cell->block->BlockCrush(h.force);
    }
    // A break can take several frames. A blocker that should survive uses up the whole frame
    // limit, which also shows that it does not break late.
    StepUntilFree(*cell);
    EXPECT_EQ(cell->block == nullptr, c.broken);
    EXPECT_EQ(cell->gravity, c.broken);
    EXPECT_EQ(fields->field->blocks(0, 0), c.fieldCode);
    if (Block* block = cell->block ? cell->block->GetComponent<Block>() : nullptr) {
      EXPECT_EQ(block->level(), c.fieldCode);
    }
    // The old root goes, and a frame passes, before the next case builds its own root and cell at
    // the same coordinates.
    host.world().Destroy(&Slot::folder->gameObject());
    host.StepFrame();
  }
}

// The band shows from level 2 up and the lock at level 3 alone, so each lost level removes one
// decoration.
TEST_F(Blockers, BlockDecorationsFollowTheLevel) {
  Build(Plain(1, 1));
  Block* block = fields->PlaceBlock(0, 0, 3)->GetComponent<Block>();
  eng::Transform* body = block->transform().Find("Body");
  ASSERT_NE(body, nullptr);
  eng::GameObject& band = body->Find("Band")->gameObject();
  eng::GameObject& lock = body->Find("Lock")->gameObject();
  const struct {
    int level;
    bool band, lock;
  } cases[] = {{3, true, true}, {2, true, false}, {1, false, false}};
  for (const auto& c : cases) {
    block->SetLevel(c.level);
    EXPECT_EQ(band.activeSelf(), c.band) << c.level;
    EXPECT_EQ(lock.activeSelf(), c.lock) << c.level;
  }
}

TEST_F(Blockers, ABranchBreaksOnlyWhenItsOwnPieceGoes) {
  Build(Plain(2, 1));
  // With gravity directions cleared, the piece cannot slide to the neighbouring cell once the
  // branch lets go, so the later check on the held piece is meaningful.
  HoldStill();
  Chip* held = PlaceResting("SimpleChipRed", 0, 0);
  Branch* branch = fields->PlaceBlock(0, 0, 5)->GetComponent<Branch>();
  Slot* cell = Slot::GetSlot(0, 0);
  ASSERT_TRUE(cell->slotGravity);
  EXPECT_FALSE(cell->slotGravity->enabled());
  // The branch was placed in the current event and would ignore an unforced hit until the counter
  // moves.
  ++session->eventCount;
  EXPECT_FALSE(branch->CanBeCrushedByNearSlot());
  held->DestroyChip();  // the hit goes to the branch, the piece stays
  host.StepFrame();
  EXPECT_EQ(cell->block, nullptr);
  EXPECT_TRUE(cell->gravity);
  EXPECT_TRUE(cell->slotGravity->enabled());
  EXPECT_EQ(cell->GetChip(), held);
  EXPECT_EQ(fields->field->blocks(0, 0), 0);
}

TEST_F(Blockers, JellyLosesALayerPerClearAndBreaksOnce) {
  Build(Plain(1, 1));
  Jelly* jelly = fields->PlaceJelly(0, 0, 2);
  ASSERT_NE(jelly, nullptr);
  eng::Ref<Jelly> ref = jelly;
  host.StepFrame();
  // live follows the jellies still on the board while total keeps those ever placed: 1 and 1 here,
  // 0 and 1 after the break.
  EXPECT_EQ(JellyCnt::live, 1);
  EXPECT_EQ(JellyCnt::total, 1);
  // By name, as the power-ups reach it.
  EXPECT_EQ(host.world().SendMessage(*host.world().Find("Jelly_0x0"), "JellyCrush", {}, false), 1);
  EXPECT_EQ(jelly->level, 1);
  EXPECT_FALSE(jelly->destroying);
  jelly->JellyCrush();
  EXPECT_TRUE(jelly->destroying);
  // A replayed break would start another routine, so an unchanged count shows that the second call
  // did nothing.
  const size_t routines = jelly->RoutineCount();
  jelly->JellyCrush();  // already breaking: nothing to replay
  EXPECT_EQ(jelly->RoutineCount(), routines);
  for (int i = 0; i < 120 && ref; ++i) host.StepFrame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(Slot::GetSlot(0, 0)->jelly, nullptr);
  EXPECT_EQ(JellyCnt::live, 0);
  EXPECT_EQ(JellyCnt::total, 1);
}

TEST_F(Blockers, EachJellyWobblesAtItsOwnPaceAndPointWithoutTouchingTheBoardsRolls) {
  Build(Plain(2, 1));
  host.world().gameplayRandom().Seed(5);
  fields->PlaceJelly(0, 0, 1);
  fields->PlaceJelly(1, 0, 2);
  host.StepFrame();
  std::vector<AnimationSpeed*> wobbles;
  for (int x = 0; x < 2; ++x) {
    Jelly* jelly = Slot::GetSlot(x, 0)->jelly.get();
    ASSERT_NE(jelly, nullptr);
    AnimationSpeed* w = jelly->gameObject().GetComponentInChildren<AnimationSpeed>();
    ASSERT_NE(w, nullptr);
    EXPECT_GE(w->speed, 0.4f);
    EXPECT_LE(w->speed, 0.8f);
    EXPECT_GE(w->offset, 0.0f);
    EXPECT_LE(w->offset, 1.0f);
    ASSERT_TRUE(w->anim);
    EXPECT_TRUE(w->anim->IsPlaying(w->state));
    EXPECT_EQ(w->anim->State(w->state)->speed, w->speed);
    wobbles.push_back(w);
  }
  EXPECT_NE(wobbles[0]->offset, wobbles[1]->offset);
  // The draws come from the cosmetic stream: the board's next roll is the seed's first.
  EXPECT_EQ(host.world().gameplayRandom().NextU32(), eng::Random(5).NextU32());
}

TEST_F(Blockers, AnimationSpeedRunsItsClipAtItsSpeedOrInRealTime) {
  const struct {
    bool realTimeScale;
    float timeScale;
    // Scaled time multiplies the speed of 0.5 by the time scale; real time advances one clip
    // second per second whatever the speed or scale.
    float perSecond;  // clip seconds per real second
  } cases[] = {{false, 1, 0.5f}, {false, 0, 0}, {true, 0, 1}, {true, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "real time " << c.realTimeScale << ", time scale " << c.timeScale);
    eng::GameObject* go = host.world().CreateObject("Wobbling");
    auto* anim = go->AddComponent<eng::Animation>();
    eng::AnimationClip clip;
    clip.name = "Loop";
    clip.length = 2;
    clip.wrapMode = eng::WrapMode::Loop;
    clip.Curve("", eng::ClipProperty::ScaleX, eng::AnimationCurve::Linear({{0, 1}, {1, 2}, {2, 1}}));
    anim->AddClip(std::make_shared<const eng::AnimationClip>(std::move(clip)));
    anim->SetDefaultClip("Loop");
    auto* speed = go->AddComponent<AnimationSpeed>();
    speed->speed = 0.5f;
    speed->offset = 0.25f;
    speed->realTimeScale = c.realTimeScale;
    host.StepFrame();
    EXPECT_EQ(speed->state, "Loop");
    // The frame just stepped may have moved the clip on, so applying again puts it back at its
    // offset: 0.25 of a 2 second clip is 0.5.
    speed->Apply();
    const eng::ClipState* state = anim->State("Loop");
    EXPECT_DOUBLE_EQ(state->time, 0.5);  // a quarter of the clip
    EXPECT_EQ(state->speed, 0.5f);
    host.world().SetTimeScale(c.timeScale);
    host.StepFrames(30);
    // Thirty frames at 60 a second are half a second, so the first case moves on by 0.5 * 0.5 =
    // 0.25.
    EXPECT_NEAR(state->time - 0.5, 0.5 * c.perSecond, 1e-4);
    host.world().SetTimeScale(1);
    host.world().Destroy(go);
    host.StepFrame();
  }
}

TEST_F(Blockers, WeedGrowthPlantsOncePerCellAndKeepsTheRestOfTheSeed) {
  // weed, free plain piece, weed; and a sugar chip under the last weed's other side.
  Build(Plain(4, 1));
  HoldStill();
  Chip* between = PlaceResting("SimpleChipRed", 1, 0);
  PlaceResting("Sugar", 3, 0);
  fields->PlaceBlock(0, 0, 4);
  fields->PlaceBlock(2, 0, 4);
  // Two growths are asked for but only cell 1 can take one. It touches both weeds, yet is planted
  // once, leaving a seed of 1.
  Weed::seed = 2;
  Weed::GrowA();
  Slot* cell = Slot::GetSlot(1, 0);
  ASSERT_NE(cell->block, nullptr);
  EXPECT_NE(cell->block->GetComponent<Weed>(), nullptr);
  EXPECT_EQ(cell->block->gameObject().name(), "New_Weed");
  EXPECT_FALSE(cell->gravity);
  EXPECT_TRUE(between->destroying());  // hidden away under the weed
  EXPECT_EQ(Slot::GetSlot(3, 0)->block, nullptr);  // never on a sugar chip
  EXPECT_EQ(Weed::seed, 1);
  EXPECT_EQ(fields->field->blocks(1, 0), 4);
  EXPECT_EQ(Weed::all.size(), 3u);
}

TEST_F(Blockers, WeedsGrowAfterASwapThatBrokeNone) {
  Build(Plain(3, 1));
  HoldStill();
  for (int x = 1; x < 3; ++x) PlaceResting("SimpleChipRed", x, 0);
  fields->PlaceBlock(0, 0, 4);
  session->StartRoutine(WeedGrowthRoutine(*session), "Weeds");
  auto grown = [] { return int(Weed::all.size()) - 1; };
  auto swapAndWait = [&](bool brokeAWeed) {
    ++session->swapEvent;
    // Recording the current swap as the last weed break is what holds growth back for that swap.
    if (brokeAWeed) Weed::lastWeedCrush = session->swapEvent;
    host.UpdateUntil(120, [&] { return grown() > 0 && Weed::seed == 0; });
  };
  // The condition is never met, so this simply waits 90 frames, one and a half seconds.
  host.UpdateUntil(90, [] { return false; });  // the routine's first second
  swapAndWait(true);
  EXPECT_EQ(grown(), 0);
  swapAndWait(false);
  EXPECT_EQ(grown(), 1);
  EXPECT_NE(Slot::GetSlot(1, 0)->block, nullptr);
  EXPECT_EQ(Weed::seed, 0);
  // A weed's break marks the swap it answered.
  session->swapEvent = 9;
  // Forced, because the event counter has not moved since this weed was placed.
  Slot::GetSlot(0, 0)->block->BlockCrush(true);
  EXPECT_EQ(Weed::lastWeedCrush, 9);
}

TEST_F(Blockers, WorldOnesLevelsWithBlockersOrJellyBuildWithoutErrors) {
  const std::string dir = std::string(MORVANE_ASSETS_DIR) + "/levels/";
  int levels = 0;
  for (int level = 1; level <= 75; ++level) {
    SCOPED_TRACE(level);
    auto read = LevelFile::ReadFile(dir + LevelFile::FileName(level));
    ASSERT_TRUE(read) << read.error;
    const LevelProfile& p = *read.profile;
    int blockers = 0, jellies = 0;
    for (int x = 0; x < p.width; ++x)
      for (int r = 0; r < p.height; ++r) {
        if (!p.GetSlot(x, r)) continue;
        blockers += p.GetBlock(x, r) > 0;
        // Jelly in a layout counts only when the level's target is jelly; the comparison adds 0 or
        // 1 per cell, not the number of layers.
        jellies += p.target == FieldTarget::Jelly && p.GetJelly(x, r) > 0;
      }
    if (blockers == 0 && jellies == 0) continue;
    ++levels;
    LevelProfile::main = read.profile;
    // Reset for each level, so the live counts below can be compared with this layout alone.
    BlockCnt::Reset();
    JellyCnt::Reset();
    eng::LogCapture log;
    eng::RoutineHandle h = fields->StartLevelA();
    host.UpdateUntil(900, [&] { return !h.IsRunning(); });
    ASSERT_FALSE(h.IsRunning());
    host.StepFrame();
    EXPECT_EQ(log.Count(spdlog::level::err), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
    EXPECT_EQ(BlockCnt::live, blockers);
    EXPECT_EQ(JellyCnt::live, jellies);
  }
  // Levels without blockers or jelly are skipped, so this floor keeps the test from passing with
  // little or nothing built.
  EXPECT_GE(levels, 40);  // jelly from 26, then blocks, weeds, branches and the sugar levels' mix
}

}  // namespace
}  // namespace game::test
