#pragma once

#include "engine/store/SandboxStore.h"

#include <filesystem>
#include <memory>

namespace game {

// The save file's name in the data folder.
inline constexpr const char* kSaveFileName = "braskleth016.dat";

// Binds the purchase service to the desktop sandbox store: its ledger, the ledger of
// granted purchases and the save all live in the data folder, and purchases are saved
// through the rules service's save. Call before the lobby starts.
void ConfigureDesktopStore(const std::filesystem::path& dataDir, std::shared_ptr<eng::PurchasePrompt> prompt);

}  // namespace game
