/*
 * Opens a WindowHost on SDL's dummy video driver, pushes made-up SDL events into the queue and
 * lets RunFrame take them from there to the world's input, the components and the developer tools.
 * The first test follows many kinds of event through one host, while the Window fixture gives each
 * test a fresh world and host. The driver must be chosen before the host is built, and tests skip
 * themselves where no window can be opened. The event queue, the list of developer panels and the
 * current ImGui context are shared by the whole process, so tests that add panels or change the
 * context put them back.
 */
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/host/WindowHost.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace eng {
namespace {

// Writes pause, resume and quit into one list, so a test can check their order and that none comes
// twice.
class AppProbe : public Component {
 public:
  std::vector<std::string> seen;

 protected:
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

// SDL copies the event into its queue, so callers may change the same struct and push it again.
void Push(SDL_Event e) { SDL_PushEvent(&e); }

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST(WindowHost, EventsReachTheWorldThroughTheLetterbox) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  World world;
  auto* probe = world.CreateObject("Probe")->AddComponent<AppProbe>();
  WindowOptions opt;
  opt.deviceAudio = false;
  // The host is built on the world, so it is declared after it and destroyed before it.
  WindowHost host(world, opt);
  if (!host.Ok()) GTEST_SKIP() << "no window on this machine: " << SDL_GetError();

  // The window keeps the screen's shape, so its middle is the screen's middle.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(host.window(), &ww, &wh);
  EXPECT_NEAR(float(ww) / float(wh), 720.0f / 1280, 0.01f);
  Vector2 mid = host.ToScreen(float(ww) / 2, float(wh) / 2);
  EXPECT_NEAR(mid.x, 360, 2);
  EXPECT_NEAR(mid.y, 640, 2);
  // Window coordinates start at the top left with y down, while screen y goes up, so the window's
  // top edge is 1280.
  Vector2 top = host.ToScreen(0, 0);
  EXPECT_NEAR(top.y, 1280, 1);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  // The back key of a phone has to arrive as Escape.
  key.key.keysym.sym = SDLK_AC_BACK;
  Push(key);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only the precise field is set; the whole-number one stays 0, so the delta must come from this
  // one.
  wheel.wheel.preciseY = -1;
  Push(wheel);
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  ASSERT_TRUE(host.RunFrame());
  EXPECT_TRUE(world.input().GetKeyDown(Key::Escape));
  EXPECT_FLOAT_EQ(world.input().mouseScrollDelta().y, -1);
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  ASSERT_TRUE(host.RunFrame());
  // No key-up was pushed: GetKeyDown holds only for the frame of the press, even while the key
  // stays down.
  EXPECT_FALSE(world.input().GetKeyDown(Key::Escape));

  // Two fingers land and one moves: both reach the input as touches (a pinch).
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 77;
  // SDL gives finger positions as fractions of the window: 0.25 * 720 = 180 and 0.75 * 720 = 540.
  // The ids are arbitrary, and GetTouch counts in the order of landing.
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.5f;
  Push(finger);
  finger.tfinger.fingerId = 78;
  finger.tfinger.x = 0.75f;
  Push(finger);
  ASSERT_TRUE(host.RunFrame());
  ASSERT_EQ(world.input().touchCount(), 2);
  EXPECT_NEAR(world.input().GetTouch(0).position.x, 180, 1);
  EXPECT_NEAR(world.input().GetTouch(1).position.x, 540, 1);
  EXPECT_NEAR(world.input().GetTouch(1).position.y, 640, 1);
  finger.type = SDL_FINGERMOTION;
  finger.tfinger.x = 0.8f;
  Push(finger);
  ASSERT_TRUE(host.RunFrame());
  // The finger went from 0.75 to 0.8 of the width: 0.05 * 720 = 36.
  EXPECT_NEAR(world.input().GetTouch(1).deltaPosition.x, 36, 1);
  // The struct still carries id 78, so this lifts the second finger first.
  finger.type = SDL_FINGERUP;
  Push(finger);
  finger.tfinger.fingerId = 77;
  Push(finger);
  ASSERT_TRUE(host.RunFrame());
  // The first frame takes in the releases; the touches are expected to be gone only after one
  // more.
  ASSERT_TRUE(host.RunFrame());
  EXPECT_EQ(world.input().touchCount(), 0);

  // F1 opens the developer tools; the game's panels draw with them.
  int drawn = 0;
  DevOverlay::AddPanel("Probe", [&] { ++drawn; });
  SDL_Event f1{};
  f1.type = SDL_KEYDOWN;
  f1.key.keysym.sym = SDLK_F1;
  Push(f1);
  ASSERT_TRUE(host.RunFrame());
  ASSERT_NE(host.overlay(), nullptr);
  EXPECT_TRUE(host.overlay()->visible);
  ASSERT_TRUE(host.RunFrame());
  // The panel draws in the very frame that opens the tools and again in the next one.
  EXPECT_EQ(drawn, 2);
  // The panel holds a reference to a local of this test and the list outlives the test, so it is
  // emptied here.
  DevOverlay::ClearPanels();

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(host.RunFrame());
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"pause", "resume", "quit"}));
}

