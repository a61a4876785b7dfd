// Destroys from inside the frame's own walks. Run under the asan preset, a use of freed
// memory here fails the test program.
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace {

std::shared_ptr<AnimationClip> EventClip(std::vector<std::string> events) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Hit";
  clip->length = 1;
  for (auto& e : events) clip->Event(0, e);
  return clip;
}

// Answers clip events: destroys a victim, or its own object, and notes what it got.
class Reactor : public Component {
 public:
  Ref<GameObject> victim;
  std::vector<std::string> got;
  bool destroyed = false;

 protected:
  void Awake() override {
    RegisterMessage("KillOther", [this] {
      got.push_back("KillOther");
      if (victim) world().DestroyImmediate(victim.get());
    });
    RegisterMessage("KillSelf", [this] {
      got.push_back("KillSelf");
      world().DestroyImmediate(&gameObject());
    });
    RegisterMessage("After", [this] { got.push_back("After"); });
  }
  void OnDestroy() override { destroyed = true; }
};

Animation* Animated(World& w, const char* name, std::vector<std::string> events) {
  GameObject* o = w.CreateObject(name);
  o->AddComponent<Reactor>();
  auto* anim = o->AddComponent<Animation>();
  anim->AddClip(EventClip(std::move(events)));
  anim->Play("Hit");
  return anim;
}

TEST(DestroySafety, ClipEventDestroysAnotherAnimatedObject) {
  HeadlessHost host;
  World& w = host.world();
  Animation* killer = Animated(w, "Killer", {"KillOther"});
  Animation* victim = Animated(w, "Victim", {"After"});
  Ref<Reactor> victimReactor(victim->GetComponent<Reactor>());
  Ref<Animation> victimAnim(victim);
  killer->GetComponent<Reactor>()->victim = &victim->gameObject();
  host.StepFrames(2);
  EXPECT_FALSE(victimAnim);
  EXPECT_FALSE(victimReactor);
  EXPECT_EQ(killer->GetComponent<Reactor>()->got, std::vector<std::string>{"KillOther"});
}

TEST(DestroySafety, FirstOfTwoClipEventsDestroysItsOwnObject) {
  HeadlessHost host;
  World& w = host.world();
  Animation* anim = Animated(w, "Self", {"KillSelf", "After"});
  Reactor* reactor = anim->GetComponent<Reactor>();
  Ref<Reactor> handle(reactor);
  const size_t before = w.objectCount();
  host.StepFrame();
  EXPECT_FALSE(handle);
  EXPECT_EQ(w.objectCount(), before - 1);
  host.StepFrames(2);
}

// Destroys its own object, then goes on using itself until its next wait.
class SelfDestroyer : public Component {
 public:
  int* afterWait = nullptr;
  Routine Run() {
    world().DestroyImmediate(&gameObject());
    touched = gameObject().name() + " still readable";
    co_await NextFrame{};
    ++*afterWait;
  }
  std::string touched;
};

TEST(DestroySafety, RoutineDestroysItsOwnObjectThenTouchesItself) {
  HeadlessHost host;
  World& w = host.world();
  int afterWait = 0;
  auto* c = w.CreateObject("Doomed")->AddComponent<SelfDestroyer>();
  c->afterWait = &afterWait;
  Ref<SelfDestroyer> handle(c);
  c->StartRoutine(c->Run(), "self-destroy");
  EXPECT_FALSE(handle);  // emptied at once
  host.StepFrames(3);
  EXPECT_EQ(afterWait, 0);  // stopped at its wait
  EXPECT_EQ(w.routines().RunningCount(), 0u);
}

// Destroys a later component of the frame's list from its Update.
class UpdateKiller : public Component {
 public:
  Ref<Component> victim;

 protected:
  void Update() override {
    if (victim) world().DestroyImmediate(victim.get());
  }
};

class Counter : public Component {
 public:
  int* updates = nullptr;

 protected:
  void Update() override { ++*updates; }
  void LateUpdate() override { ++*updates; }
};

TEST(DestroySafety, UpdateDestroysALaterComponent) {
  HeadlessHost host;
  World& w = host.world();
  int updates = 0;
  auto* killer = w.CreateObject("Killer")->AddComponent<UpdateKiller>();
  auto* victim = w.CreateObject("Victim")->AddComponent<Counter>();
  victim->updates = &updates;
  host.StepFrame();  // both start
  killer->victim = victim;
  host.StepFrames(2);
  EXPECT_EQ(updates, 2);  // only its first frame's Update and LateUpdate
}

}  // namespace
}  // namespace eng
