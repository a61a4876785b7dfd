#include "tools/levelgen/LevelGen.h"

#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace levelgen {
namespace {

using game::FieldTarget;
using game::LevelProfile;

// Layout rows count from the top; every grid is edited at (column, layout row).
class Board {
 public:
  Board(LevelProfile& p, eng::Random& r) : p_(p), r_(r) {}

  int W() const { return p_.width; }
  int H() const { return p_.height; }
  bool Has(int x, int r) const { return x >= 0 && r >= 0 && x < W() && r < H() && p_.GetSlot(x, r); }
  bool Free(int x, int r) const {
    return Has(x, r) && p_.GetBlock(x, r) == 0 && p_.GetChip(x, r) == 0 && p_.GetTeleport(x, r) == 0 &&
           !reserved[x][r];
  }
  // Left-right mirrored holes keep the board pleasant to look at.
  void Hole(int x, int r) {
    for (int cx : {x, W() - 1 - x}) {
      p_.SetSlot(cx, r, false);
      p_.SetChip(cx, r, -1);
    }
  }
  int Rand(int lo, int hiInclusive) { return r_.Range(lo, hiInclusive + 1); }
  bool Chance(float c) { return r_.Value() < c; }

  // A random free cell in the rows [r0, r1], or false.
  bool PickFree(int r0, int r1, int& x, int& r) {
    for (int tries = 0; tries < 40; ++tries) {
      x = Rand(0, W() - 1);
      r = Rand(std::max(0, r0), std::min(H() - 1, r1));
      if (Free(x, r)) return true;
    }
    return false;
  }

  LevelProfile& p_;
  eng::Random& r_;
  // Teleport targets stay open so the chips they receive can land.
  bool reserved[LevelProfile::maxSize][LevelProfile::maxSize] = {};
};

void CarveHoles(Board& b, float t) {
  // Patterns from gentle to rough; later levels reach further down the list.
  int pattern = b.Rand(0, std::min(6, static_cast<int>(1 + t * 6)));
  const int w = b.W(), h = b.H();
  switch (pattern) {
    case 0: break;
    case 1:  // cut corners
      b.Hole(0, 0);
      b.Hole(0, h - 1);
      break;
    case 2:  // a pillar in the middle
      for (int r = h / 2 - 1; r <= h / 2; ++r) b.Hole(w / 2, r);
      break;
    case 3:  // notches on the sides
      b.Hole(0, h / 2);
      b.Hole(0, h / 2 - 1);
      break;
    case 4:  // two islands
      b.Hole(2, h / 2);
      break;
    case 5:  // stepped corners
      b.Hole(0, 0);
      b.Hole(1, 0);
      b.Hole(0, 1);
      break;
    default:  // a gap bridged by teleports
      for (int x = 0; x < w; ++x)
        if (x < w / 2 - 1 || x > (w - 1) / 2 + 1) {
          b.p_.SetSlot(x, h / 2, false);
          b.p_.SetChip(x, h / 2, -1);
          b.p_.SetTeleport(x, h / 2 - 1, 1 + x + 12 * (h / 2 + 1));
          b.reserved[x][h / 2 + 1] = true;
        }
      break;
  }
}

void PlaceFeeds(LevelProfile& p) {
  for (int x = 0; x < p.width; ++x) {
    for (int r = 0; r < LevelProfile::maxSize; ++r) {
      p.SetGenerator(x, r, false);
      p.SetSugarDrop(x, r, false);
    }
    int top = -1, bottom = -1;
    for (int r = 0; r < p.height; ++r)
      if (p.GetSlot(x, r)) {
        if (top < 0) top = r;
        bottom = r;
      }
    if (top < 0) continue;
    p.SetGenerator(x, top, true);
    // The default exits sit on layout row 11, below a shorter board: place them.
    if (p.target == FieldTarget::SugarDrop) p.SetSugarDrop(x, bottom, true);
  }
}

FieldTarget PickTarget(int pos, Board& b) {
  static const FieldTarget cycle[] = {FieldTarget::None,  FieldTarget::Color,     FieldTarget::Block,
                                      FieldTarget::Jelly, FieldTarget::SugarDrop, FieldTarget::None};
  int i = (pos + b.Rand(0, 1)) % 6;
  return cycle[i];
}

}  // namespace

