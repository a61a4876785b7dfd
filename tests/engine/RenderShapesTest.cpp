/*
 * Checks the vertices that the Append functions write into a DrawItem, the pixels a fill produces,
 * the order in which items draw and how sprites are looked up. Geometry tests read the vertices
 * directly, in groups of four per quad. Fill and order tests submit items to an OffscreenRenderer,
 * render them on black and read pixels back. Screen y grows downward throughout.
 */
#include "engine/log/Log.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Takes the top-left corner and a size, and lists the corners as bottom-left, bottom-right,
// top-right, top-left: Box(10, 20, 30, 40) starts at (10, 60). This differs from the order of the
// appended vertices, which start at the top-left.
Quad Box(float x, float y, float w, float h) { return Quad{{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}}; }

TEST(Shapes, SlicedQuadKeepsItsCornersAtSourceSize) {
  DrawItem item;
  // The borders begin with left 10, bottom 20 and right 30, in pixels of the 64 x 64 texture. The
  // quad is larger than the texture, so corners that were stretched with it would miss the
  // expected positions.
  AppendSlicedQuad(item, Box(0, 0, 300, 100), {}, {10, 20, 30, 40}, 64, 64, 300, 100);
  ASSERT_EQ(item.vertices.size(), 36u);  // nine quads
  // The bottom-left piece: 10 wide, 20 high (y down: from 100 up to 80), showing the
  // texture's bottom-left 10 x 20 pixels. Corners run top-left, bottom-left, bottom-right,
  // top-right.
  const SDL_Vertex* v = item.vertices.data();
  EXPECT_FLOAT_EQ(v[1].position.x, 0);
  EXPECT_FLOAT_EQ(v[1].position.y, 100);
  EXPECT_FLOAT_EQ(v[3].position.x, 10);
  EXPECT_FLOAT_EQ(v[3].position.y, 80);
  EXPECT_FLOAT_EQ(v[3].tex_coord.x, 10.0f / 64);
  // Texture v is 0 at the top, so 20 pixels up from the bottom is 1 - 20/64 = 0.6875.
  EXPECT_FLOAT_EQ(v[3].tex_coord.y, 1 - 20.0f / 64);
  // The top-right piece ends at the corner with the texture's corner.
  const SDL_Vertex* last = item.vertices.data() + 32;
  // Eight quads of four vertices come first, so vertex 32 opens the ninth. Its left edge is the
  // width less the right border, 300 - 30 = 270.
  EXPECT_FLOAT_EQ(last[0].position.x, 270);
  EXPECT_FLOAT_EQ(last[3].position.y, 0);
  EXPECT_FLOAT_EQ(last[3].tex_coord.x, 1);
  EXPECT_FLOAT_EQ(last[3].tex_coord.y, 0);
}

// SDL's software renderer copies a rectangle whose first corner is its top-left instead of
// filling two free triangles; every four-cornered piece starts there.
TEST(Shapes, FourCorneredPiecesStartAtTheirTopLeft) {
  struct Case {
    const char* what;
    void (*append)(DrawItem&);
  };
  const Case cases[] = {
      {"quad", [](DrawItem& it) { AppendQuad(it, Box(10, 20, 30, 40), {}); }},
      {"horizontal fill", [](DrawItem& it) { AppendFilledQuad(it, Box(10, 20, 30, 40), {}, FillMethod::Horizontal, 0.5f); }},
      {"inverted vertical fill",
       [](DrawItem& it) { AppendFilledQuad(it, Box(10, 20, 30, 40), {}, FillMethod::Vertical, 0.5f, true); }},
      {"sliced", [](DrawItem& it) { AppendSlicedQuad(it, Box(10, 20, 30, 40), {}, {4, 4, 4, 4}, 16, 16, 30, 40); }},
  };
  for (const Case& c : cases) {
    DrawItem item;
    c.append(item);
    // The loop below reads four vertices at a time, so a count that is no multiple of four has to
    // stop the test here.
    ASSERT_EQ(item.vertices.size() % 4, 0u) << c.what;
    for (size_t q = 0; q < item.vertices.size(); q += 4) {
      const SDL_Vertex* v = item.vertices.data() + q;
      for (int k = 1; k < 4; ++k) {
        // Less-or-equal is needed because the top-left corner shares its x with the bottom-left
        // and its y with the top-right. The same test on texture coordinates catches a piece whose
        // image is mirrored.
        EXPECT_LE(v[0].position.x, v[k].position.x) << c.what << " piece " << q / 4;
        EXPECT_LE(v[0].position.y, v[k].position.y) << c.what << " piece " << q / 4;
        EXPECT_LE(v[0].tex_coord.x, v[k].tex_coord.x) << c.what << " piece " << q / 4;
        EXPECT_LE(v[0].tex_coord.y, v[k].tex_coord.y) << c.what << " piece " << q / 4;
      }
    }
  }
}

struct FillCase {
  FillMethod method;
  float amount;
  bool invert;
};
class FillTable : public ::testing::TestWithParam<FillCase> {};