TEST(WindowHost, FirstWindowFitsTheUsableAreaInItsShape) {
  struct Case {
    const char* what;
    SDL_Rect usable;
    int w, h;
  };
  // The expected sizes keep the 540 by 960 shape and leave 64 pixels of the usable height free:
  // 768 - 64 = 704, and 704 * 540 / 960 = 396. With 728 the height is 664 and the width 373.5,
  // rounded to 374.
  const Case cases[] = {
      {"a tall screen takes the wanted size", {0, 0, 1920, 1200}, 540, 960},
      {"a 768-pixel screen shrinks it below the title bar", {0, 0, 1366, 768}, 396, 704},
      {"a panel's space is left out", {0, 40, 1024, 728}, 374, 664},
      {"a tiny screen stops at the smallest size", {0, 0, 100, 100}, 90, 160},
  };
  for (const Case& c : cases) {
    SDL_Rect r = FitWindow(540, 960, c.usable);
    EXPECT_EQ(r.w, c.w) << c.what;
    EXPECT_EQ(r.h, c.h) << c.what;
    // On the tiny screen the smallest window, 160 high, is taller than the usable 100, so its
    // position cannot be checked this way.
    if (c.usable.h >= r.h) {
      EXPECT_GE(r.y, c.usable.y) << c.what;
      EXPECT_LE(r.y + r.h, c.usable.y + c.usable.h) << c.what;
    }
  }
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowOptions opt;
    opt.deviceAudio = false;
    host = std::make_unique<WindowHost>(world, opt);
    // A skip in SetUp also keeps the test body from running, so the tests need not check the host
    // again.
    if (!host->Ok()) GTEST_SKIP() << "no window on this machine: " << host->error();
  }
  // Queues a whole keystroke, so the next RunFrame sees the key go down and up, and a later call
  // is a new press.
  void Key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    Push(e);
    e.type = SDL_KEYUP;
    Push(e);
  }
  World world;
  std::unique_ptr<WindowHost> host;
};

// Bands of colour across the screen, and a sprite: the window's renderer and the offscreen
// surface of a screenshot draw the same list, so the same places show the same colours.
TEST_F(Window, DrawsTheSamePictureAsAScreenshot) {
  GameObject* camObj = world.CreateObject("Cam");
  camObj->transform().SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  // Half the view's height: 12.8 units on 1280 pixels make 100 pixels a unit. A band 2 units high
  // and 3 units above the middle is then centred on row 640 - 300 = 340 and covers rows 240 to
  // 440.
  cam->orthographicSize = 6.4f;
  const Color bands[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (int i = 0; i < 3; ++i) {
    auto* s = world.CreateObject("Band")->AddComponent<SpriteRenderer>();
    s->atlas = "[none]";
    s->sprite = "white";
    s->transform().SetPosition({0, float(i - 1) * 3, 0});
    s->size = {7.2f, 2};
    s->color = bands[i];
  }
  RenderSystem& render = Presentation::Of(world).render();
  // The sprites only name their picture, so registering that name after they are made is early
  // enough as long as no frame has run.
  render.sprites().Register("[none]", "white", render.sprites().White());
  ASSERT_TRUE(host->RunFrame());
  ASSERT_EQ(render.window(), host->device());
  EXPECT_GT(render.LastDrawCalls(), 0);
  EXPECT_EQ(render.sprites().White()->Uploads(), 1u);  // made on the window's renderer only

  // The process id keeps test runs at the same time from sharing a file. The comparison below
  // reads the offscreen renderer and not this file, so it can be removed at once.
  auto path = std::filesystem::temp_directory_path() / ("morvane_window_same-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(render.SaveScreenshot(path.string()));
  std::filesystem::remove(path);
  EXPECT_EQ(render.sprites().White()->Uploads(), 2u);  // and now on the offscreen one

  int ww = 0, wh = 0;
  SDL_GetRendererOutputSize(host->device()->Sdl(), &ww, &wh);
  SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, ww, wh, 32, SDL_PIXELFORMAT_ARGB8888);
  // Switched off for the read so that it covers the whole output in real pixels, then set back to
  // the screen size.
  SDL_RenderSetLogicalSize(host->device()->Sdl(), 0, 0);
  ASSERT_EQ(SDL_RenderReadPixels(host->device()->Sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown->pixels, shown->pitch), 0);
  SDL_RenderSetLogicalSize(host->device()->Sdl(), Screen::width, Screen::height);
  // Middles of the bands and of the background between them, in screen pixels (y down).
  for (int y : {100, 340, 640, 940, 1180}) {
    OffscreenRenderer::Pixel want = render.renderer().ReadPixel(360, y);
    // Scales a screen row to the output's height: with an output 960 high, row 640 becomes 640 *
    // 960 / 1280 = 480.
    int wx = ww / 2, wy = y * wh / Screen::height;
    // The pitch is in bytes and a pixel takes four, so dividing by 4 gives the pixels in a row.
    Uint32 v = static_cast<Uint32*>(shown->pixels)[wy * (shown->pitch / 4) + wx];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, shown->format, &r, &g, &b, &a);
    // The small tolerance leaves room for rounding differences between the two renderers.
    EXPECT_NEAR(r, want.r, 3) << "row " << y;
    EXPECT_NEAR(g, want.g, 3) << "row " << y;
    EXPECT_NEAR(b, want.b, 3) << "row " << y;
  }
  SDL_FreeSurface(shown);
}

