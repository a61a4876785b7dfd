#include "engine/host/WindowHost.h"

#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace eng {
namespace {
// Android reports its back key as this key code.
constexpr SDL_Keycode kAndroidBack = SDLK_AC_BACK;
}  // namespace

WindowHost::WindowHost(World& world, WindowOptions options) : world_(world), options_(std::move(options)) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      LogError("window: SDL video did not start: {}", SDL_GetError());
      return;
    }
    ownsVideo_ = true;
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse is not a finger
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // and a finger is not a mouse
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    LogError("window: cannot open a window: {}", SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    LogError("window: no renderer for the window: {}", SDL_GetError());
    return;
  }
  SDL_RenderSetLogicalSize(renderer_, Screen::width, Screen::height);
  screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Screen::width,
                              Screen::height);
  overlay_ = std::make_unique<DevOverlay>(window_, renderer_);
  Presentation& p = Presentation::Of(world_);
  p.renderEveryFrame = true;
  if (options_.deviceAudio) p.UseDeviceAudio();
  lastTicks_ = SDL_GetPerformanceCounter();
}

WindowHost::~WindowHost() {
  overlay_.reset();
  if (Presentation* p = Presentation::Find(world_)) p->renderEveryFrame = false;
  if (screen_) SDL_DestroyTexture(screen_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vector2 WindowHost::ToScreen(float wx, float wy) const {
  float lx = wx, ly = wy;
  if (renderer_) SDL_RenderWindowToLogical(renderer_, int(wx), int(wy), &lx, &ly);
  return {lx, float(Screen::height) - ly};
}

Key WindowHost::MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(int(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(int(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(int(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE:
    case kAndroidBack: return Key::Escape;
    case SDLK_RETURN: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKQUOTE: return Key::BackQuote;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::Unknown;
  }
}

bool WindowHost::HandleEvent(const SDL_Event& e) {
  Input& in = world_.input();
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world_.NotifyApplicationPause(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world_.NotifyApplicationPause(false);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.keysym.sym == SDLK_F11 && e.type == SDL_KEYDOWN && !e.key.repeat && window_) {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
      if (e.key.repeat) return true;
      Key k = MapKey(e.key.keysym.sym);
      if (k != Key::Unknown) in.InjectKey(k, e.type == SDL_KEYDOWN);
      return true;
    }
    // With a logical size set, SDL already gives mouse positions on the virtual screen.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      int id = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      if (id == 0) mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
      in.InjectPointer({PointerKind::Mouse, id, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Began : PointerPhase::Ended,
                        {float(e.button.x), float(Screen::height - e.button.y)}});
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      in.InjectPointer({PointerKind::Mouse, mouseHeld_ ? 0 : -1, PointerPhase::Moved,
                        {float(e.motion.x), float(Screen::height - e.motion.y)}});
      return true;
    case SDL_MOUSEWHEEL:
      in.InjectScroll({e.wheel.preciseX, e.wheel.preciseY});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      Vector2 at = ToScreen(e.tfinger.x * float(ww), e.tfinger.y * float(wh));
      // Fingers get small ids in the order they land, reused once lifted.
      if (e.type == SDL_FINGERDOWN) {
        int id = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == id; })) ++id;
        fingers_[e.tfinger.fingerId] = id;
      }
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) return true;
      PointerPhase phase = e.type == SDL_FINGERDOWN   ? PointerPhase::Began
                           : e.type == SDL_FINGERUP ? PointerPhase::Ended
                                                    : PointerPhase::Moved;
      in.InjectPointer({PointerKind::Touch, it->second, phase, at});
      if (e.type == SDL_FINGERUP) fingers_.erase(it);
      return true;
    }
    default: return true;
  }
}

void WindowHost::Present() {
  if (!renderer_ || !screen_) return;
  Presentation* p = Presentation::Find(world_);
  if (p && p->hasRenderer()) {
    SDL_Surface* s = p->render().renderer().Surface();
    SDL_UpdateTexture(screen_, nullptr, s->pixels, s->pitch);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
  if (overlay_ && overlay_->visible) {
    // The tools draw at window resolution, over the letterboxed game.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    overlay_->Draw(world_);
    SDL_RenderSetLogicalSize(renderer_, lw, lh);
  }
  SDL_RenderPresent(renderer_);
}

bool WindowHost::RunFrame() {
  if (!Ok() || !open_) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (overlay_ && overlay_->ProcessEvent(e)) continue;
    if (!HandleEvent(e)) open_ = false;
  }
  if (!open_) {
    world_.NotifyApplicationQuit();
    return false;
  }
  uint64_t now = SDL_GetPerformanceCounter();
  double dt = double(now - lastTicks_) / double(SDL_GetPerformanceFrequency());
  lastTicks_ = now;
  // A long stall (a dragged window, a debugger) counts as one slow frame, not a jump.
  world_.Frame(float(std::min(dt, 0.1)));
  Present();
  int target = world_.app().targetFrameRate;
  if (target > 0) {
    double spent = double(SDL_GetPerformanceCounter() - now) / double(SDL_GetPerformanceFrequency());
    double wait = 1.0 / target - spent;
    if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
  }
  if (world_.app().quitRequested()) {
    world_.NotifyApplicationQuit();
    open_ = false;
  }
  return open_;
}

int64_t WindowHost::Run(int64_t maxFrames) {
  int64_t n = 0;
  while ((maxFrames < 0 || n < maxFrames) && RunFrame()) ++n;
  return n;
}

}  // namespace eng
