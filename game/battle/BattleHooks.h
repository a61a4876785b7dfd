#pragma once

#include "engine/core/Math.h"
#include "game/battle/BattleTypes.h"

#include <optional>

namespace game {

// What the battle asks of the session and the level's display. The level binds the real
// ones; until a piece exists its call falls back to what is written here, and tests bind
// their own to see the calls.
class BattleHooks {
 public:
  // The battle banner's three texts.
  enum class Banner { Atk, Def, Battle };

  virtual ~BattleHooks() = default;

  // The board is quiet enough for the battle (the session's gate).
  virtual bool CanIBattle() const;
  // The session's bonus routine has begun (active or stopped).
  virtual bool IsBonusStarted() const { return false; }

  // Auto play runs (hero cool-downs run twice as fast): the level's auto-play switch.
  virtual bool IsAutoPlaying() const;

  // The session's battle overlay, which holds the board while units act: the session's
  // StartShuffleFake and StopShuffleFake, up until it has really gone. Without a session only
  // a flag here.
  virtual bool IsBattleOverlayUp() const;
  virtual void StartBattleOverlay();
  virtual void StopBattleOverlay();

  // The wobbling battle banner, when the level has one.
  virtual void SetBannerText(Banner text);
  virtual void BannerIn();
  virtual void BannerOut();

  // The taken damage as floating text.
  virtual void ShowDamage(int damage, UnitType type, eng::Vector3 position);

  // Where a power ball from a chip at this board position starts, in the balls' space.
  virtual eng::Vector3 BallStart(eng::Vector3 chipWorld) const { return chipWorld; }
  // The hero's icon on the bar, seen from the fight's camera; none flies them to the
  // hero's unit.
  virtual std::optional<eng::Vector3> HeroIconPosition(int hero) const;
  virtual void RefreshHeroIcon(int hero);

 private:
  bool overlayUp_ = false;
};

}  // namespace game
