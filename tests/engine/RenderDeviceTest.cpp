#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {
namespace {

TextureHandle Solid(Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  TextureHandle t = Texture::FromSurface(s);
  SDL_FreeSurface(s);
  return t;
}

DrawItem Square(TextureHandle t, float x) {
  DrawItem it;
  it.texture = std::move(t);
  AppendQuad(it, Quad{{x, 10}, {x + 10, 10}, {x + 10, 0}, {x, 0}}, {});
  return it;
}

// A picture drawn by two renderers has a texture on each; either may go first.
TEST(RenderDevice, TexturesAreMadePerRendererAndFreedWithEither) {
  TextureHandle red = Solid(255, 0, 0);
  auto a = std::make_unique<OffscreenRenderer>(20, 10);
  auto b = std::make_unique<OffscreenRenderer>(20, 10);
  ASSERT_TRUE(a->Ok() && b->Ok());
  a->Draw({Square(red, 0)}, Color::Black());
  EXPECT_EQ(red->Uploads(), 1u);
  a->Draw({Square(red, 0)}, Color::Black());
  EXPECT_EQ(red->Uploads(), 1u);  // kept, not made again
  b->Draw({Square(red, 10)}, Color::Black());
  EXPECT_EQ(red->Uploads(), 2u);
  EXPECT_EQ(a->ReadPixel(5, 5).r, 255);
  EXPECT_EQ(b->ReadPixel(15, 5).r, 255);

  a.reset();  // the renderer frees its textures; the picture must not free them again
  EXPECT_EQ(red->Uploads(), 1u);
  auto c = std::make_unique<OffscreenRenderer>(20, 10);  // may reuse the old address
  c->Draw({Square(red, 0)}, Color::Black());
  EXPECT_EQ(c->ReadPixel(5, 5).r, 255);
  red.reset();  // the picture goes first: its textures on the live renderers go with it
  b->Draw({}, Color::Black());
  c->Draw({}, Color::Black());
}

// Joining neighbours into one call draws the same pixels with fewer calls.
TEST(RenderDevice, BatchingKeepsThePictureWithFewerCalls) {
  TextureHandle red = Solid(255, 0, 0), green = Solid(0, 255, 0);
  std::vector<DrawItem> items = {Square(red, 0), Square(red, 10), Square(green, 20), Square(green, 30),
                                 Square(nullptr, 40)};
  DrawItem clipped = Square(red, 50);
  clipped.clip = true;
  clipped.clipRect = {50, 0, 5, 10};
  items.push_back(clipped);
  OffscreenRenderer plain(60, 10), joined(60, 10);
  joined.device()->batch = true;
  plain.Draw(items, Color::Black());
  joined.Draw(items, Color::Black());
  EXPECT_EQ(plain.LastDrawCalls(), 6);
  EXPECT_EQ(joined.LastDrawCalls(), 4);  // red pair, green pair, flat, clipped
  for (int x = 0; x < 60; ++x) {
    auto p = plain.ReadPixel(x, 5), q = joined.ReadPixel(x, 5);
    EXPECT_EQ(p.r, q.r) << x;
    EXPECT_EQ(p.g, q.g) << x;
    EXPECT_EQ(p.b, q.b) << x;
  }
  EXPECT_EQ(joined.ReadPixel(57, 5).r, 0);  // outside the clip
}


// A call takes later items of its texture past items of others only where none of those
// overlaps them; the picture is the sorted order's either way.
struct JoinCase {
  const char* name;
  std::vector<std::pair<char, float>> squares;  // colour ('r', 'g', 'b') and left edge
  int calls;
};

class BatchingPastOthers : public ::testing::TestWithParam<JoinCase> {};

TEST_P(BatchingPastOthers, JoinsOnlyWhatNothingBetweenCovers) {
  TextureHandle red = Solid(255, 0, 0), green = Solid(0, 255, 0), blue = Solid(0, 0, 255);
  std::vector<DrawItem> items;
  for (auto [colour, x] : GetParam().squares)
    items.push_back(Square(colour == 'r' ? red : colour == 'g' ? green : blue, x));
  OffscreenRenderer plain(80, 10), joined(80, 10);
  joined.device()->batch = true;
  plain.Draw(items, Color::Black());
  joined.Draw(items, Color::Black());
  EXPECT_EQ(joined.LastDrawCalls(), GetParam().calls);
  for (int x = 0; x < 80; ++x) {
    auto p = plain.ReadPixel(x, 5), q = joined.ReadPixel(x, 5);
    EXPECT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b) << "pixel " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Squares, BatchingPastOthers,
    ::testing::Values(JoinCase{"ApartInterleaved", {{'r', 0}, {'g', 20}, {'r', 40}, {'g', 60}}, 2},
                      JoinCase{"OverTheOneBetween", {{'r', 0}, {'g', 5}, {'r', 8}}, 3},
                      JoinCase{"TouchingTheOneBetween", {{'r', 0}, {'g', 10}, {'r', 20}}, 3},
                      JoinCase{"ThirdKindBetween", {{'r', 0}, {'g', 30}, {'b', 35}, {'r', 60}, {'b', 70}}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
