/*
 * Checks the services that a world offers to game code: random streams, resources, the frame loop
 * with its clock and hooks, and input. Tests that need frames build a HeadlessHost and step it by
 * hand, so each frame is 1/60 of a second and results can be compared with exact frame counts. The
 * random tests compare whole sequences from equal seeds, since one extra draw anywhere shifts all
 * that follow. The resource tests read from a temporary asset folder that their fixture creates
 * and removes.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(RandomSource, RangesFollowTheMainstreamRules) {
  eng::Random r(7);
  std::set<int> seen;
  bool sawTop = false;
  // Enough draws that missing one of the three integers 0, 1 and 2 is practically impossible,
  // which the size of seen then relies on.
  for (int i = 0; i < 5000; ++i) {
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "integer maximum is exclusive";
    seen.insert(v);
    float f = r.Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
    float u = r.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(r.Range(5, 5), 5);
  // An empty or reversed range gives the minimum back instead of failing, so Range(5, 2) is 5.
  // Range(-3, -2) holds the single value -3.
  EXPECT_EQ(r.Range(5, 2), 5);
  EXPECT_EQ(r.Range(-3, -2), -3);
  (void)sawTop;
}

TEST(RandomSource, SameSeedSameSequence) {
  eng::Random a(123), b(123), c(124);
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // The compound assignment does not short-circuit, so c draws on every pass and stays in step
    // with a and b even after a difference is found.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
  eng::HeadlessHost host({.seed = 123});
  eng::Random d(123);
  // Both sides must be the first draw from seed 123. This proves that the host hands its seed
  // option unchanged to the gameplay stream.
  EXPECT_EQ(host.world().gameplayRandom().Range(0, 1000000), d.Range(0, 1000000));
}

eng::WorldOptions Seeded(uint64_t seed) {
  eng::WorldOptions o;
  o.seed = seed;
  return o;
}

// Takes the generator by reference and so advances it: two calls on the same stream give
// successive stretches, not the same numbers. The wide range makes an accidental match of two
// lists negligible.
std::vector<int> Rolls(eng::Random& r, int n = 32) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(r.Range(0, 1 << 30));
  return out;
}

TEST(RandomStreams, CosmeticDrawsAndEffectsLeaveGameplayRollsAlone) {
  eng::HeadlessHost plain({.seed = 77}), busy({.seed = 77});
  busy.world().CreateObject("Sparks")->AddComponent<eng::ParticleSystem>();
  std::vector<int> a, b;
  for (int i = 0; i < 8; ++i) {
    a.push_back(plain.world().gameplayRandom().Range(0, 1 << 30));
    // Round i takes i + 1 cosmetic draws, 36 over the eight rounds, so the disturbance differs
    // from round to round. If the two streams shared state, b would drift away from a.
    for (int k = 0; k <= i; ++k) busy.world().cosmeticRandom().Value();
    busy.StepFrame();
    // This draw comes after the busy world's frame, while the plain world draws before its own. A
    // gameplay draw made by the particle system during that frame would therefore show up as a
    // difference.
    b.push_back(busy.world().gameplayRandom().Range(0, 1 << 30));
    plain.StepFrame();
  }
  EXPECT_EQ(a, b);
}

TEST(RandomStreams, CosmeticStreamIsNotTheGameplayStream) {
  eng::World world(Seeded(5));
  EXPECT_NE(Rolls(world.gameplayRandom()), Rolls(world.cosmeticRandom()));
}

TEST(RandomStreams, LevelSeedDependsOnlyOnRunSeedAndLevel) {
  eng::World a(Seeded(42)), b(Seeded(42)), other(Seeded(43));
  // Draws made before the level starts must not matter.
  Rolls(b.gameplayRandom(), 5);
  Rolls(b.cosmeticRandom(), 9);
  a.SeedGameplayForLevel(3);
  b.SeedGameplayForLevel(3);
  other.SeedGameplayForLevel(3);
  std::vector<int> level3 = Rolls(a.gameplayRandom());
  EXPECT_EQ(level3, Rolls(b.gameplayRandom()));
  EXPECT_NE(level3, Rolls(other.gameplayRandom()));
  a.SeedGameplayForLevel(4);
  EXPECT_NE(level3, Rolls(a.gameplayRandom()));
  // Replaying a level restarts its rolls.
  a.SeedGameplayForLevel(3);
  EXPECT_EQ(level3, Rolls(a.gameplayRandom()));
}

TEST(RandomStreams, LevelSeedsArePinned) {
  // Saved replays depend on these values: a change here breaks them.
  struct Case {
    uint64_t run;
    int level;
    uint64_t seed;
    int firstRoll;
  };
  // The last row takes the largest 64-bit run seed together with a negative level, so that sign
  // extension and wraparound in the mixing are pinned as well.
  const Case cases[] = {
      {1, 0, 14395900132262931351ull, 524559},
      {1, 1, 9520698424060696567ull, 395104},
      {42, 3, 6090225602251505480ull, 477176},
      {0xFFFFFFFFFFFFFFFFull, -1, 6009356473448309094ull, 903671},
  };
  for (const Case& c : cases) {
    eng::World w(Seeded(c.run));
    w.SeedGameplayForLevel(c.level);
    // Seed and first roll are checked apart: a wrong seed points to how run and level are
    // combined, while a right seed with a wrong roll points to the generator or to Range.
    EXPECT_EQ(w.gameplayRandom().seed(), c.seed) << c.run << " level " << c.level;
    EXPECT_EQ(w.gameplayRandom().Range(0, 1000000), c.firstRoll) << c.run << " level " << c.level;
  }
}

class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing or deleting each
    // other's folder.
    root = fs::temp_directory_path() / ("morvane_res_" + std::to_string(::getpid()));
    fs::create_directories(root / "ItemInfo");
    std::ofstream(root / "ItemInfo" / "arms.json") << "[{\"iid\":\"1\"}]";
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(ResourcesTest, TextByPathWithOrWithoutExtension) {
  eng::HeadlessHost host({.assetsRoot = root});
  auto& res = host.world().resources();
  eng::TextRef a = res.LoadText("ItemInfo/arms");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text, "[{\"iid\":\"1\"}]");
  // Compares the references and not the text, so loading the same path twice must hand out the
  // same cached asset.
  EXPECT_EQ(res.LoadText("ItemInfo/arms.json"), res.LoadText("ItemInfo/arms.json"));
  eng::LogCapture capture;
  EXPECT_FALSE(res.LoadText("ItemInfo/missing"));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "ItemInfo/missing"));
  EXPECT_FALSE(res.LoadText("../etc/passwd"));
}

TEST_F(ResourcesTest, UnloadUnusedReleasesOnlyWhatNobodyHolds) {
  eng::HeadlessHost host({.assetsRoot = root});
  auto& res = host.world().resources();
  eng::TextRef kept = res.LoadText("ItemInfo/arms");
  // The result goes into a weak pointer, which leaves the cache as the sole owner of this entry,
  // while kept holds the other one. After the unload the weak pointer tells whether the asset was
  // really freed.
  std::weak_ptr<const eng::TextAsset> dropped = res.Cached<eng::TextAsset>(
      "other", [] { return std::make_shared<const eng::TextAsset>(eng::TextAsset{"other", "x"}); });
  EXPECT_EQ(res.cachedCount(), 2u);
  eng::AsyncOperation op = res.UnloadUnused();
  // The release is not done inside the call: the operation finishes in the next frame, so the
  // cache must not be counted before StepFrame.
  EXPECT_FALSE(op.isDone());
  host.StepFrame();
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(res.cachedCount(), 1u);
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(res.LoadText("ItemInfo/arms"), kept);
}

TEST_F(ResourcesTest, TemplatesBuildFreshCopies) {
  eng::HeadlessHost host({.assetsRoot = root});
  auto& w = host.world();
  int builds = 0;
  w.resources().RegisterTemplate("UI/UiBlind", [&builds](eng::World& world) {
    ++builds;
    eng::GameObject* o = world.CreateObject("UiBlind");
    world.CreateObject("Panel", &o->transform());
    return o;
  });
  // Loading a template does not run its builder. The count of 2 below comes from the two
  // Instantiate calls alone.
  eng::TemplateRef t = w.resources().LoadTemplate("UI/UiBlind");
  ASSERT_TRUE(t);
  eng::GameObject* parent = w.CreateObject("Root");
  eng::GameObject* a = w.Instantiate(t, &parent->transform());
  eng::GameObject* b = w.resources().Instantiate("UI/UiBlind");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(a->transform().parent(), &parent->transform());
  EXPECT_NE(a->transform().Find("Panel"), nullptr);
  eng::LogCapture capture;
  EXPECT_FALSE(w.resources().LoadTemplate("UI/Nothing"));
  EXPECT_EQ(w.resources().Instantiate("UI/Nothing"), nullptr);
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "UI/Nothing"));
}

TEST(FrameLoop, TimeScaleAndHooksInOrder) {
  // Declared before the host, so it outlives the component and the hooks that write into it.
  std::vector<std::string> order;
  eng::HeadlessHost host;
  auto& w = host.world();
  struct Tick : eng::Component {
    std::vector<std::string>* order;
    explicit Tick(std::vector<std::string>* o) : order(o) {}
    void Update() override { order->push_back("update"); }
    void LateUpdate() override { order->push_back("late"); }
  };
  w.CreateObject("t")->AddComponent<Tick>(&order);
  w.AddHook(eng::FramePhase::Input, [&](eng::World&) { order.push_back("input"); });
  w.AddHook(eng::FramePhase::Render, [&](eng::World&) { order.push_back("render"); });
  int animate = w.AddHook(eng::FramePhase::Animate, [&](eng::World&) { order.push_back("animate"); });
  host.StepFrame();
  // Pins the phase order within one frame, which does not follow the order of registration: the
  // Animate hook is added last and yet runs before Render.
  EXPECT_EQ(order, (std::vector<std::string>{"input", "update", "late", "animate", "render"}));
  // From here on no test line reads order again; the second frame is about the clock.
  w.RemoveHook(animate);
  w.SetTimeScale(0.5f);
  host.StepFrame();
  EXPECT_EQ(w.time().frameCount, 2);
  EXPECT_FLOAT_EQ(w.time().deltaTime, 0.5f / 60);
  EXPECT_FLOAT_EQ(w.time().unscaledDeltaTime, 1.0f / 60);
  // The first frame ran at full scale and the second at half, so scaled time is 1/60 + 0.5/60 =
  // 1.5/60, while unscaled time is 2/60.
  EXPECT_NEAR(w.time().time, 1.5 / 60, 1e-7);
  EXPECT_NEAR(w.time().unscaledTime, 2.0 / 60, 1e-7);
  // A negative scale is clamped to zero, so time can stop but not run backwards.
  w.SetTimeScale(-1);
  EXPECT_EQ(w.time().timeScale, 0.0f);
}

TEST(FrameLoop, UpdateUntilIsBounded) {
  eng::HeadlessHost host;
  EXPECT_FALSE(host.UpdateUntil(5, [] { return false; }));
  EXPECT_EQ(host.framesRun(), 5);
  EXPECT_EQ(host.world().time().frameCount, 5);
  // The world's frame count carries on from 5, so reaching 7 takes two more frames. framesRun
  // counts per call and restarts, hence 2 and not 7.
  EXPECT_TRUE(host.UpdateUntil(5, [&] { return host.world().time().frameCount >= 7; }));
  EXPECT_EQ(host.framesRun(), 2);
  // The condition is tested before the first step, so one that already holds costs no frame.
  EXPECT_TRUE(host.UpdateUntil(5, [] { return true; }));
  EXPECT_EQ(host.framesRun(), 0);
}

TEST(InputState, InjectedKeysAndTouchesLastOneFrame) {
  eng::HeadlessHost host;
  auto& in = host.input();
  in.InjectKeyPress(eng::Key::Escape);
  in.InjectTap({100, 200});
  EXPECT_FALSE(in.GetKeyDown(eng::Key::Escape)) << "takes effect at the next frame";
  host.StepFrame();
  EXPECT_TRUE(in.GetKeyDown(eng::Key::Escape));
  // Press and release fall into the same frame: both edges are reported, but the key does not
  // count as held.
  EXPECT_TRUE(in.GetKeyUp(eng::Key::Escape));
  EXPECT_FALSE(in.GetKey(eng::Key::Escape));
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, eng::PointerPhase::Ended);
  // A tap makes two events, began and ended, but one touch, which shows the last phase it reached.
  EXPECT_EQ(in.pointerEvents().size(), 2u);
  host.StepFrame();
  EXPECT_FALSE(in.GetKeyDown(eng::Key::Escape));
  EXPECT_EQ(in.touchCount(), 0);
  // No matching end is injected, so the button stays held. In the second frame the down edge is
  // gone while GetMouseButton is still true.
  in.InjectPointer({eng::PointerKind::Mouse, 0, eng::PointerPhase::Began, {5, 6}});
  host.StepFrame();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  EXPECT_EQ(in.mousePosition(), (eng::Vector2{5, 6}));
  host.StepFrame();
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
}

}  // namespace
