/*
 * Tests two stores that report through the same listener interface. In both, requests only queue
 * their answers, and DeliverCallbacks hands them to the listener, so a test must call it before
 * reading what was heard. A paid purchase stays unconfirmed until the game confirms it and is
 * delivered again at each start until then. The sandbox store keeps that list in a ledger file,
 * while the scripted store keeps it in an account object that outlives the store.
 */
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/store/SandboxStore.h"
#include "engine/store/ScriptedStore.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace {

// Writes down every callback as a line.
class Recorder : public StoreListener {
 public:
  std::vector<std::string> heard;
  void OnStoreInitialized() override { heard.push_back("initialised"); }
  void OnStoreInitializeFailed(StoreInitFailure) override { heard.push_back("init failed"); }
  void OnPurchaseProcessed(const StorePurchase& p) override { heard.push_back("paid " + p.productId); }
  void OnPurchaseFailed(const std::string& id, StorePurchaseFailure why) override {
    heard.push_back("failed " + id + ": " + ToString(why));
  }
};

// "sword" is left out on purpose: the refusal test uses it as the unavailable product.
const std::vector<std::string> kProducts = {"gems", "pack"};

// Gives each test its own folder, named after the process and the test, and empties it first so
// that a ledger left by an aborted run cannot add deliveries.
class SandboxStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("morvane-sandbox-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Initialises the store but does not deliver, so "initialised" is still queued when this
  // returns. Calling it twice in a test opens the same ledger again, which is how a restart is
  // played.
  std::shared_ptr<SandboxStore> Open(SandboxAnswer answer) {
    auto store = std::make_shared<SandboxStore>(dir / SandboxStore::kLedgerFileName,
                                                std::make_shared<FixedPurchasePrompt>(answer));
    store->Initialize(kProducts, listener);
    return store;
  }

  std::filesystem::path dir;
  std::shared_ptr<Recorder> listener = std::make_shared<Recorder>();
};

TEST_F(SandboxStoreTest, AnswersComeOnlyBetweenFrames) {
  auto store = Open(SandboxAnswer::Approve);
  store->Purchase("gems");
  EXPECT_TRUE(listener->heard.empty());
  store->DeliverCallbacks();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"initialised", "paid gems"}));
}

TEST_F(SandboxStoreTest, TheLedgerKeepsUnconfirmedPurchasesForTheNextStart) {
  auto store = Open(SandboxAnswer::Approve);
  store->Purchase("gems");
  store->Purchase("pack");
  store->DeliverCallbacks();
  ASSERT_EQ(store->unconfirmed().size(), 2u);
  // Copied, since confirming takes the entry out of the list while the copy is still needed for
  // the second confirm and for comparing ids.
  StorePurchase gems = store->unconfirmed()[0];
  store->ConfirmPurchase(gems);
  store->ConfirmPurchase(gems);  // twice is harmless

  // The next start delivers what the game did not confirm, under the same id.
  auto again = std::make_shared<Recorder>();
  // The first store is still open here, so the new one can learn of the purchase only from what
  // was already written to disk. The declining prompt shows that "paid pack" is a redelivery and
  // not a new sale.
  auto next = std::make_shared<SandboxStore>(dir / SandboxStore::kLedgerFileName,
                                             std::make_shared<FixedPurchasePrompt>(SandboxAnswer::Decline));
  next->Initialize(kProducts, again);
  next->DeliverCallbacks();
  EXPECT_EQ(again->heard, (std::vector<std::string>{"initialised", "paid pack"}));
  ASSERT_EQ(next->unconfirmed().size(), 1u);
  EXPECT_NE(next->unconfirmed()[0].transactionId, gems.transactionId);
}

