#include "game/board/FieldAssistant.h"

namespace game {
eng::Ref<FieldAssistant> FieldAssistant::main;
}  // namespace game
