#include "game/ui/DevGui.h"

#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/ui/DebugPanel.h"

#include <SDL.h>
#include <imgui.h>

#include <vector>

namespace game {

namespace {

struct Layer {
  eng::World* world = nullptr;
  int users = 0;
  int hook = 0;
  int overlay = 0;
  ImGuiContext* context = nullptr;
  eng::TextureHandle font;
  std::vector<eng::DrawItem> painted;  // the last GUI frame, in target pixels
};

Layer& State() {
  static Layer layer;
  return layer;
}

// The GUI's font atlas as a picture the frame's renderers can draw.
bool EnsureFont(Layer& l) {
  if (l.font) return true;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
  l.font = eng::Texture::FromSurface(s);
  if (s) SDL_FreeSurface(s);
  ImGui::GetIO().Fonts->SetTexID(reinterpret_cast<ImTextureID>(l.font.get()));
  return l.font != nullptr;
}

// The GUI's triangles, kept for the frame's draw list: over everything else, so the window
// and a screenshot show the same tools.
void Paint(Layer& l, ImDrawData* data) {
  l.painted.clear();
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) continue;
      eng::DrawItem item;
      item.clip = true;
      item.clipRect = {int(cmd.ClipRect.x), int(cmd.ClipRect.y), int(cmd.ClipRect.z - cmd.ClipRect.x),
                       int(cmd.ClipRect.w - cmd.ClipRect.y)};
      if (item.clipRect.w <= 0 || item.clipRect.h <= 0) continue;
      if (cmd.GetTexID() == reinterpret_cast<ImTextureID>(l.font.get())) item.texture = l.font;
      item.vertices.reserve(cmd.ElemCount);
      for (unsigned i = 0; i < cmd.ElemCount; ++i) {
        const ImDrawVert& v = list->VtxBuffer[int(cmd.VtxOffset + list->IdxBuffer[int(cmd.IdxOffset + i)])];
        SDL_Color c{Uint8(v.col), Uint8(v.col >> 8), Uint8(v.col >> 16), Uint8(v.col >> 24)};
        item.vertices.push_back({{v.pos.x, v.pos.y}, c, {v.uv.x, v.uv.y}});
      }
      l.painted.push_back(std::move(item));
    }
  }
}

// Every frame, drawn or not, so the GUI sees every press and settles its windows.
void RunTools(eng::World& world) {
  Layer& l = State();
  eng::RenderSystem& render = eng::Presentation::Of(world).render();
  ImGuiContext* before = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(l.context);
  if (EnsureFont(l)) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(render.width()), float(render.height()));
    io.DeltaTime = world.time().unscaledDeltaTime > 0 ? world.time().unscaledDeltaTime : 1.0f / 60;
    const eng::Input& in = world.input();
    eng::Vector2 mouse = in.mousePosition();
    // Input positions count from the bottom; the frame counts rows from the top.
    io.MousePos = ImVec2(mouse.x, float(render.height()) - mouse.y);
    io.MouseDown[0] = in.GetMouseButton(0);
    ImGui::NewFrame();
    for (DebugPanel* panel : world.FindObjectsOfType<DebugPanel>()) panel->DrawGui();
    for (PTestGUI* row : world.FindObjectsOfType<PTestGUI>()) row->DrawGui();
    ImGui::Render();
    Paint(l, ImGui::GetDrawData());
  }
  ImGui::SetCurrentContext(before);
}

}  // namespace

bool DevGui::Active() { return State().users > 0; }

void DevGui::Attach(eng::World& world) {
  Layer& l = State();
  if (l.users > 0 && l.world != &world) return;  // one world draws tools at a time
  if (l.users++ > 0) return;
  l.world = &world;
  ImGuiContext* before = ImGui::GetCurrentContext();
  l.context = ImGui::CreateContext();
  ImGui::SetCurrentContext(l.context);
  ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
  ImGui::StyleColorsDark();
  ImGui::SetCurrentContext(before);
  l.hook = world.AddHook(eng::FramePhase::Animate, [](eng::World& at) { RunTools(at); });
  l.overlay = eng::Presentation::Of(world).render().AddOverlay([](eng::RenderSystem& r) {
    for (const eng::DrawItem& item : State().painted) r.SubmitOverlay(item);
  });
}

void DevGui::Detach(eng::World& world) {
  Layer& l = State();
  if (l.users == 0 || l.world != &world) return;
  if (--l.users > 0) return;
  world.RemoveHook(l.hook);
  if (eng::Presentation* p = eng::Presentation::Find(world); p && p->hasRenderer()) p->render().RemoveOverlay(l.overlay);
  l.font.reset();
  ImGui::DestroyContext(l.context);
  l = Layer{};
}

}  // namespace game
