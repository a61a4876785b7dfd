/*
 * Runs the UI in a HeadlessHost: tests inject pointer events, step frames, and then read what the
 * listeners recorded or where the widgets ended up. Injected input is delivered by the next
 * StepFrame, so each phase of a gesture gets a frame of its own unless it is a tap. UI positions
 * count from the middle of a 720 by 1280 screen with y up. The grid and label tests work on
 * geometry without any input, and the last test asks the text engine directly for its runs.
 */
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/render/Colliders.h"
#include "engine/render/TextEngine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// Two panels with a button each, overlapping at the screen's centre.
class Dispatcher : public ::testing::Test {
 protected:
  // The widgets are 200 wide, so Low covers x from -100 to 100 and High from -50 to 150. Low has
  // the greater widget depth but the lower panel depth, which shows which of the two is compared
  // first.
  void SetUp() override {
    World& w = host.world();
    root = UIRoot::Create(w);
    low = MakeButton("Low", 1, 5, {0, 0});
    high = MakeButton("High", 2, 0, {50, 0});
    // Each call makes a panel of its own, so these two buttons lie on separate panels that share
    // depth 3, and only the widget depth tells them apart.
    sameLow = MakeButton("SamePanelLow", 3, 1, {0, 400});
    sameHigh = MakeButton("SamePanelHigh", 3, 2, {0, 400});
    host.StepFrame();
  }

  GameObject* MakeButton(const std::string& name, int panelDepth, int widgetDepth, Vector3 at) {
    World& w = host.world();
    GameObject* p = w.CreateObject(name + "Panel", &root->transform());
    p->SetLayer(UIRoot::kUiLayer);
    p->AddComponent<UIPanel>()->depth = panelDepth;
    GameObject* o = w.CreateObject(name, &p->transform());
    o->SetLayer(UIRoot::kUiLayer);
    o->transform().SetLocalPosition(at);
    auto* s = o->AddComponent<UISprite>();
    s->SetDimensions(200, 100);
    s->depth = widgetDepth;
    // The name is captured by value because the listeners outlive this call.
    UIButton::AddTo(*o)->onClick.AddListener([this, name] { clicks.push_back(name); });
    // Presses are logged with "+" for down and "-" for up, so one list shows both the order and a
    // release that never came.
    UIEventListener::Get(*o).onPress = [this, name](bool down) { presses.push_back(name + (down ? "+" : "-")); };
    return o;
  }

  // Screen point (y up) of a UI position.
  static Vector2 Screen(float x, float y) { return {360 + x, 640 + y}; }
  // The press and the release both arrive within the one frame.
  void Tap(Vector2 at) {
    host.input().InjectTap(at, PointerKind::Mouse);
    host.StepFrame();
  }

  HeadlessHost host;
  UIRoot* root = nullptr;
  GameObject *low = nullptr, *high = nullptr, *sameLow = nullptr, *sameHigh = nullptr;
  std::vector<std::string> clicks, presses;
};

