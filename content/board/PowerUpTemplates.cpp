/*
 * Builds the bombs, the lightning strip and the effects for combined bombs, and registers them
 * under "Board/" paths. Bombs start from the shared board piece and gain a mark, clips, a power id
 * and their component. Mix effects are put together differently: Ring and Beams add sprites and
 * also write matching curves into one clip, which WithClip then names and attaches. Builders holds
 * each name with its builder, and both public functions read it, so paths and registrations cannot
 * differ.
 */
#include "content/board/PowerUpTemplates.h"

#include "content/board/BoardTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundRelays.h"
#include "game/board/Chip.h"
#include "game/board/ColorBomb.h"
#include "game/board/CrossBomb.h"
#include "game/board/Lightning.h"
#include "game/board/SimpleBomb.h"
#include "game/board/UltraColorBomb.h"
#include "game/board/Utils.h"
#include "game/rules/GameUtil.h"
#include "game/ui/SceneComponents.h"

#include <array>
#include <functional>
#include <utility>

namespace content {
namespace {

using eng::AnimationClip;
using eng::AnimationCurve;
using eng::ClipProperty;

constexpr const char* kPrefix = "Board/";
constexpr int kOrderMark = kOrderChip + 1;

// A new power-up grows out of the match that made it, sounding the board sound of its name.
void AddCreate(eng::GameObject& piece, const char* name) {
  // The event at time 0 carries the clip's name, which is also the sound's name, and the
  // AudioEvent added below is there to take it. Both colour bombs pass "CreateColorBomb" and so
  // share a sound.
  piece.GetComponent<eng::Animation>()->AddClip(
      BoardClip(BodyScaleClip(name, {{0, 0.2f}, {0.16f, 1.18f}, {0.3f, 1}}, false).Event(0, "SoundShot", name)));
  piece.AddComponent<game::AudioEvent>();
}

// The piece swells and is gone as it goes off.
eng::ClipHandle Bump(const char* name) {
  return BoardClip(BodyScaleClip(name, {{0, 1}, {0.08f, 1.35f}, {0.22f, 0}}, false));
}

// Returns the child, so a sprite can be made and attached in one expression.
eng::GameObject* Under(eng::GameObject* child, eng::GameObject& parent) {
  child->transform().SetParent(&parent.transform(), false);
  return child;
}

// Needs a piece made by BoardPiece, since the Body child is used without a check.
eng::Transform& BodyOf(eng::GameObject& piece) { return *piece.transform().Find("Body"); }

// A colour's piece with the power-up's mark over it: the colour's own shape stays readable.
eng::GameObject* Marked(eng::World& w, const std::string& name, int id, const char* mark, eng::Vector2 size) {
  // The mark goes under Body, so it swells, spins and shrinks with the piece. The id must be a
  // valid index into chipTypes, and powerId is left for the caller to set.
  eng::GameObject* go = BoardPiece(w, name, "Chip" + game::Chip::chipTypes[static_cast<size_t>(id)]);
  Under(BoardDecal(w, "Mark", mark, size, kOrderMark), BodyOf(*go).gameObject());
  auto* chip = go->GetComponent<game::Chip>();
  chip->id = id;
  return go;
}

eng::GameObject* BuildSimpleBomb(eng::World& w, const std::string& name, int id) {
  eng::GameObject* go = Marked(w, name, id, "MarkBomb", {0.5f, 0.5f});
  go->GetComponent<game::Chip>()->powerId = 1;
  auto* anim = go->GetComponent<eng::Animation>();
  AddCreate(*go, "CreateBomb");
  anim->AddClip(Bump("SimpleBump"));
  go->AddComponent<game::SimpleBomb>();
  return go;
}

// Four arrows on the piece, one per blast side; a bomb blasting fewer sides drops the others.
eng::GameObject* BuildCrossBomb(eng::World& w, const std::string& name, int id) {
  eng::GameObject* go = BoardPiece(w, name, "Chip" + game::Chip::chipTypes[static_cast<size_t>(id)]);
  go->GetComponent<game::Chip>()->id = id;
  go->GetComponent<game::Chip>()->powerId = 2;
  eng::GameObject& body = BodyOf(*go).gameObject();
  // Angles run anticlockwise from the right, so the arrow sprite has to point right when unturned.
  const std::array<std::pair<game::Side, float>, 4> arms{
      {{game::Side::Right, 0}, {game::Side::Top, 90}, {game::Side::Left, 180}, {game::Side::Bottom, 270}}};
  for (auto [side, angle] : arms) {
    // The arm's name is built from its side, which lets a single arm be found by name later.
    const std::string armName = std::string("Side") + game::SideName(side);
    eng::GameObject* arm = Under(BoardDecal(w, armName.c_str(), "CrossArm", {0.24f, 0.18f}, kOrderMark), body);
    // The side's offset places the arm 0.17 units from the centre, well inside the 0.32 half-width
    // of a piece.
    const float dx = game::Utils::SideOffsetX(side) * 0.17f, dy = game::Utils::SideOffsetY(side) * 0.17f;
    arm->transform().SetLocalPosition({dx, dy, 0});
    arm->transform().SetLocalRotation(eng::Quaternion::Euler(0, 0, angle));
  }
  auto* anim = go->GetComponent<eng::Animation>();
  AddCreate(*go, "CreateCrossBomb");
  anim->AddClip(Bump("CrossBump"));
  go->AddComponent<game::CrossBomb>();
  return go;
}

// The bomb swells and spins in a growing glow while its lightning goes out, then bursts.
eng::ClipHandle Spin(const char* name) {
  AnimationClip c = BodyScaleClip(name, {{0, 1}, {0.15f, 1.3f}, {0.9f, 1.2f}, {1.1f, 0}}, false);
  // 540 degrees is one and a half turns over 1.1 s. The half turn left at the end is not seen,
  // because the body has shrunk to zero by then. The time must match the last scale point.
  c.Curve("Body", ClipProperty::RotationZ, AnimationCurve::EaseInOut(0, 0, 1.1f, 540));
  // These curves address a "Glow" child, so a piece that gets this clip also needs a call to Glow.
  // The ring is 0.7 units wide, so it reaches 0.7 * 1.8 = 1.26 at 0.9 s and 1.82 as it fades out.
  auto glow = AnimationCurve::Linear({{0, 0}, {0.2f, 1.5f}, {0.9f, 1.8f}, {1.1f, 2.6f}});
  c.Curve("Glow", ClipProperty::ScaleX, glow).Curve("Glow", ClipProperty::ScaleY, glow);
  c.Curve("Glow", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.9f, 0.9f}, {1.1f, 0}}));
  return BoardClip(std::move(c));
}

