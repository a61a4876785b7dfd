#pragma once

#include "content/battle/AttackClips.h"

#include <string>
#include <vector>

namespace datacheck {

// Every attack clip of every clip set is in the table and ends with its end event, after
// its hits and within the clip; its hits name events that exist. One line per finding.
std::vector<std::string> CheckAttackClips(const std::vector<content::AttackClipTiming>& table);

}  // namespace datacheck
