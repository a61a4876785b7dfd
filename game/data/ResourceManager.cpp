/*
 * Builds the asset path strings of heroes, weapons and monsters from a fixed hero table and a few
 * switches. The lookups keep no state and touch no disk, so a returned path says nothing about
 * whether the asset exists. An unknown hero gets hero 1's model folder, empty sound names or no
 * animation holder, so a caller has to handle these cases differently.
 */
#include "game/data/ResourceManager.h"

#include "game/data/Const.h"

#include <array>
#include <cstdio>

namespace game {

namespace {

struct HeroNames {
  std::string_view model, soundFolder, soundName;
};

// The position is the key: hero n sits in slot n - 1, so reordering the rows renumbers the heroes.
// Sound names cannot be derived from the folders ("Ely" goes with "el").
constexpr std::array<HeroNames, 6> kHeroes = {{
    {"OZ/Prefab/Violet/", "Violet", "violet"},
    {"OZ/Prefab/Ely/", "Ely", "el"},
    {"OZ/Prefab/Ayan/", "Ayan", "aiyan"},
    {"OZ/Prefab/Emma/", "Emma", "emma"},
    {"OZ/Prefab/Sansa/", "Sansa", "sansa"},
    {"OZ/Prefab/Chloe/", "Chloe", "chloe"},
}};

// Checks the range before subtracting 1, so 0 and 7 give null instead of an address outside the
// table.
const HeroNames* Hero(int heroIndex) {
  return heroIndex >= 1 && heroIndex <= 6 ? &kHeroes[static_cast<size_t>(heroIndex - 1)] : nullptr;
}

// The weapon is tested before the hero, so with a gun or a dagger the hero index plays no part.
const HeroNames* AttackVoice(int heroIndex, std::string_view weaponCode) {
  if (weaponCode == Const::WEAPON_CODE_GUN) return Hero(Const::HERO_INDEX_EMMA);
  if (weaponCode == Const::WEAPON_CODE_DAGGER) return Hero(Const::HERO_INDEX_IEYAN);
  return Hero(heroIndex);
}

}  // namespace

std::string_view ResourceManager::HeroModelFolder(int heroIndex) {
  auto hero = Hero(heroIndex);
  return hero ? hero->model : kHeroes[0].model;
}

std::string ResourceManager::HeroModelPath(int heroIndex, int costume) {
  return std::string(HeroModelFolder(heroIndex)) + std::to_string(costume);
}

std::string_view ResourceManager::HeroSoundFolder(int heroIndex) {
  auto hero = Hero(heroIndex);
  return hero ? hero->soundFolder : "";
}

std::string_view ResourceManager::HeroSoundName(int heroIndex) {
  auto hero = Hero(heroIndex);
  return hero ? hero->soundName : "";
}

// The length test keeps the index inside the code. "1006" gives "Movie/6.Gun/", while a '3' or '4'
// in that place has no folder.
std::optional<std::string_view> ResourceManager::WeaponFolder(std::string_view modelCode) {
  if (modelCode.size() < 4) return std::nullopt;
  switch (modelCode[3]) {
    case '1': return "Movie/1.Axe/";
    case '2': return "Movie/2.LongSword/";
    case '5': return "Movie/5.Dagger/";
    case '6': return "Movie/6.Gun/";
    case '7': return "Movie/7.Magicbook/";
    case '8': return "Movie/8.Staff/";
    case '9': return "Movie/9.Rod/";
    default: return std::nullopt;
  }
}

std::optional<std::string> ResourceManager::WeaponPath(std::string_view modelCode) {
  auto folder = WeaponFolder(modelCode);
  if (!folder) return std::nullopt;
  return std::string(*folder) + std::string(modelCode);
}

// The weapon matters only to heroes 2, 3, 4 and 6, and an unexpected code falls to the second
// choice: hero 2 with a dagger gets the rod holder.
std::optional<std::string> ResourceManager::AnimationHolderPath(int heroIndex, std::string_view weaponCode) {
  const char* holder = nullptr;
  switch (heroIndex) {
    case 1: holder = "animHolder_violet_staff"; break;
    case 2:
    case 6: holder = weaponCode == Const::WEAPON_CODE_MAGICBOOK ? "animHolder_magicbook" : "animHolder_rod"; break;
    case 3:
    case 4: holder = weaponCode == Const::WEAPON_CODE_DAGGER ? "animHolder_dagger" : "animHolder_gun"; break;
    case 5: holder = "animHolder_sansa_staff"; break;
    default: return std::nullopt;
  }
  return std::string("OZ/Prefab/Animation/") + holder;
}

std::string ResourceManager::HeroAudioPath(std::string_view folder, int n, std::string_view name,
                                           std::string_view afterFix) {
  // Two digits are a minimum: 7 becomes "07" and 123 stays "123". Sixteen bytes hold any 32-bit
  // int with its sign and terminator.
  char number[16];
  std::snprintf(number, sizeof number, "%02d", n);
  return "Audio/" + std::string(folder) + "/" + number + "_" + std::string(name) + "_" + std::string(afterFix);
}

std::string_view ResourceManager::AttackSoundFolder(int heroIndex, std::string_view weaponCode) {
  auto voice = AttackVoice(heroIndex, weaponCode);
  return voice ? voice->soundFolder : "";
}

std::string_view ResourceManager::AttackSoundName(int heroIndex, std::string_view weaponCode) {
  auto voice = AttackVoice(heroIndex, weaponCode);
  return voice ? voice->soundName : "";
}

std::string ResourceManager::EnemyModelPath(std::string_view imageIndex) {
  return "Movie/Monster/" + std::string(imageIndex);
}

std::string ResourceManager::EnemySoundPath(std::string_view sound) { return "Audio/Monster/" + std::string(sound); }

}  // namespace game
