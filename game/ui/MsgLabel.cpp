/*
 * Writes the table text for textId into the label, looking for one on its own object when none is
 * set.
 */
#include "game/ui/MsgLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "game/data/Msg.h"
#include "game/ui/UiText.h"

namespace game {

void MsgLabel::Refresh() {
  if (!label) label = GetComponent<eng::UILabel>();
  if (label) SetLabelText(*label, Msg::Get(textId));
}

}  // namespace game
