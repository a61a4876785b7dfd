#include "engine/store/SandboxStore.h"

#include "engine/log/Log.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace eng {

std::optional<SandboxAnswer> ParseSandboxAnswer(std::string_view text) {
  if (text == "approve") return SandboxAnswer::Approve;
  if (text == "decline") return SandboxAnswer::Decline;
  if (text == "never") return SandboxAnswer::Never;
  return std::nullopt;
}

void FixedPurchasePrompt::Ask(const std::string& productId, std::function<void(bool approved)> answer) {
  switch (answer_) {
    case SandboxAnswer::Approve: answer(true); break;
    case SandboxAnswer::Decline: answer(false); break;
    case SandboxAnswer::Never: LogInfo("sandbox store: purchase of {} left unanswered", productId); break;
  }
}

void DialogPurchasePrompt::Ask(const std::string& productId, std::function<void(bool approved)> answer) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Buy"},
  };
  std::string text = "Buy \"" + productId + "\"?\n\nThis is the desktop sandbox store: no money is charged.";
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION;
  box.title = "Purchase";
  box.message = text.c_str();
  box.numbuttons = 2;
  box.buttons = buttons;
  int pressed = 0;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    LogError("sandbox store: cannot show the purchase dialog: {}", SDL_GetError());
    pressed = 0;
  }
  answer(pressed == 1);
}

SandboxStore::SandboxStore(std::filesystem::path ledgerPath, std::shared_ptr<PurchasePrompt> prompt)
    : path_(std::move(ledgerPath)), prompt_(std::move(prompt)) {}

void SandboxStore::Initialize(std::vector<std::string> consumableProductIds, std::weak_ptr<StoreListener> listener) {
  products_ = std::move(consumableProductIds);
  listener_ = std::move(listener);
  Load();
  initialized_ = true;
  Queue([](StoreListener& l) { l.OnStoreInitialized(); });
  for (const auto& purchase : unconfirmed_) QueueProcessed(purchase);
}

void SandboxStore::Purchase(const std::string& productId) {
  if (!initialized_) return QueueFailed(productId, StorePurchaseFailure::NotInitialised);
  if (!Knows(productId)) return QueueFailed(productId, StorePurchaseFailure::ProductUnavailable);
  if (!prompt_) return QueueFailed(productId, StorePurchaseFailure::StoreError);
  // The prompt may answer after this store is gone (a dialog outliving a restart).
  std::weak_ptr<SandboxStore> self = weak_from_this();
  prompt_->Ask(productId, [self, productId](bool approved) {
    if (auto store = self.lock()) store->Answered(productId, approved);
  });
}

void SandboxStore::Answered(const std::string& productId, bool approved) {
  if (!approved) return QueueFailed(productId, StorePurchaseFailure::UserCancelled);
  // The time makes ids unique even when a lost ledger restarts the count: the game
  // refuses a transaction id it has granted before.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  StorePurchase purchase{productId, "sandbox-" + std::to_string(ms.count()) + "-" + std::to_string(next_)};
  ++next_;
  unconfirmed_.push_back(purchase);
  // Paid only once the ledger holds it, so a crash cannot lose it.
  if (!Write()) {
    unconfirmed_.pop_back();
    return QueueFailed(productId, StorePurchaseFailure::StoreError);
  }
  QueueProcessed(std::move(purchase));
}

void SandboxStore::ConfirmPurchase(const StorePurchase& purchase) {
  auto it = std::find_if(unconfirmed_.begin(), unconfirmed_.end(),
                         [&](const StorePurchase& p) { return p.transactionId == purchase.transactionId; });
  if (it == unconfirmed_.end()) return;
  unconfirmed_.erase(it);
  // A failed write only means the purchase comes again; the game knows it granted it.
  Write();
}

namespace {

// The ledger's contents, or the reason it cannot be read.
struct Ledger {
  long long next = 1;
  std::vector<StorePurchase> unconfirmed;
};

std::optional<Ledger> ParseLedger(const std::string& text, std::string& why) {
  try {
    auto json = nlohmann::json::parse(text);
    Ledger ledger;
    ledger.next = json.at("next").get<long long>();
    for (const auto& entry : json.at("unconfirmed"))
      ledger.unconfirmed.push_back({entry.at("product").get<std::string>(), entry.at("transaction").get<std::string>()});
    return ledger;
  } catch (const std::exception& e) {
    why = e.what();
    return std::nullopt;
  }
}

std::filesystem::path CopyPath(const std::filesystem::path& ledger) {
  std::filesystem::path copy = ledger;
  copy += ".copy";
  return copy;
}

}  // namespace

void SandboxStore::Load() {
  unconfirmed_.clear();
  next_ = 1;
  auto text = ReadFile(path_);
  if (!text) return;  // no ledger yet
  std::string why;
  std::optional<Ledger> ledger = ParseLedger(*text, why);
  if (!ledger) {
    // Paid purchases still waiting for the game live only here: fall back on the copy that
    // every write leaves beside the ledger.
    auto aside = SetFileAside(path_);
    std::string copyWhy = "missing";
    if (auto copy = ReadFile(CopyPath(path_))) ledger = ParseLedger(*copy, copyWhy);
    if (ledger) {
      LogError("sandbox store: ledger {} is unreadable ({}); moved to {} and read from its copy", path_.string(), why,
               aside.string());
    } else {
      LogError("sandbox store: ledger {} is unreadable ({}) and so is its copy ({}); moved to {} and started empty",
               path_.string(), why, copyWhy, aside.string());
      return;
    }
  }
  next_ = ledger->next;
  unconfirmed_ = std::move(ledger->unconfirmed);
}

bool SandboxStore::Write() {
  nlohmann::json json;
  json["next"] = next_;
  json["unconfirmed"] = nlohmann::json::array();
  for (const auto& p : unconfirmed_) json["unconfirmed"].push_back({{"transaction", p.transactionId}, {"product", p.productId}});
  std::string error;
  const std::string text = json.dump(1);
  if (!WriteFileAtomic(path_, text, &error)) {
    LogError("sandbox store: cannot write ledger {}: {}", path_.string(), error);
    return false;
  }
  // The copy only serves when the ledger itself gets damaged; the ledger is what counts.
  if (!WriteFileAtomic(CopyPath(path_), text, &error))
    LogWarn("sandbox store: cannot write the ledger's copy {}: {}", CopyPath(path_).string(), error);
  return true;
}

}  // namespace eng
