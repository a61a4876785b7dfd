/*
 * Draws the developer console and the test button row with Dear ImGui, and turns clicks into calls
 * on the same objects. Both DrawGui methods need a current ImGui context and an open GUI frame.
 * Areas that keep presses from the game are reported to DevGui on every draw, because it gathers
 * that list anew each frame.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/lobby/UiResource.h"
#include "game/ui/DebugPanel.h"
#include "game/ui/DevGui.h"

#include <imgui.h>

namespace game {

namespace {
// The lowest byte is red and the highest alpha: 0xFF33CCFF gives red 1, green 0.8, blue 0.2 and
// alpha 1.
ImVec4 Rgba(uint32_t abgr) {
  return ImVec4(float(abgr & 0xFF) / 255, float((abgr >> 8) & 0xFF) / 255, float((abgr >> 16) & 0xFF) / 255,
                float((abgr >> 24) & 0xFF) / 255);
}
}  // namespace

void DebugPanel::DrawGui() {
  // Unlocked, the background alpha is 0.75; Lock sets opacity to 0.5, which makes it 0.375.
  ImGui::SetNextWindowBgAlpha(0.75f * opacity);
  ImGui::SetNextWindowPos(ImVec2(10, 110), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(440, 360), ImGuiCond_FirstUseEver);
  // Locked, the log lets every touch through to the game; the unlock panel, a window of its
  // own, still takes them, so the lock can always be undone.
  ImGuiWindowFlags flags = catchesTouches ? 0 : ImGuiWindowFlags_NoInputs;
  if (locked) {
    ImVec2 at = ImGui::GetMainViewport()->Pos;
    ImGui::SetNextWindowPos(ImVec2(at.x + 10, at.y + 60), ImGuiCond_Always);
    // A fixed size: a window sized to fit reads as large on its first frame.
    ImGui::SetNextWindowSize(ImVec2(80, 40), ImGuiCond_Always);
    ImGui::Begin("Console unlock", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    CatchWindow();
    // flags was computed before this click, so the log window itself ignores input until the next
    // frame.
    if (Control("Unlock")) Unlock();
    ImGui::End();
  }
  if (!ImGui::Begin("Console", nullptr, flags)) {
    // ImGui wants End after every Begin, even one that returns false.
    ImGui::End();
    return;
  }
  if (catchesTouches) CatchWindow();
  if (!locked) {
    if (Control("Lock")) Lock();
    ImGui::SameLine();
    if (Control("Clear")) Clear();
    ImGui::SameLine();
    if (ignoreDefLog) ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.1f, 0.6f, 0.2f, 1));
    // The click below flips ignoreDefLog, so the pop must follow the value the push saw, or the
    // style stack loses its balance.
    bool pushed = ignoreDefLog;
    if (Control("Engine log")) SwitchDefaultLog();
    if (pushed) ImGui::PopStyleColor();
    ImGui::SameLine();
    if (Control("Show all")) ShowAll();
    ImGui::SameLine();
    if (Control("Hide all")) HideAll();
    ImGui::SameLine();
    if (Control("Close")) {
      // Closing destroys the panel, whose OnDestroy empties the maps read below, so the window is
      // ended first and drawing stops here.
      ImGui::End();
      Close();
      return;
    }
    // One switch per category.
    for (auto& [name, category] : categories) {
      // Messages logged without a category are filed under an empty name, which needs a visible
      // label here.
      ImGui::Checkbox(name.empty() ? "(none)" : name.c_str(), &category.state);
      ImGui::SameLine();
    }
    ImGui::NewLine();
  }
  ImGui::Separator();
  for (auto& [action, run] : buttons) {
    auto c = categories.find(delegatesCategory);
    if (c != categories.end() && !c->second.state) break;
    // The action may add another delegate while the loop runs: inserting into a std::map leaves
    // its iterators valid.
    if (ImGui::Button(action.c_str()) && run) run();
    ImGui::SameLine();
  }
  if (!buttons.empty()) ImGui::NewLine();
  for (const auto& [key, m] : messages) {
    auto c = categories.find(m.category);
    // A line is skipped only if its category exists and is switched off.
    if (c != categories.end() && !c->second.state) continue;
    ImGui::PushStyleColor(ImGuiCol_Text, Rgba(m.color));
    if (m.name.empty())
      ImGui::TextWrapped("[%s] %s", m.category.c_str(), m.text.c_str());
    else
      ImGui::TextWrapped("[%s] %s: %s", m.category.c_str(), m.name.c_str(), m.text.c_str());
    ImGui::PopStyleColor();
  }
  ImGui::End();
}

bool DebugPanel::Control(const char* caption) {
  bool pressed = ImGui::Button(caption);
  // These calls describe the last item drawn, so they must directly follow the button.
  ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
  controlRects[caption] = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  return pressed;
}

// Call it between Begin and End, since it measures the current window.
void DebugPanel::CatchWindow() {
  ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  DevGui::CatchPresses(at.x, at.y, size.x, size.y);
}

void PTestGUI::DrawGui() {
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::Begin("TestButtons", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoSavedSettings);
  for (size_t i = 0; i < items.size(); ++i) {
    // With the default size 50 and gap 10, the third button starts at x = 120.
    ImGui::SetCursorPos(ImVec2(float(i) * (sizeX + spaceX), 0));
    // The index keeps buttons with the same name apart, as ImGui derives their identity from the
    // label.
    ImGui::PushID(int(i));
    if (ImGui::Button(items[i].name.c_str(), ImVec2(sizeX, sizeY))) Press(i);
    // Only the buttons take presses; the row's empty space lets them through.
    ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
    DevGui::CatchPresses(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    ImGui::PopID();
  }
  ImGui::End();
}

// Awake registers this method and the next by name, so a message can call them; without a
// UiResource instance they do nothing.
void PTestGUI::TestUiResourceBringIn() {
  if (UiResource::ins) UiResource::ins->BringIn();
}

void PTestGUI::TestUiResourceDissMiss() {
  if (UiResource::ins) UiResource::ins->DissMiss();
}

}  // namespace game
