/*
 * Handles presses on the booster buttons and shows the ones that suit the level. The shared state
 * is boosterSelectedId: OnClick writes it before it opens a page, and the two label words look the
 * catalogue entry up from it. A booster of the Message type that is owned leaves the selection
 * alone. BoosterList pairs each button with its limitations once and then switches the children on
 * and off from those pairs.
 */
#include "game/board/BoosterButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "game/board/ItemCounter.h"
#include "game/session/SessionAssistant.h"
#include "game/shop/QuorbStoreAssistant.h"
#include "game/ui/PageWidgets.h"
#include "game/ui/UIAssistant.h"

namespace game {

std::string BoosterButton::boosterSelectedId;

namespace {
// The selection is static and outlives the buttons, so its clearing is registered separately.
const eng::StaticReset kReset([] { BoosterButton::boosterSelectedId.clear(); });

const QuorbStoreAssistant::ItemInfo* SelectedInfo() {
  return QuorbStoreAssistant::main ? QuorbStoreAssistant::main->GetItemByID(BoosterButton::boosterSelectedId)
                                   : nullptr;
}

void ShowPage(const std::string& name) {
  if (UIAssistant::main) UIAssistant::main->ShowPage(name);
}
}  // namespace

void BoosterButton::RegisterWords() {
  // The lookup sits inside the function, so a later selection changes the text without registering
  // again.
  DinaLabel::SetWord("BoosterSelectedName", [] {
    const auto* info = SelectedInfo();
    return info ? info->name : std::string();
  });
  DinaLabel::SetWord("BoosterSelectedPackDescription", [] {
    const auto* info = SelectedInfo();
    return info ? info->description : std::string();
  });
}

void BoosterButton::BindItemWidgets(eng::GameObject& root, const std::string& itemId, bool refresh) {
  for (ItemCounter* counter : root.GetComponentsInChildren<ItemCounter>(true)) {
    counter->itemID = itemId;
    if (refresh) counter->Refresh();
  }
  for (ItemMask* mask : root.GetComponentsInChildren<ItemMask>(false)) {
    mask->itemID = itemId;
    if (refresh) mask->Refresh();
  }
}

void BoosterButton::Awake() {
  world().SendMessage(gameObject(), "BoosterInitialize", {}, false);
  button = GetComponent<eng::UIButton>();
  BindItemWidgets(gameObject(), boosterItemId, true);
  RegisterWords();
  // The listener holds a Ref and tests it, so a click that comes after the button is gone does
  // nothing.
  eng::Ref<BoosterButton> self = this;
  if (button)
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
}

void BoosterButton::OnClick() {
  if (!SessionAssistant::main || !SessionAssistant::main->CanIWait()) return;
  // Any count other than zero passes as owned.
  if (OwnedItemCount(boosterItemId) != 0) {
    if (type == BoosterButtonType::Message) {
      world().SendMessage(gameObject(), value, {}, false);
      return;
    }
    boosterSelectedId = boosterItemId;
    ShowPage(value);
    return;
  }
  boosterSelectedId = boosterItemId;
  ShowPage("Store");
}

void BoosterList::Initialize() {
  limitationPairs.clear();
  for (eng::Transform* child : transform().children()) {
    BoosterButton* b = child->gameObject().GetComponent<BoosterButton>();
    if (!b) continue;
    // A button with two limitations is listed twice, once under each.
    for (Limitation l : b->limitationMask) limitationPairs.emplace_back(l, child);
  }
}

void BoosterList::Refresh() {
  const LevelProfile* level = LevelProfile::main.get();
  if (!level) return;
  shownFor_ = level;
  shownLimit_ = level->limitation;
  // Everything goes off before anything goes on. In a single pass, a button listed under two
  // limitations could be shown by its first pair and hidden again by its second.
  for (eng::Transform* child : transform().children()) child->gameObject().SetActive(false);
  for (auto& [limit, child] : limitationPairs)
    if (child && limit == level->limitation) child->gameObject().SetActive(true);
}

void BoosterList::Update() {
  const LevelProfile* level = LevelProfile::main.get();
  // Refresh stores both values, so the children are touched only when the profile or its
  // limitation changes.
  if (level && (level != shownFor_ || level->limitation != shownLimit_)) Refresh();
}

}  // namespace game
