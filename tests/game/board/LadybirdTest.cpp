#include "tests/game/board/BoardFixture.h"
#include "tests/game/board/LadybirdBound.h"

#include "game/board/ControlAssistant.h"
#include "game/board/Jelly.h"
#include "game/board/Ladybird.h"
#include "game/board/SimpleChip.h"
#include "game/board/Utils.h"
#include "game/board/UiLadyBird.h"
#include "game/rules/GameSystem.h"
#include "game/session/LevelProfile.h"
#include "game/ui/CPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::test {
namespace {

class LadybirdFixture : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    Ladybird::liveCnt = 0;
    Ladybird::targetStack.clear();
    CPanel::uiAnimation = 0;
    GameSystem::ladyBirdTime = false;
    session->colorMask = {0, 1, 2, 3, 4, 5};
    session->powerups = {{"SimpleBomb", "SimpleBomb", true, 1, ""},
                         {"ColorBomb", "ColorBomb", true, 3, ""},
                         {"RainbowHeart", "RainbowHeart", true, 4, ""},
                         {"Ladybird", "Ladybird", true, 5, ""}};
  }
  void TearDown() override {
    LevelProfile::main.reset();
    GameSystem::ladyBirdTime = false;
    BoardFixture::TearDown();
  }

  // A board of resting plain chips in all six colours.
  void Board(int w, int h) {
    Build(Plain(w, h));
    HoldStill();
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        Place("SimpleChip" + Chip::chipTypes[static_cast<size_t>((x + 2 * y) % 6)], x, y, CellPosition(x, y, w, h));
    host.StepFrame();
  }

  // Frames of dt until the predicate holds; -1 when it has not after maxFrames.
  int FramesUntil(float dt, int maxFrames, const std::function<bool()>& p) {
    for (int frame = 0; frame <= maxFrames; ++frame) {
      if (p()) return frame;
      host.world().Frame(dt);
    }
    return -1;
  }

  bool NoLadybirdLeft() {
    return Ladybird::liveCnt == 0 && Ladybird::targetStack.empty() &&
           host.world().FindObjectsOfType<Ladybird>().empty();
  }

  enum class Untargeted { SetOff, MixBomb, MixLadybird, Booster, ColourMix, RainbowMix };

  // Makes ladybirds the way each maker does, on a 9 x 9 board.
  void Make(Untargeted kind) {
    const auto at = [](int x, int y) { return CellPosition(x, y, 9, 9); };
    switch (kind) {
      case Untargeted::SetOff: {
        Chip* c = Place("LadybirdGreen", 4, 4, at(4, 4));
        host.StepFrame();
        session->EventCounter();
        c->DestroyChip();
        break;
      }
      case Untargeted::MixBomb:
      case Untargeted::MixLadybird: {
        // As the swap's mix does: an event, the partner hidden, the message to the ladybird.
        Chip* bird = Place("LadybirdRed", 8, 8, at(8, 8));
        Chip* partner = Place(kind == Untargeted::MixBomb ? "SimpleBombBlue" : "LadybirdPurple", 8, 7, at(8, 7));
        host.StepFrame();
        session->EventCounter();
        partner->HideChip(false);
        host.world().SendMessage(bird->gameObject(), "LadybirdsMix", eng::Ref<Chip>(partner));
        break;
      }
      case Untargeted::ColourMix:
      case Untargeted::RainbowMix: {
        // Mixes that plant ladybirds in cells and set them off there.
        const bool colour = kind == Untargeted::ColourMix;
        Chip* mixer = Place(colour ? "ColorBombBlue" : "RainbowHeartBlue", 4, 4, at(4, 4));
        Chip* partner = Place("LadybirdYellow", 4, 5, at(4, 5));
        host.StepFrame();
        session->EventCounter();
        partner->HideChip(false);
        host.world().SendMessage(mixer->gameObject(), colour ? "ColorMix" : "RainbowMix", eng::Ref<Chip>(partner));
        break;
      }
      case Untargeted::Booster: {
        const float theta = 200 * eng::kDegToRad;
        eng::GameObject* go = content->GetItem("LadybirdOrange", {6 * std::cos(theta), 6 * std::sin(theta), 0});
        session->EventCounter();
        go->GetComponent<Chip>()->DestroyChip();
        break;
      }
    }
  }

  void ClearBoard() {
    if (Slot::folder) host.world().Destroy(&Slot::folder->gameObject());
    host.StepFrame();
    Slot::all.clear();
  }

  // The board is free again: nothing flies, matches or falls.
  bool Settled() { return NoLadybirdLeft() && session->matching == 0 && session->gravity == 0; }
};

