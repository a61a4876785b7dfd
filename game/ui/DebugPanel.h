#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The on-screen developer console: log lines grouped in categories, a frame-rate line and
// buttons for developer actions. It exists only where a scene places it; every static call
// does nothing without one. Drawn with the immediate-mode GUI by the host's GUI pass.
class DebugPanel : public eng::Component {
 public:
  static constexpr const char* delegatesCategory = "Delegates";

  struct Message {
    std::string name;
    std::string category;
    std::string text;
    uint32_t color = 0xFFFFFFFF;
  };
  struct Category {
    std::string name;
    bool state = true;  // shown
  };

  static eng::Ref<DebugPanel> main;
  static std::map<std::string, Message> messages;
  static std::map<std::string, Category> categories;
  static std::map<std::string, std::function<void()>> buttons;
  static constexpr uint32_t systemColor = 0xFF66CCFF;
  static constexpr uint32_t warningColor = 0xFF33CCFF;
  static constexpr uint32_t errorColor = 0xFF4444FF;

  // Settings.
  bool lockOnStart = false;
  bool ignoreDefLogOnStart = false;
  bool hideNewCategories = false;
  bool ignoreDefLog = false;
  bool locked = false;
  float fpsUpdateDelay = 0.5f;
  float opacity = 1.0f;
  bool catchesTouches = true;

  static void Log(const std::string& name, const std::string& category, const std::string& message);
  static void Log(const std::string& name, const std::string& message) { Log(name, "", message); }
  static void AddDelegate(const std::string& name, std::function<void()> action);
  // The line key of a message.
  static std::string Key(const std::string& name, const std::string& category) { return name + "_" + category; }

  // Control buttons.
  void Lock();
  void Unlock();
  void Clear();
  void SwitchDefaultLog();
  void ShowAll();
  void HideAll();
  void Close();

  // Draws the console in the current GUI frame.
  void DrawGui();
  // Where each control button was last drawn (GUI pixels, top left origin: x, y, w, h).
  std::map<std::string, std::array<float, 4>> controlRects;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The window being drawn takes presses from the game.
  static void CatchWindow();
  bool Control(const char* caption);
  static void Put(const std::string& key, const std::string& name, const std::string& category,
                  const std::string& text, uint32_t color);

  double fpsTime = 0;
  int FPSCounter = 0;
  std::unique_ptr<eng::LogCapture> engineLog_;
};

// A row of immediate-mode buttons that send named messages to chosen objects.
class PTestGUI : public eng::Component {
 public:
  struct GoAndSendMsg {
    std::string name;
    eng::Ref<eng::GameObject> go;
    std::string msg;
  };
  std::vector<GoAndSendMsg> items;
  float spaceX = 10, spaceY = 10;
  float sizeX = 50, sizeY = 50;

  void DrawGui();
  // Presses the item's button as a click would.
  void Press(size_t index);
  void TestUiResourceBringIn();
  void TestUiResourceDissMiss();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
