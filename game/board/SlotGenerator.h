#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class Chip;
class Slot;
class SlotForChip;

// A cell that makes a new piece whenever it is empty, at most one every `delay` seconds.
class SlotGenerator : public eng::Component {
 public:
  eng::Ref<Slot> slot;
  eng::Ref<SlotForChip> slotForChip;
  eng::Ref<Chip> chip;  // kept for the editor's sake; not read
  float lastTime = -10;
  float delay = 0.15f;

  // Where a new piece appears: 0.4 units upstream of the cell.
  eng::Vector3 SpawnPoint() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace game
