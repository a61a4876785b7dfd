/*
 * Keeps a booster toggle in step with the shared bag, and turns the bag into booster objects when
 * a board is built. The bag is static, so it holds the choice while buttons come and go: OnEnable
 * reads it back, and SetEquiped writes it. A click toggles an owned booster and opens the store
 * for one that is not owned.
 */
#include "game/board/SUBoosterButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "game/board/BoosterButton.h"
#include "game/board/ContentAssistant.h"
#include "game/board/ItemCounter.h"
#include "game/ui/UIAssistant.h"

#include <algorithm>

namespace game {

std::vector<std::string> SUBoosterButton::bag;

namespace {
const eng::StaticReset kReset([] { SUBoosterButton::bag.clear(); });

bool InBag(const std::string& name) { return std::find(SUBoosterButton::bag.begin(), SUBoosterButton::bag.end(), name) != SUBoosterButton::bag.end(); }
}  // namespace

void SUBoosterButton::Awake() {
  world().SendMessage(gameObject(), "BoosterInitialize", {}, false);
  button = GetComponent<eng::UIButton>();
  // They refresh themselves when shown.
  BoosterButton::BindItemWidgets(gameObject(), boosterItemId, false);
  // The listener holds a reference it tests on each click, so a click that comes after the button
  // is gone does nothing.
  eng::Ref<SUBoosterButton> self = this;
  if (button)
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  // Unequipped to begin with; the bag is left alone, it outlives the lobby.
  _equiped = false;
  if (selected) selected->SetActive(false);
  if (unselected) unselected->SetActive(true);
}

// Brings back the choice that Awake cleared from the button but left in the bag.
void SUBoosterButton::OnEnable() { SetEquiped(InBag(boosterItemId)); }

void SUBoosterButton::SetEquiped(bool on) {
  // Nothing is redrawn when the state is unchanged, which is why Awake sets both marks itself.
  if (on == _equiped) return;
  _equiped = on;
  if (selected) selected->SetActive(on);
  if (unselected) unselected->SetActive(!on);
  // When OnEnable restores the state the name is already in the bag, and must not be added twice.
  if (on && !InBag(boosterItemId)) bag.push_back(boosterItemId);
  if (!on) std::erase(bag, boosterItemId);
}

void SUBoosterButton::OnClick() {
  if (OwnedItemCount(boosterItemId) != 0) {
    SetEquiped(!_equiped);
    return;
  }
  // Set before the page opens, so the store can tell which booster was asked for.
  BoosterButton::boosterSelectedId = boosterItemId;
  if (UIAssistant::main) UIAssistant::main->ShowPage("Store");
}

std::string SUBoosterButton::TemplateOf(const std::string& itemId) {
  if (itemId == "bombs") return "SUBoosterBombs";
  if (itemId == "rainbow") return "SUBoosterRainbow";
  if (itemId == "ladybird") return "SUBoosterLadybird";
  return {};
}

void SUBoosterButton::Generate(eng::Transform* parent) {
  if (!ContentAssistant::main) return;
  // A copy: the boosters take their names out of the bag on their first frame.
  const std::vector<std::string> names = bag;
  for (const std::string& name : names) {
    std::string key = TemplateOf(name);
    // A name without a template makes no object, and this loop leaves it in the bag.
    if (key.empty()) continue;
    if (eng::GameObject* go = ContentAssistant::main->GetItem(key)) go->transform().SetParent(parent, true);
  }
}

}  // namespace game
