/*
 * Checks how a camera turns world points into screen pixels and viewport fractions and back, then
 * picks shapes through it. Screen points start at the bottom left with y upwards, and their z is
 * the depth in front of the camera. Most picking tests project a known point to a pixel, make a
 * ray from that pixel and expect the shape at the point, so they rely on the projection being
 * right. One test queries the flat shapes directly, without a camera.
 */
#include "engine/render/CameraView.h"
#include "engine/render/PickShapes.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// The size is half the visible height: 10 units fill 1280 pixels, which is 128 pixels per unit.
// From z = -10 the plane z = 0 lies at depth 10.
CameraView Ortho() {
  CameraView c;
  c.orthographic = true;
  c.orthographicSize = 5;
  c.position = {0, 0, -10};
  c.targetWidth = 720;
  c.targetHeight = 1280;
  return c;
}

// Moved and turned away from the axes, so its forward direction is not simply +z.
CameraView Perspective() {
  CameraView c;
  c.orthographic = false;
  c.fieldOfView = 60;
  c.position = {1, 2, -10};
  c.rotation = Quat::Euler({10, -15, 0});
  c.targetWidth = 720;
  c.targetHeight = 1280;
  return c;
}

TEST(Camera, OrthographicMapsItsSizeToTheScreenEdges) {
  CameraView c = Ortho();
  ExpectNear(c.WorldToScreen({0, 0, 0}), {360, 640, 10});
  ExpectNear(c.WorldToScreen({0, 5, 0}), {360, 1280, 10});
  // Half the visible width is 5 * 720 / 1280 = 2.8125 units, or 360 pixels, which puts this point
  // on the left edge.
  ExpectNear(c.WorldToScreen({-5 * 720.0f / 1280.0f, -5, 0}), {0, 0, 10});
}

TEST(Camera, WorldScreenAndViewportRoundTrip) {
  for (CameraView c : {Ortho(), Perspective()}) {
    // This viewport covers only part of the target, so its offset and size must enter the
    // conversion in both directions.
    c.viewport = {0.1f, 0.2f, 0.5f, 0.6f};
    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{1.5f, -2, 3}, Vec3{-3, 4, 20}}) {
      ExpectNear(c.ScreenToWorld(c.WorldToScreen(w)), w);
      ExpectNear(c.ViewportToWorld(c.WorldToViewport(w)), w);
    }
    // The other way round, from a pixel at depth 7. The tolerance is wider because the values are
    // in hundreds of pixels.
    Vec3 s{100, 900, 7};
    ExpectNear(c.WorldToScreen(c.ScreenToWorld(s)), s, 1e-2f);
  }
}

TEST(Camera, PerspectiveCentreRayLooksForward) {
  CameraView c = Perspective();
  Ray r = c.ScreenPointToRay({360, 640});
  ExpectNear(r.direction, c.Forward());
  // A point seen at the screen centre lies on that ray.
  Vec3 p = c.ViewportToWorld({0.5f, 0.5f, 12});
  ExpectNear(c.WorldToScreen(p), {360, 640, 12});
}

TEST(Camera, CullingMaskSelectsLayers) {
  CameraView c;
  c.cullingMask = (1u << 5) | 1u;
  EXPECT_TRUE(c.SeesLayer(0));
  EXPECT_TRUE(c.SeesLayer(5));
  EXPECT_FALSE(c.SeesLayer(4));
  // The mask has 32 bits and C++ leaves a shift by 40 undefined, so a layer outside the mask has
  // to be refused before shifting.
  EXPECT_FALSE(c.SeesLayer(40));
}

// The size is the whole edge, not half of it: a box of size 1 at z = 0 begins at z = -0.5.
PickShape Box3(int id, Vec3 at, Vec3 size, int layer = 0) {
  PickShape s;
  s.kind = PickShape::Kind::Box3D;
  s.localToWorld = Mat4::TRS(at, {}, {1, 1, 1});
  s.size = size;
  s.layer = layer;
  s.id = id;
  return s;
}

// Sets both size and radius, so one helper serves boxes and circles, each 0.7 across before
// scaling.
PickShape Flat(int id, PickShape::Kind kind, Vec3 at, float scale = 1) {
  PickShape s;
  s.kind = kind;
  s.localToWorld = Mat4::TRS(at, {}, {scale, scale, 1});
  s.size = {0.7f, 0.7f, 0};
  s.radius = 0.35f;
  s.id = id;
  return s;
}

