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
  ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({s.x, s.y}), hit, kInfinity, ~(1u << 3)));
  EXPECT_EQ(hit.gameObject()->name(), "Seen");
}

TEST_F(PickingObjects, TwoDimensionalCellsUnderAPoint) {
  Camera* cam = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
  for (int x = 0; x < 3; ++x) {
    GameObject* cell = host.world().CreateObject("Slot_" + std::to_string(x) + "x0");
    cell->transform().SetPosition({0.7f * float(x) - 0.7f, 0, 0});
    cell->AddComponent<BoxCollider2D>()->size = {0.7f, 0.7f};
  }
  Vector3 s = cam->WorldToScreenPoint({0.75f, 0.1f, 0});
  Ray ray = cam->ScreenPointToRay({s.x, s.y});
  RaycastHit hit = Physics2D::Raycast({ray.origin.x, ray.origin.y}, {0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject()->name(), "Slot_2x0");
  EXPECT_EQ(Physics2D::GetRayIntersection(ray).gameObject()->name(), "Slot_2x0");
  hit.gameObject()->SetActive(false);
  EXPECT_FALSE(Physics2D::Raycast({ray.origin.x, ray.origin.y}, {0, 0}));
}

}  // namespace
}  // namespace eng
