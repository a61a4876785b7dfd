#include "game/ui/DevGui.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/host/Presentation.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/ui/DebugPanel.h"

#include <SDL.h>
#include <imgui.h>

#include <utility>
#include <vector>

namespace game {

namespace {

struct Rect {
  float x, y, w, h;
};

struct Layer {
  eng::World* world = nullptr;
  int users = 0;
  int hook = 0;
  int overlay = 0;
  ImGuiContext* context = nullptr;
  eng::TextureHandle font;
  std::vector<eng::DrawItem> painted;  // the last GUI frame, in target pixels
  std::vector<Rect> catching;          // windows of the last GUI frame that take presses
  std::vector<Rect> drawing;           // the same, gathered while the tools draw
  float height = 0;                    // of the last GUI frame
  bool mouseDown = false;
  bool releaseNext = false;            // a press and its release came in one frame
  eng::Vector2 pointer;                // where the GUI last saw the pointer
  std::vector<std::pair<const void*, std::function<void()>>> tools;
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

// The GUI sees the pointer as it was, presses it took from the game included. A press and
// its release in one frame are spread over two GUI frames, so the GUI sees a click.
void FeedPointer(Layer& l, const eng::Input& in, float height) {
  ImGuiIO& io = ImGui::GetIO();
  // A pointer the tools hold does not move the game's mouse: keep where it was last seen.
  eng::Vector2 at = l.mouseDown || in.overlayHolds() ? l.pointer : in.mousePosition();
  if (l.releaseNext) {
    l.mouseDown = false;
    l.releaseNext = false;
  }
  for (const eng::PointerEvent& e : in.overlayEvents()) {
    if (e.kind == eng::PointerKind::Mouse && e.id < 0) at = e.position;
    if (e.id != 0) continue;  // the left button or the first finger
    at = e.position;
    if (e.phase == eng::PointerPhase::Began) {
      l.mouseDown = true;
    } else if (e.phase == eng::PointerPhase::Ended || e.phase == eng::PointerPhase::Canceled) {
      if (l.mouseDown) l.releaseNext = true;
    }
  }
  l.pointer = at;
  // Input positions count from the bottom; the frame counts rows from the top.
  io.MousePos = ImVec2(at.x, height - at.y);
  io.MouseDown[0] = l.mouseDown;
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
    FeedPointer(l, world.input(), float(render.height()));
    ImGui::NewFrame();
    l.drawing.clear();
    for (DebugPanel* panel : world.FindObjectsOfType<DebugPanel>()) panel->DrawGui();
    for (PTestGUI* row : world.FindObjectsOfType<PTestGUI>()) row->DrawGui();
    auto tools = l.tools;  // a tool may take itself off while it draws
    for (auto& [owner, draw] : tools)
      if (draw) draw();
    l.catching.swap(l.drawing);
    l.height = float(render.height());
    ImGui::Render();
    Paint(l, ImGui::GetDrawData());
  }
  ImGui::SetCurrentContext(before);
}

}  // namespace

bool DevGui::Active() { return State().users > 0; }

void DevGui::AddTool(const void* owner, std::function<void()> draw) {
  RemoveTool(owner);
  State().tools.emplace_back(owner, std::move(draw));
}

void DevGui::RemoveTool(const void* owner) {
  std::erase_if(State().tools, [owner](const auto& t) { return t.first == owner; });
}

void DevGui::CatchPresses(float x, float y, float width, float height) {
  State().drawing.push_back({x, y, width, height});
}

bool DevGui::Covers(float screenX, float screenY) {
  const Layer& l = State();
  const float y = l.height - screenY;
  for (const Rect& r : l.catching)
    if (screenX >= r.x && screenX < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
  return false;
}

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
  world.input().SetOverlayAt([](eng::Vector2 p) { return DevGui::Covers(p.x, p.y); });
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
  world.input().SetOverlayAt(nullptr);
  if (eng::Presentation* p = eng::Presentation::Find(world); p && p->hasRenderer()) p->render().RemoveOverlay(l.overlay);
  l.font.reset();
  ImGui::DestroyContext(l.context);
  l = Layer{};
}

}  // namespace game
