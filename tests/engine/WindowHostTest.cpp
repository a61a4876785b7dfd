#include "engine/core/World.h"
#include "engine/host/WindowHost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace eng {
namespace {

class AppProbe : public Component {
 public:
  std::vector<std::string> seen;

 protected:
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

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
  WindowHost host(world, opt);
  if (!host.Ok()) GTEST_SKIP() << "no window on this machine: " << SDL_GetError();

  // The 540 x 960 window shows the 720 x 1280 screen scaled by 3/4.
  Vector2 mid = host.ToScreen(270, 480);
  EXPECT_NEAR(mid.x, 360, 1);
  EXPECT_NEAR(mid.y, 640, 1);
  Vector2 top = host.ToScreen(0, 0);
  EXPECT_NEAR(top.y, 1280, 1);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_AC_BACK;
  Push(key);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -1;
  Push(wheel);
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  ASSERT_TRUE(host.RunFrame());
  EXPECT_TRUE(world.input().GetKeyDown(Key::Escape));
  EXPECT_FLOAT_EQ(world.input().mouseScrollDelta().y, -1);
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  ASSERT_TRUE(host.RunFrame());
  EXPECT_FALSE(world.input().GetKeyDown(Key::Escape));

  // Two fingers land and one moves: both reach the input as touches (a pinch).
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 77;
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
  EXPECT_NEAR(world.input().GetTouch(1).deltaPosition.x, 36, 1);
  finger.type = SDL_FINGERUP;
  Push(finger);
  finger.tfinger.fingerId = 77;
  Push(finger);
  ASSERT_TRUE(host.RunFrame());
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
  EXPECT_EQ(drawn, 2);
  DevOverlay::ClearPanels();

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(host.RunFrame());
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"pause", "resume", "quit"}));
}

}  // namespace
}  // namespace eng
