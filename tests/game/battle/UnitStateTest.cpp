/*
 * Tests a battle unit's states: what each entry call does from a given previous state, how the
 * shared busy count is kept, how long death takes and what set-up mounts on a unit. The fixture
 * starts a level with one monster and waits until nobody is busy. The tests then call the units
 * directly, step frames until the busy count is back to 0, and compare state, position and
 * activity.
 */
#include "tests/game/battle/BattleFixture.h"

#include "engine/core/Transform.h"
#include "game/battle/AnimationRelays.h"

namespace game::test {
namespace {

using S = BattleUnit::State;

class UnitState : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    StartLevel(kOneMonsterLevel);
    // The level's opening moves raise the busy count. Waiting them out lets the tests check exact
    // counts from 0.
    ASSERT_TRUE(RunUntil(120, [] { return !BattleUnit::HasAction(); }));
  }
};

enum class Entry { Idle, Show, Hide, Dead, Revive, Manikin, Victory };
// Stays means the spot the case put the unit on; Start and Out are the ground's two positions for
// its side.
enum class Goes { Stays, Start, Out };

// One row of the table: the call, the state it is made from, and what must hold at once and after
// settling. The two expected states differ only for a death, which passes through Diying to Die.
struct StateCase {
  const char* name;
  Entry entry;
  S previous;
  bool shooter;     // hero 2 (a book) shoots; hero 1 (a staff) strikes in melee
  S stateAfter;     // right after the entry
  S settled;        // once the unit is idle again
  Goes goes;        // where the unit ends up
  bool jumps;       // placed 3 units above first
  bool activeAfter;
};

