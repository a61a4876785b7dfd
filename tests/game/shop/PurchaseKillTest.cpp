// Purchases under real faults: a process killed between the steps of a grant, and a full disk.
#include "tests/game/shop/PurchaseHarness.h"
#include "tests/game/ProcessKill.h"

#include "engine/store/SandboxStore.h"

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

namespace game::test {
namespace {

using Step = PurchaseService::GrantStep;

constexpr int kPack = 1;  // 550 diamonds; the starting record holds 7
constexpr int kStartCash = 7;
constexpr int kWithPack = kStartCash + 550;

std::shared_ptr<eng::SandboxStore> Sandbox(const Disk& disk, eng::SandboxAnswer answer) {
  return std::make_shared<eng::SandboxStore>(disk.dir / eng::SandboxStore::kLedgerFileName,
                                             std::make_shared<eng::FixedPurchasePrompt>(answer));
}

// Two more starts of the game: the diamonds in the record and on disk are these, and the
// store holds nothing unconfirmed.
void ExpectAfterRestarts(Disk& disk, int cash) {
  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    auto store = Sandbox(disk, eng::SandboxAnswer::Decline);
    GameRun run(disk, true, {}, 3.0, store);
    run.host.StepFrames(3);
    EXPECT_EQ(run.u().cash(), cash);
    EXPECT_EQ(disk.Saved()->pCash, cash);
    EXPECT_TRUE(store->unconfirmed().empty());
  }
}

// Where the game is killed: after the store took the money and before its callback ran,
// or after a step of the grant.
struct KillPoint {
  const char* name;
  std::optional<Step> step;
};

class KilledProcess : public PurchaseTest, public ::testing::WithParamInterface<KillPoint> {};

TEST_P(KilledProcess, GoodsArriveOnceAndTheStoreIsToldAfterRestarts) {
  const KillPoint point = GetParam();
  std::string end = RunUntilKilled([&] {
    GameRun run(disk, true, {}, 3.0, Sandbox(disk, eng::SandboxAnswer::Approve));
    run.host.StepFrame();
    if (!point.step) {
      // The sandbox has written the payment to its ledger; the callback waits for a frame.
      GameSystem::ins->BuySomethingInShop(kPack, {});
      Die();
    }
    run.service().onGrantStep = [&](Step at, const eng::StorePurchase&) {
      if (at == *point.step) Die();
    };
    run.Buy(kPack);
  });
  ASSERT_EQ(end, "killed");
  ExpectAfterRestarts(disk, kWithPack);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, KilledProcess,
                         ::testing::Values(KillPoint{"AfterThePayment", std::nullopt},
                                           KillPoint{"AfterTheRecord", Step::InRecord},
                                           KillPoint{"AfterTheSave", Step::Saved},
                                           KillPoint{"AfterTheConfirmation", Step::Confirmed}),
                         [](const auto& info) { return std::string(info.param.name); });

// Makes the sandbox's next ledger write fail: its temporary file's name is taken by a folder.
class LedgerWriteFails {
 public:
  explicit LedgerWriteFails(const Disk& disk)
      : blocker_(disk.dir / (std::string(eng::SandboxStore::kLedgerFileName) + ".tmp-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(blocker_);
  }
  ~LedgerWriteFails() { std::filesystem::remove_all(blocker_); }

 private:
  std::filesystem::path blocker_;
};

TEST_F(PurchaseTest, AStoreThatCannotWriteThePaymentChargesNothing) {
  auto store = Sandbox(disk, eng::SandboxAnswer::Approve);
  GameRun run(disk, true, {}, 3.0, store);
  run.host.StepFrame();
  std::optional<ResultBox> box;
  {
    LedgerWriteFails full(disk);
    box = run.Buy(kPack);
  }
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isFail());
  EXPECT_EQ(run.u().cash(), kStartCash);
  EXPECT_TRUE(store->unconfirmed().empty());
}

TEST_F(PurchaseTest, AConfirmationTheStoreCouldNotWriteIsNotGrantedAgain) {
  {
    auto store = Sandbox(disk, eng::SandboxAnswer::Approve);
    GameRun run(disk, true, {}, 3.0, store);
    run.host.StepFrame();
    std::optional<LedgerWriteFails> full;
    run.service().onGrantStep = [&](Step at, const eng::StorePurchase&) {
      if (at == Step::Saved) full.emplace(disk);
    };
    ASSERT_TRUE(run.Buy(kPack)->isSuccess());
  }
  ExpectAfterRestarts(disk, kWithPack);
}

TEST_F(PurchaseTest, AnUnreadableStoreLedgerLeavesTheSaveAlone) {
  ASSERT_TRUE(eng::WriteFileAtomic(disk.dir / eng::SandboxStore::kLedgerFileName, "{\"next\": [}"));
  auto store = Sandbox(disk, eng::SandboxAnswer::Approve);
  GameRun run(disk, true, {}, 3.0, store);
  run.host.StepFrames(2);
  EXPECT_EQ(run.u().cash(), kStartCash);
  ASSERT_TRUE(run.Buy(kPack)->isSuccess());
  EXPECT_EQ(disk.Saved()->pCash, kWithPack);
}

// A full disk: a small disk of its own when this process may mount one, else saves that fail.
class FullDisk : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    auto start = disk.Saved();
    ASSERT_TRUE(start);
    // A mount namespace of this process's own, so the small disk is nobody else's.
    mounted_ = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount("tmpfs", disk.dir.c_str(), "tmpfs", 0, "size=256k") == 0;
    RecordProperty("disk", mounted_ ? "tmpfs" : "injected write failure");
    if (mounted_) {
      ASSERT_TRUE(disk.Write(*start));
    }
  }
  void TearDown() override {
    if (mounted_) ::umount2(disk.dir.c_str(), MNT_DETACH);
    PurchaseTest::TearDown();
  }

  // Fills the disk but for one page.
  void Fill() {
    if (!mounted_) return;
    int fd = ::open((disk.dir / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    std::vector<char> page(4096, 'x');
    off_t size = 0;
    for (ssize_t n; (n = ::write(fd, page.data(), page.size())) > 0;) size += n;
    ASSERT_EQ(errno, ENOSPC);
    ASSERT_EQ(::ftruncate(fd, size > 4096 ? size - 4096 : 0), 0);
    ::close(fd);
  }
  void Free() {
    if (mounted_) std::filesystem::remove(disk.dir / "filler");
  }
  // A run of the game on the disk as it is; without a small disk, its saves fail while full.
  void Adjust(GameRun& run, bool full) const {
    if (!mounted_) run.hooks->saveWorks = !full;
  }

  bool mounted_ = false;
};

TEST_F(FullDisk, APurchaseOnAFullDiskIsGrantedOnceThereIsRoom) {
  Fill();
  size_t paid = 0;
  {
    auto store = Sandbox(disk, eng::SandboxAnswer::Approve);
    GameRun run(disk, true, {}, 3.0, store);
    Adjust(run, true);
    run.host.StepFrame();
    auto box = run.Buy(kPack);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isFail());
    paid = store->unconfirmed().size();
    // The fill leaves room for the store's ledger, not for the save.
    if (mounted_) {
      EXPECT_EQ(paid, 1u);
    }
    EXPECT_EQ(run.u().cash(), kStartCash);
    // Later saves do not pass for the goods either.
    run.hooks->SaveUserData();
    EXPECT_EQ(disk.Saved()->pCash, kStartCash);
  }
  {
    // Still full: delivered again, and again not granted.
    auto store = Sandbox(disk, eng::SandboxAnswer::Decline);
    GameRun run(disk, true, {}, 3.0, store);
    Adjust(run, true);
    run.host.StepFrames(3);
    EXPECT_EQ(run.u().cash(), disk.Saved()->pCash);
    EXPECT_EQ(store->unconfirmed().size() == paid, disk.Saved()->pCash == kStartCash);
  }
  Free();
  ExpectAfterRestarts(disk, kStartCash + 550 * static_cast<int>(paid));
  RecordProperty("store_took_the_payment", static_cast<int>(paid));
}

}  // namespace
}  // namespace game::test
