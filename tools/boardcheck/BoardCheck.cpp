/*
 * Turns the JSON text of a board into live cells and pieces in a headless game world, asks the
 * game's own match code about them and writes the results back as JSON. CheckBoard drives it: the
 * Board constructor validates the text and builds the world, then Answer searches and, as its last
 * act, resolves the matches. Faults found on the way are thrown as BadBoard and end up as exit
 * code 3. The slots and the current level profile are static game state shared by all boards, so
 * one Board must be gone before the next is made.
 */
#include "tools/boardcheck/BoardCheck.h"

#include "content/board/BoardTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/IBomb.h"
#include "game/board/Slot.h"
#include "game/board/SlotForChip.h"
#include "game/board/SlotGravity.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

namespace boardcheck {
namespace {

using nlohmann::json;

// A fault in the board file; the message names the key and the cell.
struct BadBoard : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string CellName(int x, int y) { return "cell [" + std::to_string(x) + ", " + std::to_string(y) + "]"; }

// A key that is absent and one that is null both give the fallback. A value that cannot be
// converted becomes a BadBoard that quotes it, so callers meet one kind of fault.
template <class T>
T Read(const json& obj, const char* key, T fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  try {
    return it->get<T>();
  } catch (const json::exception&) {
    throw BadBoard(where + ": \"" + key + "\" has the wrong type: " + it->dump());
  }
}

// The JSON library converts a fraction or a boolean to int without complaint, so 2.5 would read as
// 2 and true as 1. The type is therefore tested before Read converts it.
int ReadInt(const json& obj, const char* key, int fallback, const std::string& where) {
  auto it = obj.find(key);
  if (it != obj.end() && !it->is_null() && !it->is_number_integer())
    throw BadBoard(where + ": \"" + key + "\" is not a whole number: " + it->dump());
  return Read<int>(obj, key, fallback, where);
}

std::string DefaultKind(int power) {
  static const char* kinds[] = {"SimpleChip", "SimpleBomb", "CrossBomb", "ColorBomb", "RainbowHeart", "Ladybird"};
  return power >= 0 && power <= 5 ? kinds[power] : "None";
}

struct CellEntry {
  int x = 0, y = 0;
  bool slot = true;
  std::optional<json> chip;
  bool wallV = false, wallH = false;
  int gravity = 0;
  int block = 0, jelly = 0;
  bool sugarExit = false;
  std::optional<int> fieldChip, fieldBlock;
};

// The board of the file, in the game's own classes, in a world of its own.
class Board {
 public:
  // The order matters: the size and target are read before ReadCells, which tests against them,
  // and the cells are checked before any game object is created. Build comes last because it needs
  // the session, the field and the content assistant.
  explicit Board(const json& doc) {
    if (!doc.is_object()) throw BadBoard("the board is not a JSON object");
    const std::string format = Read<std::string>(doc, "format", "board/1", "board");
    if (format != "board/1") throw BadBoard("board: \"format\" \"" + format + "\" is not board/1");
    if (!doc.contains("width") || !doc.contains("height")) throw BadBoard("board: \"width\" and \"height\" are required");
    width_ = ReadInt(doc, "width", 0, "board");
    height_ = ReadInt(doc, "height", 0, "board");
    // A null size passes the presence test above, reads as 0 and is refused here. The message
    // spells out the upper bound, so it has to follow a change of maxSize.
    if (width_ < 1 || width_ > game::LevelProfile::maxSize || height_ < 1 || height_ > game::LevelProfile::maxSize)
      throw BadBoard("board: \"width\" and \"height\" must be 1 to 12");
    target_ = ReadInt(doc, "target", 0, "board");
    const json options = Read<json>(doc, "options", json::object(), "board");
    if (Read<std::string>(options, "squareLookup", "links", "options") != "links")
      throw BadBoard("options: \"squareLookup\" other than \"links\" is not how the game reads squares");
    if (Read<bool>(options, "heartDangerUnique", false, "options"))
      throw BadBoard("options: \"heartDangerUnique\" needs the rainbow heart, which is not built yet");
    ReadCells(Read<json>(doc, "cells", json::array(), "board"));

    eng::World& w = host_.world();
    // The slot list is static, and a constructor that throws never runs the destructor, so a board
    // that failed halfway may have left entries in it.
    game::Slot::all.clear();
    session_ = w.CreateObject("SessionAssistant")->AddComponent<game::SessionAssistant>();
    session_->isPlaying = true;
    session_->squareCombination = Read<bool>(doc, "squareCombination", true, "board");
    if (target_ == 3) {
      auto goals = Read<std::vector<int>>(doc, "colorTargets", std::vector<int>(6, 0), "board");
      if (goals.size() != 6) throw BadBoard("board: \"colorTargets\" needs 6 numbers");
      for (size_t i = 0; i < 6; ++i) session_->countOfEachTargetCount[i] = goals[i];
    }
    session_->mixes.clear();
    for (const json& pair : Read<json>(doc, "mixes", json::array(), "board")) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
        throw BadBoard("board: \"mixes\" entries are pairs of kind names: " + pair.dump());
      session_->mixes.push_back({game::Pair(pair[0].get<std::string>(), pair[1].get<std::string>()), ""});
    }
    fields_ = w.CreateObject("FieldAssistant")->AddComponent<game::FieldAssistant>();
    content_ = content::BuildContentAssistant(w);
    Build();
  }
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;
  ~Board() {
    game::Slot::all.clear();
    game::LevelProfile::main.reset();
  }

