/*
 * Takes one picture of the battle field at the moment a hero's hit lands. The test banks points
 * and starts the attack by hand, waits for the first recorded damage and only then adds a camera
 * and saves the screenshot. It checks that the file exists, not what the picture shows.
 */
#include "tests/game/battle/BattleFixture.h"

#include "engine/core/Transform.h"
#include "engine/host/Presentation.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// The battle field mid-attack, headless. With MORVANE_SCREENS set to a folder the picture
// goes there as battle-field.png; otherwise into the temporary folder.
class BattleScreens : public BattleFixture {};

TEST_F(BattleScreens, AHeroStrikesTheFirstMonster) {
  StartLevel(kThreeMonsterLevel);
  ASSERT_TRUE(RunUntil(120, [] { return !BattleUnit::HasAction(); }));
  BattleUnit* hero = roster->GetFightingHero();
  bank->AddDamageA(hero->icharacterindex, 30);
  hero->In_Attack(false);
  ASSERT_TRUE(RunUntil(60, [&] { return hooks->damages.size() == 1; }));

  eng::GameObject* camGo = host.world().CreateObject("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform().SetPosition({0, -2.6f, -10});
  auto* cam = camGo->AddComponent<eng::Camera>();
  cam->orthographic = true;
  // The size is half the view's height, worked out from a half width of 2.7 on a 720 by 1280
  // screen: 2.7 / 0.5625 = 4.8.
  cam->orthographicSize = 2.7f / (720.0f / 1280.0f);
  cam->backgroundColor = {0.09f, 0.08f, 0.19f, 1};

  const char* dir = std::getenv("MORVANE_SCREENS");
  fs::path out = (dir ? fs::path(dir) : fs::temp_directory_path()) / "battle-field.png";
  ASSERT_TRUE(eng::Presentation::Of(host.world()).SaveScreenshot(out.string()));
  EXPECT_TRUE(fs::exists(out));
}

}  // namespace
}  // namespace game::test
