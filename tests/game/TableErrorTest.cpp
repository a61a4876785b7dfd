/*
 * Checks that faulty data is refused and that the message names the table, row and column.
 * LoadItemTables finds what can't be read or doesn't fit together, and CheckItemTables looks at
 * tables that did load. ItemDic::Init stops at faults of the first kind and at some of the second,
 * and then leaves the game's tables empty. Those tables are static, so the tests that call Init
 * reset them before each new load and again at the end.
 */
#include "game/data/ItemDic.h"
#include "game/data/TableRules.h"
#include "engine/log/Log.h"
#include "tests/game/DataFixtures.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Describes one spoiled set of tables and the error it must give. Row 0 with an empty column means
// the table as a whole, as for a missing resource.
struct BrokenCase {
  const char* kase;
  const char* table;
  int row;
  const char* column;
  const char* problem;  // a fragment of the message
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.kase; }

class BrokenTable : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTable, StopsLoadingWithOneClearMessage) {
  const auto& c = GetParam();
  // Starts empty and is filled by the loader, so the checks at the end show what a failed load
  // leaves in it.
  ItemTables tables;
  auto error = LoadItemTables(test::BrokenTables(c.kase), tables);
  ASSERT_TRUE(error) << c.kase;
  EXPECT_EQ(error->table, c.table);
  // Rows count from 1, so a message leads straight to the faulty element of the array.
  EXPECT_EQ(error->row, c.row);
  EXPECT_EQ(error->column, c.column);
  EXPECT_NE(error->Message().find(c.problem), std::string::npos) << error->Message();
  EXPECT_NE(error->Message().find(c.table), std::string::npos) << error->Message();
  // Nothing half-loaded is left behind.
  EXPECT_TRUE(tables.dicHeroDefault.Empty());
  // These tables are not the faulty one in most cases. They must be empty as well, because a
  // caller should get all tables or none.
  EXPECT_TRUE(tables.dicWeaponA.Empty());
  EXPECT_TRUE(tables.dicLng.Empty());
}

// Faults between two tables are reported where the reference stands: the missing monster 8 belongs
// to row 2 of the stages, not to the monster table. In "stage-code" the third row must hold
// 111003, as the codes run on with the rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTable,
    ::testing::Values(
        BrokenCase{"missing-column", "ItemInfo/arms", 2, "iatt", "the column is missing"},
        BrokenCase{"bad-number", "ItemInfo/normalmob", 2, "ihp", "\"12x\" is not a whole number"},
        BrokenCase{"decimal-comma", "ItemInfo/arms", 3, "pcritical", "\"0,05\" is not a decimal number"},
        BrokenCase{"bad-rate", "ItemInfo/strengthen", 4, "pprobability1", "is not a rate"},
        BrokenCase{"repeated-key", "ItemInfo/accessary", 3, "idataindex", "the key 1004002 is repeated"},
        BrokenCase{"repeated-level", "ItemInfo/violetability", 3, "ilevel", "the key 2 is repeated"},
        BrokenCase{"stage-code", "ItemInfo/morvanestagesetup", 3, "istageindex", "expected 111003"},
        BrokenCase{"missing-monster", "ItemInfo/morvanestagesetup", 2, "imobinfo2",
                   "the monster 8 is not in \"ItemInfo/normalmob\""},
        BrokenCase{"missing-weapon", "ItemInfo/herodefault", 4, "iarms",
                   "the weapon 1002999 is not in \"ItemInfo/arms\""},
        BrokenCase{"missing-language", "ItemInfo/translation", 5, "PT-BR", "the column is missing"},
        BrokenCase{"malformed-json", "ItemInfo/translation", 0, "", "not valid JSON"},
        BrokenCase{"empty-stages", "ItemInfo/morvanestagesetup", 0, "", "the table has no rows"},
        BrokenCase{"null-cell", "ItemInfo/herodefault", 1, "ilevel", "not text"},
        BrokenCase{"missing-table", "ItemInfo/elability", 0, "", "the resource is missing"},
        BrokenCase{"not-array", "ItemInfo/goodsdefault", 0, "", "not a JSON array"},
        // Numbers past any range the reader could hold are still cells with a row and column.
        BrokenCase{"huge-number", "ItemInfo/normalmob", 2, "ihp", "\"1e400\" is not a whole number"},
        BrokenCase{"huge-decimal", "ItemInfo/smithgacha", 1, "pclass2", "\"-1e400\" is not a decimal number"}),
    [](const auto& info) {
      // The names of the folders contain hyphens, which are not allowed in the name of a test.
      std::string name = info.param.kase;
      for (auto& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

TEST(BrokenTableInit, LeavesTheGameTablesEmptyAndNotComplete) {
  ItemDic::Reset();
  auto error = ItemDic::Init(test::BrokenTables("missing-monster"));
  ASSERT_TRUE(error);
  // The whole text is compared here, which fixes the form of the message; the cases above only
  // look for parts of it.
  EXPECT_EQ(error->Message(),
            "data table \"ItemInfo/morvanestagesetup\", row 2, column \"imobinfo2\": the monster 8 is not in "
            "\"ItemInfo/normalmob\"");
  // The mark must stay false after a failure, or the later Init would take the tables for loaded
  // and skip them.
  EXPECT_FALSE(ItemDic::initComplete());
  EXPECT_TRUE(ItemDic::dicStage().Empty());
  // Once the data is mended a later start loads it.
  EXPECT_FALSE(ItemDic::Init(test::GoodTables()));
  EXPECT_TRUE(ItemDic::initComplete());
  ItemDic::Reset();
}

// The faults the rules cannot run with stop start-up with the checker's own message; the ones
// only the checker reports let the game start.
TEST(StartupChecks, StopInitWithTheSameFindingAsTheChecker) {
  // These sets can be read without an error but break a rule that the game depends on, so the
  // fault only comes up in the check after loading.
  for (const char* kase : {"mix-row-missing", "gold-draw-missing", "short-translation", "short-level-table",
                           "reward-class", "start-level"}) {
    ItemTables tables;
    ASSERT_FALSE(LoadItemTables(test::UncheckedTables(kase), tables)) << kase;
    const auto findings = CheckItemTables(tables);
    // Exactly one finding is needed, so that it is clear which message Init has to repeat.
    ASSERT_EQ(findings.size(), 1u) << kase;
    ItemDic::Reset();
    // A new capture for each case, so a message logged for an earlier one can't satisfy the check.
    eng::LogCapture log;
    auto error = ItemDic::Init(test::UncheckedTables(kase));
    ASSERT_TRUE(error) << kase;
    EXPECT_EQ(error->Message(), findings.front().Message());
    EXPECT_TRUE(log.Contains(spdlog::level::err, findings.front().Message()));
    EXPECT_FALSE(ItemDic::initComplete());
    EXPECT_TRUE(ItemDic::dicStage().Empty()) << "nothing half-loaded";
  }
  // Init accepts these three sets, so its success says nothing about findings that only the
  // checker reports.
  for (const char* kase : {"monster-without-hp", "empty-text", "weapon-kind"}) {
    ItemDic::Reset();
    EXPECT_FALSE(ItemDic::Init(test::UncheckedTables(kase))) << kase;
  }
  // The last Init succeeded, and its tables would otherwise stay loaded for the tests that follow.
  ItemDic::Reset();
}

}  // namespace
}  // namespace game
