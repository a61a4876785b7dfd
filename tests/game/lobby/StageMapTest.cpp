#include "tests/game/app/LobbyFixture.h"

#include "content/lobby/MapTemplates.h"
#include "engine/core/GameObject.h"
#include "game/lobby/GameMap.h"
#include "game/lobby/LevelButton.h"
#include "game/lobby/LevelMap.h"
#include "game/lobby/MapLocation.h"
#include "game/ui/UiCam.h"

#include <set>

namespace game::test {
namespace {

class StageMap : public LobbyFixture {
 protected:
  LevelMap& Map() { return *LevelMap::main; }
  // The lobby at rest, with the map's first pieces through their first frame.
  void ReachMap() {
    ReachLobby();
    host.StepFrames(2);
  }
  LevelButton* Button(int level) {
    for (LevelButton* b : world().FindObjectsOfType<LevelButton>())
      if (b->levelA == level) return b;
    return nullptr;
  }
  eng::Vector2 ScreenOf(const eng::Transform& t) {
    eng::Vector3 p = Map().mapCamera->WorldToScreenPoint(t.position());
    return {p.x, p.y};
  }
  std::set<int> Spawned() {
    std::set<int> out;
    for (MapLocation* l : world().FindObjectsOfType<MapLocation>())
      if (!l->gameObject().IsDestroying()) out.insert(l->number);
    return out;
  }
  void Touch(eng::PointerPhase phase, eng::Vector2 at) {
    host.input().InjectPointer({eng::PointerKind::Touch, 0, phase, at});
  }
  // A finger drag from a point by a distance over some frames, then lifted.
  void Drag(eng::Vector2 from, eng::Vector2 by, int frames) {
    Touch(eng::PointerPhase::Began, from);
    host.StepFrame();
    for (int i = 1; i <= frames; ++i) {
      Touch(eng::PointerPhase::Moved, from + by * (float(i) / float(frames)));
      host.StepFrame();
    }
    Touch(eng::PointerPhase::Ended, from + by);
    host.StepFrames(2);
  }
  bool InfoOpen() { return UiLevelInfo::ins && UiLevelInfo::ins->gameObject().activeSelf(); }
};

TEST_F(StageMap, OpensOnTheWorldAndLocationOfTheLastOpenStage) {
  ReachMap();
  ASSERT_TRUE(LevelMap::main);
  EXPECT_TRUE(Map().ready);
  EXPECT_EQ(Map().locationLevelNumber, (std::vector<int>{0, 15, 30, 45, 60}));
  // Fifteen levels a location: 15 is in the first, 16 in the second.
  EXPECT_EQ(Map().LocationOfLevel(15), 0);
  EXPECT_EQ(Map().LocationOfLevel(16), 1);
  EXPECT_EQ(Map().LocationOfLevel(75), 4);
  EXPECT_EQ(Map().LocationOfLevel(200), 4);
  EXPECT_EQ(Map().LocationOfLevel(-3), 0);
  // Level 1 is open, highlighted and numbered; level 2 is locked.
  LevelButton* one = Button(1);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->background->sprite, "LevelOpen");
  EXPECT_TRUE(one->highlight->activeSelf());
  EXPECT_FALSE(one->clearedMark->activeSelf());
  LevelButton* two = Button(2);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->background->sprite, "LevelLocked");
  EXPECT_FALSE(two->level_number->gameObject().activeSelf());
}

TEST_F(StageMap, ClearedLevelsShowTheirMarkAndTheCurrentMoves) {
  ReachMap();
  UserData::data->AddClearStage(StageOfLevel(1), ItemStage::GetNextStage);
  UserData::data->lastStage = StageOfLevel(2);
  Map().UpdateMap();
  EXPECT_TRUE(Button(1)->clearedMark->activeSelf());
  EXPECT_FALSE(Button(1)->highlight->activeSelf());
  EXPECT_EQ(Button(1)->background->sprite, "LevelOpen");
  EXPECT_TRUE(Button(2)->highlight->activeSelf());
  EXPECT_EQ(Button(2)->background->sprite, "LevelOpen");
  EXPECT_EQ(Button(3)->background->sprite, "LevelLocked");
}

