#pragma once

#include "engine/core/Resources.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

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

  // Loads through the running world's resources; none (logged) when missing.
  // The model of a hero at a level (its level row's costume).
  static eng::GameObject* GetHero(int heroIndex, int level, eng::Transform* parent = nullptr);
  // The model of a monster row; the battle unit on it is the roster's business.
  static eng::GameObject* GetEnemyModel(int monsterCode, eng::Transform* parent = nullptr);
  static eng::TemplateRef GetWeaponRes(std::string_view modelCode);
  static eng::GameObject* GetWeapon(std::string_view modelCode, eng::Transform* parent = nullptr);
  // The animation holder template carrying a hero's clips.
  static eng::TemplateRef GetAnimation(int heroIndex, std::string_view weaponCode);
  // Sound paths that exist, for the sound player to load: a hero's numbered sounds with an
  // ending (01, 02 ... up to the first gap), its attack sounds, a monster's attack sound.
  static std::vector<std::string> GetHeroAudioClipA(int heroIndex, std::string_view afterFix);
  static std::vector<std::string> GetHeroSndClipAtk(int heroIndex, std::string_view weaponCode);
  static std::vector<std::string> GetEnemyAudioClipAtk(int monsterCode);
  static std::vector<std::string> ExistingHeroAudio(std::string_view folder, std::string_view name,
                                                    std::string_view afterFix);
};

}  // namespace game
