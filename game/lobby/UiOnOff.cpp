/*
 * Reads, flips and draws one on/off setting. Toggle changes the setting where it lives, the sound
 * manager for sound and the player's record for the others, and UpdateDisplay then reads it back
 * through IsOn. The row keeps no copy of the value.
 */
#include "game/lobby/UiOnOff.h"

#include "game/audio/PSoundManager.h"
#include "game/data/Msg.h"
#include "game/player/UserData.h"
#include "game/ui/UiText.h"

namespace game {

// A missing manager or record counts as off, so the row can still be drawn.
bool UiOnOff::IsOn(OnOffType type) {
  const UserData* u = UserData::data.get();
  switch (type) {
    case OnOffType::Sound:
      // Sound is held the other way round: the row is on when mute is false.
      return PSoundManager::ins && !PSoundManager::ins->mute();
    case OnOffType::Vibrate:
      return u && u->vibrate;
    case OnOffType::QuickBattle:
      return u && u->quickBattle;
    case OnOffType::AutoTimeUse:
      return u && u->autoUseTime;
    case OnOffType::Null:
      break;
  }
  return false;
}

UiOnOff::Look UiOnOff::LookOf(OnOffType type, bool on) {
  // Off looks the same for each type; the types differ just in their label when on.
  if (!on) return {kSpriteOff, Msg::OFF};
  switch (type) {
    case OnOffType::QuickBattle:
      return {kSpriteOn, Msg::FAST};
    case OnOffType::AutoTimeUse:
      return {kSpriteOn, Msg::USE};
    default:
      return {kSpriteOn, Msg::ON};
  }
}

void UiOnOff::Toggle() {
  UserData* u = UserData::data.get();
  switch (onOffType) {
    case OnOffType::Sound:
      if (PSoundManager::ins) PSoundManager::ins->ToggleMute();
      break;
    case OnOffType::Vibrate:
      if (u) u->vibrate = !u->vibrate;
      break;
    case OnOffType::QuickBattle:
      if (u) u->quickBattle = !u->quickBattle;
      break;
    case OnOffType::AutoTimeUse:
      if (u) u->autoUseTime = !u->autoUseTime;
      break;
    case OnOffType::Null:
      break;
  }
  // Redrawn even if nothing could be flipped.
  UpdateDisplay();
}

void UiOnOff::UpdateDisplay() {
  if (onOffType == OnOffType::Null) return;
  Look look = LookOf(onOffType, IsOn(onOffType));
  if (stIcon) stIcon->spriteName = std::string(look.sprite);
  if (lbMent) SetLabelText(*lbMent, std::string(look.label));
}

}  // namespace game