  // Call it once per board: MatchSolutions works on the live pieces, and everything read from them
  // has to be written out before it.
  json Answer() {
    std::vector<game::Solution> found = session_->FindSolutions();
    json answer = {{"format", "board-answer/1"}, {"powerUps", PowerUpPieces()}};
    json solutions = json::array();
    for (const game::Solution& s : found) solutions.push_back(SolutionJson(s));
    answer["solutions"] = solutions;
    answer["matchSolutions"] = PickJson(found);
    const std::vector<game::Move> moves = session_->FindMoves();
    json movesJson = json::array();
    for (const game::Move& m : moves) movesJson.push_back(MoveJson(m));
    answer["moves"] = movesJson;
    answer["dead"] = moves.empty();
    // Playable means at rest with a move left. A board with a line already standing and a move
    // available is therefore neither dead nor playable.
    answer["playable"] = found.empty() && !moves.empty();
    // Then the real resolution, whose score must be what the picks promise.
    session_->MatchSolutions(found);
    answer["score"] = session_->scoreA;
    return answer;
  }

 private:
  void ReadCells(const json& cells) {
    if (!cells.is_array()) throw BadBoard("board: \"cells\" is not a list");
    std::set<std::pair<int, int>> seen;
    for (const json& c : cells) {
      if (!c.is_object() || !c.contains("x") || !c.contains("y"))
        throw BadBoard("cells: every cell needs \"x\" and \"y\": " + c.dump());
      CellEntry s;
      s.x = ReadInt(c, "x", 0, "cells");
      s.y = ReadInt(c, "y", 0, "cells");
      const std::string where = CellName(s.x, s.y);
      if (s.x < 0 || s.y < 0 || s.x >= width_ || s.y >= height_) throw BadBoard(where + ": outside the board");
      if (!seen.insert({s.x, s.y}).second) throw BadBoard(where + ": listed twice");
      s.slot = Read<bool>(c, "slot", true, where);
      s.wallV = Read<bool>(c, "wallV", false, where);
      s.wallH = Read<bool>(c, "wallH", false, where);
      if (s.slot) {
        s.block = ReadInt(c, "block", 0, where);
        // Jelly counts only on target 1 and a sugar exit only on target 4; under other targets the
        // keys are skipped, whatever type they hold.
        if (target_ == 1) s.jelly = ReadInt(c, "jelly", 0, where);
        s.gravity = ReadInt(c, "gravity", 0, where);
        s.sugarExit = target_ == 4 && Read<bool>(c, "sugarExit", false, where);
        // Presence decides here: a null fieldChip or fieldBlock stores 0, while a missing key
        // leaves the value unset and the builder's code in place.
        if (c.contains("fieldChip")) s.fieldChip = ReadInt(c, "fieldChip", 0, where);
        if (c.contains("fieldBlock")) s.fieldBlock = ReadInt(c, "fieldBlock", 0, where);
        if (auto it = c.find("chip"); it != c.end() && !it->is_null()) {
          if (!it->is_object()) throw BadBoard(where + ": \"chip\" is not an object");
          CheckChip(*it, where);
          s.chip = *it;
        }
      }
      cells_.push_back(std::move(s));
    }
  }

