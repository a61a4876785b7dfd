/*
 * Asks the player for a star rating and turns the answer into a visit to the store page.
 * ShowReviewPopup checks the level and the saved flag, then opens the popup with a callback that
 * closes it. Star taps change nReviewScore, and OnYes turns that score into the Result the
 * callback receives.
 */
#include "game/lobby/UiReview.h"

#include <string>

#include "engine/core/World.h"
#include "game/data/Msg.h"
#include "game/lobby/ServiceAssistant.h"
#include "game/rules/GameSetting.h"
#include "game/rules/GameSystem.h"
#include "game/ui/UiText.h"

namespace game {

eng::Ref<UiReview> UiReview::ins;

void UiReview::MakeSingleton() {
  ins = this;
  gameObject().SetActive(false);
}

UiBase::Look UiReview::look() const {
  Look l;
  l.body = tnBody;
  l.anim = animBody;
  return l;
}

// The remainder by 10 must be 5, so levels 5, 15 and 25 pass and 10 does not; a stored flag other
// than 0 refuses them all.
bool UiReview::AsksAfter(int level, int watched) { return watched == 0 && level % 10 == 5; }

void UiReview::ShowReviewPopup() {
  const int level = GameSystem::StageIdxToLevel(GameSetting::selectedStageIdxA());
  if (!AsksAfter(level, world().settings().GetInt(kWatchedKey, 0))) return;
  BringIn([](Result r) {
    if (!ins) return;
    ins->DissMiss();
    if (r == Result::Yes) ins->OnUi_LinkRating();
  });
}

void UiReview::BringIn(std::function<void(Result)> select) {
  onSelect = std::move(select);
  OpenPopup(look(), BackEvent::Of(this, &UiReview::OnTryClose), [this] {
    if (lbDesc) SetLabelText(*lbDesc, Msg::REVIEW_DESC());
    if (lblOK) SetLabelText(*lblOK, Msg::REVIEW_YES());
    if (lblCancel) SetLabelText(*lblCancel, Msg::REVIEW_NO());
    ShowStars();
  });
}

void UiReview::DissMiss() { ClosePopup(look()); }

void UiReview::OnYes() {
  if (!onSelect) return;
  // The flag is saved whatever the score, so a low rating also ends the requests; OnNo leaves it
  // alone, and the popup can return at a later level.
  world().settings().SetInt(kWatchedKey, 1);
  world().settings().Save();
  onSelect(nReviewScore < 3 ? Result::No : Result::Yes);
}

void UiReview::OnNo() {
  if (onSelect) onSelect(Result::No);
}

void UiReview::OnTryClose() { OnNo(); }

void UiReview::OnClickStar(const eng::GameObject& star) {
  const std::string& name = star.name();
  if (name.rfind("Star", 0) != 0) return;
  try {
    // "Star3" gives 3; a name with no number after the prefix keeps the old score.
    nReviewScore = std::stoi(name.substr(4));
  } catch (const std::exception&) {
    return;
  }
  ShowStars();
}

void UiReview::ShowStars() {
  if (!transStars) return;
  int n = 0;
  for (eng::Transform* star : transStars->children()) {
    ++n;
    if (star->children().empty()) continue;
    star->children().front()->gameObject().SetActive(n <= nReviewScore);
  }
}

void UiReview::OnUi_LinkHome() {
  if (ServiceAssistant::main) world().app().OpenUrl(ServiceAssistant::main->DeveloperPageLink());
}

void UiReview::OnUi_LinkRating() { world().app().OpenUrl(ServiceAssistant::MarketLink(world().app().identifier)); }

}  // namespace game
