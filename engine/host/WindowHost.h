#pragma once

#include "engine/core/Input.h"
#include "engine/host/DevOverlay.h"
#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace eng {

class World;

struct WindowOptions {
  int width = 540;  // largest first window; the game itself is always 720 x 1280
  int height = 960;
  std::string title = "Morvane";
  bool deviceAudio = true;
  bool vsync = true;
  // SDL render driver by name ("software", "opengl"...); empty: the best the system has.
  std::string renderDriver;
};

// The first window's size: the wanted size, shrunk to fit the usable area (less room for a
// title bar) at the same shape. Never below 90 x 160.
SDL_Rect FitWindow(int wantWidth, int wantHeight, SDL_Rect usable);

// Runs a world in a resizable SDL window in real time, drawing its frames through the
// window's own renderer, letterboxed. The mouse is one touch-like pointer, touches and the
// wheel reach the input, Escape and the Android back key are the back key, F11 toggles full
// screen, focus loss and gain pause and resume the app, and closing the window quits it.
class WindowHost {
 public:
  WindowHost(World& world, WindowOptions options = {});
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  bool Ok() const { return device_ != nullptr; }
  // Why the window could not open, when it did not.
  const std::string& error() const { return error_; }
  // Runs until the app quits or the window closes (or maxFrames, when not negative).
  int64_t Run(int64_t maxFrames = -1);
  // One frame: events, the world's frame with the real time since the last, the picture.
  bool RunFrame();

  DevOverlay* overlay() const { return overlay_.get(); }
  RenderDevice* device() const { return device_.get(); }
  SDL_Window* window() const { return window_; }
  // Window pixels to the virtual screen (y up), through the letterbox.
  Vector2 ToScreen(float windowX, float windowY) const;

  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool on);

 private:
  bool HandleEvent(const SDL_Event& e);
  void Present();
  void FitPicture();
  static Key MapKey(SDL_Keycode k);

  World& world_;
  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
  std::string error_;
  bool ownsVideo_ = false;
  bool open_ = true;
  bool mouseHeld_ = false;
  bool fullscreen_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  // where the window was before full screen
  int outputW_ = 0, outputH_ = 0;
  int presentedFrame_ = -1;
  uint64_t lastTicks_ = 0;
  std::map<SDL_FingerID, int> fingers_;
  std::unique_ptr<DevOverlay> overlay_;
};

}  // namespace eng
