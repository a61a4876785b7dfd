#include "tests/game/board/BoardFixture.h"

#include "game/board/SlotForChip.h"
#include "game/board/SlotGenerator.h"
#include "game/board/Utils.h"
#include "game/session/LevelProfile.h"
#include "game/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game::test {
namespace {

// The level scene's board half: session, builder and registry, and a level in play.
class BoardBuild : public BoardFixture {
 protected:
  void TearDown() override {
    LevelProfile::main.reset();
    BoardFixture::TearDown();
  }

  // A 9 x 9 level: a hole, a wall each way, and a teleport feeding the one column without
  // a generator. Layout rows count from the top.
  static std::shared_ptr<LevelProfile> HoleWallTeleport() {
    auto p = std::make_shared<LevelProfile>();
    p->level = 7;
    p->SetSlot(6, 4, false);   // board (6, 4)
    p->SetWallV(2, 0, true);   // between board (2, 8) and (3, 8)
    p->SetWallH(4, 3, true);   // between board (4, 4) and (4, 5)
    p->SetGenerator(8, 0, false);
    p->SetTeleport(7, 8, 1 + 8 + 12 * 0);  // board (7, 0) to the top of column 8
    return p;
  }

  // Starts the level and steps until the builder is done; the loading texts in order.
  std::vector<std::string> StartAndBuild() {
    std::vector<std::string> statuses;
    eng::RoutineHandle h = fields->StartLevelA();
    host.UpdateUntil(600, [&] {
      if (statuses.empty() || statuses.back() != Utils::waitingStatus) statuses.push_back(Utils::waitingStatus);
      return !h.IsRunning();
    });
    EXPECT_FALSE(h.IsRunning());
    return statuses;
  }

  bool Full() const {
    for (auto& [key, ref] : Slot::all)
      if (!ref || !ref->GetChip()) return false;
    return true;
  }
  bool Settled() const { return Full() && session->gravity == 0 && session->matching == 0; }

  static eng::Vector3 Formula(int x, int y) { return {0.7f * x - 0.35f * 8, 0.7f * y - 0.35f * 8, 0}; }

  void ExpectEveryChipOnItsCell() {
    for (auto& [key, ref] : Slot::all) {
      Chip* c = ref->GetChip();
      ASSERT_NE(c, nullptr) << key;
      eng::Vector3 at = c->transform().position(), want = Formula(ref->x, ref->y);
      EXPECT_NEAR(at.x, want.x, 1e-5) << key;
      EXPECT_NEAR(at.y, want.y, 1e-5) << key;
      EXPECT_FALSE(c->move) << key;
    }
  }