class LadybirdFlight : public LadybirdFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LadybirdFlight, TapFlightAndLandingOnTheFarthestCellOfABigBoard) {
  const int fps = GetParam();
  const float dt = 1.0f / fps;
  Board(12, 12);
  UiLadyBird* panel = host.world().CreateObject("UiLadyBird")->AddComponent<UiLadyBird>();
  ControlAssistant* input = host.world().CreateObject("ControlAssistant")->AddComponent<ControlAssistant>();
  Slot* far = Slot::GetSlot(0, 0);
  const eng::Vector3 from = Ladybird::LaunchPoint();
  const float distance = eng::Vector2::Distance(from.xy(), far->transform().position().xy());
  ASSERT_NEAR(distance, std::hypot(3.85f, 9.1f), 1e-3f);  // from above the top middle to a bottom corner
  Chip* doomed = far->GetChip();

  int sent = 0;
  session->slotFromTouch = [far](eng::Vector2) { return far; };
  session->LadyBridFly([&sent] { ++sent; });
  host.world().Frame(dt);
  EXPECT_TRUE(GameSystem::ladyBirdTime);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_FALSE(input->enabled());
  host.input().InjectTap({100, 100});
  host.world().Frame(dt);
  EXPECT_EQ(sent, 1);
  ASSERT_EQ(Ladybird::liveCnt, 1);
  ASSERT_EQ(Ladybird::targetStack.size(), 1u);
  EXPECT_EQ(Ladybird::targetStack.front().get(), far);

  const int scoreBefore = session->scoreA;
  const int landing = FramesUntil(dt, 10 * FlightFrames(distance, fps), [] { return Ladybird::targetStack.empty(); });
  ASSERT_GE(landing, 0);
  EXPECT_LE(landing, FlightFrames(distance, fps));
  RecordProperty("landing_frames", landing);
  RecordProperty("bound_frames", FlightFrames(distance, fps));
  EXPECT_TRUE(!doomed || doomed->destroying());
  EXPECT_GT(session->scoreA, scoreBefore);

  // Then the 0.1 s pause, its crush clip and the mode's next 0.2 s look.
  const int back = FramesUntil(dt, fps, [] { return !GameSystem::ladyBirdTime; });
  ASSERT_GE(back, 0);
  EXPECT_LE(back, static_cast<int>(std::ceil(0.7f * fps)));
  EXPECT_TRUE(NoLadybirdLeft());
  EXPECT_EQ(CPanel::uiAnimation, 0);
  EXPECT_TRUE(input->enabled());
  EXPECT_GE(FramesUntil(dt, fps, [panel] { return !panel->gameObject().activeSelf(); }), 0);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, LadybirdFlight, ::testing::Values(30, 60));

