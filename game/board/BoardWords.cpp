#include "game/board/FieldAssistant.h"

#include "game/board/GoalCounters.h"
#include "game/ui/PageWidgets.h"

#include <string>

namespace game {

// The live words of the board's goal pieces for the display's labels.
void FieldAssistant::RegisterWords() {
  DinaLabel::SetWord("BlockCount", [] { return std::to_string(BlockCnt::live); });
  DinaLabel::SetWord("BlockCountTotal", [] { return std::to_string(BlockCnt::total); });
  DinaLabel::SetWord("JellyCount", [] { return std::to_string(JellyCnt::live); });
  DinaLabel::SetWord("JellyCountTotal", [] { return std::to_string(JellyCnt::total); });
}

}  // namespace game