TEST_F(StageMap, LocationsSpawnAndGoWhileScrolling) {
  ReachMap();
  std::set<int> start = Spawned();
  EXPECT_TRUE(start.count(0) && start.count(1));
  EXPECT_FALSE(start.count(4));
  // Drag the finger down: the camera climbs towards the higher levels.
  for (int i = 0; i < 12; ++i) Drag({600, 1000}, {0, -700}, 6);
  host.StepFrames(120);  // the fling runs out
  std::set<int> high = Spawned();
  EXPECT_FALSE(high.count(0)) << "the bottom piece should be gone";
  EXPECT_TRUE(high.count(4));
  EXPECT_LE(high.size(), 3u);
  // The top joint is held at the top edge.
  MapLocation* top = Map().Registered(4);
  ASSERT_TRUE(top);
  EXPECT_NEAR(ScreenOf(*top->nextLocationConnector).y, 1280, 1);
  // Back down: the first piece comes again, the top ones go.
  for (int i = 0; i < 12; ++i) Drag({600, 200}, {0, 700}, 6);
  host.StepFrames(120);
  std::set<int> low = Spawned();
  EXPECT_TRUE(low.count(0));
  EXPECT_FALSE(low.count(4));
  MapLocation* bottom = Map().Registered(0);
  ASSERT_TRUE(bottom);
  EXPECT_NEAR(ScreenOf(*bottom->previousLocationConnector).y, 0, 1);
  EXPECT_EQ(Map().inertion.Magnitude(), 0);
  // Neighbours sit joint to joint.
  MapLocation* next = Map().Registered(1);
  ASSERT_TRUE(next);
  EXPECT_NEAR(next->previousLocationConnector->position().y, bottom->nextLocationConnector->position().y, 1e-3);
}

TEST_F(StageMap, AFlingKeepsGoingAndSlowsDown) {
  ReachMap();
  Map().Move({0, -1500});  // away from the bottom edge
  Touch(eng::PointerPhase::Began, {600, 900});
  host.StepFrame();
  Touch(eng::PointerPhase::Moved, {600, 860});
  host.StepFrame();
  Touch(eng::PointerPhase::Ended, {600, 860});
  host.StepFrame();
  float y0 = Map().mapCamera->transform().position().y;
  float speed0 = Map().inertion.Magnitude();
  EXPECT_GT(speed0, 0);
  host.StepFrames(30);
  EXPECT_GT(Map().mapCamera->transform().position().y, y0);
  EXPECT_LT(Map().inertion.Magnitude(), speed0);
  host.StepFrames(600);
  EXPECT_EQ(Map().inertion.Magnitude(), 0);
}

struct Press {
  const char* name;
  int heldFrames;
  float moveX;
  bool opens;
};

class StageMapTap : public StageMap, public ::testing::WithParamInterface<Press> {};

