#include "content/ui/PopupTestScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/data/ItemDic.h"
#include "game/data/LngKit.h"
#include "game/data/Msg.h"
#include "game/ui/UiMsg.h"
#include "game/ui/UiSystem.h"
#include "game/ui/UiToast.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace game::test {
namespace {

namespace fs = std::filesystem;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A message box over a toast, drawn headless in English and Korean side by side. With
// MORVANE_SCREENS set to a folder the picture is written there as popups.png (the committed
// copy is docs/screens/popups.png); otherwise into the temporary folder.
class PopupScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    UiSystem::ResetCounters();
    ItemDic::Reset();
    LngKit::Reset();
    ASSERT_FALSE(ItemDic::Init());
    stage = content::BuildPopupStage(host.world());
    host.StepFrame();
  }
  void TearDown() override {
    ItemDic::Reset();
    LngKit::Reset();
    UiSystem::ResetCounters();
  }

  // Shows the toast and, over it, a message box in the language; returns the frame.
  SurfacePtr Shoot(const std::string& lng) {
    LngKit::SetLng(lng);
    UiToast::ins->Init(Msg::SAVE_OK());
    UiToast::ins->BringIn();
    host.StepFrames(24);
    box = UiMsg::Create_BringIn(PopupType::YesNo, Msg::ASK_GO_HEART_SHOP(), *stage.screen, {},
                                &stage.root->transform());
    EXPECT_TRUE(host.UpdateUntil(60, [] { return !UiSystem::IsUiBlock(); }));
    EXPECT_TRUE(UiToast::ins->gameObject().activeSelf());
    auto& present = eng::Presentation::Of(host.world());
    present.RenderNow();
    SDL_Surface* frame = present.render().renderer().Surface();
    SurfacePtr copy(SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    box->DissMiss();
    EXPECT_TRUE(host.UpdateUntil(60, [] { return !UiSystem::IsUiBlock(); }));
    host.StepFrames(120);
    return copy;
  }

  eng::HeadlessHost host;
  content::PopupStage stage;
  eng::Ref<UiMsg> box;
};

TEST_F(PopupScreens, AMessageBoxOverAToastInEnglishAndKorean) {
  SurfacePtr english = Shoot("EN");
  SurfacePtr korean = Shoot("KO");
  ASSERT_TRUE(english && korean);
  const int gap = 24;
  const int w = english->w, h = english->h;
  SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, 2 * w + 3 * gap, h + 2 * gap, 32, SDL_PIXELFORMAT_ARGB8888),
                   SDL_FreeSurface);
  ASSERT_TRUE(sheet);
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 18, 20, 34));
  SDL_Rect left{gap, gap, w, h}, right{2 * gap + w, gap, w, h};
  SDL_BlitSurface(english.get(), nullptr, sheet.get(), &left);
  SDL_BlitSurface(korean.get(), nullptr, sheet.get(), &right);

  // The box's panel fills the middle of each frame; the blind darkens the edge.
  auto pixel = [&](SDL_Surface* s, int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
    return r + g + b;
  };
  EXPECT_LT(pixel(english.get(), 10, h - 10), 200);
  EXPECT_GT(pixel(english.get(), w / 2, h / 2), 0);

  const char* dir = std::getenv("MORVANE_SCREENS");
  fs::path out = (dir ? fs::path(dir) : fs::temp_directory_path()) / "popups.png";
  EXPECT_EQ(IMG_SavePNG(sheet.get(), out.string().c_str()), 0) << IMG_GetError();
}

}  // namespace
}  // namespace game::test
