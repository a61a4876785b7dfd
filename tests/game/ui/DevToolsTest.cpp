/*
 * Checks the debug console and the test button rows on a headless host. The console's messages,
 * buttons and categories are static, so the tests look at them before a panel exists, while one is
 * alive and after it has closed. The Console fixture puts a PressProbe next to the panel and
 * injects clicks as pointer input, so the probe's counts tell which clicks the console kept from
 * the game.
 */
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/log/Log.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/RenderSystem.h"
#include "game/ui/DebugPanel.h"
#include "game/ui/DevGui.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace game {
namespace {

class DevTools : public ::testing::Test {
 protected:
  eng::World& world() { return host.world(); }
  eng::HeadlessHost host;
};

TEST_F(DevTools, WithoutAConsoleEveryCallDoesNothing) {
  // With no panel alive the entries are dropped, not stored for a console opened later.
  DebugPanel::Log("Hammer", "Items", "3");
  DebugPanel::AddDelegate("Win", [] {});
  EXPECT_TRUE(DebugPanel::messages.empty());
  EXPECT_TRUE(DebugPanel::buttons.empty());
  EXPECT_FALSE(DevGui::Active());
}

TEST_F(DevTools, ConsoleKeepsOneLinePerKeyAndDrawsOverTheFrame) {
  eng::Presentation::Of(world());
  host.StepFrame();
  SDL_Surface* frame = eng::Presentation::Of(world()).render().renderer().Surface();
  ASSERT_TRUE(frame);
  // Adds up the blue byte of each pixel with x from 20 to 399 and y from 120 to 299, as a cheap
  // fingerprint of the area. The frame is converted first so that a pixel can be read as one
  // Uint32 whatever its own format, and pitch is divided by 4 because it counts bytes.
  auto sum = [&] {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_ARGB8888, 0);
    long total = 0;
    for (int y = 120; y < 300; ++y)
      for (int x = 20; x < 400; ++x) total += static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFF;
    SDL_FreeSurface(s);
    return total;
  };
  long before = sum();

  auto* panel = world().CreateObject("DebugPanel")->AddComponent<DebugPanel>();
  EXPECT_TRUE(DevGui::Active());
  DebugPanel::Log("Hammer", "Items", "3");
  DebugPanel::Log("Hammer", "Items", "4");  // the same line, updated
  DebugPanel::Log("Hammer", "Other", "1");
  EXPECT_EQ(DebugPanel::messages.size(), 2u);
  // The key joins the first two arguments: "Hammer" and "Items" give "Hammer_Items", while "Other"
  // starts a second line.
  EXPECT_EQ(DebugPanel::messages.at("Hammer_Items").text, "4");
  int runs = 0;
  DebugPanel::AddDelegate("Complete the level", [&] { ++runs; });
  ASSERT_EQ(DebugPanel::buttons.count("Complete the level"), 1u);
  DebugPanel::buttons["Complete the level"]();
  EXPECT_EQ(runs, 1);

  eng::LogWarn("console test warning");
  eng::LogWarn("console test warning");
  host.StepFrames(40);
  // Counted by content, so the test does not depend on how warning keys are built; two equal
  // warnings must share one line.
  int warnings = 0;
  for (const auto& [k, m] : DebugPanel::messages)
    if (m.category == "Warning" && m.text == "console test warning") ++warnings;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(DebugPanel::messages.count("FPS_System"), 1u);
  eng::Presentation::Of(world()).RenderNow();  // headless frames are drawn when asked
  EXPECT_NE(sum(), before);  // the console is painted on the frame
  if (const char* dir = std::getenv("MORVANE_SCREENS"))
    IMG_SavePNG(frame, (std::filesystem::path(dir) / "console.png").string().c_str());

  panel->Lock();
  EXPECT_FLOAT_EQ(panel->opacity, 0.5f);
  EXPECT_FALSE(panel->catchesTouches);
  panel->Unlock();
  panel->Clear();
  EXPECT_TRUE(DebugPanel::messages.empty());
  // The static state is checked one frame after Close, once the panel is gone.
  panel->Close();
  host.StepFrame();
  EXPECT_FALSE(DebugPanel::main);
  EXPECT_TRUE(DebugPanel::categories.empty());
  EXPECT_FALSE(DevGui::Active());
}

