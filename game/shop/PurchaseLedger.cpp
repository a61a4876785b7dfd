#include "game/shop/PurchaseLedger.h"

#include "engine/log/Log.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace game {

PurchaseLedger::PurchaseLedger(std::filesystem::path ledgerPath, std::filesystem::path savePath)
    : path_(std::move(ledgerPath)), savePath_(std::move(savePath)) {}

std::string PurchaseLedger::Digest(const std::filesystem::path& file) {
  auto bytes = eng::ReadFile(file);
  if (!bytes) return "absent";
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : *bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%zu:%016llx", bytes->size(), static_cast<unsigned long long>(h));
  return text;
}

void PurchaseLedger::Open() {
  granted_.clear();
  granting_.clear();
  if (auto text = eng::ReadFile(path_)) {
    try {
      auto json = nlohmann::json::parse(*text);
      for (const auto& id : json.at("granted")) granted_.push_back(id.get<std::string>());
      for (const auto& g : json.at("granting"))
        granting_.push_back({g.at("transaction").get<std::string>(), g.at("product").get<std::string>(),
                             g.at("saveBefore").get<std::string>()});
    } catch (const std::exception& e) {
      auto aside = eng::SetFileAside(path_);
      eng::LogError("purchase ledger {} is unreadable ({}); moved to {}", path_.string(), e.what(), aside.string());
      granted_.clear();
      granting_.clear();
    }
  }
  if (granting_.empty()) return;
  std::string now = Digest(savePath_);
  for (const auto& g : granting_) {
    bool reachedDisk = now != g.saveBefore;
    eng::LogInfo("purchase {} ({}) was being granted when the game stopped; the goods {} the save", g.transactionId,
                 g.productId, reachedDisk ? "reached" : "did not reach");
    if (reachedDisk) granted_.push_back(g.transactionId);
  }
  granting_.clear();
  Write();
}

bool PurchaseLedger::IsGranted(const std::string& transactionId) const {
  return std::find(granted_.begin(), granted_.end(), transactionId) != granted_.end();
}

bool PurchaseLedger::BeginGrant(const eng::StorePurchase& purchase) {
  granting_.push_back({purchase.transactionId, purchase.productId, Digest(savePath_)});
  if (Write()) return true;
  granting_.pop_back();
  return false;
}

void PurchaseLedger::CommitGrant(const std::string& transactionId) {
  std::erase_if(granting_, [&](const Granting& g) { return g.transactionId == transactionId; });
  granted_.push_back(transactionId);
  if (granted_.size() > kKeepGranted) granted_.erase(granted_.begin(), granted_.end() - kKeepGranted);
  // Should this write fail, the file still says "granting" with the old digest, and
  // the changed save settles it as granted at the next start.
  Write();
}

void PurchaseLedger::AbortGrant(const std::string& transactionId) {
  std::erase_if(granting_, [&](const Granting& g) { return g.transactionId == transactionId; });
  Write();
}

bool PurchaseLedger::Write() {
  nlohmann::json json;
  json["granted"] = granted_;
  json["granting"] = nlohmann::json::array();
  for (const auto& g : granting_)
    json["granting"].push_back({{"transaction", g.transactionId}, {"product", g.productId}, {"saveBefore", g.saveBefore}});
  std::string error;
  if (!eng::WriteFileAtomic(path_, json.dump(1), &error)) {
    eng::LogError("cannot write purchase ledger {}: {}", path_.string(), error);
    return false;
  }
  return true;
}

}  // namespace game