TEST_F(UnitState, EntriesByPreviousState) {
  const StateCase cases[] = {
      {"show from null drops in", Entry::Show, S::Null, false, S::Show, S::Show, Goes::Start, true, true},
      {"show from hide drops in", Entry::Show, S::Hide, false, S::Show, S::Show, Goes::Start, true, true},
      {"show from die drops in", Entry::Show, S::Die, false, S::Show, S::Show, Goes::Start, true, true},
      {"show from revive drops in", Entry::Show, S::Revive, false, S::Show, S::Show, Goes::Start, true, true},
      {"show from dying slides", Entry::Show, S::Diying, false, S::Show, S::Show, Goes::Start, false, true},
      {"show on idle does nothing", Entry::Show, S::Idle, false, S::Idle, S::Idle, Goes::Stays, false, true},
      {"show on show does nothing", Entry::Show, S::Show, false, S::Show, S::Show, Goes::Stays, false, true},
      {"show mid-attack stops there", Entry::Show, S::Attack, false, S::Show, S::Show, Goes::Stays, false, true},
      {"hide walks out", Entry::Hide, S::Idle, false, S::Hide, S::Hide, Goes::Out, false, false},
      {"hide when dead does nothing", Entry::Hide, S::Die, false, S::Die, S::Die, Goes::Stays, false, true},
      {"hide when dying does nothing", Entry::Hide, S::Diying, false, S::Diying, S::Diying, Goes::Stays, false, true},
      {"idle after melee dashes back", Entry::Idle, S::Attack, false, S::Idle, S::Idle, Goes::Start, false, true},
      {"idle after a shot stays", Entry::Idle, S::Attack, true, S::Idle, S::Idle, Goes::Stays, false, true},
      {"idle after show stays", Entry::Idle, S::Show, false, S::Idle, S::Idle, Goes::Stays, false, true},
      {"death falls and leaves", Entry::Dead, S::Idle, false, S::Diying, S::Die, Goes::Out, false, false},
      {"death when dead does nothing", Entry::Dead, S::Die, false, S::Die, S::Die, Goes::Stays, false, true},
      {"revive from dying slides out", Entry::Revive, S::Diying, false, S::Revive, S::Revive, Goes::Out, false, false},
      {"revive from dead stays off", Entry::Revive, S::Die, false, S::Revive, S::Revive, Goes::Stays, false, true},
      {"revive when alive does nothing", Entry::Revive, S::Idle, false, S::Idle, S::Idle, Goes::Stays, false, true},
      {"display pose", Entry::Manikin, S::Idle, false, S::Manikin, S::Manikin, Goes::Stays, false, true},
      {"victory", Entry::Victory, S::Show, false, S::Victory, S::Victory, Goes::Stays, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BattleUnit* u = Hero(c.shooter ? 2 : 1);
    ASSERT_NE(u, nullptr);
    // The table relies on hero 2 shooting and hero 1 not, since that decides whether idling after
    // an attack moves the unit. Other data would make those rows meaningless, so the test stops.
    ASSERT_EQ(u->shootAble, c.shooter);
    // The same two heroes serve every row, so activity, life and position left by the row before
    // are reset first.
    u->gameObject().SetActive(true);
    u->isLive = true;
    const eng::Vector3 from{-0.4f, 0, 0};
    u->transform().SetPosition(from);
    // Written directly, so no move of the previous state is played. isLive stays true even in the
    // rows for dead units: what is tested is the choice by state.
    u->_curState = c.previous;
    switch (c.entry) {
      case Entry::Idle: u->In_Idle(); break;
      case Entry::Show: u->In_Show(); break;
      case Entry::Hide: u->In_Hide(); break;
      case Entry::Dead: u->In_Dead(); break;
      case Entry::Revive: u->In_Revive(); break;
      case Entry::Manikin: u->In_Manikin(); break;
      case Entry::Victory: u->In_Victory(); break;
    }
    EXPECT_EQ(u->_curState, c.stateAfter);
    // Read before any frame runs, so a drop is seen at its top, 3 units up, and a slide or no move
    // at 0.
    EXPECT_NEAR(u->transform().position().y, c.jumps ? 3.0f : 0.0f, 1e-4f);
    ASSERT_TRUE(RunUntil(120, [] { return !BattleUnit::HasAction(); }));
    host.StepFrames(2);
    EXPECT_EQ(u->_curState, c.settled);
    // Whatever path the entry took, the unit must have given its busy count back.
    EXPECT_EQ(BattleUnit::actionCount, 0);
    const float x = u->transform().position().x;
    const float want = c.goes == Goes::Stays   ? from.x
                       : c.goes == Goes::Start ? ground->GetStartPosition(UnitType::Player).x
                                               : ground->GetOutPosition(UnitType::Player).x;
    EXPECT_NEAR(x, want, 1e-3f);
    // Units that end up out are switched off, with one exception to keep in mind: revived from
    // Die, the unit does not move and stays active.
    EXPECT_EQ(u->gameObject().activeSelf(), c.activeAfter);
  }
}

// actionCount counts busy units, not calls: setting the flag twice adds 1, and clearing it twice
// takes off 1, so the count cannot slip below 0.
TEST_F(UnitState, BusyFlagCountsOncePerUnit) {
  BattleUnit* a = Hero(1);
  BattleUnit* b = Hero(2);
  a->set_action(true);
  a->set_action(true);
  EXPECT_EQ(BattleUnit::actionCount, 1);
  b->set_action(true);
  EXPECT_EQ(BattleUnit::actionCount, 2);
  // Hiding a busy unit gives its count back.
  a->gameObject().SetActive(false);
  // Only the second unit is left in the count. A hidden unit that kept its share would hold up
  // everyone who waits for HasAction to turn false.
  EXPECT_EQ(BattleUnit::actionCount, 1);
  b->set_action(false);
  b->set_action(false);
  EXPECT_EQ(BattleUnit::actionCount, 0);
  EXPECT_FALSE(BattleUnit::HasAction());
}

TEST_F(UnitState, DeathTakesOneSecond) {
  BattleUnit* m = Monster(0);
  ASSERT_TRUE(m->isLive);
  m->In_Dead();
  // Life ends with the call, the state only after the fall: code that must skip dying units should
  // look at isLive, not wait for Die.
  EXPECT_FALSE(m->isLive);
  // The change is due at frame 60. It is checked at 58 and 62, leaving two frames of slack on
  // either side.
  host.StepFrames(58);
  EXPECT_EQ(m->_curState, S::Diying);
  EXPECT_TRUE(BattleUnit::HasAction());
  host.StepFrames(4);
  EXPECT_EQ(m->_curState, S::Die);
  EXPECT_FALSE(m->gameObject().activeSelf());
  EXPECT_EQ(BattleUnit::actionCount, 0);
  // The unit is switched off and also parked at its side's out position.
  EXPECT_NEAR(m->transform().position().x, ground->GetOutPosition(UnitType::Enemy).x, 1e-3f);
}

TEST_F(UnitState, SetUpMountsWeaponsAndClips) {
  // Hero 3 holds daggers: a second blade goes in the left hand, from the code with a 1 at 5.
  BattleUnit* ayan = Hero(3);
  ASSERT_TRUE(ayan->goWeaponRight);
  ASSERT_TRUE(ayan->weaponInfo);
  EXPECT_EQ(ayan->weaponInfo->Type(), Tavrinol::WeaponType::TwoDagger_5);
  ASSERT_TRUE(ayan->goWeaponLeft);
  std::string left = ayan->goWeaponRight->name();
  // The index counts from 0, so the sixth character changes: a name like "abcde0gh" would become
  // "abcde1gh". The name must be longer than five characters.
  left[5] = '1';
  EXPECT_EQ(ayan->goWeaponLeft->name(), left);
  // A staff mounts one weapon; every player holds the set's clips and the relay sits on the body.
  BattleUnit* violet = Hero(1);
  EXPECT_FALSE(violet->goWeaponLeft);
  ASSERT_FALSE(violet->animationAll.empty());
  for (const char* clip : {"01", "05", "06", "07", "08", "11", "14", "skill"})
    EXPECT_TRUE(violet->animationAll.front()->HasClip(clip)) << clip;
  // The relay has to be on the same object as the animation, not just somewhere on the unit.
  EXPECT_NE(violet->animationAll.front()->gameObject().GetComponent<CAnimationCallBack>(), nullptr);
  EXPECT_TRUE(violet->skillBox);
  // Stats come from the rules service.
  EXPECT_GT(violet->atk, 0);
  EXPECT_EQ(violet->hp(), violet->maxHp());
  // The fixture's single monster has 40 health; the health expected after a strike in other battle
  // tests builds on that figure.
  EXPECT_EQ(Monster(0)->hp(), 40);
  EXPECT_EQ(Monster(0)->atk, 30);
}

}  // namespace
}  // namespace game::test