// What the game sees of the pointer.
class PressProbe : public eng::Component {
 public:
  int presses = 0;
  int events = 0;

 protected:
  // Reads the world's input in Update, so a click the console has taken leaves both counts
  // unchanged.
  void Update() override {
    if (world().input().GetMouseButtonDown(0)) ++presses;
    events += static_cast<int>(world().input().pointerEvents().size());
  }
};

class Console : public DevTools {
 protected:
  void SetUp() override {
    eng::Presentation::Of(world());
    probe = world().CreateObject("Game")->AddComponent<PressProbe>();
    panel = world().CreateObject("DebugPanel")->AddComponent<DebugPanel>();
    host.StepFrames(2);
  }
  float Height() { return float(eng::Presentation::Of(world()).render().height()); }
  // A click at a point of the GUI (top left origin); the GUI sees it over two frames.
  void ClickGui(float x, float y) {
    // The GUI's y grows downwards and the injected y upwards: on a frame 1280 high, a GUI y of 300
    // goes in as 980.
    host.input().InjectTap({x, Height() - y}, eng::PointerKind::Mouse);
    host.StepFrames(3);
  }
  void ClickControl(const std::string& caption) {
    ASSERT_EQ(panel->controlRects.count(caption), 1u) << caption;
    // The rectangle holds x, y, width and height; {10, 20, 100, 40} is clicked at its centre, 60,
    // 40.
    const auto& r = panel->controlRects.at(caption);
    ClickGui(r[0] + r[2] / 2, r[1] + r[3] / 2);
  }
  void ExpectUnlocked() {
    EXPECT_FALSE(panel->locked);
    EXPECT_FLOAT_EQ(panel->opacity, 1.0f);
    EXPECT_TRUE(panel->catchesTouches);
  }

  eng::Ref<PressProbe> probe;
  eng::Ref<DebugPanel> panel;
};

TEST_F(Console, ATapOnTheConsoleStaysThereWhileATapBesideItReachesTheGame) {
  ClickGui(200, 300);  // inside the log window
  EXPECT_EQ(probe->presses, 0);
  EXPECT_EQ(probe->events, 0);
  ClickGui(600, 900);  // outside it
  EXPECT_EQ(probe->presses, 1);
}

TEST_F(Console, UnlockUndoesLockAndTheUnlockButtonCanStillBePressed) {
  ExpectUnlocked();
  ClickControl("Lock");
  EXPECT_TRUE(panel->locked);
  EXPECT_FLOAT_EQ(panel->opacity, 0.5f);
  EXPECT_FALSE(panel->catchesTouches);
  EXPECT_EQ(probe->presses, 0) << "the press on Lock was the console's";
  ClickGui(200, 300);  // locked, the log lets taps through
  EXPECT_EQ(probe->presses, 1);
  // The log lets clicks through while locked, but this button still takes its own, so the count
  // stays at the 1 from the click before.
  ClickControl("Unlock");
  ExpectUnlocked();
  EXPECT_EQ(probe->presses, 1) << "the press on Unlock was the console's";
  ClickGui(200, 300);
  EXPECT_EQ(probe->presses, 1);
}

class Receiver : public eng::Component {
 public:
  int hits = 0;

 protected:
  // Registered in Awake, so the handler is in place when Press runs without a frame in between.
  void Awake() override { RegisterMessage("Ping", [this] { ++hits; }); }
};

TEST_F(DevTools, TestButtonsSendTheirMessage) {
  eng::GameObject* target = world().CreateObject("Target");
  auto* receiver = target->AddComponent<Receiver>();
  auto* row = world().CreateObject("PTestGUI")->AddComponent<PTestGUI>();
  row->items = {{"Ping", target, "Ping"}, {"Nobody", nullptr, "Ping"}};
  row->Press(0);
  EXPECT_EQ(receiver->hits, 1);
  // Capture starts after the first press, so the error can come only from the entry with a null
  // target.
  eng::LogCapture log;
  row->Press(1);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "no target"));
  host.StepFrames(2);  // draws without trouble
}

}  // namespace
}  // namespace game
