/*
 * Turns hero, monster and weapon codes into loaded objects, templates or sound paths. Each method
 * gets a path from ResourceManager's path helpers, some after reading a data row through ItemDic,
 * and hands it to the running world's resources. With no world running, the fault is logged and
 * the caller gets null or an empty list, so results need checking before use.
 */
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/data/ItemDic.h"
#include "game/data/ResourceManager.h"

namespace game {

namespace {

// Looked up afresh on each call rather than kept, so no pointer to a finished world's resources is
// held here.
eng::Resources* CurrentResources() {
  auto* world = eng::World::Current();
  if (!world) eng::LogError("ResourceManager: no world is running");
  return world ? &world->resources() : nullptr;
}

eng::GameObject* InstantiatePath(const std::string& path, eng::Transform* parent) {
  auto* resources = CurrentResources();
  return resources ? resources->Instantiate(path, parent) : nullptr;
}

}  // namespace

// The level picks the row, and the row's costume number picks the model, so levels with the same
// costume share one path.
eng::GameObject* ResourceManager::GetHero(int heroIndex, int level, eng::Transform* parent) {
  const auto& row = ItemDic::HeroLevels(heroIndex).Get(level);
  return InstantiatePath(HeroModelPath(heroIndex, row.icostume), parent);
}

eng::GameObject* ResourceManager::GetEnemyModel(int monsterCode, eng::Transform* parent) {
  return InstantiatePath(EnemyModelPath(ItemDic::dicNormalMonster().Get(monsterCode).iimageindex), parent);
}

eng::TemplateRef ResourceManager::GetWeaponRes(std::string_view modelCode) {
  auto path = WeaponPath(modelCode);
  auto* resources = CurrentResources();
  // A model code without a path gives null, and the path is dereferenced only after this test.
  if (!path || !resources) return nullptr;
  return resources->LoadTemplate(*path);
}

// Loads the template first, then makes an instance of it under parent; without a template nothing
// is created.
eng::GameObject* ResourceManager::GetWeapon(std::string_view modelCode, eng::Transform* parent) {
  auto tmpl = GetWeaponRes(modelCode);
  auto* resources = CurrentResources();
  return tmpl && resources ? resources->Instantiate(tmpl, parent) : nullptr;
}

eng::TemplateRef ResourceManager::GetAnimation(int heroIndex, std::string_view weaponCode) {
  auto path = AnimationHolderPath(heroIndex, weaponCode);
  auto* resources = CurrentResources();
  if (!path || !resources) return nullptr;
  return resources->LoadTemplate(*path);
}

// Gives paths, not loaded clips.
std::vector<std::string> ResourceManager::ExistingHeroAudio(std::string_view folder, std::string_view name,
                                                            std::string_view afterFix) {
  std::vector<std::string> out;
  auto* resources = CurrentResources();
  // An empty folder means there is nothing to look for, so no path is built or tried.
  if (!resources || folder.empty()) return out;
  // Numbered from 01 until the first one that is missing.
  for (int n = 1;; ++n) {
    std::string path = HeroAudioPath(folder, n, name, afterFix);
    // The first gap ends the search: with 01, 02 and 04 present, only 01 and 02 are returned. Keep
    // the files numbered without holes.
    if (!resources->Resolve(path)) break;
    out.push_back(std::move(path));
  }
  return out;
}

std::vector<std::string> ResourceManager::GetHeroAudioClipA(int heroIndex, std::string_view afterFix) {
  return ExistingHeroAudio(HeroSoundFolder(heroIndex), HeroSoundName(heroIndex), afterFix);
}

std::vector<std::string> ResourceManager::GetHeroSndClipAtk(int heroIndex, std::string_view weaponCode) {
  return ExistingHeroAudio(AttackSoundFolder(heroIndex, weaponCode), AttackSoundName(heroIndex, weaponCode), "attack");
}

// At most one path, since a monster's row names a single sound; the list form matches the hero
// methods.
std::vector<std::string> ResourceManager::GetEnemyAudioClipAtk(int monsterCode) {
  std::vector<std::string> out;
  auto* resources = CurrentResources();
  std::string path = EnemySoundPath(ItemDic::dicNormalMonster().Get(monsterCode).sattsound);
  if (resources && resources->Resolve(path)) out.push_back(std::move(path));
  return out;
}

}  // namespace game
