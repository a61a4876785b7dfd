/*
 * Checks what happens to tweens and sequences when the component that owns them is destroyed,
 * disabled or asked to give them up. The owner's callbacks write into the owner and also count
 * into a separate record, so both a late call and a wrong number of calls are noticed. Waiters on
 * other objects await the same tweens and read the final status. The main rule is that an owner's
 * destruction kills its tweens without running any callback, while an explicit kill on a living
 * owner still runs OnKill.
 */
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace eng {
namespace {

// What the callbacks did, kept outside the owner so it can be read after the owner is gone.
struct Calls {
  int updates = 0, completes = 0, kills = 0;
};

// Callbacks write into this component through a raw pointer: one that ran after the owner
// was freed would be a use after free under the sanitizers.
class Owner : public Component {
 public:
  float value = 0;
  // Builds a linear tween from 0 to 1 whose callbacks all touch the owner. The calls record is
  // captured by reference and must outlive the tween. value ends up showing which callback ran
  // last, as completion writes 1 and a kill writes -1.
  TweenHandle Owned(Calls& calls, float seconds, bool pauseWithOwner = false) {
    Owner* self = this;
    auto t = tween::Value(*this, 0, 1, seconds, [self](float v) { self->value = v; });
    t->SetOwner(*this, pauseWithOwner).SetEase(Ease::Linear);
    // Adding 0 changes nothing but still reads and writes the owner's memory, so an update after
    // its destruction is caught by the sanitizers.
    t->OnUpdate([self, &calls] { self->value += 0; ++calls.updates; })
        .OnComplete([self, &calls] { self->value = 1; ++calls.completes; })
        .OnKill([self, &calls] { self->value = -1; ++calls.kills; });
    return t;
  }
};

// Stores the tween it waits for, so the status can still be read after the wait ends. Done resumes
// for both endings, and the status tells them apart.
class Waiter : public Component {
 public:
  TweenHandle tween;
  bool resumed = false;
  TweenStatus status = TweenStatus::Running;
  void Wait(TweenHandle t) {
    tween = std::move(t);
    // self goes in as a parameter because the temporary lambda, and anything it captured, is gone
    // before the routine resumes.
    StartRoutine([](Waiter* self) -> Routine {
      co_await tween::Done(self->tween);
      self->resumed = true;
      self->status = self->tween->Status();
    }(this));
  }
};

class TweenOwners : public ::testing::Test {
 protected:
  Owner* MakeOwner(const char* name = "Owner") { return w.CreateObject(name)->AddComponent<Owner>(); }
  Waiter* MakeWaiter() { return w.CreateObject("Waiter")->AddComponent<Waiter>(); }
  TweenManager& tweens() { return tween::Manager(w); }

  HeadlessHost host;
  // Bound from host, so it has to stay declared after it: members are initialised in the order of
  // declaration.
  World& w = host.world();
};

TEST_F(TweenOwners, OwnerDestroyedMidTweenRunsNoMoreCallbacks) {
  struct Case {
    const char* name;
    std::function<void(World&, Owner*)> destroy;
  };
  const Case cases[] = {
      {"object at the end of the frame", [](World& w, Owner* o) { w.Destroy(&o->gameObject()); }},
      {"object at once", [](World& w, Owner* o) { w.DestroyImmediate(&o->gameObject()); }},
      {"component at once", [](World& w, Owner* o) { w.DestroyImmediate(o); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calls calls;
    Owner* owner = MakeOwner();
    auto t = owner->Owned(calls, 1);
    // Lives on an object of its own, so destroying the owner does not end the waiting routine with
    // it.
    Waiter* waiter = MakeWaiter();
    waiter->Wait(t);
    host.StepFrames(10);
    // One update for each frame; the count must still be 10 after the hundred frames that follow
    // the destruction.
    ASSERT_EQ(calls.updates, 10);
    c.destroy(w, owner);
    EXPECT_EQ(t->Status(), TweenStatus::Killed) << "killed with its owner, not later";
    host.StepFrames(100);
    EXPECT_EQ(calls.updates, 10);
    EXPECT_EQ(calls.completes, 0);
    EXPECT_EQ(calls.kills, 0) << "OnKill may reach into the owner too";
    EXPECT_TRUE(t->IsKilled());
    EXPECT_FALSE(t->IsComplete());
    EXPECT_EQ(tweens().ActiveCount(), 0);
    EXPECT_TRUE(waiter->resumed);
    EXPECT_EQ(waiter->status, TweenStatus::Killed);
    // Asking for completion on a tween that is already killed must not revive it, since its
    // callbacks point into the freed owner.
    t->Kill(true);
    EXPECT_EQ(calls.completes, 0) << "a late kill with complete runs nothing either";
  }
}

TEST_F(TweenOwners, WaiterTellsAFinishedTweenFromAKilledOne) {
  Calls calls;
  Owner* owner = MakeOwner();
  Waiter* finished = MakeWaiter();
  Waiter* killed = MakeWaiter();
  finished->Wait(owner->Owned(calls, 0.25f));
  killed->Wait(owner->Owned(calls, 5));
  // The short tween needs about 15 frames and the long one 300, so the limit of 30 separates them
  // clearly.
  ASSERT_TRUE(host.UpdateUntil(30, [&] { return finished->resumed; }));
  EXPECT_EQ(finished->status, TweenStatus::Completed);
  EXPECT_EQ(killed->tween->Status(), TweenStatus::Running);
  killed->tween->Kill();
  ASSERT_TRUE(host.UpdateUntil(3, [&] { return killed->resumed; }));
  EXPECT_EQ(killed->status, TweenStatus::Killed);
  EXPECT_EQ(calls.completes, 1);
  // OnKill also runs after a normal completion: one call comes from the finished tween and one
  // from the killed one, while completes counts the first alone.
  EXPECT_EQ(calls.kills, 2) << "both ended while their owner lived";
}

TEST_F(TweenOwners, CallbackThatDestroysItsOwnerStopsTheRest) {
  Owner* owner = MakeOwner();
  Owner* self = owner;
  int later = 0, killed = 0;
  auto seq = tween::NewSequence(w);
  seq->SetOwner(*owner);
  // The joined callback shares its time with the one that destroys the owner, so it is due in the
  // same step. It tests that the sequence checks its state between two callbacks and not just once
  // a frame.
  seq->AppendInterval(0.1f)
      .AppendCallback([this, self] { w.DestroyImmediate(&self->gameObject()); })
      .JoinCallback([self, &later] { self->value = 2; ++later; })
      .AppendInterval(0.1f)
      .AppendCallback([self, &later] { self->value = 3; ++later; });
  seq->OnKill([self, &killed] { self->value = 4; ++killed; });
  // The whole sequence lasts 0.2 seconds, or 12 frames, so 30 frames would also have reached the
  // last callback and the end.
  host.StepFrames(30);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(killed, 0);
  EXPECT_EQ(seq->Status(), TweenStatus::Killed);
}

TEST_F(TweenOwners, KillByTargetStopsOnlyThatTargetsTweens) {
  GameObject* a = w.CreateObject("A");
  GameObject* b = w.CreateObject("B");
  auto moveA = tween::Move(a->transform(), {4, 0, 0}, 1);
  auto scaleA = tween::Scale(a->transform(), {2, 2, 2}, 1);
  auto moveB = tween::Move(b->transform(), {4, 0, 0}, 1);
  float v = 0;
  // Belongs to the world and to no transform, so killing by target must pass it by.
  auto plain = tween::Value(w, 0, 1, 1, [&](float x) { v = x; });
  host.StepFrames(6);
  // The result is the number of tweens stopped: the move and the scale of A, but not the move of
  // B.
  EXPECT_EQ(tweens().KillByTarget(a->transform()), 2);
  EXPECT_EQ(moveA->Status(), TweenStatus::Killed);
  EXPECT_EQ(scaleA->Status(), TweenStatus::Killed);
  EXPECT_LT(a->transform().position().x, 4);
  EXPECT_EQ(tweens().KillByTarget(b->transform(), true), 1);
  EXPECT_EQ(moveB->Status(), TweenStatus::Completed);
  EXPECT_FLOAT_EQ(b->transform().position().x, 4) << "a kill with complete jumps to the end";
  // Tweens that are already killed are not counted a second time.
  EXPECT_EQ(tweens().KillByTarget(a->transform()), 0);
  EXPECT_EQ(plain->Status(), TweenStatus::Running);
  host.StepFrames(60);
  EXPECT_FLOAT_EQ(v, 1);
}

TEST_F(TweenOwners, KillByOwnerLeavesOtherOwnersRunning) {
  Calls mine, theirs;
  Owner* me = MakeOwner("Me");
  Owner* other = MakeOwner("Other");
  auto t1 = me->Owned(mine, 1);
  auto t2 = me->Owned(mine, 2);
  // Needs 30 frames, and 3 + 40 are run in all, so it can finish only if the kill for the first
  // owner left it alone.
  auto t3 = other->Owned(theirs, 0.5f);
  host.StepFrames(3);
  EXPECT_EQ(tweens().KillByOwner(*me), 2);
  EXPECT_EQ(mine.kills, 2) << "a live owner still hears of the kill";
  EXPECT_EQ(mine.completes, 0);
  EXPECT_TRUE(t1->IsKilled() && t2->IsKilled());
  host.StepFrames(40);
  EXPECT_EQ(t3->Status(), TweenStatus::Completed);
  EXPECT_EQ(theirs.completes, 1);
}

// Tries both ways of hiding an owner, disabling the component and deactivating its object, each
// with and without the pause flag.
TEST_F(TweenOwners, PausedWithItsOwnerOnlyWhenAsked) {
  struct Case {
    const char* name;
    bool pauseWithOwner;
    std::function<void(Owner*, bool)> hide;
    bool expectFrozen;
  };
  auto disable = [](Owner* o, bool hidden) { o->SetEnabled(!hidden); };
  auto deactivate = [](Owner* o, bool hidden) { o->gameObject().SetActive(!hidden); };
  const Case cases[] = {
      {"disabled, paused with it", true, disable, true},
      {"hidden, paused with it", true, deactivate, true},
      {"disabled, not paused", false, disable, false},
      {"hidden, not paused", false, deactivate, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calls calls;
    Owner* owner = MakeOwner();
    auto t = owner->Owned(calls, 0.5f, c.pauseWithOwner);
    // Stops half way through the 0.5 seconds. The next 15 frames finish a tween that keeps running
    // and leave a paused one where it is.
    host.StepFrames(15);
    c.hide(owner, true);
    float before = owner->value;
    host.StepFrames(15);
    // A frozen tween must leave value exactly as it was, so the floats are compared for equality.
    // In the other cases the tween has run to its end and its callbacks have overwritten the
    // half-way value.
    EXPECT_EQ(owner->value == before, c.expectFrozen);
    EXPECT_EQ(t->Status(), c.expectFrozen ? TweenStatus::Running : TweenStatus::Completed);
    c.hide(owner, false);
    // A paused tween goes on from where it stopped and needs 15 of these frames. One that had
    // finished must not complete again, so completes is 1 in every case.
    host.StepFrames(31);
    EXPECT_EQ(t->Status(), TweenStatus::Completed);
    EXPECT_EQ(calls.completes, 1);
  }
}

TEST_F(TweenOwners, OwnedSequenceRunsItsCallbacksInOrderAndOutlivesAChildsOwner) {
  Owner* owner = MakeOwner("Sequencer");
  Owner* childOwner = MakeOwner("Child");
  Calls childCalls;
  std::string order;
  int done = 0;
  auto seq = tween::NewSequence(w);
  seq->SetOwner(*owner);
  seq->AppendCallback([&] { order += 'a'; })
      .Append(tween::Value(*owner, 0, 1, 0.25f, [](float) {}))
      .AppendCallback([&] { order += 'b'; })
      .Append(childOwner->Owned(childCalls, 0.25f))
      .AppendCallback([&] { order += 'c'; });
  seq->OnComplete([&] { ++done; });
  // 20 frames are about 0.33 seconds: the first tween ended at 0.25 and let "b" run, and the
  // child's tween is part way through its own quarter second.
  host.StepFrames(20);
  EXPECT_EQ(order, "ab");
  // Kills the child tween alone. The sequence belongs to the other owner, so it must get past the
  // dead child, run "c" and complete, while the child's own callbacks stay silent.
  w.DestroyImmediate(&childOwner->gameObject());
  ASSERT_TRUE(host.UpdateUntil(30, [&] { return done == 1; }));
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(childCalls.completes, 0);
  EXPECT_EQ(childCalls.kills, 0);
  EXPECT_EQ(seq->Status(), TweenStatus::Completed);
}

}  // namespace
}  // namespace eng
