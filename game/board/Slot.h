#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/board/Side.h"

#include <map>
#include <string>

namespace eng {
class Transform;
}

namespace game {

class BlockInterface;
class Chip;
class Jelly;
class SlotForChip;
class SlotGravity;
class SlotTeleport;

// One board cell: its position, its eight links (cut by walls), and its companions.
class Slot : public eng::Component {
 public:
  // The cells of the board in play, by key ("3_7").
  static std::map<std::string, eng::Ref<Slot>> all;
  // The root "Slots" the whole board hangs under.
  static eng::Ref<eng::Transform> folder;

  bool gravity = true;
  bool generator = false;
  bool teleportTarget = false;
  eng::Ref<Jelly> jelly;
  eng::Ref<BlockInterface> block;
  int x = 0;
  int y = 0;
  SideMap<eng::Ref<Slot>> nearSlot;
  SideMap<bool> wallMask;
  eng::Ref<SlotForChip> slotForChip;
  eng::Ref<SlotGravity> slotGravity;
  eng::Ref<SlotTeleport> slotTeleport;
  bool sugarDropSlot = false;

  static std::string Key(int x, int y) { return std::to_string(x) + "_" + std::to_string(y); }
  static std::string ObjectName(int x, int y) { return "Slot_" + std::to_string(x) + "x" + std::to_string(y); }
  std::string key() const { return Key(x, y); }

  // The neighbour on a side; empty where no cell is or a wall cuts the link.
  Slot* operator[](Side s) const;

  // Links every cell of the board (and the feeding directions); then teleports.
  static void Initialize();
  static Slot* FindNearSlot(int x, int y, Side side);
  static Slot* GetSlot(int x, int y);

  Chip* GetChip() const;
  // Records the chip in the field grids and gives it to the holder.
  void SetChip(Chip& c);
  // Scores the cell with a weight.
  void SetScore(float s);
  // No generator can feed this cell.
  bool GetShadow() const;
  // A wall on a straight side: cuts that link both ways, and a diagonal past a walled corner.
  void SetWall(Side side);

 protected:
  void Awake() override;
};

}  // namespace game