// The glow behind a colour bomb, out of sight until it goes off.
void Glow(eng::World& w, eng::GameObject& piece) {
  // Attached to the piece and not to Body, so it neither spins nor shrinks with it; order 9 puts
  // it just behind the pieces.
  eng::GameObject* glow = Under(BoardDecal(w, "Glow", "BlastRing", {kCellSize, kCellSize}, kOrderChip - 1), piece);
  glow->transform().SetLocalScale({0, 0, 1});
}

eng::GameObject* BuildColorBomb(eng::World& w, const std::string& name, int id) {
  eng::GameObject* go = Marked(w, name, id, "MarkColorBomb", {0.42f, 0.42f});
  go->GetComponent<game::Chip>()->powerId = 3;
  Glow(w, *go);
  auto* anim = go->GetComponent<eng::Animation>();
  AddCreate(*go, "CreateColorBomb");
  anim->AddClip(Spin("ColorBump"));
  // Its lightning is a lighter tint of its colour, bright over the board.
  const eng::Color c = game::Chip::colors[static_cast<size_t>(id)];
  // Moves each channel 40 percent of the way to white: 0.5 becomes 0.5 + 0.5 * 0.4 = 0.7, 0
  // becomes 0.4 and 1 stays 1. Channels between 0 and 1 therefore stay in that range.
  go->AddComponent<game::ColorBomb>()->color = {c.r + (1 - c.r) * 0.4f, c.g + (1 - c.g) * 0.4f, c.b + (1 - c.b) * 0.4f, 1};
  return go;
}