  static void CheckChip(const json& chip, const std::string& where) {
    const int power = ReadInt(chip, "power", 0, where);
    const std::string kind = Read<std::string>(chip, "kind", DefaultKind(power), where);
    // Id 0 will do for this test, because the colour never decides whether the template name is
    // empty. Power 0 with kind Comet gives an empty name and is none of the three plain kinds, so
    // it is refused.
    if (PowerUpTemplate(power, kind, 0).empty() && kind != "SimpleChip" && kind != "SugarChip" && kind != "None")
      throw BadBoard(where + ": \"kind\" \"" + kind + "\": that piece kind is not built yet");
    if (!Read<bool>(chip, "matchable", true, where))
      throw BadBoard(where + ": \"matchable\" false needs falling pieces, which a still board cannot show");
    // These values are read only for their type and dropped, so that a wrong one is reported with
    // its cell before the world is built. Build relies on this when it reads destroying with an
    // empty place name.
    ReadInt(chip, "id", 0, where);
    Read<bool>(chip, "stone", false, where);
    Read<bool>(chip, "destroying", false, where);
  }

  // The level the board file describes, in layout rows (which count from the top), with
  // no generator and no first chips: the pieces are the file's own.
  std::shared_ptr<game::LevelProfile> Profile() const {
    auto p = std::make_shared<game::LevelProfile>();
    p->width = width_;
    p->height = height_;
    p->target = static_cast<game::FieldTarget>(target_);
    // Cells start without a slot, so only those the file lists with one become part of the board.
    p->slot.fill(false);
    p->generator.fill(false);
    p->sugarDrop.fill(false);
    p->chip.fill(-1);
    for (const CellEntry& c : cells_) {
      // The file counts y from the bottom. With height 5, y 0 becomes row 4 and y 4 becomes row 0.
      const int row = height_ - 1 - c.y;
      p->SetSlot(c.x, row, c.slot);
      p->SetGravity(c.x, row, c.gravity);
      p->SetSugarDrop(c.x, row, c.sugarExit);
      p->SetBlock(c.x, row, c.block);
      p->SetJelly(c.x, row, c.jelly);
      p->SetWallV(c.x, row, c.wallV);
      // The wall is stored one row up, at row - 1. With height 3, the wall of y 0 goes to row 1; y
      // 2 is row 0, and its wall would land on row -1, so it is left out.
      if (c.y < height_ - 1) p->SetWallH(c.x, row - 1, c.wallH);
    }
    return p;
  }

  // Runs in a fixed order: the level is set before the builder starts, pieces go in once the slots
  // exist, and the file's field codes are written after both so that they have the last word.
  void Build() {
    game::LevelProfile::main = Profile();
    // The level builder's own cells, links, walls and gravity.
    eng::RoutineHandle build = fields_->StartRoutine(fields_->CreateField(), "boardcheck.CreateField");
    host_.UpdateUntil(1000, [&] { return !build.IsRunning(); });
    if (build.IsRunning()) throw BadBoard("board: the level builder did not finish");
    for (const CellEntry& c : cells_)
      if (c.chip) PlaceChip(c, *c.chip);
    host_.StepFrame();  // every piece settles on its cell
    // Marked only now: a piece on its way out never settles.
    for (const CellEntry& c : cells_)
      if (c.chip && Read<bool>(*c.chip, "destroying", false, ""))
        game::Slot::GetSlot(c.x, c.y)->GetChip()->SetDestroying(true);
    game::Field& f = *fields_->field;
    for (const CellEntry& c : cells_) {
      if (c.fieldChip) f.chips(c.x, c.y) = *c.fieldChip;
      if (c.fieldBlock) f.blocks(c.x, c.y) = *c.fieldBlock;
    }
    if (session_->gravity != 0) throw BadBoard("board: the pieces did not settle on their cells");
  }

