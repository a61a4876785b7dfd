/*
 * Holds the board as parallel grids and turns a level's layout into the colours of one play.
 * FromProfile copies the layout with its rows flipped, leaving raw codes in chips;
 * FirstChipGeneration then blanks, rolls, shifts and shuffles those codes in place. Because the
 * codes change meaning on the way, it must run once per filled Field.
 */
#include "game/session/Field.h"

#include "engine/core/World.h"
#include "game/session/LevelProfile.h"
#include "game/session/SessionAssistant.h"

namespace game {

Field::Field(int w, int h)
    : width(w),
      height(h),
      slots(w, h),
      teleport(w, h),
      generator(w, h),
      sugarDrop(w, h),
      chips(w, h),
      powerUps(w, h),
      blocks(w, h),
      jellies(w, h),
      wallsH(w, h),
      wallsV(w, h) {}

bool Field::NewRandomChip(int x, int y, bool unmatching, eng::Random& random) {
  // A cell marked -1 holds no chip and counts as success.
  if (chips(x, y) == -1) return true;
  chips(x, y) = random.Range(1, chipCount + 1);
  if (!unmatching) return true;
  // Cells off the board or not yet rolled read as 0, which no draw from 1 up can equal.
  auto clashes = [&](int c) {
    return c == GetChip(x, y + 1) || c == GetChip(x + 1, y) || c == GetChip(x, y - 1) || c == GetChip(x - 1, y);
  };
  // The draw above counts as the first, so a cell gets at most kMaxDraws in total. Four neighbours
  // block at most four colours, so with five or more one is free.
  for (int draws = 1; clashes(chips(x, y)); ++draws) {
    if (draws >= kMaxDraws) return false;
    chips(x, y) = random.Range(1, chipCount + 1);
  }
  return true;
}

std::optional<std::string> Field::FirstChipGeneration(eng::Random& random) {
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      int b = blocks(x, y);
      if (!slots(x, y) || (b > 0 && b != 5)) chips(x, y) = -1;
      // Block 5 shares its cell with a chip, so an empty code there becomes 0, meaning roll one.
      if (b == 5 && chips(x, y) == -1) chips(x, y) = 0;
    }
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (chips(x, y) == 0 && !NewRandomChip(x, y, true, random))
        return "level " + std::to_string(level) + ": the first chips cornered themselves at cell (" +
               std::to_string(x) + ", " + std::to_string(y) + "): every one of the " + std::to_string(chipCount) +
               " colours is next to it";
  // Runs only after the roll, since from here 0 is a colour and no longer a request to roll. Codes
  // 1 to 6 become mask indices 0 to 5; 9 and -1 keep their values.
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (chips(x, y) > 0 && chips(x, y) != 9) --chips(x, y);
  colorMask = {0, 1, 2, 3, 4, 5};
  // Exchanging with a lower entry only gives one cycle through all six colours.
  for (int i = 5; i >= 1; --i) std::swap(colorMask[i], colorMask[random.Range(0, i)]);
  if (SessionAssistant::main) SessionAssistant::main->colorMask = colorMask;
  // The mask is a permutation, so neighbours that differed still differ. A layout code 3 is 2 by
  // now and ends as colorMask[2].
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (chips(x, y) >= 0 && chips(x, y) != 9) chips(x, y) = colorMask[chips(x, y)];
  return std::nullopt;
}

std::optional<std::string> Field::FirstChipGeneration() {
  return FirstChipGeneration(SessionAssistant::BoardRandom());
}

Field Field::FromProfile(const LevelProfile& p) {
  Field f(p.width, p.height);
  f.chipCount = p.chipCount;
  f.level = p.level;
  for (int x = 0; x < p.width; ++x)
    for (int y = 0; y < p.height; ++y) {
      // With height 9, board row 0 reads layout row 8.
      int r = p.height - 1 - y;
      f.slots(x, y) = p.GetSlot(x, r);
      f.generator(x, y) = p.GetGenerator(x, r);
      f.sugarDrop(x, y) = p.GetSugarDrop(x, r);
      f.teleport(x, y) = p.GetTeleport(x, r);
      f.chips(x, y) = p.GetChip(x, r);
      f.powerUps(x, y) = p.GetPowerup(x, r);
      f.blocks(x, y) = p.GetBlock(x, r);
      f.jellies(x, y) = p.GetJelly(x, r);
      // Walls lie between cells, so there is one column or row fewer of them; the last entries
      // stay false. With height 9, wallsH row 0 reads layout row 7.
      if (x < p.width - 1) f.wallsV(x, y) = p.GetWallV(x, r);
      if (y < p.height - 1) f.wallsH(x, y) = p.GetWallH(x, p.height - 2 - y);
    }
  return f;
}

}  // namespace game