  int WallPieces() const {
    int n = 0;
    for (auto& [key, ref] : Slot::all)
      for (eng::Transform* t : ref->transform().children()) n += t->gameObject().name().rfind("Wall_", 0) == 0;
    return n;
  }

};

TEST_F(BoardBuild, ANineByNineWithAHoleAWallAndATeleportSettles) {
  LevelProfile::main = HoleWallTeleport();
  const std::vector<std::string> statuses = StartAndBuild();
  // Steps that have nothing to wait for pass within a frame and are not seen here.
  EXPECT_EQ(statuses,
            (std::vector<std::string>{"Building slots", "Building walls", "Gathering quorbs", "Making bombs"}));
  // The session plays once the board is built; the builder's loading is over.
  EXPECT_TRUE(session->isPlaying);
  EXPECT_TRUE(session->enabled());
  EXPECT_EQ(session->eventCount, 1);
  EXPECT_FALSE(fields->loading());
  EXPECT_EQ(UiSystem::loading, 0);

  EXPECT_EQ(Slot::all.size(), 80u);
  EXPECT_EQ(Slot::GetSlot(6, 4), nullptr);
  ASSERT_NE(host.world().Find("Slot_3x7"), nullptr);
  EXPECT_EQ(&host.world().Find("Slot_3x7")->transform().parent()->gameObject(), host.world().Find("Slots"));
  EXPECT_EQ(host.world().Find("Slot_0x0")->transform().position(), (eng::Vector3{-2.8f, -2.8f, 0}));
  EXPECT_EQ(host.world().Find("Slot_8x8")->transform().position(), (eng::Vector3{2.8f, 2.8f, 0}));
  EXPECT_EQ(fields->SlotPosition(8, 8), (eng::Vector3{2.8f, 2.8f, 0}));
  EXPECT_EQ(FieldAssistant::width(), 9);

  // Walls: both ways, in both masks; one piece per edge round the board, the hole and each wall.
  Slot* a = Slot::GetSlot(2, 8);
  Slot* b = Slot::GetSlot(3, 8);
  EXPECT_EQ((*a)[Side::Right], nullptr);
  EXPECT_EQ((*b)[Side::Left], nullptr);
  EXPECT_TRUE(a->wallMask[Side::Right] && b->wallMask[Side::Left]);
  EXPECT_EQ((*Slot::GetSlot(4, 4))[Side::Top], nullptr);
  EXPECT_EQ((*Slot::GetSlot(4, 5))[Side::Bottom], nullptr);
  EXPECT_EQ(WallPieces(), 36 + 4 + 1 + 1);
  EXPECT_TRUE(a->transform().Find("Wall_Right") != nullptr || b->transform().Find("Wall_Left") != nullptr);
  EXPECT_FALSE(a->transform().Find("Wall_Right") != nullptr && b->transform().Find("Wall_Left") != nullptr);

  // Generators on the top row but column 8; column 8 is lit through the teleport.
  EXPECT_TRUE(Slot::GetSlot(0, 8)->generator);
  EXPECT_FALSE(Slot::GetSlot(8, 8)->generator);
  ASSERT_TRUE(Slot::GetSlot(7, 0)->slotTeleport);
  EXPECT_EQ(Slot::GetSlot(7, 0)->slotTeleport->target, Slot::GetSlot(8, 8));
  EXPECT_FALSE(Slot::GetSlot(8, 3)->GetShadow());
  EXPECT_TRUE(Slot::GetSlot(6, 3)->GetShadow());  // under the hole
  EXPECT_TRUE(Slot::GetSlot(4, 4)->GetShadow());  // under the wall
  // Their marks show on the cells.
  auto shows = [](int x, int y, const char* mark) {
    eng::Transform* t = Slot::GetSlot(x, y)->transform().Find(mark);
    return t && t->gameObject().activeSelf();
  };
  EXPECT_TRUE(shows(0, 8, "GeneratorMark"));
  EXPECT_FALSE(shows(8, 8, "GeneratorMark"));
  EXPECT_FALSE(shows(0, 7, "GeneratorMark"));
  EXPECT_TRUE(shows(7, 0, "TeleportMark"));
  EXPECT_TRUE(shows(8, 8, "TeleportTargetMark"));
  EXPECT_FALSE(shows(8, 0, "TeleportMark"));

  ASSERT_TRUE(host.UpdateUntil(600, [&] { return Settled(); }));
  ExpectEveryChipOnItsCell();
  EXPECT_EQ(session->gravity, 0);

  // Twenty cleared, in shadow, behind the teleport and in the open: all filled again.
  const std::vector<int2> cleared = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {6, 0}, {6, 1}, {6, 2}, {6, 3}, {8, 3},
                                     {8, 4}, {8, 5}, {8, 6}, {8, 7}, {8, 8}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 5}};
  for (int2 p : cleared) Slot::GetSlot(p.x, p.y)->GetChip()->DestroyChip();
  host.StepFrames(10);
  EXPECT_FALSE(Full());
  ASSERT_TRUE(host.UpdateUntil(1200, [&] { return Settled(); }));
  ExpectEveryChipOnItsCell();
  EXPECT_EQ(session->gravity, 0);
}

