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

class BlockInterface;
class Chip;
class Jelly;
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

  // A blocker of the layout's code (1-3 a block of that level, 4 a weed, 5 a branch) made on
  // cell (x, y), linked both ways and started; null (logged) when it cannot be made.
  BlockInterface* PlaceBlock(int x, int y, int code);
  // A jelly of one or two layers under cell (x, y).
  Jelly* PlaceJelly(int x, int y, int layers);

  // Piece factories: the new piece belongs to cell (x, y) at once and starts at `position`,
  // or where the cell's old piece stood, which it replaces. Null when it cannot be made.
  Chip* GetNewSimpleChip(int x, int y, eng::Vector3 position);
  Chip* GetNewSimpleChip(int x, int y, eng::Vector3 position, int id);
  Chip* GetNewStone(int x, int y, eng::Vector3 position);
  Chip* GetSugarChip(int x, int y, eng::Vector3 position);
  // The piece of a named power-up in colour `id`; with skillBlock a hero's own variant where
  // it has one. Null without a row of that name, a colour outside 0-5 or a template.
  Chip* GetNewBombA(int x, int y, const std::string& powerup, eng::Vector3 position, int id, bool skillBlock);
  // Whether GetNewBombA can make that piece: a row of that name, a colour and a template.
  static bool CanMakePowerup(const std::string& powerup, int id, bool skillBlock);

  // Replaces the piece of cell (x, y) by the named power-up, marked as hero heroIdx's.
  Chip* AddPowerup(int x, int y, const std::string& powerup, int heroIdx, bool blockTypeByHeroIdx);
  // Plants the power-up on a random resting plain piece and sets it off. False, with the
  // board untouched, when no piece is at rest or the power-up cannot be made.
  bool AddPowerupA(const std::string& powerup, int heroIdx, bool blockTypeByHeroIdx);
  // A hero skill's power-up, by hero index.
  bool AddPowerupB(int heroIndex);
  static const char* HeroPowerup(int heroIndex);
  // The board's live words for the display's labels.
  static void RegisterWords();
  // Clears one random resting plain piece; false when the one chosen cannot be matched now.
  bool DestroyChipRnd(int heroIdx, bool blockTypeByHeroIdx);
  // Hits the blocker of cell (x, y) with force, and with radius those beside it that break
  // from a neighbour, and stones beside it.
  void BlockCrush(int x, int y, bool radius, bool force);
  BlockInterface* GetBlock(int x, int y);
  // Takes a layer off the jelly of cell (x, y), if it has one.
  void JellyCrush(int x, int y);

 protected:
  void Awake() override {
    main = this;
    RegisterWords();
  }
  void OnDestroy() override;

 private:
  eng::Routine StartLevelRoutine();
  Chip* NewPiece(const std::string& key, const std::string& name, int x, int y, eng::Vector3 position);
  eng::GameObject* Copy(const std::string& key, eng::Vector3 position, int x, int y);

  // The level's codes turned into board rows, read by the steps as they need them.
  std::unique_ptr<Field> layout_;
};

}  // namespace game
