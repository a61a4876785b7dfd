/*
 * Turns the Escape key into a call to the most recently added live handler. Update polls the key
 * and CallLastEvent picks the handler from the end of the vector, while AddEvent and RevEvent
 * change the vector between presses.
 */
#include "game/ui/PBackKeyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/PSoundManager.h"
#include "game/rules/SceneSingleton.h"
#include "game/ui/UiSystem.h"

#include <algorithm>

namespace game {

eng::Ref<PBackKeyManager> PBackKeyManager::ins;

PBackKeyManager* PBackKeyManager::Create() {
  return CreateSceneSingleton(ins, "PBackKeyManager", false);
}

void PBackKeyManager::Awake() { ins = this; }

// Clears ins only if it still points here, so a manager that goes late cannot drop its successor.
void PBackKeyManager::OnDestroy() {
  if (ins.get() == this) ins.Reset();
}

void PBackKeyManager::Update() {
  if (world().input().GetKeyDown(eng::Key::Escape)) CallLastEvent();
}

void PBackKeyManager::AddEvent(const BackEvent& handler) {
  if (std::find(_eventHolder.begin(), _eventHolder.end(), handler) != _eventHolder.end()) return;
  _eventHolder.push_back(handler);
}

void PBackKeyManager::RevEvent(const BackEvent& handler) {
  auto it = std::find(_eventHolder.begin(), _eventHolder.end(), handler);
  if (it != _eventHolder.end()) _eventHolder.erase(it);
}

void PBackKeyManager::CallLastEvent() {
  if (UiSystem::IsInputBlock()) return;
  // The click comes before the stack is looked at, so it sounds even when no handler is left.
  PSoundManager::PlayClickNow();
  // A handler whose object is gone would hide the live ones under it.
  std::erase_if(_eventHolder, [](const BackEvent& e) { return e.IsNull(); });
  if (_eventHolder.empty()) return;
  BackEvent top = _eventHolder.back();  // the handler may change the stack
  top();
}

}  // namespace game
