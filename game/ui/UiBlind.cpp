#include "game/ui/UiBlind.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/audio/UiButtonSound.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace game {

TemplateCache UiBlind::_resUiBlind{UiBlind::kTemplate};

std::vector<UiBlind::Entry>& UiBlind::Holder() {
  static std::vector<Entry> holder;
  std::erase_if(holder, [](const Entry& e) { return !e.panel || !e.blind; });
  return holder;
}

UiBlind* UiBlind::Find(const eng::UIPanel& panel) {
  for (Entry& e : Holder())
    if (e.panel.get() == &panel) return e.blind.get();
  return nullptr;
}

size_t UiBlind::Count() { return Holder().size(); }

void UiBlind::Awake() {
  RegisterMessage("OnClick", [this]() { OnHit(); });
}

UiBlind* UiBlind::Make(eng::UIPanel& panel, eng::Transform* parent, const float* z) {
  if (UiBlind* existing = Find(panel)) return existing;
  eng::World& world = panel.world();
  const eng::TemplateRef& tmpl = _resUiBlind.Get(world);
  if (!tmpl) return nullptr;
  eng::GameObject* go = Util::Instantiate(tmpl, parent);
  UiBlind* blind = go ? go->GetComponent<UiBlind>() : nullptr;
  if (!blind) {
    eng::LogError("Qel UiBlind: the template \"{}\" has no UiBlind", kTemplate);
    if (go) world.DestroyImmediate(go);
    return nullptr;
  }
  if (z) Util::TransfomZ(go->transform(), *z);
  Holder().push_back(Entry{&panel, blind});
  return blind;
}

UiBlind* UiBlind::Create_BringIn(eng::UIPanel& panel, std::function<void()> onClick, eng::Transform* parent) {
  UiBlind* blind = Make(panel, parent, nullptr);
  if (blind) blind->BringIn(panel, std::move(onClick));
  return blind;
}

UiBlind* UiBlind::Create_BringIn(eng::UIPanel& panel, std::function<void()> onClick, eng::Transform* parent,
                                 float z) {
  UiBlind* blind = Make(panel, parent, &z);
  if (blind) blind->BringIn(panel, std::move(onClick));
  return blind;
}

void UiBlind::BringIn(const eng::UIPanel& panel, std::function<void()> onClick) {
  if (uiBtnSnd) uiBtnSnd->soundPlay = static_cast<bool>(onClick);
  _onClick = std::move(onClick);
  if (myPanel) myPanel->depth = panel.depth - 1;
  gameObject().SetActive(true);
}

void UiBlind::DissMiss_Kill(eng::UIPanel& panel) {
  auto& holder = Holder();
  auto it = std::find_if(holder.begin(), holder.end(), [&](const Entry& e) { return e.panel.get() == &panel; });
  if (it == holder.end()) return;
  eng::Ref<UiBlind> blind = it->blind;
  holder.erase(it);
  blind->gameObject().SetActive(false);
  blind->world().DestroyImmediate(&blind->gameObject());
}

void UiBlind::OnHit() {
  if (_onClick) {
    auto action = _onClick;  // the action may take this blind down
    action();
  }
}

}  // namespace game
