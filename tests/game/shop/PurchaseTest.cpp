/*
 * Runs purchases from the shop's buy call to the saved record and checks that goods arrive exactly
 * once, whatever the store does. A grant puts the goods in the record, saves it, and only then
 * confirms to the store; an unconfirmed purchase is delivered again at the next start, and the ids
 * in the save stop a second grant. Most tests step one frame first so that the store can answer
 * its start, then compare the record in memory, the save on disk and the store's account.
 */
#include "tests/game/shop/PurchaseHarness.h"

#include "engine/store/SandboxStore.h"
#include "game/app/ResultToMsg.h"

namespace game::test {
namespace {

using Answer = eng::ScriptedStore::Answer;
using Step = PurchaseService::GrantStep;

constexpr int kPack = 1;  // 550 diamonds as "morvanediamond4900"
constexpr const char* kPackId = "morvanediamond4900";

TEST_F(PurchaseTest, SuccessGrantsSavesThenConfirms) {
  GameRun run(disk);
  run.host.StepFrame();  // the store answers its initialisation
  // The hook looks at the disk and the account while the grant is running. Checks made after Buy
  // could not show that the save came before the confirmation.
  std::vector<std::string> order;
  run.service().onGrantStep = [&](Step s, const eng::StorePurchase&) {
    if (s == Step::Saved) order.push_back(disk.Saved()->pCash == 557 ? "saved with the goods" : "saved without");
    if (s == Step::Confirmed) order.push_back(run.store->account().unconfirmed.empty() ? "confirmed" : "not confirmed");
  };
  auto box = run.Buy(kPack);
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isSuccess());
  EXPECT_EQ(run.u().cash(), 7 + 550);
  EXPECT_EQ(disk.Saved()->pCash, 557);
  EXPECT_EQ(order, (std::vector<std::string>{"saved with the goods", "confirmed"}));
  // The shop buys by code 1, but the store must be asked for the product id.
  EXPECT_EQ(run.store->requests(), std::vector<std::string>{kPackId});
  EXPECT_EQ(disk.account->TimesConfirmed("scripted-1"), 1);
  // Once when granted, once more as the shop's buy ends.
  EXPECT_EQ(run.hooks->goodsChanged, (std::vector<GoodsType>{GoodsType::Diamond, GoodsType::Diamond}));
  EXPECT_TRUE(run.hooks->shopMessages.empty());
}

TEST_F(PurchaseTest, FailuresGrantNothing) {
  struct Case {
    const char* name;
    std::function<void(eng::ScriptedStore&)> script;
    Result detail;
    // A cancelled purchase did reach the store, so it counts one request; a store that never
    // became ready must not be asked at all.
    size_t requests;
  } cases[] = {
      {"cancelled", [](eng::ScriptedStore& s) { s.Script(Answer::Decline); }, Result::Cancel, 1},
      {"store not initialised", [](eng::ScriptedStore& s) { s.initFailure = eng::StoreInitFailure::AppNotKnown; },
       Result::Fail, 0},
      {"store never answered its start", [](eng::ScriptedStore& s) { s.initAnswers = false; }, Result::Fail, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is a new run on the same disk. That works because a failure leaves the saved 7
    // diamonds as they were for the next case.
    GameRun run(disk, true, c.script);
    run.host.StepFrame();
    auto box = run.Buy(kPack);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isFail());
    EXPECT_EQ(box->detail, c.detail);
    EXPECT_EQ(run.u().cash(), 7);
    EXPECT_EQ(disk.Saved()->pCash, 7);
    EXPECT_EQ(run.store->requests().size(), c.requests);
    // The shop shows the outcome's own text, not its name.
    EXPECT_EQ(run.hooks->shopMessages, std::vector<std::string>{ResultToMsg::GetMsg(c.detail)});
  }
}

TEST_F(PurchaseTest, DuplicateCallbackGrantsOnce) {
  GameRun run(disk);
  run.host.StepFrame();
  ASSERT_TRUE(run.Buy(kPack)->isSuccess());
  // The same transaction id comes twice more. The id is already in the record, so the diamonds
  // stay at 557.
  run.store->Redeliver({kPackId, "scripted-1"});
  run.store->Redeliver({kPackId, "scripted-1"});
  run.host.StepFrames(3);
  EXPECT_EQ(run.u().cash(), 557);
  EXPECT_EQ(disk.Saved()->pCash, 557);
  // At least once, because a repeated delivery may be confirmed again.
  EXPECT_GE(disk.account->TimesConfirmed("scripted-1"), 1);
}

TEST_F(PurchaseTest, CallbackForAnotherProductDoesNotCompleteTheBuy) {
  // Hold keeps the answer to the shop's own request back until PayHeld, so another product can
  // arrive in between.
  GameRun run(disk, true, [](eng::ScriptedStore& s) { s.Script(Answer::Hold); });
  run.host.StepFrame();
  std::optional<ResultBox> box;
  GameSystem::ins->BuySomethingInShop(kPack, [&](const ResultBox& b) { box = b; });
  run.host.StepFrames(2);
  std::vector<std::string> granted;
  InAppPurchase::ins->onGranted = [&](const std::string& id, const PurchaseGoods&) { granted.push_back(id); };
  run.store->Pay("beginnerpackage");  // bought elsewhere, or delivered late
  run.host.StepFrames(2);
  EXPECT_FALSE(box);  // still waiting for its own product
  EXPECT_EQ(granted, std::vector<std::string>{"beginnerpackage"});
  // The package touches three kinds of goods, each announced once: 10 diamonds, 5000 gold and 5
  // hearts on top of the starting 7, 100 and 5.
  EXPECT_EQ(run.hooks->goodsChanged, (std::vector<GoodsType>{GoodsType::Diamond, GoodsType::Gold, GoodsType::Heart}));
  EXPECT_EQ(run.u().cash(), 7 + 10);
  EXPECT_EQ(run.u().gold(), 100 + 5000);
  EXPECT_EQ(run.u().pLive, 5 + 5);
  // Now the product being waited for is paid: 7 + 10 + 550 makes 567, with both purchases in the
  // save.
  run.store->PayHeld();
  ASSERT_TRUE(run.host.UpdateUntil(10, [&] { return box.has_value(); }));
  EXPECT_TRUE(box->isSuccess());
  EXPECT_EQ(run.u().cash(), 7 + 10 + 550);
  EXPECT_EQ(disk.Saved()->pCash, 567);
  EXPECT_TRUE(disk.account->unconfirmed.empty());
}

TEST_F(PurchaseTest, LateSuccessAfterTheTimeOutIsStillGranted) {
  // The time-out is 2 seconds and the store holds its answer, so the buy ends as a failure first.
  GameRun run(disk, true, [](eng::ScriptedStore& s) { s.Script(Answer::Hold); }, 2.0);
  run.host.StepFrame();
  auto box = run.Buy(kPack, 200);  // 2 s of frames and a little more
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isFail());
  EXPECT_EQ(run.u().cash(), 7);
  // The time-out ended only the shop's wait. The payment can still come in, and it is granted
  // without a buy waiting for it.
  run.store->PayHeld();
  run.host.StepFrames(2);
  EXPECT_EQ(run.u().cash(), 557);
  EXPECT_EQ(disk.Saved()->pCash, 557);
  EXPECT_TRUE(disk.account->unconfirmed.empty());
}

