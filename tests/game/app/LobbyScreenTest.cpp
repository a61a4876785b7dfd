#include "tests/game/app/LobbyFixture.h"

#include "content/lobby/LobbyScenes.h"
#include "engine/host/Presentation.h"
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace game::test {
namespace {

// The lobby stand-in with the loading curtain half down, drawn headless. With MORVANE_SCREENS
// set to a folder the picture is written there as shell.png (the committed copy is
// docs/screens/shell.png); otherwise into the temporary folder.
TEST_F(LobbyFixture, LobbyWithTheCurtainHalfDown) {
  ReachLobby();
  UILoading::ins->BringIn();
  const int half = static_cast<int>(content::kCurtainSeconds / 2 / host.step());
  host.StepFrames(half);
  EXPECT_TRUE(UiSystem::IsInputBlock());  // the curtain blocks input while it moves
  auto& present = eng::Presentation::Of(world());
  present.RenderNow();
  SDL_Surface* frame = present.render().renderer().Surface();
  ASSERT_TRUE(frame);
  auto brightness = [&](int x, int y) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_ARGB8888, 0);
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
    SDL_FreeSurface(s);
    return r + g + b;
  };
  // The top half is curtain (dark), the bottom still the lobby's hills.
  EXPECT_LT(brightness(frame->w / 2, frame->h / 8), 90);
  EXPECT_GT(brightness(frame->w / 2, frame->h * 7 / 8), 90);

  const char* dir = std::getenv("MORVANE_SCREENS");
  std::filesystem::path out = (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / "shell.png";
  EXPECT_TRUE(present.SaveScreenshot(out.string()));
  ASSERT_TRUE(Until([] { return UiSystem::uiAnimationA == 0; }));
  UILoading::ins->DissMiss();
  ASSERT_TRUE(Until([this] { return AtRest(); }));
}

}  // namespace
}  // namespace game::test