// A short tap opens the stage info; a long press or a move of more than 5 % does not.
TEST_P(StageMapTap, OnlyAShortStillReleaseIsATap) {
  const Press press = GetParam();
  ReachMap();
  LevelButton* one = Button(1);
  ASSERT_TRUE(one);
  eng::Vector2 at = ScreenOf(one->transform());
  Touch(eng::PointerPhase::Began, at);
  for (int i = 0; i < press.heldFrames; ++i) host.StepFrame();
  Touch(eng::PointerPhase::Ended, at + eng::Vector2{press.moveX, 0});
  host.StepFrames(3);
  EXPECT_EQ(InfoOpen(), press.opens);
  if (press.opens) {
    EXPECT_EQ(UiLevelInfo::ins->level, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Presses, StageMapTap,
                         ::testing::Values(Press{"ShortTap", 0, 0, true}, Press{"HeldAFewFrames", 10, 0, true},
                                           Press{"SmallWobble", 2, 30, true}, Press{"LongPress", 30, 0, false},
                                           Press{"SixPercentMove", 2, 0.06f * 720, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageMap, AMouseClickOpensALockedLevelToo) {
  ReachMap();
  LevelButton* locked = nullptr;
  for (int level = 2; level <= 15 && !locked; ++level)
    if (LevelButton* b = Button(level); b && !UiCam::IsThereUI(ScreenOf(b->transform()))) locked = b;
  ASSERT_TRUE(locked && locked->IsLocked());
  host.input().InjectTap(ScreenOf(locked->transform()), eng::PointerKind::Mouse);
  host.StepFrames(3);
  ASSERT_TRUE(InfoOpen());
  EXPECT_EQ(UiLevelInfo::ins->level, locked->levelA);
}

// A press cut short by an input block, or by UI under the finger, is no tap.
TEST_F(StageMap, ADragEndedByABlockOrUiIsNoTap) {
  ReachMap();
  eng::Vector2 at = ScreenOf(Button(1)->transform());
  Touch(eng::PointerPhase::Began, at);
  host.StepFrame();
  ASSERT_TRUE(Map().drag);
  ++UiSystem::loading;
  host.StepFrame();
  EXPECT_FALSE(Map().drag);
  Touch(eng::PointerPhase::Ended, at);
  host.StepFrame();
  --UiSystem::loading;
  host.StepFrames(3);
  EXPECT_FALSE(InfoOpen());
}

TEST_F(StageMap, ZoomStaysInItsLimitsAndWidensTheSidewaysRange) {
  ReachMap();
  eng::Camera& cam = *Map().mapCamera;
  EXPECT_FLOAT_EQ(cam.orthographicSize, Map().camSizeMax);
  EXPECT_NEAR(Map().camSizeMax, 1024.0f * 1280 * 0.5f / (720 * 100), 1e-4);
  // Fully out, the map cannot move sideways.
  Map().Move({200, 0});
  EXPECT_FLOAT_EQ(cam.transform().position().x, 0);
  // Wheel down zooms in, never past the limit.
  for (int i = 0; i < 40; ++i) {
    host.input().InjectScroll({0, -1});
    host.StepFrame();
  }
  EXPECT_FLOAT_EQ(cam.orthographicSize, Map().camSizeMin);
  float range = (Map().camSizeMax - Map().camSizeMin) * Map().mapSize / (Map().camSizeMax * 200);
  Map().Move({-5000, 0});
  EXPECT_NEAR(cam.transform().position().x, range, 1e-4);
  Map().Move({10000, 0});
  EXPECT_NEAR(cam.transform().position().x, -range, 1e-4);
  // A pinch apart zooms in, together zooms out.
  cam.orthographicSize = 6;
  host.input().InjectPointer({eng::PointerKind::Touch, 0, eng::PointerPhase::Began, {260, 600}});
  host.input().InjectPointer({eng::PointerKind::Touch, 1, eng::PointerPhase::Began, {460, 600}});
  host.StepFrame();
  host.input().InjectPointer({eng::PointerKind::Touch, 0, eng::PointerPhase::Moved, {240, 600}});
  host.input().InjectPointer({eng::PointerKind::Touch, 1, eng::PointerPhase::Moved, {480, 600}});
  host.StepFrame();
  EXPECT_LT(cam.orthographicSize, 6);
  float zoomedIn = cam.orthographicSize;
  host.input().InjectPointer({eng::PointerKind::Touch, 0, eng::PointerPhase::Moved, {300, 600}});
  host.input().InjectPointer({eng::PointerKind::Touch, 1, eng::PointerPhase::Moved, {420, 600}});
  host.StepFrame();
  EXPECT_GT(cam.orthographicSize, zoomedIn);
  for (int id : {0, 1}) host.input().InjectPointer({eng::PointerKind::Touch, id, eng::PointerPhase::Ended, {300, 600}});
  host.StepFrames(2);
}

TEST_F(StageMap, WorldGatesSwitchWorlds) {
  ReachMap();
  eng::Ref<LevelMap> first = LevelMap::main;
  GameMap::ins->ChangeWorld(0);  // the shown world: nothing happens
  EXPECT_EQ(LevelMap::main.get(), first.get());
  GameMap::ins->ChangeWorld(2);
  host.StepFrames(2);
  EXPECT_FALSE(first);
  ASSERT_TRUE(LevelMap::main);
  EXPECT_EQ(GameMap::ins->index, 2);
  EXPECT_TRUE(Map().ready);
  // World 2 holds 151 to 225; with the last open stage in world 0 it opens at its bottom.
  EXPECT_TRUE(Button(151));
  EXPECT_FALSE(Button(1));
  // Its gate at the bottom leads back a world.
  std::vector<MoveStage*> gates = world().FindObjectsOfType<MoveStage>();
  ASSERT_FALSE(gates.empty());
  gates.front()->OnClick();
  host.StepFrames(2);
  EXPECT_EQ(GameMap::ins->index, 1);
}

TEST_F(StageMap, AWorldWhoseLevelsRunOutStopsItsButtons) {
  ReachMap();
  // The table has 525 stages: world 6 ends at 525, so its last location has all 15.
  GameMap::ins->ChangeWorld(6);
  host.StepFrames(2);
  MapLocation* bottom = Map().Registered(0);
  ASSERT_TRUE(bottom);
  EXPECT_TRUE(Button(451));
  // A piece whose levels lie past the table makes no buttons.
  bottom->number = 40;  // pretend it held levels far beyond the table
  Map().locationLevelNumber.resize(41, 900);
  size_t before = world().FindObjectsOfType<LevelButton>().size();
  bottom->CreateButtons();
  EXPECT_EQ(world().FindObjectsOfType<LevelButton>().size(), before);
}

}  // namespace
}  // namespace game::test