  void PlaceChip(const CellEntry& cell, const json& entry) {
    const std::string where = CellName(cell.x, cell.y);
    const int id = ReadInt(entry, "id", 0, where);
    const int power = ReadInt(entry, "power", 0, where);
    const std::string kind = Read<std::string>(entry, "kind", DefaultKind(power), where);
    std::string key = PowerUpTemplate(power, kind, id);
    if (!key.empty() && !content_->content.count(key))
      throw BadBoard(where + ": \"power\" " + std::to_string(power) + ": no template \"" + key +
                     "\"; that power-up is not built yet");
    // A plain piece is made from the red template and gets its own id below, so id 3 with power 0
    // starts as SimpleChipRed. The later tests override the earlier choice: stone replaces a
    // power-up's template, and SugarChip replaces even Stone.
    if (key.empty()) key = "SimpleChipRed";
    if (Read<bool>(entry, "stone", false, where)) key = "Stone";
    if (kind == "SugarChip") key = "Sugar";
    game::Chip* c = content_->GetItem<game::Chip>(key, fields_->SlotPosition(cell.x, cell.y));
    if (!c) throw BadBoard(where + ": no template \"" + key + "\"");
    c->id = id;
    c->powerId = power;
    c->chipType = kind;
    game::Slot* slot = game::Slot::GetSlot(cell.x, cell.y);
    // The builder gives a branch's cell a piece of its own; the file's piece takes its place.
    if (game::Chip* made = slot->GetChip()) host_.world().DestroyImmediate(&made->gameObject());
    slot->SetChip(*c);
  }

  // The game's template for a power-up piece of the file, in the colour of `id` (red for an
  // id without a colour, which the file's id then replaces); empty for other pieces.
  static std::string PowerUpTemplate(int power, const std::string& kind, int id) {
    if (kind == "UltraColorBomb") return kind;
    if (power < 1 || power > 5) return "";
    // The id is used as an index only if it is a colour; otherwise entry 0 stands in. Power 1 with
    // id 2 gives SimpleBomb followed by chipTypes[2].
    const std::string colour = game::Chip::chipTypes[game::Chip::IsCrrectColorId(id) ? static_cast<size_t>(id) : 0];
    return DefaultKind(power) + colour;
  }

  // Each power-up's danger list and piece value, in cell order: what the match values read.
  json PowerUpPieces() const {
    json pieces = json::array();
    for (const CellEntry& cell : cells_) {
      game::Slot* s = cell.chip ? game::Slot::GetSlot(cell.x, cell.y) : nullptr;
      game::Chip* c = s ? s->GetChip() : nullptr;
      if (!c || !c->GetComponent<game::IBomb>()) continue;
      std::vector<eng::Ref<game::Chip>> stack;
      c->GetDangeredChips(stack);
      json list = json::array();
      for (const auto& d : stack) list.push_back(Cell(*d));
      pieces.push_back({{"cell", Cell(*c)}, {"kind", c->chipType}, {"danger", list}, {"value", c->GetPotencial()}});
    }
    return pieces;
  }

  static json Cell(const game::Chip& c) { return json::array({c.parentSlot->slot->x, c.parentSlot->slot->y}); }

  static json SolutionJson(const game::Solution& s) {
    json chips = json::array();
    for (const auto& c : s.chips) chips.push_back(Cell(*c));
    return {{"x", s.x},         {"y", s.y}, {"count", s.count}, {"potential", s.potential}, {"id", s.id},
            {"h", s.h},         {"v", s.v}, {"q", s.q},         {"chips", chips}};
  }

  // A move's match is written as it stands after the trial swap, which has been undone by now.
  static json MoveJson(const game::Move& m) {
    const json from = json::array({m.fromX, m.fromY}), to = json::array({m.toX, m.toY});
    json solution = nullptr;
    if (m.solution.count > 0) {
      solution = SolutionJson(m.solution);
      const game::Slot* a = game::Slot::GetSlot(m.fromX, m.fromY);
      const game::Slot* b = game::Slot::GetSlot(m.toX, m.toY);
      // Chips report the cells they stand on now, so the two ends are exchanged. For a move from
      // [1, 0] to [2, 0], a chip at [1, 0] is written as [2, 0] and the reverse. One expression
      // picks the new cell, because two replacements in a row would turn the first one back.
      if (a && b && a->GetChip() && b->GetChip())
        for (json& c : solution["chips"]) c = c == from ? to : c == to ? from : c;
    }
    return {{"from", from}, {"to", to}, {"potencial", m.potencial}, {"solution", solution}};
  }