TEST_F(SandboxStoreTest, RefusalsAndSilence) {
  struct Case {
    SandboxAnswer answer;
    std::string product;
    std::vector<std::string> heard;
  } cases[] = {
      {SandboxAnswer::Decline, "gems", {"failed gems: cancelled by the player"}},
      {SandboxAnswer::Never, "gems", {}},
      {SandboxAnswer::Approve, "sword", {"failed sword: product unavailable"}},
  };
  // The cases share one ledger. Each must leave nothing unconfirmed, or the next Open would
  // deliver it again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    auto store = Open(c.answer);
    store->DeliverCallbacks();
    // Drops "initialised", so that only the answer to the purchase is compared.
    listener->heard.clear();
    store->Purchase(c.product);
    // With the answer Never the purchase stays silent: no failure is reported and nothing is paid.
    store->DeliverCallbacks();
    EXPECT_EQ(listener->heard, c.heard);
    EXPECT_TRUE(store->unconfirmed().empty());
  }
  SandboxStore closed(dir / "other.json", std::make_shared<FixedPurchasePrompt>(SandboxAnswer::Approve));
  closed.Purchase("gems");  // before Initialize: nobody to tell, and nothing paid
  EXPECT_TRUE(closed.unconfirmed().empty());
}

TEST_F(SandboxStoreTest, AnUnreadableLedgerIsReadFromItsCopy) {
  {
    auto store = Open(SandboxAnswer::Approve);
    store->Purchase("gems");
    store->DeliverCallbacks();
    ASSERT_EQ(store->unconfirmed().size(), 1u);
  }
  // Only the ledger itself is overwritten. The copy that the store made of it stays intact and
  // supplies the purchase.
  ASSERT_TRUE(WriteFileAtomic(dir / SandboxStore::kLedgerFileName, "{ not json"));
  listener->heard.clear();
  eng::LogCapture capture;
  auto store = Open(SandboxAnswer::Approve);
  store->DeliverCallbacks();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"initialised", "paid gems"})) << "the paid purchase still comes";
  EXPECT_TRUE(capture.Contains(spdlog::level::err, "read from its copy"));
}

TEST_F(SandboxStoreTest, AnUnreadableLedgerWithoutACopyIsSetAside) {
  ASSERT_TRUE(WriteFileAtomic(dir / SandboxStore::kLedgerFileName, "{ not json"));
  auto store = Open(SandboxAnswer::Approve);
  store->DeliverCallbacks();
  EXPECT_EQ(listener->heard, std::vector<std::string>{"initialised"});
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);  // the damaged ledger, moved aside
  // After setting the damaged ledger aside the store must still take new purchases.
  store->Purchase("gems");
  store->DeliverCallbacks();
  EXPECT_EQ(store->unconfirmed().size(), 1u);
}

TEST(SandboxAnswer, ParsesTheCommandLineWords) {
  EXPECT_EQ(ParseSandboxAnswer("approve"), SandboxAnswer::Approve);
  EXPECT_EQ(ParseSandboxAnswer("decline"), SandboxAnswer::Decline);
  EXPECT_EQ(ParseSandboxAnswer("never"), SandboxAnswer::Never);
  // An unknown word gives an empty result instead of falling back to one of the answers.
  EXPECT_FALSE(ParseSandboxAnswer("yes"));
}

TEST(ScriptedStoreTest, RedeliversTheUnconfirmedAtEveryStart) {
  // Plays the part of the store's server side: it is shared by both store objects, so the
  // unconfirmed purchase survives the first one.
  auto account = std::make_shared<ScriptedStoreAccount>();
  auto listener = std::make_shared<Recorder>();
  {
    ScriptedStore store(account);
    store.Initialize(kProducts, listener);
    store.Purchase("gems");
    store.DeliverCallbacks();
  }
  EXPECT_EQ(account->unconfirmed.size(), 1u);
  listener->heard.clear();
  ScriptedStore store(account);
  store.Initialize(kProducts, listener);
  store.DeliverCallbacks();
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"initialised", "paid gems"}));
  store.ConfirmPurchase(account->unconfirmed[0]);
  EXPECT_TRUE(account->unconfirmed.empty());
  // Checks by transaction id that the redelivered purchase kept the id of the first sale and was
  // confirmed once.
  EXPECT_EQ(account->TimesConfirmed("scripted-1"), 1);
}

TEST(ScriptedStoreTest, AGoneListenerHearsNothing) {
  ScriptedStore store;
  auto listener = std::make_shared<Recorder>();
  store.Initialize(kProducts, listener);
  store.Purchase("gems");
  // Drops the test's reference while callbacks are still queued. Delivery must then empty the
  // queue without calling anyone, not hold the callbacks back for later.
  listener.reset();
  store.DeliverCallbacks();  // no crash, nobody called
  EXPECT_EQ(store.queuedCallbacks(), 0u);
}

}  // namespace
}  // namespace eng