LevelProfile Generate(int level, const StageLimits& limits) {
  eng::Random rnd(static_cast<uint64_t>(kSeed) * 1000u + static_cast<uint64_t>(level));
  LevelProfile p;
  p.level = level;
  const int world = (level - 1) / 75;  // 1..6 here
  const int pos = (level - 1) % 75;
  const bool gate = level % 15 == 0;
  // Worlds add obstacles slowly; within a world they rise towards its end. Gate stages,
  // which the stage table gives more time, are a step harder.
  float t = std::clamp((world - 1) / 5.0f * 0.55f + pos / 74.0f * 0.35f + (gate ? 0.1f : 0), 0.0f, 1.0f);

  Board b(p, rnd);
  p.width = b.Chance(0.15f + 0.2f * t) ? 8 : 9;
  p.height = b.Chance(0.2f) ? 10 : 9;
  p.chipCount = 6;
  p.limitation = game::Limitation::Time;
  p.duration = limits.timeLimit;
  p.moveCount = limits.turnLimit;
  for (int x = 0; x < LevelProfile::maxSize; ++x)
    for (int r = 0; r < LevelProfile::maxSize; ++r) p.SetChip(x, r, 0);

  CarveHoles(b, t);
  p.target = PickTarget(pos, b);
  const int h = p.height;
  int x, r;

  // Stones: some placed, and generators make more on later boards.
  int stones = b.Rand(0, static_cast<int>(2 + t * 6));
  for (int i = 0; i < stones; ++i)
    if (b.PickFree(2, h - 1, x, r)) p.SetChip(x, r, 9);
  p.buttonPortion = std::round(t * 6) / 100.0f;

  // Blocks, more and thicker later; a Block goal always has some.
  int blocks = b.Rand(p.target == FieldTarget::Block ? 4 : 0, static_cast<int>(2 + t * 10));
  for (int i = 0; i < blocks; ++i)
    if (b.PickFree(2, h - 1, x, r)) {
      p.SetBlock(x, r, b.Rand(1, 1 + static_cast<int>(t * 2.5f)));
      p.SetChip(x, r, -1);
    }
  if (world >= 2 && b.Chance(0.2f + 0.4f * t)) {
    int weeds = b.Rand(1, 2 + static_cast<int>(t * 3));
    for (int i = 0; i < weeds; ++i)
      if (b.PickFree(h - 3, h - 1, x, r)) {
        p.SetBlock(x, r, 4);
        p.SetChip(x, r, -1);
      }
  }
  if (b.Chance(0.15f + 0.35f * t)) {
    int branches = b.Rand(2, 3 + static_cast<int>(t * 5));
    for (int i = 0; i < branches; ++i)
      if (b.PickFree(1, h - 1, x, r)) p.SetBlock(x, r, 5);
  }
  if (b.Chance(0.1f + 0.4f * t)) {
    int walls = b.Rand(1, 2 + static_cast<int>(t * 4));
    for (int i = 0; i < walls; ++i) {
      x = b.Rand(0, p.width - 2);
      r = b.Rand(1, h - 3);
      if (b.Chance(0.5f))
        p.SetWallH(x, r, true);
      else
        p.SetWallV(x, r, true);
    }
  }

  switch (p.target) {
    case FieldTarget::Jelly: {
      int r0 = b.Rand(h / 2, h - 3);
      for (int jr = r0; jr < std::min(h, r0 + 2 + static_cast<int>(t * 2)); ++jr)
        for (int jx = 0; jx < p.width; ++jx)
          if (b.Has(jx, jr)) p.SetJelly(jx, jr, t > 0.5f && b.Chance(t - 0.4f) ? 2 : 1);
      break;
    }
    case FieldTarget::Color: {
      int a = b.Rand(0, 5), c = (a + b.Rand(1, 5)) % 6;
      int goal = 140 + 20 * world + static_cast<int>(t * 60);
      p.countOfEachTargetCount[a] = goal;
      p.countOfEachTargetCount[c] = goal;
      break;
    }
    case FieldTarget::SugarDrop: p.targetSugarDropsCount = 3 + static_cast<int>(t * 4); break;
    default: break;
  }
  PlaceFeeds(p);

  int cells = 0;
  for (int cx = 0; cx < p.width; ++cx)
    for (int cr = 0; cr < p.height; ++cr) cells += p.GetSlot(cx, cr) ? 1 : 0;
  auto round10 = [](float v) { return static_cast<int>(std::lround(v / 10)) * 10; };
  p.firstStarScore = round10(cells * 1.5f);
  p.secondStarScore = round10(cells * 3.0f);
  p.thirdStarScore = round10(cells * 4.5f);
  return p;
}

std::map<int, StageLimits> ReadStageLimits(const std::string& assets, std::string& error) {
  std::map<int, StageLimits> out;
  std::string path = assets + "/ItemInfo/morvanestagesetup.json";
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return out;
  }
  try {
    nlohmann::json rows = nlohmann::json::parse(in);
    int level = 0;
    for (const auto& row : rows) {
      ++level;
      out[level] = {std::stoi(row.at("itimelimit").get<std::string>()),
                    std::stoi(row.at("iturnlimit").get<std::string>())};
    }
  } catch (const std::exception& e) {
    error = path + ": " + e.what();
  }
  return out;
}

}  // namespace levelgen
