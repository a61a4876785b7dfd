#include "engine/host/WindowHost.h"

#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {
// Android reports its back key as this key code.
constexpr SDL_Keycode kAndroidBack = SDLK_AC_BACK;
}  // namespace

SDL_Rect FitWindow(int wantWidth, int wantHeight, SDL_Rect usable) {
  // Room for a title bar and a border the window manager may add.
  constexpr int kDecoration = 64;
  int w = std::max(wantWidth, 1), h = std::max(wantHeight, 1);
  int roomW = std::max(usable.w - 16, 90), roomH = std::max(usable.h - kDecoration, 160);
  double scale = std::min({1.0, double(roomW) / w, double(roomH) / h});
  int fh = std::max(160, int(std::lround(h * scale)));
  int fw = std::max(90, int(std::lround(double(fh) * w / h)));
  return {usable.x + (usable.w - fw) / 2, usable.y + std::max(0, (usable.h - fh) / 2), fw, fh};
}

namespace {

// A driver that shows nothing is only taken when asked for by name (tests do).
bool ShowsNothing(const char* driver) {
  if (!driver) return true;
  std::string d = driver;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return (d == "dummy" || d == "offscreen" || d == "evdev") && !(asked && d == asked);
}

}  // namespace

WindowHost::WindowHost(World& world, WindowOptions options) : world_(world), options_(std::move(options)) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error_ = std::string("no display: ") + SDL_GetError();
      return;
    }
    ownsVideo_ = true;
  }
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    error_ = std::string("no display (SDL's video driver is ") +
             (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") + ")";
    return;
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse is not a finger
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // and a finger is not a mouse
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Rect usable{0, 0, options_.width, options_.height + 64};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  SDL_Rect at = FitWindow(options_.width, options_.height, usable);
  window_ = SDL_CreateWindow(options_.title.c_str(), at.x, at.y, at.w, at.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error_ = SDL_GetError();
    return;
  }
  auto driverIndex = [](const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
      SDL_RendererInfo info{};
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
  };
  Uint32 flags = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  int driver = -1;
  if (!options_.renderDriver.empty()) {
    driver = driverIndex(options_.renderDriver);
    if (driver < 0) LogWarn("window: no render driver '{}'; taking the best there is", options_.renderDriver);
  } else if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    // Unless told otherwise, GLES2 first: a software GL draws our picture through it in about
    // half the time of the desktop GL path, and graphics hardware does either at ease.
    driver = driverIndex("opengles2");
  }
  renderer_ = driver >= 0 ? SDL_CreateRenderer(window_, driver, flags) : nullptr;
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error_ = std::string("no renderer for it: ") + SDL_GetError();
    return;
  }
  SDL_RenderSetLogicalSize(renderer_, Screen::width, Screen::height);
  device_ = std::make_unique<RenderDevice>(renderer_, false);
  device_->letterbox = true;
  device_->batch = true;
  LogInfo("window: {}x{} drawn by {}", at.w, at.h, device_->Name());
  overlay_ = std::make_unique<DevOverlay>(window_, renderer_);
  Presentation& p = Presentation::Of(world_);
  p.renderEveryFrame = true;
  p.render().AttachWindow(device_.get());
  if (options_.deviceAudio) p.UseDeviceAudio();
  lastTicks_ = SDL_GetPerformanceCounter();
}

WindowHost::~WindowHost() {
  overlay_.reset();
  if (Presentation* p = Presentation::Find(world_)) {
    p->renderEveryFrame = false;
    if (p->hasRenderer() && p->render().window() == device_.get()) p->render().AttachWindow(nullptr);
  }
  device_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowHost::SetFullscreen(bool on) {
  if (!window_ || on == fullscreen_) return;
  // Full screen is a borderless window over the whole display: the system's full-screen
  // state needs a window manager to carry it out, and without one the picture was cut to
  // the old window's strip and never came back.
  if (on) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_Rect bounds{0, 0, windowed_.w, windowed_.h};
    SDL_GetDisplayBounds(display, &bounds);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowResizable(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    SDL_RaiseWindow(window_);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowResizable(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  fullscreen_ = on;
  FitPicture();
}

void WindowHost::FitPicture() {
  if (!renderer_) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w == outputW_ && h == outputH_) return;
  outputW_ = w;
  outputH_ = h;
  // Setting the logical size again makes SDL place the letterbox for the new output size,
  // also when no size event came (no window manager).
  SDL_RenderSetLogicalSize(renderer_, Screen::width, Screen::height);
}

Vector2 WindowHost::ToScreen(float wx, float wy) const {
  if (!renderer_ || !window_) return {wx, float(Screen::height) - wy};
  // In floats: a finger's small moves must not round away.
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  float dpiX = ww > 0 ? float(ow) / float(ww) : 1, dpiY = wh > 0 ? float(oh) / float(wh) : 1;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect vp{0, 0, 0, 0};
  SDL_RenderGetViewport(renderer_, &vp);
  float lx = wx * dpiX / sx - float(vp.x), ly = wy * dpiY / sy - float(vp.y);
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
      if (e.key.keysym.sym == SDLK_F11 && e.type == SDL_KEYDOWN && !e.key.repeat) SetFullscreen(!fullscreen_);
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
  if (!device_) return;
  Presentation* p = Presentation::Find(world_);
  // The world's render step drew the frame on this window already; a frame without one
  // shows the last picture again, or black before the first.
  if (!p || !p->hasRenderer() || p->render().window() != device_.get())
    device_->Draw({}, Color{0, 0, 0, 1});
  else if (p->render().framesRendered() == presentedFrame_)
    p->render().DrawLast();
  if (p && p->hasRenderer()) presentedFrame_ = p->render().framesRendered();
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
  FitPicture();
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