TEST_F(Window, FullScreenTogglesBothWays) {
  int x0, y0, w0, h0;
  // Taken before the first switch: both rounds must come back to this same place and size, so a
  // small shift on each return would show up.
  SDL_GetWindowPosition(host->window(), &x0, &y0);
  SDL_GetWindowSize(host->window(), &w0, &h0);
  SDL_Rect display{};
  SDL_GetDisplayBounds(0, &display);
  for (int round = 0; round < 2; ++round) {
    Key(SDLK_F11);
    ASSERT_TRUE(host->RunFrame());
    EXPECT_TRUE(host->fullscreen());
    int w, h;
    SDL_GetWindowSize(host->window(), &w, &h);
    EXPECT_EQ(w, display.w);
    EXPECT_EQ(h, display.h);
    // The picture keeps its shape in the middle: its centre is the window's.
    Vector2 mid = host->ToScreen(float(w) / 2, float(h) / 2);
    EXPECT_NEAR(mid.x, 360, 2);
    EXPECT_NEAR(mid.y, 640, 2);
    Key(SDLK_F11);
    ASSERT_TRUE(host->RunFrame());
    EXPECT_FALSE(host->fullscreen());
    int x, y;
    SDL_GetWindowPosition(host->window(), &x, &y);
    SDL_GetWindowSize(host->window(), &w, &h);
    EXPECT_EQ(w, w0);
    EXPECT_EQ(h, h0);
    EXPECT_EQ(x, x0);
    EXPECT_EQ(y, y0);
  }
}

// The game's own tools keep another GUI context current; the window's tools must not draw
// into it (that crashed), and must leave it current.
TEST_F(Window, DeveloperToolsOpenWhileTheGameHasItsOwnGuiContext) {
  ImGuiContext* before = ImGui::GetCurrentContext();
  // CreateContext makes the new context current only if there was none, hence the explicit call
  // after it.
  ImGuiContext* game = ImGui::CreateContext();
  ImGui::SetCurrentContext(game);
  int drawn = 0;
  DevOverlay::AddPanel("Probe", [&] { ++drawn; });
  // The first round opens the tools and the second closes them. Both run two frames, but only the
  // first round's draw the panel, which gives the count of 2.
  for (int round = 0; round < 2; ++round) {
    Key(SDLK_F1);
    ASSERT_TRUE(host->RunFrame());
    ASSERT_TRUE(host->RunFrame());
    EXPECT_EQ(host->overlay()->visible, round == 0);
    EXPECT_EQ(ImGui::GetCurrentContext(), game);
  }
  EXPECT_EQ(drawn, 2);
  DevOverlay::ClearPanels();
  ImGui::DestroyContext(game);
  // Destroying the current context leaves none current, so the earlier one is restored last.
  ImGui::SetCurrentContext(before);
}

}  // namespace
}  // namespace eng
