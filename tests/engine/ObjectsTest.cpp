/*
 * Exercises what objects in a world offer each other: lookup by name, path and type, messages to
 * registered handlers, transform parenting and cloning. Small components defined here carry ids,
 * counters or received messages, so a test can tell exactly which instance was found, called or
 * copied. Most checks work directly after the call, but Destroy needs a stepped frame before
 * lookups change. Log captures are opened just before the calls whose errors or warnings matter.
 * The last test compares the engine's component cast with dynamic_cast.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using eng::Component;
using eng::GameObject;
using eng::Vector3;

struct Tagged : Component {
  int id = 0;
  explicit Tagged(int i = 0) : id(i) {}
};
// Has no message handlers and no cloning support, so it serves as the type that is absent, does
// not respond or is left out of a copy.
struct Other : Component {};

TEST(Finding, ByNameByPathAndByType) {
  eng::HeadlessHost host;
  auto& w = host.world();
  GameObject* root = w.CreateObject("Hero");
  GameObject* body = w.CreateObject("Body", &root->transform());
  GameObject* anim = w.CreateObject("Animation", &body->transform());
  GameObject* bg = w.CreateObject("BG", &anim->transform());
  // The components are added as 3, 1, 2, against the order of the tree, so that creation order (3,
  // 1, 2) and hierarchy order (1, 2, 3) give different results.
  bg->AddComponent<Tagged>(3);
  root->AddComponent<Tagged>(1);
  body->AddComponent<Tagged>(2);
  GameObject* hidden = w.CreateObject("Hidden");
  hidden->AddComponent<Tagged>(4);
  hidden->SetActive(false);

  // A transform's path starts below that transform, while the world's path, as in
  // "Hero/Body/Animation", starts with the root's own name.
  EXPECT_EQ(root->transform().Find("Body/Animation/BG"), &bg->transform());
  EXPECT_EQ(root->transform().Find("Body/Missing/BG"), nullptr);
  EXPECT_EQ(w.Find("BG"), bg);
  EXPECT_EQ(w.Find("Hero/Body/Animation"), anim);
  EXPECT_EQ(w.Find("Hidden"), nullptr) << "hidden objects are not found by name";
  EXPECT_EQ(w.Find("Nobody"), nullptr);

  std::vector<int> ids;
  for (Tagged* t : w.FindObjectsOfType<Tagged>()) ids.push_back(t->id);
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 2})) << "creation order";
  EXPECT_EQ(w.FindObjectsOfType<Tagged>(true).size(), 4u);
  EXPECT_EQ(w.FindObjectsOfType<Other>().size(), 0u);
  // Searches in both directions begin with the object itself: root answers with its own 1 and bg
  // with its own 3. The Animation object has no Tagged, so its search climbs to Body and gives 2.
  EXPECT_EQ(root->GetComponentInChildren<Tagged>()->id, 1);
  EXPECT_EQ(body->GetComponentsInChildren<Tagged>().size(), 2u);
  EXPECT_EQ(bg->GetComponentInParent<Tagged>()->id, 3);
  EXPECT_EQ(anim->GetComponentInParent<Tagged>()->id, 2);

  // Body takes Animation and BG with it, which removes ids 2 and 3. Hidden's 4 still exists but is
  // not listed without the flag.
  w.Destroy(body);
  host.StepFrame();
  std::vector<int> left;
  for (Tagged* t : w.FindObjectsOfType<Tagged>()) left.push_back(t->id);
  EXPECT_EQ(left, (std::vector<int>{1}));
  EXPECT_EQ(w.Find("BG"), nullptr);
}

// Handlers are registered in Awake, so an object has to be active once before its receivers can be
// reached.
struct Receiver : Component {
  std::vector<std::string> got;
  void Awake() override {
    RegisterMessage("OnHit", [this] { got.push_back("hit"); });
    // The argument type belongs to the registration: a handler for int is not called with a
    // string.
    RegisterMessageOf<int>("SetCount", [this](int n) { got.push_back("count " + std::to_string(n)); });
    RegisterMessageOf<std::string>("SetPropsKey", [this](std::string k) { got.push_back("key " + k); });
  }
};

TEST(Messages, ReachEveryReceiverOnTheObject) {
  eng::HeadlessHost host;
  auto& w = host.world();
  GameObject* o = w.CreateObject("chip");
  auto* a = o->AddComponent<Receiver>();
  auto* b = o->AddComponent<Receiver>();
  o->AddComponent<Other>();
  eng::LogCapture capture;
  // The result counts the receivers reached. Other registers nothing and adds nothing to it, so
  // two receivers give 2.
  EXPECT_EQ(w.SendMessage(*o, "OnHit", {}, true), 2);
  EXPECT_EQ(w.SendMessage(*o, "SetCount", 7, true), 2);
  // The literal has to arrive as a std::string to match the handler's registered type.
  EXPECT_EQ(w.SendMessage(*o, "SetPropsKey", "SlotEmpty", false), 2);
  EXPECT_EQ(a->got, (std::vector<std::string>{"hit", "count 7", "key SlotEmpty"}));
  EXPECT_EQ(b->got, a->got);
  EXPECT_EQ(capture.Count(spdlog::level::err), 0);
}

TEST(Messages, RequiredWithoutReceiverLogsAnError) {
  eng::HeadlessHost host;
  auto& w = host.world();
  GameObject* o = w.CreateObject("Slot_1x2");
  o->AddComponent<Receiver>();
  eng::LogCapture capture;
  // The last argument says whether a receiver is required. The error must name both the message
  // and the object, or it could not be traced in a large scene.
  EXPECT_EQ(w.SendMessage(*o, "GravityReaction", {}, true), 0);
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "GravityReaction"));
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "Slot_1x2"));
  // Without this, the error from the required message would still be counted in the quiet check.
  capture.Clear();
  EXPECT_EQ(w.SendMessage(*o, "DestroyChipFunction", {}, false), 0);
  EXPECT_EQ(capture.Count(spdlog::level::err), 0) << "an optional message is quiet";
  w.SendMessage(*o, "SetCount", std::string("seven"), true);
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "SetCount")) << "wrong argument type is reported";
}

TEST(Messages, BroadcastReachesActiveChildren) {
  eng::HeadlessHost host;
  auto& w = host.world();
  GameObject* root = w.CreateObject("root");
  GameObject* on = w.CreateObject("on", &root->transform());
  GameObject* off = w.CreateObject("off", &root->transform());
  auto* r1 = on->AddComponent<Receiver>();
  // This receiver wakes and registers before its object is hidden, so its empty list shows that
  // broadcasting skips hidden children, not that no handler existed.
  auto* r2 = off->AddComponent<Receiver>();
  off->SetActive(false);
  EXPECT_EQ(w.BroadcastMessage(*root, "OnHit"), 1);
  EXPECT_EQ(r1->got.size(), 1u);
  EXPECT_EQ(r2->got.size(), 0u);
}

// Turning by 90 degrees leaves small float errors, so exact comparison would fail.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transforms, WorldConversionAndReparenting) {
  eng::HeadlessHost host;
  auto& w = host.world();
  GameObject* a = w.CreateObject("a");
  a->transform().SetLocalPosition({10, 0, 0});
  a->transform().SetLocalScale({2, 2, 2});
  a->transform().SetLocalEulerAngles({0, 0, 90});
  GameObject* b = w.CreateObject("b", &a->transform());
  b->transform().SetLocalPosition({1, 0, 0});
  // The local (1, 0) is doubled to (2, 0), turned to (0, 2), then moved by 10 to (10, 2).
  ExpectNear(b->transform().position(), {10, 2, 0});
  ExpectNear(a->transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
  ExpectNear(b->transform().lossyScale(), {2, 2, 2});

  // Keeping the world place while leaving the parent moves the inherited scale of 2 into the local
  // scale.
  b->transform().SetParent(nullptr, true);
  ExpectNear(b->transform().position(), {10, 2, 0});
  ExpectNear(b->transform().localScale(), {2, 2, 2});
  // With false the local values stay, so the position changes: (10, 2) doubles to (20, 4), turns
  // to (-4, 20) and ends at (6, 20).
  b->transform().SetParent(&a->transform(), false);
  ExpectNear(b->transform().localScale(), {2, 2, 2});
  ExpectNear(b->transform().position(), a->transform().TransformPoint(b->transform().localPosition()));
  EXPECT_EQ(a->transform().childCount(), 1);
  // b is already a child of a, so accepting this would leave each as the other's ancestor and
  // walks up the tree would never end.
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr) << "a loop is refused";
}

TEST(Transforms, SiblingOrder) {
  eng::HeadlessHost host;
  auto& w = host.world();
  GameObject* p = w.CreateObject("p");
  GameObject* c0 = w.CreateObject("c0", &p->transform());
  GameObject* c1 = w.CreateObject("c1", &p->transform());
  c1->transform().SetAsFirstSibling();
  EXPECT_EQ(p->transform().GetChild(0), &c1->transform());
  EXPECT_EQ(c0->transform().GetSiblingIndex(), 1);
}

struct Copyable : eng::ClonableComponent<Copyable> {
  int value = 0;
  eng::Ref<GameObject> target;
  int awakes = 0;
  void Awake() override { ++awakes; }
  // A copied handle would still name the source's label. The map turns a source object into its
  // counterpart in the copy, and the cast leaves the handle empty when the result is no
  // GameObject.
  void RemapClone(const std::function<eng::Object*(eng::Object*)>& map) override {
    target = dynamic_cast<GameObject*>(map(target.get()));
  }
};

TEST(Instantiate, DeepCopyWithRemappedHandles) {
  eng::HeadlessHost host;
  auto& w = host.world();
  GameObject* src = w.CreateObject("Button");
  src->SetTag("Map");
  GameObject* label = w.CreateObject("Label", &src->transform());
  label->transform().SetLocalPosition({0, 5, 0});
  GameObject* off = w.CreateObject("Off", &src->transform());
  off->SetActive(false);
  auto* c = src->AddComponent<Copyable>();
  c->value = 42;
  c->target = label;
  src->AddComponent<Other>();  // has no Clone: left out with a warning
  // Opened after the setup and before the copy, because the warning about the skipped component
  // comes from Instantiate.
  eng::LogCapture capture;
  GameObject* copy = w.Instantiate(*src);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Button(Clone)");
  EXPECT_EQ(copy->tag(), "Map");
  auto* cc = copy->GetComponent<Copyable>();
  ASSERT_NE(cc, nullptr);
  EXPECT_EQ(cc->value, 42);
  // The source woke once, so the copied counter starts at 1 and the copy's own Awake makes it 2.
  // Fields set up in Awake are therefore applied on top of the copied values.
  EXPECT_EQ(cc->awakes, c->awakes + 1) << "fields are copied, then the copy wakes";
  EXPECT_EQ(cc->target.get(), &copy->transform().Find("Label")->gameObject());
  EXPECT_EQ(copy->transform().Find("Label")->localPosition(), (Vector3{0, 5, 0}));
  EXPECT_FALSE(copy->transform().Find("Off")->gameObject().activeSelf());
  EXPECT_EQ(copy->GetComponent<Other>(), nullptr);
  EXPECT_TRUE(capture.Contains(spdlog::level::warn, "Other"));
}

}  // namespace

namespace {

// A handler that destroys its own object at once must not leave the sender reading freed memory.
TEST(Messages, HandlerMayDestroyTheReceiverAtOnce) {
  struct SelfDestroy : eng::Component {
    void Awake() override {
      // Destroys the component that owns this handler, and the object being sent to, while the
      // send is still running.
      RegisterMessage("Crush", [this] { world().DestroyImmediate(&gameObject()); });
      RegisterMessage("Crush", [] {});
    }
  };
  eng::HeadlessHost host;
  eng::GameObject* o = host.world().CreateObject("chip");
  o->AddComponent<SelfDestroy>();
  o->AddComponent<SelfDestroy>();
  eng::Ref<eng::GameObject> ref(o);
  // The first handler takes the second component away with the object, so it is no longer reached
  // and the count stays at 1. From here o dangles, and only the handle may be asked.
  EXPECT_EQ(host.world().SendMessage(*o, "Crush"), 1);
  EXPECT_FALSE(ref);
}

}  // namespace

// Kinds laid out so that the interface sits at an offset inside the component.
struct Painted {
  virtual ~Painted() = default;
  virtual int Paint() const = 0;
};
// The value 7 can be read correctly only through a pointer adjusted to this base; an unadjusted
// component pointer would read other memory.
struct Counted {
  virtual ~Counted() = default;
  int count = 7;
};
// Component comes first, so the Counted and Painted parts lie further inside the object and
// casting to them has to shift the pointer.
struct Brush : Component, Counted, Painted {
  int Paint() const override { return 11; }
};
// A runtime type of its own that reaches Painted through Brush, so its answer must be found
// separately from Brush's. Paint's 12 tells the two apart.
struct FineBrush : Brush {
  int Paint() const override { return 12; }
};

// The remembered cast gives what dynamic_cast gives, for the first and every later object of a
// type, through an interface at an offset and for a type that is none.
TEST(Finding, GetComponentAnswersAsTheRuntimeCastDoes) {
  eng::HeadlessHost host;
  auto& w = host.world();
  std::vector<Component*> made;
  for (int i = 0; i < 3; ++i) {
    GameObject* o = w.CreateObject("Brushes");
    made.push_back(o->AddComponent<Tagged>(i));
    made.push_back(o->AddComponent<Brush>());
    made.push_back(o->AddComponent<FineBrush>());
  }
  // The second round repeats each question when every answer may already be remembered, including
  // the null ones, such as a Tagged asked for Painted.
  for (int round = 0; round < 2; ++round)
    for (Component* c : made) {
      EXPECT_EQ(eng::ComponentCast<Painted>(c), dynamic_cast<Painted*>(c));
      EXPECT_EQ(eng::ComponentCast<Counted>(c), dynamic_cast<Counted*>(c));
      EXPECT_EQ(eng::ComponentCast<Brush>(c), dynamic_cast<Brush*>(c));
      EXPECT_EQ(eng::ComponentCast<Tagged>(c), dynamic_cast<Tagged*>(c));
    }
  EXPECT_EQ(eng::ComponentCast<Painted>(nullptr), nullptr);
  // Three Brush and three FineBrush give 6. This is an ASSERT because the next line indexes the
  // list; in creation order, entry 1 is the first FineBrush.
  ASSERT_EQ(w.FindObjectsOfType<Painted>().size(), 6u);
  EXPECT_EQ(w.FindObjectsOfType<Painted>()[1]->Paint(), 12);
  EXPECT_EQ(w.FindObjectsOfType<Counted>()[0]->count, 7);
  EXPECT_EQ(made[0]->gameObject().GetComponent<FineBrush>(), made[2]);
}
