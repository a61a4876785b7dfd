#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Resource paths of heroes, monsters and weapons.
class ResourceManager {
 public:
  // "OZ/Prefab/Violet/" ... "OZ/Prefab/Chloe/"; hero 1's for any other index.
  static std::string_view HeroModelFolder(int heroIndex);
  // The model of a hero at a level: its folder + the level row's costume number.
  static std::string HeroModelPath(int heroIndex, int costume);
  // Sound folder ("Violet") and sound name ("violet"); "" for an unknown hero.
  static std::string_view HeroSoundFolder(int heroIndex);
  static std::string_view HeroSoundName(int heroIndex);
  // Folder of a weapon model by the fourth character of its model code; none for a code
  // whose character has no folder.
  static std::optional<std::string_view> WeaponFolder(std::string_view modelCode);
  static std::optional<std::string> WeaponPath(std::string_view modelCode);
  // The animation holder of a hero with a two-digit weapon code; none for an unknown hero.
  static std::optional<std::string> AnimationHolderPath(int heroIndex, std::string_view weaponCode);
  // "Audio/<folder>/<nn>_<name>_<afterFix>", n written with two digits.
  static std::string HeroAudioPath(std::string_view folder, int n, std::string_view name, std::string_view afterFix);
  // Attack sounds: gun users sound like Emma and dagger users like Ayan, whatever the hero.
  static std::string_view AttackSoundFolder(int heroIndex, std::string_view weaponCode);
  static std::string_view AttackSoundName(int heroIndex, std::string_view weaponCode);
  // "Movie/Monster/" + the monster row's model name.
  static std::string EnemyModelPath(std::string_view imageIndex);
  // "Audio/Monster/" + a monster sound name.
  static std::string EnemySoundPath(std::string_view sound);
};

}  // namespace game
