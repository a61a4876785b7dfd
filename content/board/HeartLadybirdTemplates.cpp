/*
 * Builds the rainbow heart and the ladybird in each colour: an ordinary board piece with a mark on
 * top, its own clips and its own component. Register and path functions both combine the two kinds
 * with the colour names, so they must stay in step. The marks hang on the piece itself and not on
 * its Body, which lets clips move the two separately.
 */
#include "content/board/HeartLadybirdTemplates.h"

#include "content/board/BoardTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/Chip.h"
#include "game/board/Ladybird.h"
#include "game/board/RainbowHeart.h"

namespace content {
namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

constexpr const char* kPrefix = "Board/";

// Scales a child through the points (time, scale) on both axes.
AnimationClip& ScaleOf(AnimationClip& c, const char* path, std::vector<std::pair<float, float>> points) {
  // Unlike the board's body clip helper, this does not set the clip's length. The length given to
  // Named has to match the last point, as 0.4 does in "RainbowHeartCrush".
  auto curve = AnimationCurve::Linear(std::move(points));
  return c.Curve(path, ClipProperty::ScaleX, curve).Curve(path, ClipProperty::ScaleY, curve);
}

AnimationClip Named(const char* name, float length) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  return c;
}

// The piece pops in with its mark.
eng::ClipHandle Appear(const char* name, const char* mark) {
  AnimationClip c = Named(name, 0.3f);
  // Body and mark overshoot at slightly different times, 0.18 and 0.2 s, and both settle at 1 when
  // the clip ends at 0.3 s.
  ScaleOf(c, "Body", {{0, 0}, {0.18f, 1.15f}, {0.3f, 1}});
  ScaleOf(c, mark, {{0, 0}, {0.2f, 1.2f}, {0.3f, 1}});
  return BoardClip(std::move(c));
}

// Attached beside Body, so the mark's name is the path the clips use. It also does not follow
// clips that move only Body, such as the hint.
eng::GameObject* Mark(eng::World& world, eng::GameObject& piece, const char* name, const char* sprite, float size,
                      int order) {
  eng::GameObject* mark = BoardDecal(world, name, sprite, {size, size}, order);
  mark->transform().SetParent(&piece.transform(), false);
  return mark;
}

eng::GameObject* BuildRainbowHeart(eng::World& world, int id) {
  const std::string& colour = game::Chip::chipTypes[static_cast<size_t>(id)];
  eng::GameObject* go = BoardPiece(world, "RainbowHeart" + colour, "Chip" + colour);
  Mark(world, *go, "Heart", "MarkHeart", kChipSize * 0.8f, kOrderChip + 1);
  auto* anim = go->GetComponent<eng::Animation>();
  anim->AddClip(Appear("RainbowHeartCreate", "Heart"));
  // It swells while its branches run, then bursts away.
  AnimationClip crush = Named("RainbowHeartCrush", 0.4f);
  ScaleOf(crush, "Heart", {{0, 1}, {0.2f, 1.35f}, {0.4f, 1.2f}});
  anim->AddClip(BoardClip(std::move(crush)));
  AnimationClip destroy = Named("RainbowHeartDestroy", 0.25f);
  // Starts at 1.2, where "RainbowHeartCrush" leaves the heart, so there is no jump when one
  // follows the other. Body starts at 1 because the crush clip does not touch it.
  ScaleOf(destroy, "Heart", {{0, 1.2f}, {0.1f, 1.5f}, {0.25f, 0}});
  ScaleOf(destroy, "Body", {{0, 1}, {0.25f, 0}});
  anim->AddClip(BoardClip(std::move(destroy)));
  auto* chip = go->GetComponent<game::Chip>();
  chip->id = id;
  chip->powerId = 4;
  go->AddComponent<game::RainbowHeart>();
  return go;
}

eng::GameObject* BuildLadybird(eng::World& world, int id) {
  const std::string& colour = game::Chip::chipTypes[static_cast<size_t>(id)];
  eng::GameObject* go = BoardPiece(world, "Ladybird" + colour, "Chip" + colour);
  // Drawn over the pieces it flies across.
  eng::GameObject* bird = Mark(world, *go, "Ladybird", "Ladybird", kChipSize * 0.66f, kOrderEffect + 2);
  auto* anim = go->GetComponent<eng::Animation>();
  anim->AddClip(Appear("LadybirdCreate", "Ladybird"));
  // Taking off, it leaves its coloured piece behind and grows a little.
  AnimationClip bump = Named("LadybirdBump", 0.25f);
  // The coloured body shrinks to nothing while the bird grows, which works only because the bird
  // is not a child of Body.
  ScaleOf(bump, "Body", {{0, 1}, {0.25f, 0}});
  ScaleOf(bump, "Ladybird", {{0, 1}, {0.12f, 1.4f}, {0.25f, 1.2f}});
  anim->AddClip(BoardClip(std::move(bump)));
  AnimationClip crush = Named("LadybirdCrush", 0.3f);
  // Picks up at 1.2, the size the take-off ends with, then swells and fades out.
  ScaleOf(crush, "Ladybird", {{0, 1.2f}, {0.1f, 1.6f}, {0.3f, 0}});
  crush.Curve("Ladybird", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.3f, 0}}));
  anim->AddClip(BoardClip(std::move(crush)));
  auto* chip = go->GetComponent<game::Chip>();
  chip->id = id;
  chip->powerId = 5;
  auto* ladybird = go->AddComponent<game::Ladybird>();
  // Points at the bird's transform, not the piece's, so turning it leaves the coloured body
  // upright.
  ladybird->directionSprite = &bird->transform();
  return go;
}

}  // namespace

const std::vector<std::string>& HeartLadybirdTemplatePaths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> p;
    // All hearts come first, then all ladybirds. Registration below alternates the kinds, which
    // does no harm, as templates are found by path.
    for (const char* kind : {"RainbowHeart", "Ladybird"})
      for (const std::string& colour : game::Chip::chipTypes) p.push_back(std::string(kPrefix) + kind + colour);
    return p;
  }();
  return paths;
}

void RegisterHeartLadybirdTemplates(eng::World& world) {
  eng::Resources& res = world.resources();
  // Covers ids 0 to 5, while the path list above follows chipTypes itself, so the two must have
  // the same count.
  for (int id = 0; id < 6; ++id) {
    const std::string& colour = game::Chip::chipTypes[static_cast<size_t>(id)];
    res.RegisterTemplate(std::string(kPrefix) + "RainbowHeart" + colour,
                         [id](eng::World& w) { return BuildRainbowHeart(w, id); });
    res.RegisterTemplate(std::string(kPrefix) + "Ladybird" + colour,
                         [id](eng::World& w) { return BuildLadybird(w, id); });
  }
}

}  // namespace content
