#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/session/Field.h"
#include "game/ui/Manager.h"

#include <memory>
#include <string>

namespace eng {
class GameObject;
}

namespace game {

class Chip;
class Slot;

// Starts a level: readies the session and the battle, builds the board of the level in
// play step by step over frames, then starts the session. Also makes the board's pieces.
class FieldAssistant : public Manager {
 public:
  static eng::Ref<FieldAssistant> main;

  float slotoffset = 0.7f;
  std::unique_ptr<Field> field;

  // The size of the field in play; 0 without one.
  static int width() { return main && main->field ? main->field->width : 0; }
  static int height() { return main && main->field ? main->field->height : 0; }

  // Where cell (x, y) stands: the board is centred on the origin.
  eng::Vector3 SlotPosition(int x, int y) const;

  // The level start-up routine (loading flag up until the session starts).
  eng::RoutineHandle StartLevelA();
  eng::Routine CreateField();
  // Destroys the root "Slots" with every cell, piece, blocker and wall under it.
  void RemoveField();

  eng::Routine GenerateSlots();
  eng::Routine GenerateBlocks();
  eng::Routine GenerateWalls();
  eng::Routine GenerateJelly();
  eng::Routine GenerateChips();
  eng::Routine GeneratePowerups();

  // Piece factories: the new piece belongs to cell (x, y) at once and starts at `position`,
  // or where the cell's old piece stood, which it replaces. Null when it cannot be made.
  Chip* GetNewSimpleChip(int x, int y, eng::Vector3 position);
  Chip* GetNewSimpleChip(int x, int y, eng::Vector3 position, int id);
  Chip* GetNewStone(int x, int y, eng::Vector3 position);
  Chip* GetSugarChip(int x, int y, eng::Vector3 position);

 protected:
  void Awake() override { main = this; }
  void OnDestroy() override;

 private:
  eng::Routine StartLevelRoutine();
  Chip* NewPiece(const std::string& key, const std::string& name, int x, int y, eng::Vector3 position);
  eng::GameObject* Copy(const std::string& key, eng::Vector3 position, int x, int y);

  // The level's codes turned into board rows, read by the steps as they need them.
  std::unique_ptr<Field> layout_;
};

}  // namespace game
