#pragma once

#include "engine/core/Input.h"
#include "engine/host/DevOverlay.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace eng {

class World;

struct WindowOptions {
  int width = 540;  // window size; the game itself is always 720 x 1280
  int height = 960;
  std::string title = "Morvane";
  bool deviceAudio = true;
};

// Runs a world in a resizable SDL window in real time, showing the virtual screen
// letterboxed. The mouse is one touch-like pointer, touches and the wheel reach the input,
// Escape and the Android back key are the back key, F11 toggles full screen, focus loss and
// gain pause and resume the app, and closing the window quits it.
class WindowHost {
 public:
  WindowHost(World& world, WindowOptions options = {});
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  // Runs until the app quits or the window closes (or maxFrames, when not negative).
  int64_t Run(int64_t maxFrames = -1);
  // One frame: events, the world's frame with the real time since the last, the picture.
  bool RunFrame();

  DevOverlay* overlay() const { return overlay_.get(); }
  // Window pixels to the virtual screen (y up), through the letterbox.
  Vector2 ToScreen(float windowX, float windowY) const;

 private:
  bool HandleEvent(const SDL_Event& e);
  void Present();
  static Key MapKey(SDL_Keycode k);

  World& world_;
  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screen_ = nullptr;
  bool ownsVideo_ = false;
  bool open_ = true;
  bool mouseHeld_ = false;
  uint64_t lastTicks_ = 0;
  std::map<SDL_FingerID, int> fingers_;
  std::unique_ptr<DevOverlay> overlay_;
};

}  // namespace eng
