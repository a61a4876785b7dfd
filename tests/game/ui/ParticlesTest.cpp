#include "content/lobby/ParticleTemplates.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/host/Presentation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/ui/Particles.h"
#include "game/ui/SceneComponents.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class ParticleScene : public ::testing::Test {
 protected:
  eng::World& world() { return host.world(); }
  eng::HeadlessHost host;
};

TEST_F(ParticleScene, CameraFramingForScreenShapes) {
  struct Case {
    int width, height;
    float size, y;
  };
  // 9:16 is taller than 16:10: the camera grows by rate x 5 / 1.6 and the object moves down as much.
  const float tall = (16.0f / 9.0f - 1.6f) * 5 / 1.6f;
  for (const Case c : {Case{720, 1280, 5 + tall, -tall}, Case{800, 1280, 5, 0}, Case{1280, 720, 5, 0}}) {
    SCOPED_TRACE(c.width);
    world().app().screenWidth = c.width;
    world().app().screenHeight = c.height;
    eng::GameObject* camGo = world().CreateObject("BoardCamera");
    auto* cam = camGo->AddComponent<eng::Camera>();
    auto* move = camGo->AddComponent<PCamMove>();
    move->cam = cam;
    bool playing = false;
    move->when = [&] { return playing; };
    host.StepFrame();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 5);  // waits for the level to play
    playing = true;
    host.StepFrame();
    EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4);
    EXPECT_NEAR(camGo->transform().localPosition().y, c.y, 1e-4);
    EXPECT_EQ(camGo->GetComponent<PCamMove>(), nullptr);  // runs once
  }
  EXPECT_NEAR(5 + tall, 5.556f, 1e-3);
}

TEST_F(ParticleScene, HitEffectIsTheRealParticleAndGoesAfterItsDelay) {
  content::RegisterParticleTemplates(world());
  ParticleManager* pm = ParticleManager::Create();
  ASSERT_TRUE(pm);
  EXPECT_EQ(ParticleManager::Create(), pm);
  pm->LoadGameParticle();
  ASSERT_TRUE(pm->ptcHit);
  pm->PlayParticle_Hit({1, 2, 0}, 0);
  auto effects = world().FindObjectsOfType<eng::ParticleSystem>();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_FLOAT_EQ(effects[0]->transform().position().x, 1);
  host.StepFrame();  // a delay of 0: gone at the end of the next frame
  EXPECT_TRUE(world().FindObjectsOfType<eng::ParticleSystem>().empty());

  pm->PlayParticle_Hit({0, 0, 0}, 0.5f);
  host.StepFrames(3);
  ASSERT_EQ(world().FindObjectsOfType<eng::ParticleSystem>().size(), 1u);
  EXPECT_GT(world().FindObjectsOfType<eng::ParticleSystem>()[0]->particleCount(), 0);
  EXPECT_TRUE(host.UpdateUntil(40, [&] { return world().FindObjectsOfType<eng::ParticleSystem>().empty(); }));
}

TEST_F(ParticleScene, AnEffectWithoutParentGoesUnderTheBoard) {
  eng::GameObject* slots = world().CreateObject("Slots");
  eng::GameObject* fx = world().CreateObject("Spark");
  auto* ps = fx->AddComponent<eng::ParticleSystem>();
  ps->main.duration = 0.1f;
  ps->main.startLifetime = 0.1f;
  auto* effect = fx->AddComponent<ParticleEffect>();
  effect->sortingLayer = "Effect";
  effect->sortingOrder = 3;
  host.StepFrame();
  EXPECT_EQ(fx->transform().parent(), &slots->transform());
  EXPECT_EQ(ps->sortingLayerName, "Effect");
  EXPECT_EQ(ps->sortingOrder, 3);
  // Killed after duration + lifetime.
  EXPECT_TRUE(host.UpdateUntil(30, [&] { return world().FindObjectsOfType<ParticleEffect>().empty(); }));
}

TEST_F(ParticleScene, SmallComponents) {
  eng::GameObject* timed = world().CreateObject("Timed");
  timed->SetActive(false);  // the lifetime is set before it wakes, as the editor would
  timed->AddComponent<Destroy>()->lifetime = 0.1f;
  timed->SetActive(true);
  eng::GameObject* dummy = world().CreateObject("Dummy");
  dummy->AddComponent<DumiKill>();
  eng::Ref<eng::GameObject> timedRef = timed, dummyRef = dummy;
  host.StepFrame();
  EXPECT_FALSE(dummyRef);
  EXPECT_TRUE(timedRef);
  host.StepFrames(8);
  EXPECT_FALSE(timedRef);

  eng::GameObject* spinner = world().CreateObject("Spinner");
  auto* spin = spinner->AddComponent<PSpin>();
  spin->speed = 90;
  host.StepFrames(60);
  EXPECT_NEAR(spinner->transform().localEulerAngles().z, 90, 1.0);
}

// Two squares over the screen's middle: red in the front layer, blue in the default one.
// The changer lifts blue's material above the default queue, so blue covers red, and with it
// every renderer that shares that material.
TEST_F(ParticleScene, RenderQueueChangerDrawsAMeshOverHigherLayers) {
  auto& present = eng::Presentation::Of(world());
  present.render().DefineSortingLayers({"Default", "Front"});
  eng::GameObject* camGo = world().CreateObject("Cam");
  camGo->transform().SetPosition({0, 0, -10});
  camGo->AddComponent<eng::Camera>();
  auto square = std::make_shared<eng::Mesh>();
  square->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  square->triangles = {0, 1, 2, 0, 2, 3};
  auto addMesh = [&](const char* name, eng::Color c, const char* layer, eng::MaterialHandle mat) {
    auto* m = world().CreateObject(name)->AddComponent<eng::MeshRenderer>();
    m->mesh = square;
    m->color = c;
    m->sortingLayerName = layer;
    m->materials = {std::move(mat)};
    return m;
  };
  auto shared = std::make_shared<eng::Material>();
  addMesh("Red", {1, 0, 0, 1}, "Front", std::make_shared<eng::Material>());
  auto* blue = addMesh("Blue", {0, 0, 1, 1}, "Default", shared);
  auto* twin = addMesh("Twin", {0, 1, 0, 0}, "Default", shared);
  auto centre = [&] {
    present.RenderNow();
    return present.render().renderer().ReadPixel(360, 640);
  };
  EXPECT_EQ(centre().r, 255);  // the higher layer wins while the queues are equal

  world().SetTimeScale(0);  // no scene time passes: it keeps its hold
  auto* changer = world().CreateObject("Changer")->AddComponent<LV0_RQChanger>();
  changer->_renderQueue = 3100;
  changer->_meshRender = blue;
  host.StepFrames(3);
  eng::Ref<LV0_RQChanger> alive = changer;
  ASSERT_TRUE(alive);
  EXPECT_EQ(changer->_mat, shared);
  EXPECT_EQ(twin->RenderQueue(), 3100);
  shared->renderQueue = 3000;  // set again every frame while it stays
  host.StepFrame();
  EXPECT_EQ(shared->renderQueue, 3100);
  eng::OffscreenRenderer::Pixel top = centre();
  EXPECT_EQ(top.b, 255);
  EXPECT_EQ(top.r, 0);

  world().SetTimeScale(1);
  host.StepFrames(2);
  EXPECT_FALSE(alive);  // gone once the scene has run
  EXPECT_EQ(centre().b, 255);
}

}  // namespace
}  // namespace game
