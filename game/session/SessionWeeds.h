#pragma once

#include "engine/core/Routine.h"

namespace game {

class SessionAssistant;

// The weeds answer every player swap that cleared none of them by growing; ends once no
// weed is left. Runs as a routine of the session.
eng::Routine WeedGrowthRoutine(SessionAssistant& session);

}  // namespace game
