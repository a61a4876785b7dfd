/*
 * Casts rays through screen points and checks which colliders they meet, in what order and under
 * which layer masks. The tests place named objects and a camera in a headless host's world,
 * project a world point with WorldToScreenPoint and turn the result back into a ray with
 * ScreenPointToRay, so a fault in either conversion shows up as a wrong hit. The last test checks
 * a ColliderSet, built once, against casts that are given the world for every ray.
 */
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

class PickingObjects : public ::testing::Test {
 protected:
  GameObject* Box(const char* name, Vector3 at, int layer = 0) {
    GameObject* o = host.world().CreateObject(name);
    o->transform().SetPosition(at);
    o->SetLayer(layer);
    o->AddComponent<BoxCollider>();
    return o;
  }
  Camera* MakeCamera(bool ortho, Vector3 at, Vector3 euler) {
    GameObject* o = host.world().CreateObject("Cam");
    o->transform().SetPosition(at);
    o->transform().SetEulerAngles(euler);
    auto* c = o->AddComponent<Camera>();
    c->orthographic = ortho;
    return c;
  }
  HeadlessHost host;
};

TEST_F(PickingObjects, ThroughAnOrthographicCamera) {
  Camera* cam = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
  // The camera looks along +z from z = -10, so the ray meets Near at z = 0 before Far at z = 4.
  // Other stands aside at x = -2 and would raise the hit count to 3 if the ray's x were wrong.
  Box("Near", {1, 1, 0});
  Box("Far", {1, 1, 4});
  Box("Other", {-2, 0, 0});
  Vector3 s = cam->WorldToScreenPoint({1, 1, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({s.x, s.y}), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Near");
  auto all = Physics::RaycastAll(cam->ScreenPointToRay({s.x, s.y}));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].gameObject()->name(), "Far");
  // Near's centre is 10 units in front of the camera, so a cast cut off at 5 ends before it
  // reaches a box.
  EXPECT_FALSE(Physics::Raycast(cam->ScreenPointToRay({s.x, s.y}), hit, 5));
}

TEST_F(PickingObjects, ThroughAPerspectiveCameraWithLayers) {
  Camera* cam = MakeCamera(false, {2, 3, -8}, {15, -10, 0});
  Box("Hidden", {0, 0, 2}, 3);
  Box("Seen", {0, 0, 2.5f}, 0);
  Vector3 s = cam->WorldToScreenPoint({0, 0, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({s.x, s.y}), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Hidden");
  // The mask clears bit 3 alone, so the same ray passes Hidden on layer 3 and reports Seen, half a
  // unit further along z.
  ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({s.x, s.y}), hit, kInfinity, ~(1u << 3)));
  EXPECT_EQ(hit.gameObject()->name(), "Seen");
}

TEST_F(PickingObjects, TwoDimensionalCellsUnderAPoint) {
  Camera* cam = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
  for (int x = 0; x < 3; ++x) {
    GameObject* cell = host.world().CreateObject("Slot_" + std::to_string(x) + "x0");
    // The cells are 0.7 wide and centred at -0.7, 0 and 0.7, so they touch. Slot_2x0 spans 0.35 to
    // 1.05, which holds the probed x of 0.75.
    cell->transform().SetPosition({0.7f * float(x) - 0.7f, 0, 0});
    cell->AddComponent<BoxCollider2D>()->size = {0.7f, 0.7f};
  }
  Vector3 s = cam->WorldToScreenPoint({0.75f, 0.1f, 0});
  Ray ray = cam->ScreenPointToRay({s.x, s.y});
  // A zero direction turns the 2D cast into a test of one point. The ray's origin can serve as
  // that point because the orthographic camera looks straight along z, which leaves x and y
  // unchanged.
  RaycastHit hit = Physics2D::Raycast({ray.origin.x, ray.origin.y}, {0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name(), "Slot_2x0");
  EXPECT_EQ(Physics2D::GetRayIntersection(ray).gameObject()->name(), "Slot_2x0");
  hit.gameObject()->SetActive(false);
  EXPECT_FALSE(Physics2D::Raycast({ray.origin.x, ray.origin.y}, {0, 0}));
}

// One gathering of the world serves several rays, with the answers the per-ray casts give:
// 3D and 2D kept apart, disabled colliders and inactive objects left out, layers masked.
TEST_F(PickingObjects, AColliderSetAnswersAsTheCastsDo) {
  Camera* cam = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
  Box("Near", {1, 1, 0});
  Box("Far", {1, 1, 4}, 3);
  // Off and Gone lie on the line between Near and Far, so their state alone keeps them out of the
  // hits.
  Box("Off", {1, 1, 2})->GetComponent<BoxCollider>()->SetEnabled(false);
  Box("Gone", {1, 1, 3})->SetActive(false);
  GameObject* cell = host.world().CreateObject("Cell");
  cell->transform().SetPosition({-1, 0, 0});
  cell->AddComponent<BoxCollider2D>()->size = {1, 1};
  auto names = [](const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject()->name());
    return out;
  };
  // Built after the objects got their final state. Nothing in the world changes afterwards, so the
  // set and the direct casts see the same colliders.
  const ColliderSet set(host.world());
  // The points cover the 3D boxes, the 2D cell and an empty spot.
  for (Vector3 at : {Vector3{1, 1, 0}, Vector3{-1, 0, 0}, Vector3{3, 3, 0}}) {
    Vector3 s = cam->WorldToScreenPoint(at);
    Ray ray = cam->ScreenPointToRay({s.x, s.y});
    for (uint32_t mask : {kAllLayers, ~(1u << 3)}) {
      SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y << " mask " << mask);
      EXPECT_EQ(names(set.RaycastAll(ray, kInfinity, mask)),
                names(Physics::RaycastAll(host.world(), ray, kInfinity, mask)));
      EXPECT_EQ(names(set.GetRayIntersectionAll(ray, kInfinity, mask)),
                names(Physics2D::GetRayIntersectionAll(host.world(), ray, kInfinity, mask)));
    }
  }
  // The comparisons above would also pass if both sides found nothing, so these fixed lists pin
  // down the names and their order.
  Vector3 s = cam->WorldToScreenPoint({1, 1, 0});
  EXPECT_EQ(names(set.RaycastAll(cam->ScreenPointToRay({s.x, s.y}), kInfinity, kAllLayers)),
            (std::vector<std::string>{"Near", "Far"}));
  s = cam->WorldToScreenPoint({-1, 0, 0});
  EXPECT_EQ(names(set.GetRayIntersectionAll(cam->ScreenPointToRay({s.x, s.y}), kInfinity, kAllLayers)),
            (std::vector<std::string>{"Cell"}));
}

}  // namespace
}  // namespace eng
