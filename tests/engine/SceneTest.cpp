/*
 * Drives the scene manager through a headless host and checks which objects exist, which scene is
 * active and when destroyed objects are really gone. The fixture registers builders for "Main" and
 * "Game" whose markers add to counters in the fixture, so a test can read how many objects were
 * destroyed. Unloading shows in two steps: lookups stop finding the objects at once, while
 * OnDestroy runs in the next StepFrame. The last test checks that a component added during a scene
 * or template build wakes after the build is whole.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>

namespace {

// Adds one to a counter that it does not own, so the counter must outlive the component, including
// during the teardown of the world.
struct Marker : eng::Component {
  int* destroyed;
  explicit Marker(int* d) : destroyed(d) {}
  void OnDestroy() override { ++*destroyed; }
};

class Scenes : public testing::Test {
 protected:
  void SetUp() override {
    auto& sm = host.world().scenes();
    sm.Register("Main", [this](eng::World& w) {
      w.CreateObject("MainManager")->AddComponent<Marker>(&mainDestroyed);
    });
    sm.Register("Game", [this](eng::World& w) {
      eng::GameObject* root = w.CreateObject("GameManager");
      // The marker sits on a child, so gameDestroyed rises only if destruction reaches below the
      // scene's root object.
      w.CreateObject("Board", &root->transform())->AddComponent<Marker>(&gameDestroyed);
    });
  }
  int mainDestroyed = 0;
  int gameDestroyed = 0;
  int keptDestroyed = 0;
  eng::HeadlessHost host;  // last: its teardown still counts destroys
};

TEST_F(Scenes, AdditiveInTheBackgroundThenUnloaded) {
  auto& w = host.world();
  auto& sm = w.scenes();
  eng::Scene* main = sm.LoadScene("Main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(sm.activeScene(), main);
  // With no mode given this load is additive, whereas LoadScene without a mode replaces what is
  // loaded.
  eng::AsyncOperation op = sm.LoadSceneAsync("Game");
  EXPECT_FALSE(op.isDone());
  EXPECT_EQ(w.Find("GameManager"), nullptr);
  // UpdateUntil stops at the first frame on which the load is done, so framesRun afterwards is the
  // exact length of the load. The limit of 10 has to stay at or above kBackgroundFrames.
  ASSERT_TRUE(host.UpdateUntil(10, [&] { return op.isDone(); }));
  EXPECT_EQ(host.framesRun(), eng::SceneManager::kBackgroundFrames);
  EXPECT_FLOAT_EQ(op.progress(), 1.0f);
  eng::GameObject* board = w.Find("GameManager/Board");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->scene().name, "Game");
  EXPECT_EQ(sm.activeScene(), main) << "an additive load leaves the active scene";
  EXPECT_EQ(sm.loadedScenes().size(), 2u);

  EXPECT_TRUE(sm.UnloadScene("Game"));
  EXPECT_EQ(w.Find("GameManager"), nullptr) << "an unloaded scene is not searched";
  EXPECT_EQ(gameDestroyed, 0) << "its objects go at the end of the frame";
  host.StepFrame();
  EXPECT_EQ(gameDestroyed, 1);
  EXPECT_EQ(mainDestroyed, 0);
  EXPECT_NE(w.Find("MainManager"), nullptr);
  eng::LogCapture capture;
  // The scene is already unloaded, so a second request returns false and logs an error that names
  // it.
  EXPECT_FALSE(sm.UnloadScene("Game"));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "Game"));
}

TEST_F(Scenes, SingleLoadReplacesAllButKeptObjects) {
  auto& w = host.world();
  auto& sm = w.scenes();
  sm.LoadScene("Main");
  sm.LoadScene("Game", eng::LoadSceneMode::Additive);
  eng::GameObject* shop = w.CreateObject("InAppPurchase");
  shop->AddComponent<Marker>(&keptDestroyed);
  w.DontDestroyOnLoad(shop);
  // "Main" replaces its own earlier copy too: one old marker from each scene is destroyed, and the
  // MainManager found below is the new one. The kept object's home is not counted in loadedScenes.
  sm.LoadScene("Main");
  host.StepFrame();
  EXPECT_EQ(mainDestroyed, 1);
  EXPECT_EQ(gameDestroyed, 1);
  EXPECT_EQ(keptDestroyed, 0);
  EXPECT_NE(w.Find("InAppPurchase"), nullptr);
  EXPECT_NE(w.Find("MainManager"), nullptr);
  EXPECT_EQ(sm.loadedScenes().size(), 1u);
}

TEST_F(Scenes, SetActiveSceneAndUnknownNames) {
  auto& sm = host.world().scenes();
  sm.LoadScene("Main");
  eng::Scene* game = sm.LoadScene("Game", eng::LoadSceneMode::Additive);
  EXPECT_TRUE(sm.SetActiveScene(game));
  // New objects go into the active scene, so the object's scene name proves that the switch took
  // effect.
  EXPECT_EQ(host.world().CreateObject("x")->scene().name, "Game");
  eng::LogCapture capture;
  EXPECT_EQ(sm.LoadScene("Nowhere"), nullptr);
  eng::AsyncOperation op = sm.LoadSceneAsync("Nowhere");
  EXPECT_TRUE(op.isDone()) << "a failed request never leaves a routine waiting";
  // One error comes from the direct load and one from the async load.
  EXPECT_EQ(capture.Count(spdlog::level::err), 2);
}

}  // namespace

namespace {

// Looks, when it wakes, for what a scene or template build makes after it.
struct Registrar : eng::Component {
  bool sawChild = false;
  bool sawParent = false;
  void Awake() override {
    // The lookup is relative to this object, and the result is stored because it is about the
    // moment of Awake and not the later state.
    sawChild = transform().Find("Popup") != nullptr;
    sawParent = transform().parent() != nullptr;
  }
};

TEST(Builds, SceneAndTemplateWakeOnceWhole) {
  eng::HeadlessHost host;
  auto& w = host.world();
  w.scenes().Register("Main", [](eng::World& world) {
    eng::GameObject* root = world.CreateObject("UiRoot");
    // Added before the child exists. Were Awake run here instead of after the builder returns,
    // sawChild would stay false.
    root->AddComponent<Registrar>();
    world.CreateObject("Popup", &root->transform());
  });
  w.resources().RegisterTemplate("UI/Panel", [](eng::World& world) {
    eng::GameObject* root = world.CreateObject("Panel");
    root->AddComponent<Registrar>();
    world.CreateObject("Popup", &root->transform());
    return root;
  });
  w.scenes().LoadScene("Main");
  auto* inScene = w.Find("UiRoot")->GetComponent<Registrar>();
  EXPECT_TRUE(inScene->sawChild) << "children made later in the builder exist at Awake";
  eng::GameObject* holder = w.CreateObject("Holder");
  // The builder itself creates the panel without a parent, so sawParent can be true only if the
  // holder is attached before Awake runs.
  eng::GameObject* panel = w.resources().Instantiate("UI/Panel", &holder->transform());
  auto* inTemplate = panel->GetComponent<Registrar>();
  EXPECT_TRUE(inTemplate->sawChild);
  EXPECT_TRUE(inTemplate->sawParent) << "a template copy wakes under its parent";
  // Outside a build a component wakes at once.
  auto* now = w.CreateObject("Loose")->AddComponent<Registrar>();
  EXPECT_FALSE(now->sawChild);
}

}  // namespace