TEST(Picking, OrthographicRayHitsTheBoxUnderThePoint) {
  CameraView c = Ortho();
  std::vector<PickShape> shapes = {Box3(1, {-2, 0, 0}, {1, 1, 1}), Box3(2, {2, 3, 0}, {1, 1, 1}),
                                   Box3(3, {2, 3, 5}, {1, 1, 1})};
  Vec3 s = c.WorldToScreen({2, 3, 0});
  auto hits = pick::RaycastAll3D(shapes, c.ScreenPointToRay({s.x, s.y}), 1000, ~0u);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].id, 2);  // nearest first
  EXPECT_EQ(hits[1].id, 3);
  EXPECT_NEAR(hits[0].point.z, -0.5f, 1e-3f);
  // The nearest face is 9.5 units from the camera, beyond a reach of 5.
  EXPECT_TRUE(pick::RaycastAll3D(shapes, c.ScreenPointToRay({s.x, s.y}), 5, ~0u).size() == 0);
  // The mask ~1u leaves out layer 0, where all three boxes are.
  EXPECT_TRUE(pick::RaycastAll3D(shapes, c.ScreenPointToRay({s.x, s.y}), 1000, ~1u).empty());
}

TEST(Picking, PerspectiveRayHitsTheBoxUnderThePoint) {
  CameraView c = Perspective();
  std::vector<PickShape> shapes = {Box3(7, {3, -1, 4}, {0.5f, 0.5f, 0.5f}), Box3(8, {0, 0, 4}, {0.5f, 0.5f, 0.5f})};
  for (int id : {7, 8}) {
    // Repeats the centres given to the boxes above, so the two must be changed together.
    Vec3 at = id == 7 ? Vec3{3, -1, 4} : Vec3{0, 0, 4};
    Vec3 s = c.WorldToScreen(at);
    auto hits = pick::RaycastAll3D(shapes, c.ScreenPointToRay({s.x, s.y}), 1000, ~0u);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].id, id);
  }
}

TEST(Picking, TwoDimensionalPointAndRayQueries) {
  std::vector<PickShape> shapes = {Flat(1, PickShape::Kind::Box2D, {0, 0, 0}),
                                   Flat(2, PickShape::Kind::Circle2D, {0.7f, 0, 0}),
                                   Flat(3, PickShape::Kind::Box2D, {3, 0, 0}, 2)};
  // A zero direction asks what contains the point (how the board finds the pressed cell).
  auto at = pick::RaycastAll2D(shapes, {0.2f, 0.2f}, {}, 0, ~0u);
  // The point is within 0.35 of the first box's centre on both axes, but about 0.54 from the
  // circle's centre.
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0].id, 1);
  // It is (0.2, 0.3) from the centre, about 0.36 away: inside the circle's bounding square but
  // beyond its radius of 0.35.
  EXPECT_EQ(pick::RaycastAll2D(shapes, {0.9f, 0.3f}, {}, 0, ~0u).size(), 0u);  // outside the circle's round
  EXPECT_EQ(pick::RaycastAll2D(shapes, {3.6f, 0.6f}, {}, 0, ~0u).size(), 1u);   // scaled box is 1.4 wide
  auto along = pick::RaycastAll2D(shapes, {-5, 0}, {1, 0}, 100, ~0u);
  ASSERT_EQ(along.size(), 3u);
  EXPECT_EQ(along[0].id, 1);
  // From x = -5 to the first box's left edge at -0.35.
  EXPECT_NEAR(along[0].distance, 4.65f, 1e-3f);
  EXPECT_EQ(along[2].id, 3);
}

TEST(Picking, CameraRayMeetsTwoDimensionalShapesInTheirPlane) {
  CameraView c = Perspective();
  std::vector<PickShape> shapes = {Flat(1, PickShape::Kind::Box2D, {0, 0, 0}),
                                   Flat(2, PickShape::Kind::Circle2D, {2, 1, 0})};
  Vec3 s = c.WorldToScreen({2.1f, 1.1f, 0});
  // The ray slants, so it has to be followed to the plane z = 0 before x and y are compared. There
  // it is about 0.14 from the circle's centre.
  auto hits = pick::RayIntersectionAll2D(shapes, c.ScreenPointToRay({s.x, s.y}), 1000, ~0u);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].id, 2);
  CameraView o = Ortho();
  s = o.WorldToScreen({0.3f, -0.3f, 0});
  hits = pick::RayIntersectionAll2D(shapes, o.ScreenPointToRay({s.x, s.y}), 1000, ~0u);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].id, 1);
}

}  // namespace
}  // namespace eng
