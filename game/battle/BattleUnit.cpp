/*
 * Builds a fighter from its records and moves it through its battle states. Init gathers life,
 * animation players, weapons, clips and sounds; CalcAbility and ResetData then fill in stats and
 * health. Each In_ entry records the new state, and most also start a routine that plays a clip,
 * moves the unit and reads _preState to learn where it came from. While a routine works it holds
 * the busy flag, which feeds the shared actionCount, so an exit that forgot to release it would
 * keep the battle waiting.
 */
#include "game/battle/BattleUnit.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/battle/AnimationRelays.h"
#include "game/battle/Ground.h"
#include "game/audio/ClipBox.h"
#include "game/battle/ISkill.h"
#include "game/battle/SkillBox.h"
#include "game/data/ItemDic.h"
#include "game/data/ResourceManager.h"
#include "game/player/UserData.h"
#include "game/rules/GameCalc.h"
#include "game/ui/Util.h"

#include <cstdio>

namespace game {

int BattleUnit::actionCount = 0;

namespace {
const eng::StaticReset kReset([] { BattleUnit::actionCount = 0; });

const ItemHero* HeroLevelRow(int hero, int level) { return ItemDic::HeroLevels(hero).Find(level); }

// Skill sound templates by weapon type and hero (1 to 6); null where a pair has none.
const char* SkillSoundName(Tavrinol::WeaponType type, int hero) {
  using Tavrinol::WeaponType;
  // Slots are hero number minus one, so hero 3 with a dagger reads slot 2,
  // "ClipBox_ayan_dagger_skill".
  static constexpr const char* kDagger[6] = {nullptr, nullptr, "ClipBox_ayan_dagger_skill", "ClipBox_emma_dagger_skill",
                                             nullptr, nullptr};
  static constexpr const char* kGun[6] = {nullptr, nullptr, "ClipBox_ayan_gun_skill", "ClipBox_emma_gun_skill",
                                          nullptr, nullptr};
  static constexpr const char* kBook[6] = {nullptr, "ClipBox_ely_magicbook_skill", nullptr, nullptr, nullptr,
                                           "ClipBox_chloe_magicbook_skill"};
  static constexpr const char* kStaff[6] = {"ClipBox_violet_staff_skill", nullptr, nullptr, nullptr,
                                            "ClipBox_sansa_staff_skill", nullptr};
  static constexpr const char* kRod[6] = {nullptr, "ClipBox_ely_rod_skill", nullptr, nullptr, nullptr,
                                          "ClipBox_chloe_rod_skill"};
  if (hero < 1 || hero > 6) return nullptr;
  const size_t i = size_t(hero - 1);
  switch (type) {
    case WeaponType::TwoDagger_5: return kDagger[i];
    case WeaponType::Gun_6: return kGun[i];
    case WeaponType::MagicBook_7: return kBook[i];
    case WeaponType::Staff_8: return kStaff[i];
    case WeaponType::Rod_9: return kRod[i];
    default: return nullptr;
  }
}
}  // namespace

// --- Busy flag ---

void BattleUnit::set_action(bool on) {
  // The early return keeps one unit's share of actionCount at 0 or 1: the calls true, true, false
  // add 1, nothing, then take 1 away.
  if (on == pAction) return;
  pAction = on;
  actionCount += on ? 1 : -1;
}

void BattleUnit::Awake() {
  tn = &transform();
  for (auto* e : {&onHeroAttack, &onHeroShow, &onHeroHide, &onDamaged, &onKill, &onAttackEnd, &onAttackStart})
    e->Add(nullptr, [] {});
  onHeroHpChanged.Add(nullptr, [](float, float) {});
  for (auto* e : {&onStartBattle, &onDie, &onRevive}) e->Add(nullptr, [](BattleUnit*) {});
}

// A unit switched off or destroyed in mid-routine gives back its share here; otherwise HasAction()
// would stay true.
void BattleUnit::OnDisable() { set_action(false); }
void BattleUnit::OnDestroy() { set_action(false); }

// --- Set-up ---

void BattleUnit::UpdateEquip(const CharData& charData) {
  icharacterindex = charData.icharacterindex;
  level = charData.level;
  equipWeaponId = charData.equipWeaponId;
  equipAcc = charData.equipAcc1;
}

void BattleUnit::Init(const CharData& charData) {
  UpdateEquip(charData);
  Init(icharacterindex);
}

// The order matters: the weapon step hangs models on the hand transforms, and adds clips to the
// players, that the steps before it find. The guarded steps do their work once, so a second Init
// mainly refreshes weapon, clips and sounds.
void BattleUnit::Init(int index) {
  icharacterindex = index;
  tn = &transform();
  Init_UnitLife();
  Init_Animation();
  Init_SkillBox();
  Init_GetSubTransform();
  SetWeapon_Animation_SkillSound();
  Init_SoundClip();
}

void BattleUnit::Init_UnitLife() {
  if (unitLife) return;
  auto* life = gameObject().AddComponent<UnitLife>();
  unitLife = life;
  life->Init();
}

void BattleUnit::Init_Animation() {
  // The flag is set only once a group exists, so an Init without one can be followed by another
  // that builds the players.
  if (animationBuilt || !tnAnimationGroup) return;
  animationBuilt = true;
  if (unitType != UnitType::Player) {
    if (auto* a = tnAnimationGroup->gameObject().GetComponent<eng::Animation>()) animationAll.emplace_back(a);
    return;
  }
  bool first = true;
  for (eng::Transform* child : tnAnimationGroup->children()) {
    eng::GameObject& go = child->gameObject();
    // Heroes get fresh players in place of those on the model. The old one must go at once, before
    // its successor is added to the same object.
    if (auto* old = go.GetComponent<eng::Animation>()) world().DestroyImmediate(old);
    auto* a = go.AddComponent<eng::Animation>();
    a->playAutomatically = false;
    animationAll.emplace_back(a);
    if (first) {
      // Only the first part's relay points at this unit; the other parts get a dummy one.
      go.AddComponent<CAnimationCallBack>()->battleUnit = this;
      first = false;
    } else {
      go.AddComponent<CDummyCallback>();
    }
  }
}

void BattleUnit::Init_SkillBox() {
  if (unitType != UnitType::Player || skillBox) return;
  skillBox = gameObject().AddComponent<SkillBox>();
  if (const ItemHero* row = HeroLevelRow(icharacterindex, level)) skillBox->Init(row->iskill, row->imp);
}

void BattleUnit::Init_GetSubTransform() {
  if (unitType == UnitType::Player) {
    // For heroes the right-hand transform doubles as the "already looked up" mark. Monsters need
    // only the bullet point.
    if (tnWeaponParentRight) return;
    tnWeaponParentRight = transform().FindDeep("Weapon R Prop");
    tnWeaponParentLeft = transform().FindDeep("Weapon L Prop");
    tnBullet = transform().FindDeep("Bullet");
  } else if (!tnBullet && tnAnimationGroup) {
    tnBullet = tnAnimationGroup->Find("Bullet");
  }
}

// Goes from the owned item's id to its table index, then to the row's model code. No user data, a
// negative id or a missing row gives an empty string, which callers must handle.
std::string BattleUnit::WeaponCode() const {
  if (!UserData::data || equipWeaponId < 0) return {};
  const int idx = UserData::data->GetIdxById(equipWeaponId);
  const ItemArms* row = ItemDic::dicWeaponA().Find(idx);
  return row ? row->iimageindex1 : std::string();
}

void BattleUnit::SetWeapon_Animation_SkillSound() {
  if (unitType != UnitType::Player) return;
  const std::string code = WeaponCode();
  // Characters 3 and 5 are indexed below, so a shorter code must stop here. The return comes
  // before any destroy, so weapons and clips already in place stay as they are.
  if (code.size() < 6) {
    eng::LogError("BattleUnit: hero {} holds no weapon with a model (item {})", icharacterindex, equipWeaponId);
    return;
  }
  if (goWeaponRight) world().DestroyImmediate(goWeaponRight.get());
  if (goWeaponLeft) world().DestroyImmediate(goWeaponLeft.get());
  goWeaponRight = nullptr;
  goWeaponLeft = nullptr;
  weaponInfo = nullptr;
  if (tnWeaponParentRight) goWeaponRight = ResourceManager::GetWeapon(code, tnWeaponParentRight.get());
  if (goWeaponRight) {
    Util::MakeChild(goWeaponRight->transform(), *tnWeaponParentRight);
    weaponInfo = goWeaponRight->GetComponent<Tavrinol::WeaponSupport>();
  }
  // Without a WeaponSupport the type falls back to a long sword, which means no left-hand model.
  const auto type = weaponInfo ? weaponInfo->Type() : Tavrinol::WeaponType::LongSword_1;
  if ((type == Tavrinol::WeaponType::TwoSword_4 || type == Tavrinol::WeaponType::TwoDagger_5) && tnWeaponParentLeft) {
    std::string left = code;
    // The left model's code differs from the right one's in its sixth character only: a code such
    // as "100400" would become "100401".
    left[5] = '1';
    goWeaponLeft = ResourceManager::GetWeapon(left, tnWeaponParentLeft.get());
    if (goWeaponLeft) Util::MakeChild(goWeaponLeft->transform(), *tnWeaponParentLeft);
  }
  // This flag decides more than the bullet: a shooting unit attacks from its start position, so
  // IdleRoutine has no need to bring it back.
  shootAble = weaponInfo && !weaponInfo->ObjectName().empty();
  if (shootAble && !resHolder_bullet) resHolder_bullet = ResourceManager::GetWeaponRes(weaponInfo->ObjectName());

  // The weapon's digit, as the two-digit clip-set code.
  const std::string set = std::string("0") + code[3];
  // A fourth character of '4' asks for set "04". The holder is instantiated only so that its clips
  // can be copied into every player, and is destroyed straight after.
  if (eng::TemplateRef holder = ResourceManager::GetAnimation(icharacterindex, set)) {
    eng::GameObject* clips = world().resources().Instantiate(holder);
    if (clips) {
      if (auto* src = clips->GetComponent<eng::Animation>())
        for (auto& a : animationAll)
          if (a) a->player().AddClipsOf(src->player());
      world().DestroyImmediate(clips);
    }
  }
  for (auto& a : animationAll)
    if (a) a->Play("01");

  // Runs after weaponInfo is settled. In_Attack later asks ISkill::Of whether the unit has a skill
  // kind.
  ISkill::Attach(*this);
  Init_SkillSound(type);
}

void BattleUnit::Init_SkillSound(Tavrinol::WeaponType type) {
  // Both are cleared first, so that changing to a weapon without skill sounds doesn't leave the
  // last weapon's sounds behind.
  clipSkill = nullptr;
  clipSkillUse = nullptr;
  const char* name = SkillSoundName(type, icharacterindex);
  if (!name) return;
  const std::string path = std::string("Audio/Skill/") + name;
  if (!world().resources().HasTemplate(path)) return;
  eng::GameObject* holder = world().resources().Instantiate(path);
  if (!holder) return;
  if (auto* box = ClipBox::Find(*holder, "skill"); box && !box->clips.empty()) clipSkill = box->clips.front();
  if (auto* box = ClipBox::Find(*holder, "skill_use"); box && !box->clips.empty()) clipSkillUse = box->clips.front();
  // The handles above are taken before the holder that carried the boxes is destroyed.
  world().DestroyImmediate(holder);
}

void BattleUnit::Init_SoundClip() {
  if (unitType == UnitType::Player) {
    std::string code = WeaponCode();
    // Only character 3 is read here, so four characters are enough; a shorter or empty code falls
    // back to set "00".
    const std::string set = code.size() > 3 ? std::string("0") + code[3] : std::string("00");
    clipsAtk = ResourceManager::GetHeroSndClipAtk(icharacterindex, set);
    clipsShout = ResourceManager::GetHeroAudioClipA(icharacterindex, "shout");
  } else {
    clipDamage.clear();
    if (ItemDic::dicNormalMonster().Find(icharacterindex))
      clipsAtk = ResourceManager::GetEnemyAudioClipAtk(icharacterindex);
  }
}

// Readies the unit for a fight at full health. It fills up to the current maximum, so call
// CalcAbility first when level or equipment has changed.
void BattleUnit::ResetData() {
  if (unitLife) {
    unitLife->set_hp(unitLife->maxHp());
    onHeroHpChanged.Invoke(float(unitLife->hp()), float(unitLife->maxHp()));
  }
  attackRange = kAttackRange;
  isLive = true;
  if (unitType == UnitType::Player) {
    // Heroes carry -1 here; a monster takes its count from its table row and keeps the old value
    // if it has no row.
    actionPoint = -1;
    if (const ItemHero* row = HeroLevelRow(icharacterindex, level); row && skillBox) skillBox->ReSet(row->iskill, row->imp);
  } else if (const ItemNormalMonster* row = ItemDic::dicNormalMonster().Find(icharacterindex)) {
    actionPoint = row->iattturn;
  }
}

// Computes attack, defence and maximum health from the tables. A unit of no side, or a monster
// without a row, keeps its old stats. Current health is left for ResetData to fill.
void BattleUnit::CalcAbility() {
  HeroStats s;
  if (unitType == UnitType::Enemy) {
    if (!ItemDic::dicNormalMonster().Find(icharacterindex)) return;
    s = GameCalc::CalEnemyAbility(icharacterindex);
  } else if (unitType == UnitType::Player) {
    s = GameCalc::CalHeroAbility(HeroStatInput{icharacterindex, level, equipWeaponId, equipAcc});
  } else {
    return;
  }
  atk = s.atk;
  def = s.def;
  if (unitLife) unitLife->set_maxHp(s.maxHp);
}

// --- States ---

void BattleUnit::ChangeState(State next) {
  // One step of history is kept, and the routines branch on it: going from Hide to Attack leaves
  // Hide in _preState, so AttackRoutine knows to drop the unit in from above.
  _preState = _curState;
  _curState = next;
}

void BattleUnit::EnterState(State next) {
  // The old state's routine must stop first. A HideRoutine left running, for example, would switch
  // the object off in the middle of the next state. A stopped routine can't release the busy flag,
  // so the new state has to.
  StopAllRoutines();
  ChangeState(next);
}

void BattleUnit::StartStateRoutine(eng::Routine r, const char* name) {
  // On an inactive object the routine never begins, so neither its set_action(true) nor its
  // release runs. The state has changed by then all the same.
  if (!gameObject().activeInHierarchy()) return;
  StartRoutine(std::move(r), name);
}

// True for units that have left the field, are leaving it or have just been revived; In_Hide then
// has nothing to move.
bool BattleUnit::isAtFieldBack() const {
  return _curState == State::Hide || _curState == State::Diying || _curState == State::Die ||
         _curState == State::Revive;
}

bool BattleUnit::IsSkillReady() const { return skillBox && hp() > 0 && skillBox->isUseAble(); }

void BattleUnit::In_Idle() {
  // Activation comes first, because StartStateRoutine refuses an inactive object.
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  EnterState(State::Idle);
  StartStateRoutine(IdleRoutine(), "BattleUnit.Idle");
}

eng::Routine BattleUnit::IdleRoutine() {
  set_action(true);
  PlayAniCrossFade("01");
  // Only a unit that ran up to its target has to go back. Despite its name, flySpeed is a
  // duration: the trip takes 0.2 seconds whatever the distance.
  if (_preState == State::Attack && !shootAble && Ground::ins) {
    MoveTo(Ground::ins->GetStartPosition(unitType), flySpeed);
    co_await eng::WaitSeconds{flySpeed};
  }
  set_action(false);
}

void BattleUnit::In_Show(bool /*immediate*/) {
  // The unit is already in place, so only the busy flag is dropped.
  if (_curState == State::Idle || _curState == State::Show) {
    set_action(false);
    return;
  }
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  EnterState(State::Show);
  StartStateRoutine(ShowRoutine(), "BattleUnit.Show");
}

eng::Routine BattleUnit::ShowRoutine() {
  set_action(true);
  PlayAniCrossFade("01");
  switch (_preState) {
    case State::Null:
    case State::Hide:
    case State::Die:
    // A unit from off the field is lifted 3 units, so that the move below brings it down into
    // place.
    case State::Revive: transform().SetPosition(transform().position() + POS_RESPONE_JUMP); break;
    // A unit caught while dying may still be on the field, so it slides back without the lift.
    case State::Diying: break;
    // From the other states no entrance is played; the flag taken above must be released before
    // leaving.
    default: set_action(false); co_return;
  }
  ChangeRotateForBattle();
  onHeroShow.Invoke();
  if (Ground::ins) MoveTo(Ground::ins->GetStartPosition(unitType), kShowTime);
  co_await eng::WaitSeconds{kShowTime};
  set_action(false);
}

void BattleUnit::In_Hide() {
  if (isAtFieldBack()) {
    set_action(false);
    return;
  }
  EnterState(State::Hide);
  StartStateRoutine(HideRoutine(), "BattleUnit.Hide");
}

eng::Routine BattleUnit::HideRoutine() {
  set_action(true);
  onHeroHide.Invoke();
  PlayAniCrossFade("01");
  ChangeRotateForBattle();
  if (Ground::ins) MoveTo(Ground::ins->GetOutPosition(unitType), kShowTime);
  co_await eng::WaitSeconds{kShowTime};
  set_action(false);
  // Switching off waits until the 0.3 second move is over. In_Idle, In_Show and In_Attack switch
  // the unit on again.
  gameObject().SetActive(false);
}

void BattleUnit::In_Attack(bool skill) {
  // A second request during an attack is ignored, so the running one keeps its clip and skillMode.
  if (_curState == State::Attack) return;
  // A hero whose weapon has no skill kind has nothing to end a skill clip: it strikes as usual.
  skillMode = skill && ISkill::Of(*this);
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  EnterState(State::Attack);
  StartStateRoutine(AttackRoutine(), "BattleUnit.Attack");
}

void BattleUnit::In_Manikin() {
  // Uses ChangeState, so unlike the field states it stops no routine and starts none.
  ChangeState(State::Manikin);
  InitManekin();
  PlayAniCrossFade("01");
  set_action(false);
}

void BattleUnit::InitManekin() {
  // Serves units that were never put through Init: it collects the players already on the model
  // and leaves them in place. A filled list means there is nothing to do.
  if (!animationAll.empty() || !tnAnimationGroup) return;
  if (unitType == UnitType::Player) {
    for (eng::Transform* child : tnAnimationGroup->children())
      if (auto* a = child->gameObject().GetComponent<eng::Animation>()) {
        a->playAutomatically = false;
        animationAll.emplace_back(a);
      }
  } else if (auto* a = tnAnimationGroup->gameObject().GetComponent<eng::Animation>()) {
    animationAll.emplace_back(a);
  }
}

void BattleUnit::In_Victory() {
  ChangeState(State::Victory);
  // The victory clip plays first, and the idle clip "01" is queued to follow it.
  PlayAniCrossFade("11");
  PlayAniCrossFadeQueued("01");
  set_action(false);
}

void BattleUnit::ChangeRotateForBattle() {
  if (Ground::ins) transform().SetLocalRotation(Ground::ins->GetStartRotation(unitType));
}

void BattleUnit::MoveTo(eng::Vector3 to, float seconds) {
  // Two tweens would pull the position to different places, so the earlier one is killed. The
  // handle is kept because AttackRoutine waits on it.
  if (_twn) _twn->Kill();
  auto t = eng::tween::Move(transform(), to, seconds);
  t->SetEase(eng::Ease::Linear).SetOwner(*this);
  _twn = t;
}

// --- Clips ---

void BattleUnit::PlayAniCrossFade(const std::string& name) {
  // Each part of a hero's model has its own player, so a clip must be sent to all of them to keep
  // the body together.
  for (auto& a : animationAll)
    if (a) a->CrossFade(name, kCrossFade);
}

void BattleUnit::PlayAniCrossFadeQueued(const std::string& name) {
  for (auto& a : animationAll)
    if (a) a->CrossFadeQueued(name, kCrossFade);
}

void BattleUnit::StopAnimation() {
  for (auto& a : animationAll)
    if (a) a->Stop();
}

bool BattleUnit::IsPlayingClip(const std::string& name) const {
  for (auto& a : animationAll)
    if (a && a->IsPlaying(name)) return true;
  return false;
}

std::string BattleUnit::GetAniName_AttackRnd() {
  // Attack clips draw from the gameplay generator and sounds from the cosmetic one, so a sound
  // pick doesn't use up a gameplay draw. The upper bound is exclusive: Range(0, 3) gives index 0,
  // 1 or 2.
  eng::Random& r = world().gameplayRandom();
  if (unitType == UnitType::Enemy) return r.Range(0, 2) == 0 ? "05" : "06";
  if (unitType == UnitType::Player) {
    static constexpr const char* kHero[3] = {"05", "06", "07"};
    return kHero[r.Range(0, 3)];
  }
  return "05";
}

// --- Skill and life ---

void BattleUnit::UseSkill() {
  if (skillBox) skillBox->Use();
}

void BattleUnit::PauseSkillCoolTime() {
  if (skillBox) skillBox->Pause();
}

void BattleUnit::UnPauseSkillCoolTime() {
  if (skillBox) skillBox->Resume();
}

void BattleUnit::Kill() {
  // Listeners run first, while the unit is still whole. The object is gone when this returns, so
  // callers must not touch the unit afterwards.
  onKill.Invoke();
  if (skillBox) skillBox->Kill();
  if (unitLife) unitLife->Kill();
  set_action(false);
  world().DestroyImmediate(&gameObject());
}

}  // namespace game
