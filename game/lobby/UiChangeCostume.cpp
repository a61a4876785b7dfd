/*
 * Presents a hero's old and new look in a popup, with sound and a timed result effect. BringIn
 * stores the looks and starts Presentation, which places them, plays the sounds and then marks the
 * popup as open. DissMiss ends it and destroys both looks, so whoever passes them in hands them
 * over for good.
 */
#include "game/lobby/UiChangeCostume.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIPanel.h"
#include "game/audio/AudioAssistant.h"
#include "game/data/Msg.h"
#include "game/ui/UiText.h"
#include "game/ui/Util.h"

namespace game {

eng::Ref<UiChangeCostume> UiChangeCostume::ins;

void UiChangeCostume::MakeSingleton() {
  ins = this;
  // Hidden until BringIn turns it on.
  gameObject().SetActive(false);
}

void UiChangeCostume::BringIn(std::function<void()> skip, eng::GameObject* oldLook, eng::GameObject* newLook,
                              int hero) {
  onSkip = std::move(skip);
  goOld = oldLook;
  goNew = newLook;
  heroIdx = hero;
  gameObject().SetActive(true);
  if (lbSkip) SetLabelText(*lbSkip, Msg::OK());
  StartPopupRoutine(Presentation(), "UiChangeCostume.Show");
}

eng::AudioClipHandle UiChangeCostume::VoiceOf(int hero) const {
  // An index outside the list gives an empty handle, which Presentation tests before playing.
  if (hero < 0 || static_cast<size_t>(hero) >= audioClips.size()) return {};
  return audioClips[static_cast<size_t>(hero)];
}

// A look stands on its mark in the popup's layer, its sprites among the popup's widgets.
void UiChangeCostume::Place(const eng::Ref<eng::GameObject>& look, const eng::Ref<eng::Transform>& mark) {
  if (!look || !mark) return;
  look->transform().SetParent(mark.get());
  Util::ChangeLayer(*look, gameObject().layer());
  Util::InitTransform(look->transform());
  // Uses the popup's own panel if it is set, otherwise the nearest one found from this object
  // upwards.
  const eng::UIPanel* panel = myPanel ? myPanel.get() : gameObject().GetComponentInParent<eng::UIPanel>();
  Util::SortAmongWidgets(*look, panel, kLookDepth);
}

eng::Routine UiChangeCostume::Presentation() {
  SetState(UiState::BringIn);
  SetUiAnimation(true);
  Place(goNew, tnHeroNext);
  Place(goOld, tnHeroOri);
  co_await eng::NextFrame{};
  // Clip 0 opens the show for any hero; the hero's own clip follows after the result effect.
  if (auto cheer = VoiceOf(0)) AudioAssistant::Shot(cheer);
  if (goResult) goResult->SetActive(true);
  // Waits as long as the result clip lasts, or zero seconds without one.
  co_await eng::WaitSeconds{clipResult ? clipResult->length : 0.0f};
  if (auto voice = VoiceOf(heroIdx)) AudioAssistant::Shot(voice);
  SetUiAnimation(false);
  SetState(UiState::Opend);
}

void UiChangeCostume::DissMiss() {
  if (goNew) world().DestroyImmediate(goNew.get());
  if (goOld) world().DestroyImmediate(goOld.get());
  gameObject().SetActive(false);
}

}  // namespace game
