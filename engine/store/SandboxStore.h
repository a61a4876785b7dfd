#pragma once

#include "engine/store/Store.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// How the desktop player answers a purchase: in the window a dialog asks; headless
// runs answer as the command line says.
class PurchasePrompt {
 public:
  virtual ~PurchasePrompt() = default;
  // Calls answer (now or later, or never) with true to pay, false to cancel.
  virtual void Ask(const std::string& productId, std::function<void(bool approved)> answer) = 0;
};

enum class SandboxAnswer { Approve, Decline, Never };

// "approve", "decline" or "never"; none for any other text.
std::optional<SandboxAnswer> ParseSandboxAnswer(std::string_view text);

class FixedPurchasePrompt : public PurchasePrompt {
 public:
  explicit FixedPurchasePrompt(SandboxAnswer answer) : answer_(answer) {}
  void Ask(const std::string& productId, std::function<void(bool approved)> answer) override;

 private:
  SandboxAnswer answer_;
};

// A modal message box with "Buy" and "Cancel".
class DialogPurchasePrompt : public PurchasePrompt {
 public:
  void Ask(const std::string& productId, std::function<void(bool approved)> answer) override;
};

// The desktop edition's store: no money moves. Paid purchases are kept in a small
// ledger file of its own until the game confirms them, and every one still there is
// delivered again at the next start, as a real store does.
class SandboxStore : public QueuedStore, public std::enable_shared_from_this<SandboxStore> {
 public:
  static constexpr const char* kLedgerFileName = "store-sandbox.json";

  SandboxStore(std::filesystem::path ledgerPath, std::shared_ptr<PurchasePrompt> prompt);

  void Initialize(std::vector<std::string> consumableProductIds, std::weak_ptr<StoreListener> listener) override;
  void Purchase(const std::string& productId) override;
  void ConfirmPurchase(const StorePurchase& purchase) override;

  const std::vector<StorePurchase>& unconfirmed() const { return unconfirmed_; }
  const std::filesystem::path& ledgerPath() const { return path_; }

 private:
  void Load();
  bool Write();
  void Answered(const std::string& productId, bool approved);

  std::filesystem::path path_;
  std::shared_ptr<PurchasePrompt> prompt_;
  std::vector<StorePurchase> unconfirmed_;
  long long next_ = 1;
};

}  // namespace eng
