#include "game/ui/UIAssistant.h"

namespace game {

eng::Ref<UIAssistant> UIAssistant::main;
StaticEvent<> UIAssistant::onScreenResize;
StaticEvent<const std::string&> UIAssistant::onShowPage;

}  // namespace game