TEST_F(PurchaseTest, ResumingAfterTheDialogEndsTheWaitSoon) {
  // The store never answers and the time-out is 600 seconds, so only the pause and resume can end
  // the wait within this test.
  GameRun run(disk, true, [](eng::ScriptedStore& s) { s.Script(Answer::Never); }, 600.0);
  run.host.StepFrame();
  std::optional<ResultBox> box;
  GameSystem::ins->BuySomethingInShop(kPack, [&](const ResultBox& b) { box = b; });
  run.host.StepFrames(30);
  EXPECT_FALSE(box);
  run.host.world().NotifyApplicationPause(true);
  run.host.world().NotifyApplicationPause(false);
  // The grace is 5 s: well before the 600 s time-out.
  ASSERT_TRUE(run.host.UpdateUntil(6 * 60, [&] { return box.has_value(); }));
  // The count includes the 31 frames stepped before the pause, so the wait went on for at least
  // 209 frames after the resume and did not end at once.
  EXPECT_GE(run.host.framesRun(), 4 * 60);
  EXPECT_TRUE(box->isFail());
}

TEST_F(PurchaseTest, RedeliveryAtStartWaitsForTheSave) {
  // Puts a paid but unconfirmed purchase in the account, as a run that ended too early would leave
  // it.
  disk.account->unconfirmed.push_back({kPackId, "paid-last-run"});
  GameRun run(disk, false);
  run.host.StepFrames(5);
  // Without a record there is nowhere to put the goods, so the purchase is held and the store is
  // not told. Once LoadRecord has run, the next frames grant, save and confirm it.
  EXPECT_EQ(run.service().heldCount(), 1u);
  EXPECT_EQ(disk.account->TimesConfirmed("paid-last-run"), 0);
  run.LoadRecord();
  run.host.StepFrames(2);
  EXPECT_EQ(run.u().cash(), 557);
  EXPECT_EQ(disk.Saved()->pCash, 557);
  EXPECT_EQ(disk.account->TimesConfirmed("paid-last-run"), 1);
  EXPECT_EQ(run.service().heldCount(), 0u);
}

