/*
 * Pins down when component hooks run and in what order, by having a probe write each call with its
 * frame number into a vector owned by the test. The tests create objects on a headless host,
 * change or destroy them between frames, step the host and compare the whole log. Changes made
 * between frames carry the number of the last finished frame, 0 before the first. Handles are
 * checked alongside the log, since an object marked for destruction stays reachable until a frame
 * has been stepped.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::Component;
using eng::GameObject;

// Records every hook with the frame it ran in.
class Probe : public Component {
 public:
  // The log is borrowed, not owned, and the tag tells several probes apart when they share one
  // log.
  explicit Probe(std::vector<std::string>* log, std::string tag = "") : log_(log), tag_(std::move(tag)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Just the first two updates are written, and below just the first late update, which keeps
    // the expected logs short. A missing later entry therefore does not show that the hook stopped
    // running.
    if (updates_++ < 2) Note("Update");
  }
  void LateUpdate() override {
    if (lates_++ < 1) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  // An entry reads tag, hook, "@", frame: a probe tagged "p." that is disabled before any frame
  // writes "p.OnDisable@0".
  void Note(const std::string& hook) {
    log_->push_back(tag_ + hook + "@" + std::to_string(world().time().frameCount));
  }
  std::vector<std::string>* log_;
  std::string tag_;
  int updates_ = 0;
  int lates_ = 0;
};

TEST(Lifecycle, OrderOnActiveObjectThenDeferredDestroy) {
  std::vector<std::string> log;  // outlives the host: teardown hooks write to it
  eng::HeadlessHost host;
  GameObject* o = host.world().CreateObject("probe");
  o->AddComponent<Probe>(&log);
  // Both hooks run inside AddComponent because the object is active; Start is left for the first
  // frame.
  EXPECT_EQ(log, (std::vector<std::string>{"Awake@0", "OnEnable@0"}));
  host.StepFrames(2);
  host.world().Destroy(o);
  // The second late update is not written, so Update@2 is the last entry of frame 2 and would be
  // followed at once by OnDisable if Destroy acted directly.
  EXPECT_EQ(log.back(), "Update@2") << "destroy waits for the end of the frame";
  host.StepFrame();
  // The destruction runs within the third step, after the frame count has moved on, hence @3 on
  // the last two hooks.
  EXPECT_EQ(log, (std::vector<std::string>{"Awake@0", "OnEnable@0", "Start@1", "Update@1", "LateUpdate@1",
                                           "Update@2", "OnDisable@3", "OnDestroy@3"}));
}

TEST(Lifecycle, InactiveObjectWakesWhenShownAndHidingDisables) {
  std::vector<std::string> log;  // outlives the host: teardown hooks write to it
  eng::HeadlessHost host;
  GameObject* parent = host.world().CreateObject("parent");
  parent->SetActive(false);
  GameObject* child = host.world().CreateObject("child", &parent->transform());
  child->AddComponent<Probe>(&log);
  host.StepFrame();
  EXPECT_TRUE(log.empty()) << "no hook runs on a hidden object";
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  // Showing the parent wakes the child's probe within this call, so Awake and OnEnable carry frame
  // 1, while Start waits for frame 2.
  parent->SetActive(true);
  host.StepFrame();
  // Hiding and showing again between two frames still runs both hooks at once. Awake and Start do
  // not come a second time.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"Awake@1", "OnEnable@1", "Start@2", "Update@2", "LateUpdate@2",
                                           "OnDisable@2", "OnEnable@2"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdateAndStartWaits) {
  std::vector<std::string> log;  // outlives the host: teardown hooks write to it
  eng::HeadlessHost host;
  GameObject* o = host.world().CreateObject("probe");
  auto* p = o->AddComponent<Probe>(&log);
  // AddComponent has already enabled the probe, so this gives OnDisable@0. Start has not run yet
  // and stays pending through both frames.
  p->SetEnabled(false);
  host.StepFrames(2);
  p->SetEnabled(true);
  host.StepFrame();
  // Enabling after frame 2 logs OnEnable@2, and the pending Start then runs in frame 3, ahead of
  // the first Update.
  EXPECT_EQ(log, (std::vector<std::string>{"Awake@0", "OnEnable@0", "OnDisable@0", "OnEnable@2", "Start@3",
                                           "Update@3", "LateUpdate@3"}));
}

TEST(Lifecycle, DestroyImmediateAndChildrenGoWithParent) {
  std::vector<std::string> log;  // outlives the host: teardown hooks write to it
  eng::HeadlessHost host;
  GameObject* parent = host.world().CreateObject("parent");
  parent->AddComponent<Probe>(&log, "p.");
  GameObject* child = host.world().CreateObject("child", &parent->transform());
  child->AddComponent<Probe>(&log, "c.");
  eng::Ref<GameObject> childRef(child);
  // Drops the Awake and OnEnable entries so that the log below holds the teardown alone.
  log.clear();
  host.world().DestroyImmediate(parent);
  EXPECT_FALSE(childRef);
  // Teardown takes two passes over the tree: every OnDisable, parent first, then every OnDestroy.
  // When the parent's OnDestroy runs, its child has already been disabled.
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable@0", "c.OnDisable@0", "p.OnDestroy@0", "c.OnDestroy@0"}));
  EXPECT_EQ(host.world().objectCount(), 0u);
}

TEST(Lifecycle, HandlesReadEmptyOnlyOnceDestroyed) {
  std::vector<std::string> log;  // outlives the host: teardown hooks write to it
  eng::HeadlessHost host;
  GameObject* o = host.world().CreateObject("probe");
  eng::Ref<Probe> probe(o->AddComponent<Probe>(&log));
  eng::Ref<GameObject> obj(o);
  eng::Ref<eng::Transform> tr(&o->transform());
  // A handle to the base type made from a handle to the derived one must follow the same object
  // and turn empty with it.
  eng::Ref<Component> base = probe;
  host.world().Destroy(o);
  EXPECT_TRUE(obj && probe && tr) << "still there until the end of the frame";
  EXPECT_TRUE(o->IsDestroying());
  host.StepFrame();
  EXPECT_FALSE(obj);
  EXPECT_FALSE(probe);
  EXPECT_FALSE(tr);
  EXPECT_FALSE(base);
  EXPECT_TRUE(probe == nullptr);
  // Going through an empty handle throws instead of touching the destroyed component.
  EXPECT_THROW((void)probe->enabled(), eng::MissingReference);
}

TEST(Lifecycle, DestroyedComponentLeavesObject) {
  std::vector<std::string> log;  // outlives the host: teardown hooks write to it
  eng::HeadlessHost host;
  GameObject* o = host.world().CreateObject("probe");
  auto* p = o->AddComponent<Probe>(&log);
  // Only the component is marked here. The object outlives it, which makes the GetComponent calls
  // on o valid both before and after the frame.
  host.world().Destroy(p);
  EXPECT_EQ(o->GetComponent<Probe>(), p);
  host.StepFrame();
  EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(log.back(), "OnDestroy@1");
}

// The thrower is added before the counter on the same object, so an exception that ended the
// object's updates or the whole frame would leave the counter below 2.
TEST(Lifecycle, ExceptionInHookIsLoggedAndFrameGoesOn) {
  struct Thrower : Component {
    int after = 0;
    void Update() override { throw std::runtime_error("boom"); }
  };
  struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  eng::HeadlessHost host;
  eng::LogCapture capture;
  GameObject* o = host.world().CreateObject("bad");
  o->AddComponent<Thrower>();
  auto* c = o->AddComponent<Counter>();
  host.StepFrames(2);
  EXPECT_EQ(c->updates, 2);
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "boom"));
}

TEST(Lifecycle, AppPauseAndQuitReachAwakeComponents) {
  std::vector<std::string> log;  // outlives the host: teardown hooks write to it
  eng::HeadlessHost host;
  host.world().CreateObject("probe")->AddComponent<Probe>(&log);
  // Clears the startup entries. The three notifications are delivered within their calls, with no
  // frame stepped, so all carry frame 0.
  log.clear();
  host.world().NotifyApplicationPause(true);
  host.world().NotifyApplicationPause(false);
  host.world().NotifyApplicationQuit();
  EXPECT_EQ(log, (std::vector<std::string>{"Pause@0", "Resume@0", "Quit@0"}));
}

}  // namespace