  static std::set<std::pair<int, int>> CellsOf(const game::Solution& s) {
    std::set<std::pair<int, int>> cells;
    for (const auto& c : s.chips) cells.insert({c->parentSlot->slot->x, c->parentSlot->slot->y});
    return cells;
  }

  // Whether another order within one potential could pick other cells.
  static bool TieSensitive(const std::vector<game::Solution>& found, const std::vector<size_t>& order) {
    std::set<std::pair<int, int>> taken;
    for (size_t begin = 0; begin < order.size();) {
      // Equal potentials have to be adjacent, which SolutionOrder is relied on to provide.
      // Potentials 5, 5, 3 give one group of two and one of one.
      size_t end = begin;
      while (end < order.size() && found[order[end]].potential == found[order[begin]].potential) ++end;
      // Solutions that touch a cell taken by an earlier group are out whatever the order, so they
      // cannot make this group sensitive.
      std::vector<size_t> open;
      for (size_t k = begin; k < end; ++k) {
        auto cells = CellsOf(found[order[k]]);
        bool free = true;
        for (const auto& c : cells) free = free && !taken.count(c);
        if (free) open.push_back(order[k]);
      }
      for (size_t i = 0; i < open.size(); ++i)
        for (size_t j = i + 1; j < open.size(); ++j) {
          const game::Solution &a = found[open[i]], &b = found[open[j]];
          auto ca = CellsOf(a), cb = CellsOf(b);
          bool overlap = false;
          for (const auto& c : ca) overlap = overlap || cb.count(c);
          // Two overlapping solutions exclude each other, so the order decides which is picked. It
          // matters only if they differ; twins with the same cells and the same shape give the
          // same result either way.
          const bool differ = ca != cb || a.id != b.id || a.h != b.h || a.v != b.v || a.q != b.q || a.count != b.count;
          if (overlap && differ) return true;
        }
      // Then the canonical picks of this group take their cells.
      for (size_t i : open) {
        auto cells = CellsOf(found[i]);
        bool free = true;
        for (const auto& c : cells) free = free && !taken.count(c);
        if (free) taken.insert(cells.begin(), cells.end());
      }
      begin = end;
    }
    return false;
  }

  static json PickJson(const std::vector<game::Solution>& found) {
    const std::vector<size_t> order = game::SessionAssistant::SolutionOrder(found);
    const std::vector<size_t> accepted = game::SessionAssistant::PickSolutions(found);
    json picks = json::array();
    for (size_t i : accepted) {
      const game::Solution& s = found[i];
      json scored = json::array();
      for (const auto& c : s.chips)
        if (game::SessionAssistant::Clears(s, *c)) scored.push_back(Cell(*c));
      picks.push_back({{"solution", i},
                       {"count", s.count},
                       {"pointsPerChip", game::SessionAssistant::ScorePoints(game::SessionAssistant::MatchWeight(s.count))},
                       {"scored", scored}});
    }
    return {{"sorted", order}, {"accepted", accepted}, {"tieSensitive", TieSensitive(found, order)}, {"picks", picks}};
  }

  int width_ = 0, height_ = 0, target_ = 0;
  std::vector<CellEntry> cells_;
  // Declared before the references into its world: members are destroyed in reverse order, so the
  // references go first.
  eng::HeadlessHost host_;
  eng::Ref<game::SessionAssistant> session_;
  eng::Ref<game::FieldAssistant> fields_;
  eng::Ref<game::ContentAssistant> content_;
};

}  // namespace

// The answer is assigned only after Board has finished, so on a fault it stays null and the exit
// code is 3.
Outcome CheckBoard(const std::string& text) {
  Outcome out;
  try {
    json doc = json::parse(text);
    Board board(doc);
    out.answer = board.Answer();
  } catch (const json::parse_error& e) {
    out.exitCode = 3;
    out.error = std::string("not JSON: ") + e.what();
  } catch (const BadBoard& e) {
    out.exitCode = 3;
    out.error = e.what();
  }
  return out;
}

}  // namespace boardcheck