TEST_F(PurchaseTest, FailedSaveTakesTheGoodsBackAndLeavesThePurchaseToTheStore) {
  {
    GameRun run(disk);
    run.hooks->saveWorks = false;
    run.host.StepFrame();
    auto box = run.Buy(kPack);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isFail());
    // The goods were already in the record when the save failed, so they must be taken out again.
    // Otherwise the player would keep them now and get them again on the next delivery.
    EXPECT_EQ(run.u().cash(), 7);
    // Still unconfirmed, which is what makes the next run receive it again.
    EXPECT_EQ(disk.account->unconfirmed.size(), 1u);
  }
  GameRun next(disk);
  next.host.StepFrames(2);
  EXPECT_EQ(next.u().cash(), 557);
  EXPECT_TRUE(disk.account->unconfirmed.empty());
}

TEST_F(PurchaseTest, ALaterSaveNeverPassesForTheGoodsOfAFailedOne) {
  {
    GameRun run(disk);
    run.hooks->saveWorks = false;
    run.host.StepFrame();
    ASSERT_TRUE(run.Buy(kPack)->isFail());
    // The disk has room again and the game saves something else.
    run.hooks->saveWorks = true;
    // Gives the later save a change of its own. It must carry neither the diamonds nor the
    // purchase id: goods without the id would be granted twice, and the id without the goods would
    // lose them.
    run.u().gold(run.u().gold() + 1);
    ASSERT_TRUE(run.hooks->SaveUserData());
    EXPECT_EQ(disk.Saved()->pCash, 7);
    EXPECT_TRUE(disk.Saved()->grantedPurchases.empty());
    EXPECT_EQ(disk.account->unconfirmed.size(), 1u);
  }
  GameRun next(disk);
  next.host.StepFrames(2);
  EXPECT_EQ(next.u().cash(), 557);
  EXPECT_EQ(disk.Saved()->pCash, 557);
  EXPECT_TRUE(disk.account->unconfirmed.empty());
}

TEST_F(PurchaseTest, AGrantAnEarlierBuildRecordedIsNotGrantedAgain) {
  // Granted and saved by a build that kept its grants in a file of their own.
  ASSERT_TRUE(eng::WriteFileAtomic(disk.legacyLedger(), R"({"granted":["paid-before"],"granting":[]})"));
  // The store still has this purchase open although its goods were granted, so it will deliver it
  // again.
  disk.account->unconfirmed.push_back({kPackId, "paid-before"});
  GameRun run(disk);
  run.host.StepFrames(2);
  // The old id is known by the time of the delivery, so the purchase is confirmed without adding
  // 550.
  EXPECT_EQ(run.u().cash(), 7);
  EXPECT_EQ(disk.account->TimesConfirmed("paid-before"), 1);
  // The id has moved into the save, so the old file is no longer needed and is gone.
  EXPECT_EQ(disk.Saved()->grantedPurchases, std::vector<std::string>{"paid-before"});
  EXPECT_FALSE(std::filesystem::exists(disk.legacyLedger()));
}

