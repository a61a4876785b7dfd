/*
 * Tests the table checks and the attack clip checks by spoiling good data one fault at a time. The
 * table cases lay a small folder of changed files over the good fixture and expect exactly one
 * finding at a given table, row and column. The clip cases change the first row of a copy of the
 * real clip table and look for one line of text. In both groups the unspoiled data must give no
 * findings, or a case could not tell its own fault from another.
 */
#include "tools/datacheck/ClipCheck.h"
#include "tools/datacheck/DataCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace datacheck {
namespace {

std::filesystem::path Fixtures() { return std::filesystem::path(MORVANE_TEST_FIXTURES) / "data"; }

// The good tables with one case's files laid over them.
game::TextSource Overlay(const std::string& kase) {
  auto over = game::DirectoryTextSource(Fixtures() / "unchecked" / kase);
  auto good = game::DirectoryTextSource(Fixtures() / "good");
  // The sources are captured by value because the returned function outlives the locals. A file
  // the case folder lacks falls through to the good one.
  return [over, good](const std::string& path) {
    auto text = over(path);
    return text ? text : good(path);
  };
}

TEST(DataCheck, TheGoodFixtureChecksOut) {
  auto findings = CheckSource(game::DirectoryTextSource(Fixtures() / "good"));
  for (const auto& f : findings) ADD_FAILURE() << f.Message();
}

TEST(DataCheck, ALoadFaultIsTheOneFinding) {
  // This folder is read without the good tables beneath it. CheckSource stops at the load fault,
  // so the rule checks add nothing to the list.
  auto findings = CheckSource(game::DirectoryTextSource(Fixtures() / "broken" / "bad-number"));
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].table, "ItemInfo/herodefault");
}

struct Case {
  const char* kase;
  const char* table;
  // Cases about something a table lacks, such as class-gap, expect row 0, as there is no row to
  // point at.
  int row;
  const char* column;
  const char* problem;
};

// GoogleTest finds this by argument lookup and prints the case name; without it the struct would
// be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.kase; }

class Finding : public ::testing::TestWithParam<Case> {};

TEST_P(Finding, NamesTableRowAndColumn) {
  const auto& c = GetParam();
  auto findings = CheckSource(Overlay(c.kase));
  ASSERT_EQ(findings.size(), 1u) << (findings.empty() ? "no finding" : findings[0].Message());
  EXPECT_EQ(findings[0].table, c.table);
  EXPECT_EQ(findings[0].row, c.row);
  EXPECT_EQ(findings[0].column, c.column);
  EXPECT_NE(findings[0].problem.find(c.problem), std::string::npos) << findings[0].Message();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Finding,
    ::testing::Values(
        Case{"weapon-kind", "ItemInfo/arms", 5, "idataindex", "'2' as the fourth"},
        Case{"class-gap", "ItemInfo/accessary", 0, "iclass", "no row of class 5"},
        Case{"armor-class-gap", "ItemInfo/armor", 0, "iclass", "no row of class 5"},
        Case{"short-level-table", "ItemInfo/elability", 0, "ilevel", "the table has 2 levels"},
        Case{"hero-cannot-hold", "ItemInfo/herodefault", 2, "iarms", "hero 2 cannot hold the weapon 1002001"},
        Case{"empty-text", "ItemInfo/translation", 51, "FR", "id 50 is empty"},
        Case{"lost-placeholder", "ItemInfo/translation", 57, "DE", "placeholders none, the English one {0}"},
        Case{"format-without-value", "ItemInfo/translation", 58, "EN", "HP_X has placeholders none, its screens fill {0}"},
        Case{"korean-label", "ItemInfo/translation", 1, "KO", "must read \"KO\""},
        Case{"short-translation", "ItemInfo/translation", 0, "", "121 are needed"},
        Case{"mix-row-missing", "ItemInfo/strengthen", 0, "imixclass", "no row for 10"},
        Case{"reward-class", "ItemInfo/morvanestagesetup", 2, "irewarditem", "outside 1 to 5"},
        Case{"stage-without-monster", "ItemInfo/morvanestagesetup", 1, "imobinfo1", "no monster"},
        Case{"monster-without-hp", "ItemInfo/normalmob", 3, "ihp", "hit points"},
        Case{"gold-draw-missing", "ItemInfo/smithgacha", 0, "idataindex", "99072004"},
        Case{"start-level", "ItemInfo/herodefault", 2, "ilevel", "the starting level 0 is outside 1 to the cap"}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so weapon-kind
      // becomes weapon_kind.
      std::string name = info.param.kase;
      for (auto& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

}  // namespace
}  // namespace datacheck

TEST(ClipCheck, TheShippedAttackClipsCheckOut) {
  EXPECT_EQ(datacheck::CheckAttackClips(content::AttackClipTable()), std::vector<std::string>{});
}

TEST(ClipCheck, EveryAttackClipNeedsItsEndEvent) {
  const struct {
    const char* name;
    void (*spoil)(std::vector<content::AttackClipTiming>&);
    const char* finding;
  } cases[] = {
      {"no end event", [](auto& t) { t[0].end = -1; }, "has no end event"},
      {"end after the clip", [](auto& t) { t[0].end = t[0].length + 0.1f; }, "falls after the clip's end"},
      {"hit after the end", [](auto& t) { t[0].hits.push_back({t[0].end + 0.01f, 1}); }, "a hit falls after the end event"},
      {"no such event", [](auto& t) { t[0].hits[0].n = 14; }, "hit event 14 does not exist"},
      {"clip missing", [](auto& t) { t.erase(t.begin()); }, "missing from the table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so that one spoiled row does not carry over.
    auto table = content::AttackClipTable();
    c.spoil(table);
    const auto findings = datacheck::CheckAttackClips(table);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].find(c.finding), std::string::npos) << findings[0];
    // The changes hit row 0, so this text ties the test to the table's order: its first row has to
    // be clip 05 of this set.
    EXPECT_NE(findings[0].find("\"05\" of \"animHolder_violet_staff\""), std::string::npos) << findings[0];
  }
}
