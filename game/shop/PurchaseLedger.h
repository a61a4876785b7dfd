#pragma once

#include "engine/store/Store.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The store transactions whose goods this game has granted, in a small file beside
// the save. A grant is written in two steps around the save: "granting", with a
// digest of the save file as it was before, then "granted". A crash in between is
// settled at the next start by looking at the save: changed since means the goods
// reached the disk, unchanged means they did not. So a purchase the store delivers
// again is granted exactly once, whatever step a crash hit.
class PurchaseLedger {
 public:
  static constexpr const char* kFileName = "purchases-granted.json";
  // Confirmed transactions are not delivered again; the newest ones are kept for the
  // stores that deliver a confirmed one late.
  static constexpr size_t kKeepGranted = 256;

  PurchaseLedger(std::filesystem::path ledgerPath, std::filesystem::path savePath);

  // Reads the ledger and settles a grant a crash interrupted. Must run before the
  // game saves for the first time in this run.
  void Open();

  bool IsGranted(const std::string& transactionId) const;
  // Records the grant as begun; false (nothing granted yet) when the ledger cannot be written.
  bool BeginGrant(const eng::StorePurchase& purchase);
  // The goods are on disk.
  void CommitGrant(const std::string& transactionId);
  // The goods did not reach the disk and were taken back.
  void AbortGrant(const std::string& transactionId);

  // "absent", or the size and a 64-bit digest of the file's bytes.
  static std::string Digest(const std::filesystem::path& file);

  const std::filesystem::path& path() const { return path_; }

 private:
  struct Granting {
    std::string transactionId;
    std::string productId;
    std::string saveBefore;
  };

  bool Write();

  std::filesystem::path path_;
  std::filesystem::path savePath_;
  std::vector<std::string> granted_;  // oldest first
  std::vector<Granting> granting_;
};

}  // namespace game