// A white quad filled on black: the share of lit pixels is the fill amount.
TEST_P(FillTable, LitShareIsTheAmount) {
  // 100 x 100 gives 10000 pixels, the divisor below. The tolerance of 0.02 allows 200 of them: an
  // amount of 0.125 expects 1250 lit pixels and accepts 1050 to 1450.
  OffscreenRenderer r(100, 100);
  ASSERT_TRUE(r.Ok());
  DrawItem item;
  AppendFilledQuad(item, Box(0, 0, 100, 100), {}, GetParam().method, GetParam().amount, GetParam().invert);
  r.Submit(std::move(item));
  r.Render(Color::Black());
  int lit = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) lit += r.ReadPixel(x, y).r > 127 ? 1 : 0;
  EXPECT_NEAR(lit / 10000.0f, GetParam().amount, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Methods, FillTable,
                         ::testing::Values(FillCase{FillMethod::Horizontal, 0.3f, false},
                                           FillCase{FillMethod::Horizontal, 0.3f, true},
                                           FillCase{FillMethod::Vertical, 0.75f, false},
                                           FillCase{FillMethod::Radial360, 0.125f, false},
                                           FillCase{FillMethod::Radial360, 0.6f, false},
                                           FillCase{FillMethod::Radial360, 0.9f, true},
                                           FillCase{FillMethod::Radial360, 0, false},
                                           FillCase{FillMethod::Radial360, 1, false}));

TEST(Shapes, ItemsDrawInSortOrder) {
  OffscreenRenderer r(10, 10);
  // Each item covers the whole 10 x 10 target, so the middle pixel shows just the one drawn last.
  auto flat = [](Color c, int layer, int order, float depth) {
    DrawItem it;
    it.sortingLayer = layer;
    it.order = order;
    it.depth = depth;
    AppendQuad(it, Box(0, 0, 10, 10), {c, c});
    return it;
  };
  // Submitted out of order: the last one drawn must be the highest layer, then order, then nearest.
  r.Submit(flat({0, 1, 0, 1}, 1, 5, 1));
  r.Submit(flat({1, 0, 0, 1}, 2, 0, 9));
  // Blue ties with red on layer 2 and order 0, so depth decides: 9 draws before 3 and blue ends on
  // top. White has a higher order and a smaller depth, but its layer 1 puts it below both.
  r.Submit(flat({0, 0, 1, 1}, 2, 0, 3));
  r.Submit(flat({1, 1, 1, 1}, 1, 9, 0));
  r.Render(Color::Black());
  auto p = r.ReadPixel(5, 5);
  // Full blue rules out green, and zero red rules out red and white.
  EXPECT_EQ(p.b, 255);
  EXPECT_EQ(p.r, 0);
}

// The render queue ranks above sorting layer and order, below the camera.
TEST(Shapes, RenderQueueRanksBetweenCameraAndLayer) {
  struct Case {
    const char* what;
    DrawItem first, second;
  };
  // The items carry no vertices, since DrawsBefore is called on them directly and nothing is
  // rendered.
  auto item = [](float camera, int queue, int layer, int order) {
    DrawItem it;
    it.cameraDepth = camera;
    it.renderQueue = queue;
    it.sortingLayer = layer;
    it.order = order;
    return it;
  };
  const Case cases[] = {
      {"lower queue first despite a higher layer", item(0, 3000, 5, 0), item(0, 3100, 0, 0)},
      {"lower queue first despite a higher order", item(0, 2000, 0, 9), item(0, 3000, 0, 0)},
      {"an earlier camera first despite a higher queue", item(0, 4000, 0, 0), item(1, 1000, 0, 0)},
      {"same queue: layer decides", item(0, 3000, 0, 0), item(0, 3000, 1, 0)},
  };
  for (const Case& c : cases) {
    // Asked both ways round, because a comparison that held in both directions could not be used
    // for sorting.
    EXPECT_TRUE(DrawsBefore(c.first, c.second)) << c.what;
    EXPECT_FALSE(DrawsBefore(c.second, c.first)) << c.what;
  }
}

TEST(Sprites, SvgSourcesLoadAndMissingNamesGetOnePlaceholderWarning) {
  OffscreenRenderer r(8, 8);
  SpriteLibrary lib(MORVANE_ASSETS_DIR);
  // In place before the first lookup, so the count of one covers every warning the lookups give.
  LogCapture log;
  TextureHandle star = lib.Get("Sample", "star");
  ASSERT_TRUE(star);
  EXPECT_FALSE(star->placeholder);
  EXPECT_EQ(star->Width(), 64);
  // The second request for a missing name returns the same handle as the first and logs nothing
  // more.
  TextureHandle a = lib.Get("Sample", "no-such-sprite");
  TextureHandle b = lib.Get("Sample", "no-such-sprite");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->placeholder);
  EXPECT_EQ(a, b);
  EXPECT_EQ(log.Count(spdlog::level::warn), 1);
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "no-such-sprite"));
  // Handing out a placeholder does not make the name count as present. Has also answers for gem,
  // which this test never fetched.
  EXPECT_FALSE(lib.Has("Sample", "no-such-sprite"));
  EXPECT_TRUE(lib.Has("Sample", "gem"));
}

}  // namespace
}  // namespace eng
