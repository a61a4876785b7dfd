#include "game/ui/DevGui.h"

#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/render/RenderSystem.h"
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
  ImGuiContext* context = nullptr;
  SDL_Surface* target = nullptr;
  SDL_Renderer* painter = nullptr;
  SDL_Texture* font = nullptr;
};

Layer& State() {
  static Layer layer;
  return layer;
}

void DropPainter(Layer& l) {
  if (l.font) SDL_DestroyTexture(l.font);
  if (l.painter) SDL_DestroyRenderer(l.painter);
  l.font = nullptr;
  l.painter = nullptr;
  l.target = nullptr;
}

// A software painter on the frame's surface, with the GUI's font as its texture.
bool EnsurePainter(Layer& l, SDL_Surface* surface) {
  if (l.target == surface && l.painter) return true;
  DropPainter(l);
  l.painter = SDL_CreateSoftwareRenderer(surface);
  if (!l.painter) return false;
  l.target = surface;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  l.font = SDL_CreateTexture(l.painter, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (l.font) {
    SDL_UpdateTexture(l.font, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(l.font, SDL_BLENDMODE_BLEND);
  }
  ImGui::GetIO().Fonts->SetTexID(reinterpret_cast<ImTextureID>(l.font));
  return l.font != nullptr;
}

void Paint(Layer& l, ImDrawData* data) {
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    const ImDrawVert* verts = list->VtxBuffer.Data;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) continue;
      SDL_Rect clip{int(cmd.ClipRect.x), int(cmd.ClipRect.y), int(cmd.ClipRect.z - cmd.ClipRect.x),
                    int(cmd.ClipRect.w - cmd.ClipRect.y)};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(l.painter, &clip);
      const ImDrawVert* v = verts + cmd.VtxOffset;
      const int stride = int(sizeof(ImDrawVert));
      SDL_RenderGeometryRaw(l.painter, static_cast<SDL_Texture*>(cmd.GetTexID()),
                            reinterpret_cast<const float*>(&v->pos), stride,
                            reinterpret_cast<const SDL_Color*>(&v->col), stride,
                            reinterpret_cast<const float*>(&v->uv), stride, list->VtxBuffer.Size - int(cmd.VtxOffset),
                            list->IdxBuffer.Data + cmd.IdxOffset, int(cmd.ElemCount), int(sizeof(ImDrawIdx)));
    }
  }
  SDL_RenderSetClipRect(l.painter, nullptr);
  SDL_RenderFlush(l.painter);
}

void DrawTools(eng::World& world) {
  Layer& l = State();
  auto& present = eng::Presentation::Of(world);
  SDL_Surface* surface = present.render().renderer().Surface();
  if (!surface) return;
  ImGui::SetCurrentContext(l.context);
  if (!EnsurePainter(l, surface)) return;
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(float(surface->w), float(surface->h));
  io.DeltaTime = world.time().unscaledDeltaTime > 0 ? world.time().unscaledDeltaTime : 1.0f / 60;
  const eng::Input& in = world.input();
  eng::Vector2 mouse = in.mousePosition();
  // Input positions count from the bottom; the frame counts rows from the top.
  io.MousePos = ImVec2(mouse.x, float(surface->h) - mouse.y);
  io.MouseDown[0] = in.GetMouseButton(0);
  ImGui::NewFrame();
  for (DebugPanel* panel : world.FindObjectsOfType<DebugPanel>()) panel->DrawGui();
  for (PTestGUI* row : world.FindObjectsOfType<PTestGUI>()) row->DrawGui();
  ImGui::Render();
  Paint(l, ImGui::GetDrawData());
}

}  // namespace

bool DevGui::Active() { return State().users > 0; }

void DevGui::Attach(eng::World& world) {
  Layer& l = State();
  if (l.users > 0 && l.world != &world) return;  // one world draws tools at a time
  if (l.users++ > 0) return;
  l.world = &world;
  l.context = ImGui::CreateContext();
  ImGui::SetCurrentContext(l.context);
  ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
  ImGui::StyleColorsDark();
  eng::Presentation::Of(world);  // the frame's own drawing goes first
  l.hook = world.AddHook(eng::FramePhase::Render, [](eng::World& w) { DrawTools(w); });
}

void DevGui::Detach(eng::World& world) {
  Layer& l = State();
  if (l.users == 0 || l.world != &world) return;
  if (--l.users > 0) return;
  world.RemoveHook(l.hook);
  DropPainter(l);
  ImGui::DestroyContext(l.context);
  l = Layer{};
}

}  // namespace game
