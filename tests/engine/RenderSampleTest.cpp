/*
 * Loads the sample scene, renders it off screen and checks the picture by its pixels. SetUp
 * registers the scene, loads it by name, steps 30 frames and renders once; the tests then read
 * that picture through At or save it as a file. The places and colours to look for come from
 * SampleLayout.
 */
#include "content/sample/SampleScene.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Camera.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace eng {
namespace {

class SampleScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL's dummy drivers need no display or sound device. They are chosen before the scene and
    // its presentation are set up.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sample::RegisterSampleScene(host.world());
    host.world().scenes().LoadScene(sample::kSceneName);
    host.StepFrames(30);
    pres = &Presentation::Of(host.world());
    pres->RenderNow();
  }
  OffscreenRenderer::Pixel At(float x, float y) { return pres->render().renderer().ReadPixel(int(x), int(y)); }

  HeadlessHost host;
  Presentation* pres = nullptr;
};

TEST_F(SampleScene, EveryLabelHasInk) {
  for (const Rect& r : sample::SampleLayout::kLabels) {
    int bright = 0;
    for (float y = r.y; y < r.y + r.h; y += 1)
      for (float x = r.x; x < r.x + r.w; x += 1) {
        auto p = At(x, y);
        // A pixel counts as ink when its three channels are all above 200, so a strongly coloured
        // one such as (255, 0, 0) does not.
        if (p.r > 200 && p.g > 200 && p.b > 200) ++bright;
      }
    EXPECT_GT(bright, 150) << "label at y " << r.y;
  }
}

TEST_F(SampleScene, FillCoversItsShareOfTheBar) {
  const Rect& bar = sample::SampleLayout::kBar;
  const Color want = sample::SampleLayout::kBarColor;
  // One row at half the bar's height is enough, since the fill is measured along x. Colours may
  // differ by less than 12 of 255 per channel.
  float y = bar.y + bar.h * 0.5f;
  int filled = 0;
  for (float x = bar.x; x < bar.x + bar.w; x += 1) {
    auto p = At(x + 0.5f, y);
    if (std::abs(p.r - want.r * 255) < 12 && std::abs(p.g - want.g * 255) < 12 && std::abs(p.b - want.b * 255) < 12)
      ++filled;
  }
  EXPECT_NEAR(float(filled) / bar.w, sample::SampleLayout::kBarFill, 0.01f);
}

TEST_F(SampleScene, SavesThePicture) {
  auto path = std::filesystem::temp_directory_path() / ("morvane_sample_test_" + std::to_string(::getpid()) + ".png");
  // A leftover file would let the size check pass on old data.
  std::filesystem::remove(path);
  ASSERT_TRUE(pres->SaveScreenshot(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
  if (const char* keep = std::getenv("MORVANE_SAMPLE_PNG")) pres->SaveScreenshot(keep);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace eng
