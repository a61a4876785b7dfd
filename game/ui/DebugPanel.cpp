/*
 * Fills the console's shared maps, which the drawing code reads, and keeps its switches. Named
 * messages, captured engine lines and the frame rate all pass through Put, which holds one line
 * per key. The maps are emptied when a panel is destroyed. The button row turns a press into a
 * message to the item's target object.
 */
#include "game/ui/DebugPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/DevGui.h"

#include <cmath>
#include <functional>

namespace game {

eng::Ref<DebugPanel> DebugPanel::main;
std::map<std::string, DebugPanel::Message> DebugPanel::messages;
std::map<std::string, DebugPanel::Category> DebugPanel::categories;
std::map<std::string, std::function<void()>> DebugPanel::buttons;

void DebugPanel::Put(const std::string& key, const std::string& name, const std::string& category,
                     const std::string& text, uint32_t color) {
  // A known key only gets the new text; the name, category and colour of its first message stay.
  auto it = messages.find(key);
  if (it == messages.end()) {
    // main must be set by now: its hideNewCategories decides whether a new category starts shown.
    if (!categories.count(category)) categories[category] = Category{category, !main->hideNewCategories};
    it = messages.emplace(key, Message{name, category, {}, color}).first;
  }
  it->second.text = text;
}

void DebugPanel::Log(const std::string& name, const std::string& category, const std::string& message) {
  if (!main) return;
  Put(Key(name, category), name, category, message, 0xFFFFFFFF);
}

void DebugPanel::AddDelegate(const std::string& name, std::function<void()> action) {
  if (!main) return;
  // The category for actions starts shown even when hideNewCategories is on. Adding a name again
  // replaces its action.
  if (!categories.count(delegatesCategory)) categories[delegatesCategory] = Category{delegatesCategory, true};
  buttons[name] = std::move(action);
}

void DebugPanel::Awake() {
  main = this;
  DevGui::Attach(world());
  if (lockOnStart) Lock();
  if (ignoreDefLogOnStart && world().app().isEditor) SwitchDefaultLog();
  engineLog_ = std::make_unique<eng::LogCapture>();
  fpsTime = world().time().unscaledTime;
}

void DebugPanel::Update() {
  // Engine lines: a repeated text updates its one line.
  if (engineLog_) {
    auto lines = engineLog_->Lines();
    // Lines are drained even while ignored, so switching the engine log back on does not bring up
    // a backlog.
    engineLog_->Clear();
    if (!ignoreDefLog) {
      for (const auto& l : lines) {
        const char* category = "Log";
        uint32_t color = 0xFFFFFFFF;
        if (l.level == spdlog::level::warn) {
          category = "Warning";
          // Critical ranks above err in spdlog, so it falls into the Error branch below as well.
          color = warningColor;
        } else if (l.level >= spdlog::level::err) {
          category = "Error";
          color = errorColor;
        }
        std::string key = std::to_string(std::hash<std::string>{}(l.text));
        Put(key, "", category, l.text, color);
      }
    }
  }
  ++FPSCounter;
  double now = world().time().unscaledTime;
  if (now - fpsTime > fpsUpdateDelay) {
    // The count is divided by the real time passed, not by the delay: 31 frames in 0.52 s give
    // 59.6, shown as 60.
    long fps = std::lround(FPSCounter / (now - fpsTime));
    Put(Key("FPS", "System"), "FPS", "System", std::to_string(fps), systemColor);
    fpsTime = now;
    FPSCounter = 0;
  }
}

void DebugPanel::Lock() {
  locked = true;
  opacity = 0.5f;
  catchesTouches = false;
}

void DebugPanel::Unlock() {
  locked = false;
  opacity = 1.0f;
  catchesTouches = true;
}

// Categories keep their switches and the action buttons stay; only the lines go.
void DebugPanel::Clear() { messages.clear(); }

void DebugPanel::SwitchDefaultLog() { ignoreDefLog = !ignoreDefLog; }

void DebugPanel::ShowAll() {
  for (auto& [n, c] : categories) c.state = true;
}

void DebugPanel::HideAll() {
  for (auto& [n, c] : categories) c.state = false;
}

void DebugPanel::Close() { world().Destroy(&gameObject()); }

void DebugPanel::OnDestroy() {
  // Pairs with Attach in Awake: DevGui counts its users and frees the GUI context when the last
  // one leaves.
  DevGui::Detach(world());
  engineLog_.reset();
  messages.clear();
  categories.clear();
  buttons.clear();
  // Another panel may have become main since, and its registration must survive.
  if (main == this) main = nullptr;
}

void PTestGUI::Awake() {
  DevGui::Attach(world());
  RegisterMessage("TestUiResourceBringIn", [this] { TestUiResourceBringIn(); });
  RegisterMessage("TestUiResourceDissMiss", [this] { TestUiResourceDissMiss(); });
}

void PTestGUI::OnDestroy() { DevGui::Detach(world()); }

// An index past the row is ignored, and an item without a target logs an error instead of sending.
void PTestGUI::Press(size_t index) {
  if (index >= items.size()) return;
  auto& item = items[index];
  if (!item.go) {
    eng::LogError("PTestGUI: the button \"{}\" has no target", item.name);
    return;
  }
  world().SendMessage(*item.go, item.msg, {}, true);
}

}  // namespace game
