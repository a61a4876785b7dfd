#include "tests/game/board/BoardFixture.h"

#include "engine/host/Presentation.h"
#include "engine/render/Camera.h"
#include "game/board/Ladybird.h"
#include "game/session/LevelFile.h"
#include "game/session/LevelProfile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

namespace game::test {
namespace {

namespace fs = std::filesystem;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Level 1's first chips resting on the board, headless, in colour and in grey. With
// MORVANE_SCREENS set to a folder the pictures go there as board.png and board-grey.png
// (the committed copies are in docs/screens/); otherwise into the temporary folder.
class BoardScreens : public BoardFixture {
 protected:
  // The board's width plus a cell of margin fills the portrait screen.
  SurfacePtr Render(int boardWidth) {
    eng::GameObject* camGo = host.world().CreateObject("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = (boardWidth * 0.7f + 0.7f) / (2 * 720.0f / 1280.0f);
    cam->backgroundColor = {0.09f, 0.08f, 0.19f, 1};
    auto& present = eng::Presentation::Of(host.world());
    present.RenderNow();
    SDL_Surface* frame = present.render().renderer().Surface();
    return SurfacePtr(SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  }
  static fs::path OutDir() {
    const char* dir = std::getenv("MORVANE_SCREENS");
    return dir ? fs::path(dir) : fs::temp_directory_path();
  }
};

TEST_F(BoardScreens, LevelOneFirstChips) {
  auto read = LevelFile::ReadFile(fs::path(MORVANE_ASSETS_DIR) / "levels" / LevelFile::FileName(1));
  ASSERT_TRUE(read) << read.error;
  Field field = Field::FromProfile(*read.profile);
  host.world().SeedGameplayForLevel(1);
  ASSERT_FALSE(field.FirstChipGeneration());
  Field copy = field;
  Build(std::move(copy));
  std::set<int> colours;
  for (int x = 0; x < field.width; ++x)
    for (int y = 0; y < field.height; ++y) {
      int id = field.chips(x, y);
      if (id >= 0 && id < 6) {
        colours.insert(id);
        Place("SimpleChip" + Chip::chipTypes[id], x, y, CellPosition(x, y, field.width, field.height));
      } else if (id == 9) {
        Place("Stone", x, y, CellPosition(x, y, field.width, field.height));
      }
    }
  host.StepFrames(2);
  EXPECT_EQ(session->gravity, 0);
  EXPECT_EQ(colours.size(), 6u);

  SurfacePtr colour = Render(field.width);
  ASSERT_TRUE(colour);
  SurfacePtr grey(SDL_ConvertSurfaceFormat(colour.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  auto* px = static_cast<Uint32*>(grey->pixels);
  for (int i = 0; i < grey->w * grey->h; ++i) {
    Uint8 r, g, b;
    SDL_GetRGB(px[i], grey->format, &r, &g, &b);
    auto l = static_cast<Uint8>(0.299f * r + 0.587f * g + 0.114f * b);
    px[i] = SDL_MapRGB(grey->format, l, l, l);
  }
  // The middle of the board is drawn, not the background.
  Uint8 r, g, b;
  SDL_GetRGB(static_cast<Uint32*>(colour->pixels)[(colour->h / 2) * (colour->pitch / 4) + colour->w / 2],
             colour->format, &r, &g, &b);
  EXPECT_NE(r + g + b, 0);

  const fs::path out = OutDir();
  EXPECT_EQ(IMG_SavePNG(colour.get(), (out / "board.png").string().c_str()), 0) << IMG_GetError();
  EXPECT_EQ(IMG_SavePNG(grey.get(), (out / "board-grey.png").string().c_str()), 0) << IMG_GetError();
}

// A level with holes and teleports built by the board builder and settled: walls round the
// board and the holes, generator and teleport marks. Saved as board-built.png.
TEST_F(BoardScreens, BuiltLevelWithHolesAndTeleports) {
  auto read = LevelFile::ReadFile(fs::path(MORVANE_ASSETS_DIR) / "levels" / LevelFile::FileName(16));
  ASSERT_TRUE(read) << read.error;
  LevelProfile::main = read.profile;
  host.world().SeedGameplayForLevel(16);
  eng::RoutineHandle h = fields->StartLevelA();
  ASSERT_TRUE(host.UpdateUntil(900, [&] { return !h.IsRunning() && session->gravity == 0; }));
  SurfacePtr colour = Render(read.profile->width);
  ASSERT_TRUE(colour);
  EXPECT_EQ(IMG_SavePNG(colour.get(), (OutDir() / "board-built.png").string().c_str()), 0) << IMG_GetError();
  LevelProfile::main.reset();
}


// Rainbow hearts and ladybirds of every colour at rest, a heart going off with its branches
// out, and a ladybird in flight. Saved as heart-ladybird.png.
TEST_F(BoardScreens, HeartsAndLadybirds) {
  session->colorMask = {0, 1, 2, 3, 4, 5};
  session->powerups = {{"RainbowHeart", "RainbowHeart", true, 4, ""}, {"Ladybird", "Ladybird", true, 5, ""}};
  host.world().gameplayRandom().Seed(4);
  Build(Plain(7, 7));
  HoldStill();
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y) {
      const std::string colour = Chip::chipTypes[static_cast<size_t>((x + 2 * y) % 6)];
      const std::string kind = y == 6 ? "RainbowHeart" : y == 0 ? "Ladybird" : "SimpleChip";
      Place(kind + colour, x, y, CellPosition(x, y, 7, 7));
    }
  host.StepFrames(20);
  session->EventCounter();
  Slot::GetSlot(3, 3)->GetChip()->DestroyChip();
  fields->AddPowerup(3, 3, "RainbowHeart", -1, false);
  host.StepFrame();
  session->EventCounter();
  Slot::GetSlot(3, 3)->GetChip()->DestroyChip();
  Ladybird* bird = Ladybird::Send(Slot::GetSlot(0, 3));
  ASSERT_NE(bird, nullptr);
  host.StepFrames(14);
  SurfacePtr colour = Render(7);
  ASSERT_TRUE(colour);
  EXPECT_EQ(IMG_SavePNG(colour.get(), (OutDir() / "heart-ladybird.png").string().c_str()), 0) << IMG_GetError();
}

}  // namespace
}  // namespace game::test
