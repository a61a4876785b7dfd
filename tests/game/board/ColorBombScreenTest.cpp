#include "tests/game/app/LobbyFixture.h"

#include "engine/host/Presentation.h"
#include "game/board/Chip.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Lightning.h"
#include "game/board/Slot.h"
#include "game/session/SessionAssistant.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <cstdlib>
#include <filesystem>

namespace game::test {
namespace {

namespace fs = std::filesystem;

Chip* At(int x, int y) {
  Slot* s = Slot::GetSlot(x, y);
  return s ? s->GetChip() : nullptr;
}

// Level 1 with a colour bomb going off in the middle of the board, its lightning reaching
// every chip of its colour, beside a bomb, a cross bomb and an ultra colour bomb at rest.
// With MORVANE_SCREENS set to a folder colorbomb.png is written there (the committed copy is
// in docs/screens/), otherwise into the temporary folder.
TEST_F(LobbyFixture, AColourBombDrawnMidExplosion) {
  const char* dir = std::getenv("MORVANE_SCREENS");
  const fs::path out = dir ? fs::path(dir) : fs::temp_directory_path();
  ReachLobby();
  PlayFromStageInfo(1);
  SessionAssistant* session = nullptr;
  ASSERT_TRUE(Until([&] {
    session = SessionAssistant::main.get();
    return session && session->isPlaying && session->gravity == 0 && session->CanIWait();
  }));
  host.StepFrames(30);
  FieldAssistant& fields = *FieldAssistant::main;
  // No match may take the planted pieces while the picture is set up.
  session->solutionLock = true;

  // The colour with the most chips, planted in the middle.
  std::array<int, 6> count{};
  for (int x = 0; x < FieldAssistant::width(); ++x)
    for (int y = 0; y < FieldAssistant::height(); ++y)
      if (Chip* c = At(x, y); c && Chip::IsCrrectColorId(c->id)) ++count[size_t(c->id)];
  const int colour = int(std::max_element(count.begin(), count.end()) - count.begin());
  At(4, 4)->id = colour;
  Chip* bomb = fields.AddPowerup(4, 4, "ColorBomb", -1, false);
  ASSERT_NE(bomb, nullptr);
  for (auto [x, y, name] : {std::tuple{1, 7, "SimpleBomb"}, std::tuple{7, 1, "CrossBomb"}, std::tuple{7, 7, "UltraColorBomb"}}) {
    if (Chip* c = At(x, y); c && c->id == colour) c->id = (colour + 1) % 6;
    ASSERT_NE(fields.AddPowerup(x, y, name, -1, false), nullptr) << name;
  }
  host.StepFrames(20);  // the new pieces grow in
  int targets = -1;
  for (int x = 0; x < FieldAssistant::width(); ++x)
    for (int y = 0; y < FieldAssistant::height(); ++y)
      if (Chip* c = At(x, y); c && c->id == colour) ++targets;

  session->EventCounter();
  bomb->DestroyChip();
  int most = 0;
  ASSERT_TRUE(host.UpdateUntil(300, [&] {
    most = std::max(most, int(world().FindObjectsOfType<Lightning>().size()));
    return most == targets;
  })) << most << " of " << targets;
  host.StepFrames(12);  // the first targets burst
  EXPECT_GT(session->matching, 0);
  EXPECT_TRUE(eng::Presentation::Of(world()).SaveScreenshot((out / "colorbomb.png").string()));
  session->solutionLock = false;
  ASSERT_TRUE(host.UpdateUntil(600, [&] { return session->matching == 0 && world().FindObjectsOfType<Lightning>().empty(); }));
}

}  // namespace
}  // namespace game::test