// Colourless: it never joins a match.
eng::GameObject* BuildUltraColorBomb(eng::World& w) {
  // Made from BoardPiece directly because Marked looks up a colour by id, and -1 is not a valid
  // index.
  eng::GameObject* go = BoardPiece(w, "UltraColorBomb", "UltraColorBomb");
  auto* chip = go->GetComponent<game::Chip>();
  chip->id = -1;
  chip->powerId = game::UltraColorBomb::kPowerId;
  Glow(w, *go);
  auto* anim = go->GetComponent<eng::Animation>();
  AddCreate(*go, "CreateColorBomb");
  anim->AddClip(Spin("UltraColorBump"));
  go->AddComponent<game::UltraColorBomb>();
  return go;
}

// A bright strip over the pieces that fades away.
eng::GameObject* BuildLightning(eng::World& w) {
  eng::GameObject* go = w.CreateObject(game::Lightning::kTemplate);
  auto* line = go->AddComponent<eng::LineRenderer>();
  line->startWidth = 0.12f;
  line->endWidth = 0.07f;
  auto* anim = go->AddComponent<eng::Animation>();
  anim->playAutomatically = false;
  AnimationClip fade;
  fade.name = "LightningFadeOut";
  fade.length = 0.25f;
  fade.Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {0.25f, 0}}));
  anim->AddClip(BoardClip(std::move(fade)));
  auto* l = go->AddComponent<game::Lightning>();
  // Order 22 puts the strip above the shards and blast sprites, which are drawn at 20.
  l->sortingOrder = kOrderEffect + 2;
  return go;
}

// An effect object: sprites animated by one clip "Play", gone a while after it has played.
eng::GameObject* Effect(eng::World& w, const char* name) {
  eng::GameObject* go = w.CreateObject(name);
  go->AddComponent<eng::Animation>()->playAutomatically = false;
  go->AddComponent<game::Destroy>();
  return go;
}

// Call this last, once Ring and Beams have written their curves, because the clip is sealed here.
// The length is that of the longest part: in the bomb and cross mix the ring is done at 0.4 s
// while the beams run to 0.6 s.
eng::GameObject* WithClip(eng::GameObject* go, AnimationClip clip, float length) {
  clip.name = "Play";
  clip.length = length;
  auto* anim = go->GetComponent<eng::Animation>();
  anim->AddClip(BoardClip(std::move(clip)));
  anim->SetDefaultClip("Play");
  return go;
}

// A ring of light that grows to `scale` and fades.
void Ring(eng::World& w, eng::GameObject& root, AnimationClip& clip, float scale, float length) {
  eng::GameObject* ring = Under(BoardDecal(w, "Ring", "BlastRing", {1, 1}, kOrderEffect), root);
  // Hidden until the clip plays, when it starts at 0.3. The sprite is 1 unit wide, so `scale` is
  // also the ring's final width in units.
  ring->transform().SetLocalScale({0, 0, 1});
  auto grow = AnimationCurve::EaseInOut(0, 0.3f, length, scale);
  clip.Curve("Ring", ClipProperty::ScaleX, grow).Curve("Ring", ClipProperty::ScaleY, grow);
  clip.Curve("Ring", ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {length * 0.6f, 0.9f}, {length, 0}}));
}

// Beams from the centre along the angles, `width` wide, that shoot out `reach` and fade.
void Beams(eng::World& w, eng::GameObject& root, AnimationClip& clip, const std::vector<std::pair<std::string, float>>& beams,
           float reach, float width, float length) {
  for (const auto& [name, angle] : beams) {
    // Curves find a beam by its name, so names must be unique within one effect.
    eng::GameObject* beam = Under(BoardDecal(w, name.c_str(), "BlastWave", {1, width}, kOrderEffect), root);
    // The pivot is at the left edge, so stretching along X pushes the beam outwards only. With a
    // centred pivot it would also grow backwards through the middle.
    beam->GetComponent<eng::SpriteRenderer>()->pivot = {0, 0.5f};
    beam->transform().SetLocalRotation(eng::Quaternion::Euler(0, 0, angle));
    beam->transform().SetLocalScale({0, 1, 1});
    // The full reach comes at 70 percent of the length, after 0.42 s of a 0.6 s effect, and the
    // rest of the time is for fading.
    clip.Curve(name, ClipProperty::ScaleX, AnimationCurve::EaseInOut(0, 0, length * 0.7f, reach));
    clip.Curve(name, ClipProperty::Alpha, AnimationCurve::Linear({{0, 1}, {length * 0.7f, 0.85f}, {length, 0}}));
  }
}