TEST_F(BoardBuild, FirstChipsComeInFromAboveAndFollowTheRoll) {
  LevelProfile::main = HoleWallTeleport();
  eng::RoutineHandle h = fields->StartLevelA();
  ASSERT_TRUE(host.UpdateUntil(600, [&] { return Utils::waitingStatus == "Gathering quorbs"; }));
  EXPECT_TRUE(fields->loading());
  EXPECT_GT(UiSystem::loading, 0);
  EXPECT_FALSE(session->isPlaying);
  EXPECT_FALSE(session->enabled());
  ASSERT_TRUE(host.UpdateUntil(60, [&] { return !h.IsRunning(); }));
  // The session has only just started: every first chip still waits at (0, 4).
  for (auto& [key, ref] : Slot::all) {
    Chip* c = ref->GetChip();
    ASSERT_NE(c, nullptr) << key;
    EXPECT_NEAR(eng::Vector3::Distance(c->transform().position(), {0, 4, 0}), 0, 1e-5) << key;
    EXPECT_EQ(c->id, fields->field->chips(ref->x, ref->y)) << key;
    EXPECT_EQ(c->gameObject().name(), "Chip_" + Chip::chipTypes[c->id]);
  }
}

TEST_F(BoardBuild, SugarExitsTurnWithTheirCellsGravity) {
  auto p = std::make_shared<LevelProfile>();
  p->width = 4;
  p->height = 2;
  p->target = FieldTarget::SugarDrop;
  for (int x = 0; x < 4; ++x) {
    p->SetSugarDrop(x, 1, true);
    p->SetGravity(x, 1, x);
  }
  LevelProfile::main = p;
  StartAndBuild();
  const float turns[] = {0, -90, 180, 90};
  const Side sides[] = {Side::Bottom, Side::Left, Side::Top, Side::Right};
  for (int x = 0; x < 4; ++x) {
    SCOPED_TRACE(x);
    Slot* s = Slot::GetSlot(x, 0);
    EXPECT_TRUE(s->sugarDropSlot);
    EXPECT_EQ(s->slotGravity->gravityDirection, sides[x]);
    eng::Transform* exit = s->transform().Find("SugarDrop");
    ASSERT_NE(exit, nullptr);
    float z = exit->localEulerAngles().z;
    EXPECT_NEAR(std::fmod(z - turns[x] + 720.0f, 360.0f), 0, 0.01f);
    EXPECT_FALSE(Slot::GetSlot(x, 1)->sugarDropSlot);
  }
}

TEST_F(BoardBuild, ANewBuildReplacesTheOldBoard) {
  LevelProfile::main = HoleWallTeleport();
  StartAndBuild();
  eng::Ref<eng::GameObject> oldRoot = host.world().Find("Slots");
  LevelProfile::main = std::make_shared<LevelProfile>();
  LevelProfile::main->width = 5;
  LevelProfile::main->height = 6;
  StartAndBuild();
  EXPECT_FALSE(oldRoot);
  EXPECT_EQ(Slot::all.size(), 30u);
  EXPECT_EQ(FieldAssistant::height(), 6);
  EXPECT_EQ(host.world().FindObjectsOfType<Slot>().size(), 30u);
  fields->RemoveField();
  host.StepFrame();
  EXPECT_EQ(host.world().Find("Slots"), nullptr);
  EXPECT_TRUE(host.world().FindObjectsOfType<Chip>().empty());
}

// A layout's power-up codes become the power-ups of the session's rows with those codes, in
// the colour of the chip they replace; a code without a row leaves the chip.
TEST_F(BoardBuild, LayoutPowerUpCodesBecomeTheirPowerUps) {
  auto p = std::make_shared<LevelProfile>();
  p->width = 5;
  p->height = 5;
  p->SetPowerup(1, 4, 2);   // board (1, 0): the cross bomb's code
  p->SetPowerup(3, 0, 99);  // board (3, 4): no row has it
  LevelProfile::main = p;
  StartAndBuild();
  Chip* bomb = Slot::GetSlot(1, 0)->GetChip();
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->chipType, "CrossBomb");
  EXPECT_EQ(bomb->gameObject().name(), "CrossBomb" + Chip::chipTypes[size_t(bomb->id)]);
  ASSERT_NE(Slot::GetSlot(3, 4)->GetChip(), nullptr);
  EXPECT_EQ(Slot::GetSlot(3, 4)->GetChip()->chipType, "SimpleChip");
  EXPECT_EQ(fields->field->powerUps(3, 4), 99);
}

}  // namespace
}  // namespace game::test
