/*
 * Keeps one blind per popup panel in a registry: creation looks there first, and removal takes the
 * entry out before destroying the object. A tap arrives as the "OnClick" message and runs the
 * stored action.
 */
#include "game/ui/UiBlind.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/audio/UiButtonSound.h"
#include "game/ui/Util.h"


namespace game {

TemplateCache UiBlind::_resUiBlind{UiBlind::kTemplate};

PanelRegistry<UiBlind>& UiBlind::_dicBlindHolder() {
  // Built on first use, so it does not depend on the order in which statics of different files are
  // set up.
  static PanelRegistry<UiBlind> holder;
  return holder;
}

UiBlind* UiBlind::Find(const eng::UIPanel& panel) { return _dicBlindHolder().Find(panel); }

size_t UiBlind::Count() { return _dicBlindHolder().Count(); }

void UiBlind::Awake() {
  RegisterMessage("OnClick", [this]() { OnHit(); });
}

UiBlind* UiBlind::Make(eng::UIPanel& panel, eng::Transform* parent, const float* z) {
  // An existing blind keeps its parent and z; the caller's BringIn still replaces its action and
  // depth.
  if (UiBlind* existing = Find(panel)) return existing;
  UiBlind* blind = _resUiBlind.InstantiateAs<UiBlind>(panel.world(), parent);
  if (!blind) return nullptr;
  if (z) Util::TransfomZ(blind->transform(), *z);
  _dicBlindHolder().Add(panel, *blind);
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
  // Must be read before the move on the next line, which leaves onClick unspecified.
  if (uiBtnSnd) uiBtnSnd->soundPlay = static_cast<bool>(onClick);
  _onClick = std::move(onClick);
  // A panel at depth 10 gets its blind at 9. The depth is copied here once, so a later change to
  // the panel's depth does not carry over.
  if (myPanel) myPanel->depth = panel.depth - 1;
  gameObject().SetActive(true);
}

void UiBlind::DissMiss_Kill(eng::UIPanel& panel) {
  UiBlind* blind = _dicBlindHolder().Remove(panel);
  if (!blind) return;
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