TEST_F(PurchaseTest, AnUnusableTransactionIdIsLeftToTheStore) {
  GameRun run(disk);
  run.host.StepFrame();
  run.store->Redeliver({kPackId, ""});
  run.host.StepFrames(2);
  EXPECT_EQ(run.u().cash(), 7);
  // Without a usable id a repeat could not be recognised, so the purchase is neither granted nor
  // confirmed.
  EXPECT_EQ(disk.account->TimesConfirmed(""), 0);
}

TEST_F(PurchaseTest, SandboxStoreKilledBeforeItHeardTheConfirmation) {
  auto sandbox = [&](eng::SandboxAnswer answer) {
    return std::make_shared<eng::SandboxStore>(disk.dir / eng::SandboxStore::kLedgerFileName,
                                               std::make_shared<eng::FixedPurchasePrompt>(answer));
  };
  {
    GameRun run(disk, true, {}, 3.0, sandbox(eng::SandboxAnswer::Approve));
    run.host.StepFrame();
    // Stops between the save and the confirmation: the goods are on disk, but the store still
    // counts the purchase as open.
    run.KillAt(Step::Saved);
    run.Buy(kPack);
    ASSERT_TRUE(run.killed);
  }
  // This prompt declines, so no new purchase can add diamonds in the second run.
  auto store = sandbox(eng::SandboxAnswer::Decline);
  GameRun run(disk, true, {}, 3.0, store);
  EXPECT_EQ(run.u().cash(), 557);  // on disk before the store was told
  run.host.StepFrames(2);          // delivered again, confirmed, not granted again
  EXPECT_EQ(run.u().cash(), 557);
  EXPECT_TRUE(store->unconfirmed().empty());
}

// A crash at any step of a grant: after the restart the goods are there once.
class KilledPurchase : public PurchaseTest, public ::testing::WithParamInterface<std::optional<Step>> {};

// Stopping at InRecord loses the goods with the memory, so the next delivery must grant them. At
// Saved they are on disk, so the next delivery must only confirm. At Confirmed nothing is left to
// deliver. All of them end at 557.
TEST_P(KilledPurchase, GoodsArriveOnceAfterRestart) {
  {
    GameRun run(disk);
    run.host.StepFrame();
    if (GetParam()) {
      run.KillAt(*GetParam());
      run.Buy(kPack);
      ASSERT_TRUE(run.killed);
    } else {
      // Killed after the store took the money, before its callback was handled.
      std::optional<ResultBox> box;
      GameSystem::ins->BuySomethingInShop(kPack, [&](const ResultBox& b) { box = b; });
      // The payment is in the account, but the callback waits for a frame and none is run here.
      ASSERT_FALSE(box);
      ASSERT_EQ(disk.account->unconfirmed.size(), 1u);
    }
  }
  // The first restart may still have to grant or confirm; the second shows that nothing is added
  // after that.
  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    GameRun run(disk);
    run.host.StepFrames(3);
    EXPECT_EQ(run.u().cash(), 557);
    EXPECT_EQ(disk.Saved()->pCash, 557);
    EXPECT_TRUE(disk.account->unconfirmed.empty());
  }
}

std::string StepName(const ::testing::TestParamInfo<std::optional<Step>>& info) {
  // Indexed by the value of the step, so the names must stay in the order of GrantStep, and a new
  // step needs its name here. Step::Saved gives "AfterSaved", and no step gives
  // "BeforeTheCallback".
  static const char* const kNames[] = {"InRecord", "Saved", "Confirmed"};
  if (!info.param) return "BeforeTheCallback";
  return std::string("After") + kNames[static_cast<int>(*info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryStep, KilledPurchase,
                         ::testing::Values(std::nullopt, Step::InRecord, Step::Saved, Step::Confirmed),
                         StepName);

}  // namespace
}  // namespace game::test
