#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class BattleUnit;

// Holds a unit's hit points; a template may bring its own kind of holder.
class IUnitLife : public eng::Component {
 public:
  eng::Ref<BattleUnit> myUnit;

  // Takes the unit on the same object.
  virtual void Init();
  // Destroys the holder at once.
  virtual void Kill();
  virtual int hp() const = 0;
  virtual void set_hp(int v) = 0;
  virtual int maxHp() const = 0;
  virtual void set_maxHp(int v) = 0;
};

// The plain holder set-up adds: no checks, the unit's rules keep the values sane.
class UnitLife : public IUnitLife {
 public:
  int pHp = 0;
  int pMaxHp = 0;

  int hp() const override { return pHp; }
  void set_hp(int v) override { pHp = v; }
  int maxHp() const override { return pMaxHp; }
  void set_maxHp(int v) override { pMaxHp = v; }
};

}  // namespace game