eng::GameObject* BuildSimpleMixEffect(eng::World& w) {
  AnimationClip clip;
  eng::GameObject* go = Effect(w, "SimpleMixEffect");
  Ring(w, *go, clip, 5.2f, 0.6f);
  return WithClip(go, std::move(clip), 0.6f);
}

eng::GameObject* BuildSimpleCrossMixEffect(eng::World& w) {
  AnimationClip clip;
  eng::GameObject* go = Effect(w, "SimpleCrossMixEffect");
  // In cells of 0.7 units, each beam is 2.1 / 0.7 = 3 cells wide and reaches 8.4 / 0.7 = 12 cells.
  Beams(w, *go, clip, {{"WaveRight", 0}, {"WaveTop", 90}, {"WaveLeft", 180}, {"WaveBottom", 270}}, 8.4f, 2.1f, 0.6f);
  Ring(w, *go, clip, 2.4f, 0.4f);
  return WithClip(go, std::move(clip), 0.6f);
}

eng::GameObject* BuildCrossMixEffect(eng::World& w) {
  AnimationClip clip;
  eng::GameObject* go = Effect(w, "CrossMixEffect");
  std::vector<std::pair<std::string, float>> rays;
  // Eight rays at 45 degree steps, from 0 to 315, cover rows, columns and diagonals, each one cell
  // wide.
  for (int k = 0; k < 8; ++k) rays.push_back({"Ray" + std::to_string(k), 45.0f * k});
  Beams(w, *go, clip, rays, 8.4f, 0.7f, 0.7f);
  Ring(w, *go, clip, 2, 0.4f);
  return WithClip(go, std::move(clip), 0.7f);
}

// Every power-up template: its name and how it is built.
const std::vector<std::pair<std::string, std::function<eng::GameObject*(eng::World&)>>>& Builders() {
  static const auto builders = [] {
    std::vector<std::pair<std::string, std::function<eng::GameObject*(eng::World&)>>> b;
    for (int id = 0; id < 6; ++id) {
      const std::string colour = game::Chip::chipTypes[static_cast<size_t>(id)];
      // The lambdas copy id and colour, since they are called after the loop's variables are gone.
      b.emplace_back("SimpleBomb" + colour, [id, colour](eng::World& w) { return BuildSimpleBomb(w, "SimpleBomb" + colour, id); });
      b.emplace_back("CrossBomb" + colour, [id, colour](eng::World& w) { return BuildCrossBomb(w, "CrossBomb" + colour, id); });
      b.emplace_back("ColorBomb" + colour, [id, colour](eng::World& w) { return BuildColorBomb(w, "ColorBomb" + colour, id); });
    }
    // The heroes' own bombs come in their hero's colour.
    const std::string emma = game::GameUtil::GetNameSkillBlock("SimpleBomb");
    const std::string sansa = game::GameUtil::GetNameSkillBlock("CrossBomb");
    // The name is fixed when the list is built, but the colour id is looked up each time the bomb
    // is built. It has to be a valid index into chipTypes.
    b.emplace_back(emma, [emma](eng::World& w) { return BuildSimpleBomb(w, emma, game::GameUtil::HeroIdxToJelliId(4)); });
    b.emplace_back(sansa, [sansa](eng::World& w) { return BuildCrossBomb(w, sansa, game::GameUtil::HeroIdxToJelliId(5)); });
    b.emplace_back("UltraColorBomb", BuildUltraColorBomb);
    b.emplace_back(game::Lightning::kTemplate, BuildLightning);
    b.emplace_back("SimpleMixEffect", BuildSimpleMixEffect);
    b.emplace_back("SimpleCrossMixEffect", BuildSimpleCrossMixEffect);
    b.emplace_back("CrossMixEffect", BuildCrossMixEffect);
    return b;
  }();
  return builders;
}

}  // namespace

const std::vector<std::string>& PowerUpTemplatePaths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> p;
    // Follows the order of Builders, which is also the order the board's registry receives these
    // templates in.
    for (const auto& [name, build] : Builders()) p.push_back(kPrefix + name);
    return p;
  }();
  return paths;
}

void RegisterPowerUpTemplates(eng::World& world) {
  for (const auto& [name, build] : Builders()) world.resources().RegisterTemplate(kPrefix + name, build);
}

}  // namespace content
