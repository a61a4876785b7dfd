#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

struct ImGuiContext;

namespace eng {

class World;

// Developer tools drawn with Dear ImGui over the window (toggled with F1). The game adds
// its own panels; each is a function that makes ImGui calls.
class DevOverlay {
 public:
  DevOverlay(SDL_Window* window, SDL_Renderer* renderer);
  ~DevOverlay();
  DevOverlay(const DevOverlay&) = delete;
  DevOverlay& operator=(const DevOverlay&) = delete;

  // True when ImGui takes the event (the game should not see it).
  bool ProcessEvent(const SDL_Event& e);
  void Draw(World& world);
  bool visible = false;

  static void AddPanel(std::string name, std::function<void()> draw);
  static void ClearPanels();

 private:
  bool ready_ = false;
  // Its own GUI context: the game's tools may keep another one current.
  ImGuiContext* context_ = nullptr;
};

}  // namespace eng
