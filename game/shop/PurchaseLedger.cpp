/*
 * Keeps the list of granted transaction ids inside the player record, oldest first and cut to the
 * newest kKeepGranted. It changes the record only in memory; saving is left to the caller.
 */
#include "game/shop/PurchaseLedger.h"

#include "engine/log/Log.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace game {

namespace {

// With 70 ids the first 6 go and 64 stay.
void KeepNewest(std::vector<std::string>& ids) {
  if (ids.size() > PurchaseLedger::kKeepGranted)
    ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(PurchaseLedger::kKeepGranted));
}

}  // namespace

bool PurchaseLedger::IsUsableId(const std::string& transactionId) {
  return !transactionId.empty() && transactionId.find('\n') == std::string::npos;
}

bool PurchaseLedger::IsGranted(const UserData& record, const std::string& transactionId) {
  const auto& ids = record.grantedPurchases;
  return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void PurchaseLedger::Add(UserData& record, const std::string& transactionId) {
  auto& ids = record.grantedPurchases;
  // An id already listed keeps its place and is not moved to the end.
  if (!IsGranted(record, transactionId)) ids.push_back(transactionId);
  KeepNewest(ids);
}

std::size_t PurchaseLedger::ImportLegacyFile(const std::filesystem::path& file, UserData& record) {
  auto text = eng::ReadFile(file);
  if (!text) return 0;
  // Collected apart from the record, so a file that fails halfway changes nothing in it. Repeated
  // ids are taken once.
  std::vector<std::string> older;
  try {
    auto json = nlohmann::json::parse(*text);
    for (const auto& id : json.at("granted")) {
      std::string s = id.get<std::string>();
      if (!IsGranted(record, s) && std::find(older.begin(), older.end(), s) == older.end()) older.push_back(s);
    }
  } catch (const std::exception& e) {
    auto aside = eng::SetFileAside(file);
    eng::LogError("purchase file {} is unreadable ({}); moved to {}", file.string(), e.what(), aside.string());
    return 0;
  }
  auto& ids = record.grantedPurchases;
  // Placed in front because they are older, so the trim drops them before the record's own.
  ids.insert(ids.begin(), older.begin(), older.end());
  KeepNewest(ids);
  return older.size();
}

}  // namespace game
