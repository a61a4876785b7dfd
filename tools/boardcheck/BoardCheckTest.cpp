/*
 * Tests CheckBoard from its text input to its outcome, with no access to the board built in
 * between. One test runs the board files of a folder against the values stored in each file; the
 * others pass short inline boards and look at the exit code, the error text or whether a solution
 * was found.
 */
#include "tools/boardcheck/BoardCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace boardcheck {
namespace {

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every board file that carries an answer worked out by hand gets exactly that answer.
TEST(BoardCheck, BoardFilesGiveTheirCheckedAnswers) {
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(BOARDCHECK_BOARDS)) {
    const nlohmann::json board = nlohmann::json::parse(ReadFile(entry.path()));
    if (!board.contains("expect")) continue;
    SCOPED_TRACE(entry.path().filename().string());
    // The expect key goes in with the rest of the board, which works because CheckBoard ignores
    // keys it does not know.
    Outcome out = CheckBoard(board.dump());
    ASSERT_EQ(out.exitCode, 0) << out.error;
    const nlohmann::json& want = board["expect"];
    EXPECT_EQ(out.answer["format"], "board-answer/1");
    EXPECT_EQ(out.answer["solutions"], want["solutions"]) << out.answer["solutions"].dump();
    EXPECT_EQ(out.answer["matchSolutions"], want["matchSolutions"]) << out.answer["matchSolutions"].dump();
    EXPECT_EQ(out.answer["score"], want["score"]);
    if (want.contains("powerUps")) {
      EXPECT_EQ(out.answer["powerUps"], want["powerUps"]) << out.answer["powerUps"].dump();
    }
    if (want.contains("moves")) {
      EXPECT_EQ(out.answer["moves"], want["moves"]) << out.answer["moves"].dump();
      EXPECT_EQ(out.answer["dead"], want["dead"]);
      EXPECT_EQ(out.answer["playable"], want["playable"]);
    }
    ++checked;
  }
  // Without this, a folder in which no file has an expect key would pass with nothing compared.
  EXPECT_GT(checked, 0);
}

TEST(BoardCheck, BadBoardsAreOneLineAndExitThree) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"{", "not JSON"},
      {R"({"width":2})", R"(board: "width" and "height" are required)"},
      {R"({"width":13,"height":2})", "must be 1 to 12"},
      {R"({"width":2,"height":1,"cells":[{"x":2,"y":0}]})", "cell [2, 0]: outside the board"},
      {R"({"width":2,"height":1,"cells":[{"x":1,"y":0},{"x":1,"y":0}]})", "cell [1, 0]: listed twice"},
      {R"({"width":2,"height":1,"cells":[{"x":1,"y":0,"block":"two"}]})", R"(cell [1, 0]: "block")"},
      {R"({"width":2,"height":1,"target":1,"cells":[{"x":0,"y":0,"jelly":true}]})", R"(cell [0, 0]: "jelly")"},
      {R"({"width":2,"height":1,"cells":[{"x":0,"y":0,"chip":{"id":"red"}}]})", R"(cell [0, 0]: "id" is not a whole)"},
      {R"({"width":2,"height":1,"cells":[{"x":0,"y":0,"chip":{"kind":"Comet"}}]})", R"(cell [0, 0]: "kind" "Comet")"},
      {R"({"width":2,"height":1,"options":{"squareLookup":"grid"}})", R"(options: "squareLookup")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Outcome out = CheckBoard(c.text);
    EXPECT_EQ(out.exitCode, 3);
    // The error is matched by a fragment, since some messages go on with the offending value or
    // the parser's own text.
    EXPECT_NE(out.error.find(c.error), std::string::npos) << out.error;
    EXPECT_EQ(out.error.find('\n'), std::string::npos);
  }
}

// The third piece has the same id as its neighbours and would make a line of three if it were not
// marked destroying. The code in fieldChip and the unknown seed key must not change that.
TEST(BoardCheck, UnknownKeysAndAStaleFieldCodeAreAccepted) {
  Outcome out = CheckBoard(
      R"({"width":3,"height":1,"seed":7,"cells":[{"x":0,"y":0,"chip":{"id":4}},{"x":1,"y":0,"chip":{"id":4}},
          {"x":2,"y":0,"fieldChip":4,"chip":{"id":4,"destroying":true}}]})");
  ASSERT_EQ(out.exitCode, 0) << out.error;
  // A piece on its way out joins no line.
  EXPECT_TRUE(out.answer["solutions"].empty());
}

// Target 1 is needed for the jelly to be read at all. The three chips of id 1 fill x 1 to 3, and
// the cell for x 4 is listed before x 3, so the line must not depend on the file's order.
TEST(BoardCheck, BlockersAndJellyAreBuilt) {
  // A level-2 block and a weed beside a line, on a jelly board.
  Outcome out = CheckBoard(
      R"({"width":5,"height":1,"target":1,"cells":[{"x":0,"y":0,"block":2},{"x":1,"y":0,"chip":{"id":1},"jelly":2},
          {"x":2,"y":0,"chip":{"id":1}},{"x":4,"y":0,"block":4},{"x":3,"y":0,"chip":{"id":1},"jelly":1}]})");
  ASSERT_EQ(out.exitCode, 0) << out.error;
  EXPECT_FALSE(out.answer["solutions"].empty());
}

}  // namespace
}  // namespace boardcheck