TEST_F(LadybirdFixture, EveryUntargetedLadybirdLands) {
  // Ladybirds nobody aims: one set off on the board, the swarms of both ladybird mixes, one of
  // the start-up booster (on a circle of radius 6 about the board's middle), and those that a
  // colour-bomb mix and a rainbow mix plant in cells and set off.
  struct Case {
    const char* name;
    Untargeted kind;
    int birds;
  } cases[] = {{"set off on the board", Untargeted::SetOff, 1},
               {"mixed with a bomb", Untargeted::MixBomb, 5},
               {"mixed with a ladybird", Untargeted::MixLadybird, 10},
               {"start-up booster", Untargeted::Booster, 1},
               {"planted by a colour-bomb mix", Untargeted::ColourMix, 6},
               {"planted by a rainbow mix", Untargeted::RainbowMix, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board(9, 9);
    Make(c.kind);
    // Every flight is bounded by the longest one across the area, after the mix's wait and
    // with the planted power-ups' own blasts.
    const int bound = 3 * 60 + FlightFrames(16, 60);
    int most = 0;
    int frames = 0;
    for (; frames < bound && !(frames > 0 && Settled()); ++frames) {
      host.StepFrame();
      most = std::max(most, static_cast<int>(host.world().FindObjectsOfType<Ladybird>().size()));
    }
    EXPECT_GE(most, c.birds);
    EXPECT_LT(frames, bound);
    EXPECT_TRUE(NoLadybirdLeft());
    EXPECT_EQ(session->matching, 0);
    EXPECT_EQ(session->gravity, 0);
    ClearBoard();
  }
}


TEST_F(LadybirdFixture, AMixReleasesASwarmCarryingThePartnersKind) {
  struct Case {
    const char* partner;
    int birds;
    const char* seed;
  } cases[] = {{"SimpleBombBlue", 5, "SimpleBomb"}, {"RainbowHeartGreen", 5, "RainbowHeart"}, {"LadybirdPurple", 10, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.partner);
    Board(9, 9);
    Chip* bird = Place("LadybirdRed", 4, 4, CellPosition(4, 4, 9, 9));
    Chip* partner = Place(c.partner, 4, 5, CellPosition(4, 5, 9, 9));
    host.StepFrame();
    session->EventCounter();
    partner->HideChip(false);
    host.world().SendMessage(bird->gameObject(), "LadybirdsMix", eng::Ref<Chip>(partner));
    host.StepFrames(2);
    int swarm = 0;
    for (Ladybird* l : host.world().FindObjectsOfType<Ladybird>()) {
      if (l->chip == bird || l->chip == partner) continue;
      ++swarm;
      EXPECT_EQ(l->seed, c.seed);
      EXPECT_FALSE(l->chip->parentSlot);
    }
    EXPECT_EQ(swarm, c.birds);
    EXPECT_TRUE(bird->GetComponent<Ladybird>()->matching());  // the mix holds the board until its swarm is out
    EXPECT_TRUE(host.UpdateUntil(3 * 60 + FlightFrames(16, 60), [this] { return Settled(); }));
    ClearBoard();
  }
}

TEST_F(LadybirdFixture, AnUntargetedLadybirdTakesTheCellThatHelpsTheGoal) {
  // One cell of a 7 x 7 board of plain chips stands out for the goal; two ladybirds never
  // take one cell.
  struct Case {
    const char* name;
    FieldTarget goal;
    int x, y;
  } cases[] = {{"a blocker for the block goal", FieldTarget::Block, 5, 1},
               {"a jelly for the jelly goal", FieldTarget::Jelly, 2, 6},
               {"a power-up for the score", FieldTarget::None, 3, 3},
               {"a needed colour for the colour goal", FieldTarget::Color, 6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto profile = std::make_shared<LevelProfile>();
    profile->target = c.goal;
    LevelProfile::main = profile;
    session->countOfEachTargetCount = {};
    Board(7, 7);
    switch (c.goal) {
      case FieldTarget::Block: ASSERT_TRUE(fields->PlaceBlock(c.x, c.y, 1)); break;
      case FieldTarget::Jelly: ASSERT_TRUE(fields->PlaceJelly(c.x, c.y, 1)); break;
      case FieldTarget::None: fields->AddPowerup(c.x, c.y, "SimpleBomb", -1, false); break;
      default: session->countOfEachTargetCount[static_cast<size_t>(Slot::GetSlot(c.x, c.y)->GetChip()->id)] = 5; break;
    }
    host.StepFrame();
    Slot* first = Ladybird::ChooseTarget();
    ASSERT_NE(first, nullptr);
    if (c.goal == FieldTarget::Color) {
      // Every chip of the needed colour is worth as much.
      EXPECT_EQ(first->GetChip()->id, Slot::GetSlot(c.x, c.y)->GetChip()->id);
    } else {
      EXPECT_EQ(first, Slot::GetSlot(c.x, c.y));
    }
    Ladybird::targetStack.emplace_back(first);
    Slot* second = Ladybird::ChooseTarget();
    EXPECT_NE(second, first);
    Ladybird::targetStack.clear();
    ClearBoard();
  }
}

TEST_F(LadybirdFixture, ALadybirdRestingInACellHoldsNoTargeting) {
  Board(9, 9);
  fields->AddPowerup(2, 2, "Ladybird", -1, false);
  host.StepFrame();
  EXPECT_EQ(Ladybird::liveCnt, 0);
  // The mode a hero opens ends once the one it sent has landed.
  session->slotFromTouch = [](eng::Vector2) { return Slot::GetSlot(6, 6); };
  session->LadyBridFly({});
  host.StepFrame();
  host.input().InjectTap({10, 10});
  EXPECT_TRUE(host.UpdateUntil(FlightFrames(12, 60) + 60, [] { return !GameSystem::ladyBirdTime; }));
  EXPECT_EQ(Ladybird::liveCnt, 0);
  EXPECT_EQ(Slot::GetSlot(2, 2)->GetChip()->chipType, "Ladybird");
}

TEST_F(LadybirdFixture, LandingOnACellWhoseChipIsGoneHitsItsJellyAndPlantsItsSeed) {
  Board(9, 9);
  Jelly* jelly = fields->PlaceJelly(4, 2, 2);
  ASSERT_NE(jelly, nullptr);
  Slot* cell = Slot::GetSlot(4, 2);
  Chip* gone = cell->GetChip();
  gone->ParentRemove();
  host.world().Destroy(&gone->gameObject());
  Ladybird* bird = Ladybird::Send(cell);
  ASSERT_NE(bird, nullptr);
  bird->seed = "SimpleBomb";
  int bombs = 0;
  ASSERT_TRUE(host.UpdateUntil(FlightFrames(12, 60) + 120, [&] {
    if (Chip* c = cell->GetChip(); c && c->chipType == "SimpleBomb") ++bombs;
    return Settled() && bombs > 0;
  }));
  EXPECT_EQ(jelly->level, 1);
  // The planted bomb went off there: its neighbours are cleared.
  EXPECT_EQ(cell->GetChip(), nullptr);
  for (Side side : Utils::allSides)
    if (Slot* n = (*cell)[side]) {
      EXPECT_TRUE(!n->GetChip() || n->GetChip()->destroying());
    }
}

}  // namespace
}  // namespace game::test
