/*
 * Draws a Dear ImGui window over the game with frame figures, a time-scale slider and the routine
 * list, followed by the panels registered by the game. The overlay owns its own ImGui context and
 * makes it current just for the length of a call, so another context in the process is left as it
 * was. Nothing is drawn until both SDL back ends are set up and the overlay is visible.
 */
#include "engine/host/DevOverlay.h"

#include "engine/core/World.h"
#include "engine/host/Presentation.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

namespace eng {
namespace {

struct Panel {
  std::string name;
  std::function<void()> draw;
};
// The developer tools the game registered; one list for the one window.
std::vector<Panel>& Panels() {
  // A function-local static is built on first use, so panels can be added during static
  // initialisation elsewhere.
  static std::vector<Panel> p;
  return p;
}

// Makes a context current for a scope and puts the one before it back.
class UseContext {
 public:
  explicit UseContext(ImGuiContext* c) : before_(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(c); }
  ~UseContext() { ImGui::SetCurrentContext(before_); }
  UseContext(const UseContext&) = delete;
  UseContext& operator=(const UseContext&) = delete;

 private:
  ImGuiContext* before_;
};

}  // namespace

void DevOverlay::AddPanel(std::string name, std::function<void()> draw) {
  Panels().push_back({std::move(name), std::move(draw)});
}
void DevOverlay::ClearPanels() { Panels().clear(); }

DevOverlay::DevOverlay(SDL_Window* window, SDL_Renderer* renderer) {
  if (!window || !renderer) return;
  IMGUI_CHECKVERSION();
  ImGuiContext* before = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini next to the game
  ImGui::StyleColorsDark();
  // Both back ends are needed. If the renderer one fails, the platform one is undone here, since
  // the destructor shuts them down only when ready_ is set.
  bool platform = ImGui_ImplSDL2_InitForSDLRenderer(window);
  bool painter = platform && ImGui_ImplSDLRenderer_Init(renderer);
  if (platform && !painter) ImGui_ImplSDL2_Shutdown();
  ready_ = painter;
  ImGui::SetCurrentContext(before);
}

DevOverlay::~DevOverlay() {
  if (!context_) return;
  ImGuiContext* before = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(context_);
  if (ready_) {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
  }
  ImGui::DestroyContext(context_);
  // If the overlay's own context was the current one, it has just been freed, so null is restored
  // instead.
  ImGui::SetCurrentContext(before == context_ ? nullptr : before);
}

bool DevOverlay::ProcessEvent(const SDL_Event& e) {
  // The toggle comes before the ready_ test and skips key repeats, so holding F1 flips the overlay
  // once.
  if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && !e.key.repeat) {
    visible = !visible;
    return true;
  }
  if (!ready_ || !visible) return false;
  UseContext use(context_);
  ImGui_ImplSDL2_ProcessEvent(&e);
  ImGuiIO& io = ImGui::GetIO();
  bool mouse = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION ||
               e.type == SDL_MOUSEWHEEL;
  bool keys = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
  return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void DevOverlay::Draw(World& world) {
  if (!ready_ || !visible) return;
  UseContext use(context_);
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::Begin("Engine");
  const FrameTime& t = world.time();
  // A delta of 0.016 s shows as 62.5 fps; a zero delta shows 0 rather than dividing by it.
  ImGui::Text("frame %lld  %.1f fps", static_cast<long long>(t.frameCount),
              t.unscaledDeltaTime > 0 ? 1.0f / t.unscaledDeltaTime : 0.0f);
  float scale = t.timeScale;
  if (ImGui::SliderFloat("time scale", &scale, 0, 4)) world.SetTimeScale(scale);
  if (Presentation* p = Presentation::Find(world)) {
    ImGui::Text("tweens %d", p->tweens().ActiveCount());
    if (p->hasRenderer()) ImGui::Text("draw calls %d", p->render().LastDrawCalls());
  }
  if (ImGui::CollapsingHeader("routines")) ImGui::TextUnformatted(world.DescribeRoutines().c_str());
  ImGui::End();
  for (auto& panel : Panels()) {
    ImGui::Begin(panel.name.c_str());
    if (panel.draw) panel.draw();
    ImGui::End();
  }
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace eng
