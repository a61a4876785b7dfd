#pragma once

#include "engine/store/SandboxStore.h"

#include <filesystem>
#include <memory>

namespace game {

// Binds the purchase service to the desktop sandbox store, whose ledger lives in the data
// folder; purchases are saved through the rules service's save. Call before the lobby starts.
void ConfigureDesktopStore(const std::filesystem::path& dataDir, std::shared_ptr<eng::PurchasePrompt> prompt);

}  // namespace game