TEST_F(Dispatcher, DeliversToTheTopWidget) {
  Tap(Screen(25, 0));  // inside both: the higher panel wins over the lower panel's deeper widget
  EXPECT_EQ(clicks, (std::vector<std::string>{"High"}));
  EXPECT_EQ(presses, (std::vector<std::string>{"High+", "High-"}));
  Tap(Screen(-90, 0));  // only the low one
  // The lists are not cleared between taps, so every check includes the earlier clicks.
  EXPECT_EQ(clicks, (std::vector<std::string>{"High", "Low"}));
  Tap(Screen(0, 400));  // same panel: the higher widget depth wins
  EXPECT_EQ(clicks.back(), "SamePanelHigh");
  Tap(Screen(300, -500));  // nothing there
  EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(Dispatcher, DropsEverythingWhileBlocked) {
  bool blocked = true;
  // The block is a function that is asked again as frames run, so changing the local later
  // switches it on and off.
  Presentation::Of(host.world()).ui().SetInputBlock([&] { return blocked; });
  Tap(Screen(25, 0));
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(presses.empty());
  // A press that starts free and ends while blocked never clicks.
  blocked = false;
  host.input().InjectPointer({PointerKind::Touch, 0, PointerPhase::Began, Screen(25, 0)});
  host.StepFrame();
  blocked = true;
  host.input().InjectPointer({PointerKind::Touch, 0, PointerPhase::Ended, Screen(25, 0)});
  host.StepFrame();
  blocked = false;
  // A free frame after the block shows that the dropped release is not kept and delivered late.
  host.StepFrame();
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(presses, (std::vector<std::string>{"High+"}));
}

TEST_F(Dispatcher, DragIsNotAClickAndReachesTheListener) {
  std::vector<Vector2> drags;
  UIEventListener::Get(*low).onDrag = [&](Vector2 d) { drags.push_back(d); };
  host.input().InjectPointer({PointerKind::Touch, 3, PointerPhase::Began, Screen(-90, 0)});
  host.StepFrame();
  for (int i = 1; i <= 4; ++i) {
    // Each move goes 12 further down. The first stays within the drag threshold and is not
    // reported; the second, 24 from the start, passes it, so four moves give three drags.
    host.input().InjectPointer({PointerKind::Touch, 3, PointerPhase::Moved, Screen(-90, float(-12 * i))});
    host.StepFrame();
  }
  // The release is still on Low, which reaches down to -50, so it is the drag that prevents the
  // click and not the place of the release.
  host.input().InjectPointer({PointerKind::Touch, 3, PointerPhase::Ended, Screen(-90, -48)});
  host.StepFrame();
  EXPECT_TRUE(clicks.empty());
  ASSERT_EQ(drags.size(), 3u);  // from the move that passed the threshold on
  // The listener gets the movement since the last event, not the total of -48.
  EXPECT_FLOAT_EQ(drags.back().y, -12);
}

TEST_F(Dispatcher, ReleaseElsewhereDoesNotClick) {
  host.input().InjectPointer({PointerKind::Mouse, 0, PointerPhase::Began, Screen(-90, 0)});
  host.StepFrame();
  host.input().InjectPointer({PointerKind::Mouse, 0, PointerPhase::Ended, Screen(-90, 10)});
  host.StepFrame();
  EXPECT_EQ(clicks, (std::vector<std::string>{"Low"}));  // small move, same widget: a click
  host.input().InjectPointer({PointerKind::Mouse, 0, PointerPhase::Began, Screen(-90, 0)});
  host.StepFrame();
  // The pointer goes up over empty space with no move event before it, so the release position
  // alone must be enough to refuse the click.
  host.input().InjectPointer({PointerKind::Mouse, 0, PointerPhase::Ended, Screen(300, -500)});
  host.StepFrame();
  EXPECT_EQ(clicks.size(), 1u);
}

TEST(Widgets, GridRepositionsChildrenSortedByName) {
  HeadlessHost host;
  World& w = host.world();
  GameObject* g = w.CreateObject("Grid");
  auto* grid = g->AddComponent<UIGrid>();
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  grid->maxPerLine = 2;
  grid->sorting = UIGrid::Sorting::Alphabetic;
  // The names are created out of order, so creation order cannot pass for sorted order.
  for (const char* n : {"c", "a", "d", "b"}) w.CreateObject(n, &g->transform());
  // The first layout comes from the frame itself; after "e" is added below, the test asks for it
  // with Reposition.
  host.StepFrame();
  auto pos = [&](const char* n) { return g->transform().Find(n)->localPosition(); };
  EXPECT_EQ(pos("a"), (Vector3{0, 0, 0}));
  EXPECT_EQ(pos("b"), (Vector3{100, 0, 0}));
  // "c" has index 2, and with two per line that is column 0 of the second line: x = 0, y = -50.
  EXPECT_EQ(pos("c"), (Vector3{0, -50, 0}));
  EXPECT_EQ(pos("d"), (Vector3{100, -50, 0}));

  // Centred: each line around the grid's place; a short last line sits in the middle.
  grid->centered = true;
  w.CreateObject("e", &g->transform());
  grid->Reposition();
  // Five cells make three lines, at y = 50, 0 and -50. A full line has its cells at x = -50 and
  // 50, while "e" is alone on the last one and lands at 0.
  EXPECT_EQ(pos("a"), (Vector3{-50, 50, 0}));
  EXPECT_EQ(pos("d"), (Vector3{50, 0, 0}));
  EXPECT_EQ(pos("e"), (Vector3{0, -50, 0}));
}

TEST(Widgets, LabelOverflowModes) {
  HeadlessHost host;
  World& w = host.world();
  auto* l = w.CreateObject("L")->AddComponent<UILabel>();
  l->text = "A rather long line of text that needs wrapping";
  l->fontSize = 30;
  l->overflow = Overflow::ResizeFreely;
  // Layout writes the measured size back into width and height. The cases below build on each
  // other, since each keeps what the one before left in those fields.
  l->Layout();
  EXPECT_GT(l->width, 400);
  EXPECT_LT(l->height, 50);
  l->overflow = Overflow::ResizeHeight;
  l->width = 200;
  l->Layout();
  EXPECT_EQ(l->width, 200);
  EXPECT_GT(l->height, 100);
  l->overflow = Overflow::ShrinkContent;
  // The width is still 200 from the case above, where the text needed more than 100 in height at
  // size 30, so it can fit into 40 only with a smaller font.
  l->height = 40;
  EXPECT_LT(l->Layout().fontSize, 30);
  l->overflow = Overflow::ClampContent;
  EXPECT_EQ(l->Layout().lines, 1);
  // Markup colours a run and is not printed.
  l->overflow = Overflow::ResizeFreely;
  l->text = "[ff0000]red[-]";
  const TextLayout& layout = l->Layout();
  ASSERT_EQ(layout.runs.size(), 1u);
  EXPECT_TRUE(layout.runs[0].hasColor);
  EXPECT_FLOAT_EQ(layout.runs[0].color.r, 1);
  // A width this small shows that the bracketed codes are left out of the measuring too.
  EXPECT_LT(l->width, 60);
}


TEST(Widgets, ScrollViewTakesDragsFromItsChildrenWithinItsBounds) {
  HeadlessHost host;
  World& w = host.world();
  UIRoot* root = UIRoot::Create(w);
  GameObject* view = w.CreateObject("Scroll", &root->transform());
  view->SetLayer(UIRoot::kUiLayer);
  auto* panel = view->AddComponent<UIPanel>();
  panel->clipping = true;
  panel->clipSize = {400, 300};
  auto* scroll = view->AddComponent<UIScrollView>();
  // The content is 900 high in a view of 300, so the offset can go up to 600.
  scroll->contentSize = {400, 900};
  GameObject* cell = w.CreateObject("Cell", &view->transform());
  cell->SetLayer(UIRoot::kUiLayer);
  cell->AddComponent<UISprite>()->SetDimensions(400, 100);
  // The cell takes the hit but handles no drag itself; the scroll view on its parent has to get
  // it.
  cell->AddComponent<BoxCollider>();
  host.StepFrame();
  auto drag = [&](float dy, int steps) {
    // Scrolling moves the view object and the cell with it, so a second drag must start from the
    // new place.
    Vector2 at{360, 640 + view->transform().localPosition().y};  // on the cell, wherever it went
    host.input().InjectPointer({PointerKind::Touch, 0, PointerPhase::Began, at});
    host.StepFrame();
    for (int i = 0; i < steps; ++i) {
      at.y += dy;
      host.input().InjectPointer({PointerKind::Touch, 0, PointerPhase::Moved, at});
      host.StepFrame();
    }
    host.input().InjectPointer({PointerKind::Touch, 0, PointerPhase::Ended, at});
    host.StepFrame();
  };
  drag(30, 5);  // up by 150 with the finger, then a little more as it slows down
  EXPECT_GE(scroll->offset().y, 150);
  // After the release the content glides on. 60 frames let it come to rest, and the 30 after them
  // prove that it did.
  host.StepFrames(60);
  float settled = scroll->offset().y;
  host.StepFrames(30);
  EXPECT_FLOAT_EQ(scroll->offset().y, settled);
  // The first drag must end short of the limit, or it would test the clamp instead of the glide.
  EXPECT_LT(settled, 600);
  EXPECT_FLOAT_EQ(view->transform().localPosition().y, settled);
  drag(100, 10);  // far past the end: held at content minus view
  host.StepFrames(60);
  EXPECT_FLOAT_EQ(scroll->offset().y, 600);
  // The clip offset is the opposite of the view's own movement, so the visible window stays in
  // place: 600 - 600 = 0.
  EXPECT_FLOAT_EQ(panel->clipOffset.y, -600);
  EXPECT_FLOAT_EQ(scroll->offset().x, 0);  // vertical only
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// The Thai face has no digits or ASCII punctuation: they are drawn in the Latin face, in a
// run of their own, while a space stays inside the Thai run.
TEST(Text, ThaiPunctuationAndDigitsDrawInTheLatinFace) {
  TextEngine text;
  // The counts below depend on text being split into runs, which not every build of the library
  // offers.
  if (!text.ShapesRuns()) GTEST_SKIP() << "no run shaping in this SDL_ttf";
  auto runs = [&](const char* s) {
    TextRequest r;
    r.text = s;
    r.bold = true;
    return text.Layout(r).runs.size();
  };
  EXPECT_EQ(runs("แล้ว แล้ว"), 1u);
  EXPECT_EQ(runs("แล้ว!"), 2u);
  // Thai, digits, Thai: the spaces around "12" add no runs of their own.
  EXPECT_EQ(runs("ก้อน 12 ก้อน"), 3u);
}

}  // namespace
}  // namespace eng
