/*
 * Builds a demo scene in two halves that meet in one object, the pulsing gem. The world half makes
 * the camera, line, star, gem and two meshes, and returns the gem. A BeatCounter is then added to
 * the gem, and the UI half creates the label that the counter writes to. At run time the gem's
 * looping clip sends its events by name, the counter adds them up and the label shows the total.
 * The button keeps a separate count inside its click handler.
 */
#include "content/sample/SampleScene.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Colliders.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <cmath>
#include <memory>
#include <string>

namespace sample {
namespace {

using namespace eng;

constexpr const char* kAtlas = "Sample";

// UI units from screen pixels (the root's origin is the screen's centre, y up).
Vector3 Ui(float px, float py) { return {px - 360.0f, 640.0f - py, 0}; }
// Sprites are placed by their middle, so the rect is reduced to its centre first. The button rect
// {210, 650, 300, 92} has its centre at pixel (360, 696), which becomes (0, -56) in UI units.
Vector3 UiCentre(const Rect& r) { return Ui(r.x + r.w * 0.5f, r.y + r.h * 0.5f); }

// Counts the beats the pulse clip sends and shows them.
class BeatCounter : public Component {
 public:
  // Empty until BuildUi assigns it. Beats that arrive earlier are still counted, but not shown.
  Ref<UILabel> label;
  int beats = 0;

 protected:
  void Awake() override {
    // The message names must match the event names on the pulse clip in BuildWorld, because the
    // string is the only link between them.
    RegisterMessage("OnBeat", [this] {
      ++beats;
      if (label) label->text = "Beats: [ffd84a]" + std::to_string(beats) + "[-]";
    });
    // The clip sends this at the start of its loop. It is accepted and changes nothing, so the
    // count grows by one per loop, not two.
    RegisterMessage("OnPulseStart", [] {});
  }
};

// Takes a rect in screen pixels and anchors the label at the middle of its left edge, which is why
// the pivot is {0, 0.5}. The title's rect {80, 150, 560, 70} gives pixel (80, 185), or (-280, 455)
// in UI units. The conversion assumes a parent at the root's origin.
UILabel* AddLabel(World& w, Transform& parent, const std::string& name, const std::string& text, const Rect& r,
                  int depth, int size, const std::string& lang = {}) {
  GameObject* o = w.CreateObject(name, &parent);
  o->SetLayer(UIRoot::kUiLayer);
  o->transform().SetLocalPosition(Ui(r.x, r.y + r.h * 0.5f));
  auto* l = o->AddComponent<UILabel>();
  l->text = text;
  l->fontSize = size;
  l->language = lang;
  l->pivot = {0, 0.5f};
  l->SetDimensions(int(r.w), int(r.h));
  l->depth = depth;
  return l;
}

// Unlike AddLabel, this takes a position already in the parent's units, so callers convert with Ui
// or UiCentre first.
UISprite* AddSprite(World& w, Transform& parent, const std::string& name, const std::string& sprite, Vector3 at,
                    int width, int height, int depth) {
  GameObject* o = w.CreateObject(name, &parent);
  o->SetLayer(UIRoot::kUiLayer);
  o->transform().SetLocalPosition(at);
  auto* s = o->AddComponent<UISprite>();
  s->atlas = kAtlas;
  s->spriteName = sprite;
  s->SetDimensions(width, height);
  s->depth = depth;
  return s;
}

// The counter must exist before this call, since its label is handed over at the end.
void BuildUi(World& w, BeatCounter& counter) {
  UIRoot* root = UIRoot::Create(w, "UI Root");
  GameObject* panelObj = w.CreateObject("Panel", &root->transform());
  panelObj->SetLayer(UIRoot::kUiLayer);
  panelObj->AddComponent<UIPanel>()->depth = 1;
  Transform& panel = panelObj->transform();

  AddSprite(w, panel, "Background", "panel", Ui(360, 470), 640, 760, 0);

  UILabel* title = AddLabel(w, panel, "Title", "Morvane [ffd84a]sample[-] scene", {80, 150, 560, 70}, 2, 44);
  title->bold = true;
  title->alignment = TextAlign::Center;
  title->applyGradient = true;
  title->gradientTop = Color{1, 1, 1, 1};
  title->gradientBottom = Color{0.6f, 0.75f, 1, 1};

  // These three arrays and SampleLayout::kLabels are read with one index, so a further language
  // needs an entry in all four and a higher loop bound.
  const char* texts[4] = {"Hello, adventurer!", "안녕하세요, 모험가님!", "สวัสดี นักผจญภัย", "नमस्ते, साहसी यात्री!"};
  const char* langs[4] = {"en", "ko", "th", "hi"};
  const char* names[4] = {"Label_en", "Label_ko", "Label_th", "Label_hi"};
  for (int i = 0; i < 4; ++i) AddLabel(w, panel, names[i], texts[i], SampleLayout::kLabels[i], 2, 34, langs[i]);

  // A bar filled to 65 %, over a dark track.
  const Rect& bar = SampleLayout::kBar;
  // The track is 8 units larger than the fill both ways, which leaves a 4-unit border around it.
  // Depths 1, 2 and 3 stack track, fill and percentage text.
  UISprite* track = AddSprite(w, panel, "BarTrack", "bar", UiCentre(bar), int(bar.w) + 8, int(bar.h) + 8, 1);
  track->color = Color{0.08f, 0.1f, 0.16f, 1};
  UISprite* fill = AddSprite(w, panel, "BarFill", "bar", UiCentre(bar), int(bar.w), int(bar.h), 2);
  fill->color = SampleLayout::kBarColor;
  fill->type = SpriteType::Filled;
  fill->fillDirection = FillMethod::Horizontal;
  // Of the bar's 520 units, 0.65 shows 338. The text "65%" below is a separate literal, so it has
  // to change together with kBarFill.
  fill->fillAmount = SampleLayout::kBarFill;
  UILabel* pct = AddLabel(w, panel, "BarLabel", "65%", {100, 600, 520, 40}, 3, 26);
  pct->alignment = TextAlign::Center;

  // The button: a sprite with a collider, a caption, a click sound and a count.
  const Rect& b = SampleLayout::kButton;
  UISprite* btnSprite = AddSprite(w, panel, "Button", "button", UiCentre(b), int(b.w), int(b.h), 3);
  UIButton* button = UIButton::AddTo(btnSprite->gameObject());
  UILabel* caption = AddLabel(w, btnSprite->transform(), "Caption", "Play", {0, 0, b.w, b.h}, 4, 36);
  // AddLabel has placed the caption as if its parent were the panel, at (-360, 594). Inside the
  // button that would be far off, so it is moved to the button's left edge: with a width of 300 it
  // starts at -150 and spans to 150.
  caption->transform().SetLocalPosition({-b.w * 0.5f, 0, 0});
  caption->alignment = TextAlign::Center;
  caption->bold = true;
  caption->color = Color{0.35f, 0.16f, 0.02f, 1};
  auto* sound = btnSprite->gameObject().AddComponent<AudioSource>();
  auto click = AudioSource::LoadClip(w, "Sample/Audio/click.wav");
  UILabel* clicks = AddLabel(w, panel, "Clicks", "Clicks: 0", {80, 752, 560, 36}, 2, 26);
  clicks->alignment = TextAlign::Center;
  // The handler captures by value and cannot modify a plain int copy. A shared counter lets it
  // increment, and copies of the handler still share one total.
  auto count = std::make_shared<int>(0);
  // References are captured instead of raw pointers so the handler can test the label, sound and
  // transform before it uses them.
  Ref<UILabel> clicksRef(clicks);
  Ref<AudioSource> soundRef(sound);
  Ref<Transform> btnT(&btnSprite->transform());
  button->onClick.AddListener([=] {
    ++*count;
    if (clicksRef) clicksRef->text = "Clicks: " + std::to_string(*count);
    if (soundRef) soundRef->PlayOneShot(click);
    if (btnT) {
      // Jumps to 110 % at once and then eases back to full size, so a click during the previous
      // bounce starts again from the same scale.
      btnT->SetLocalScale({1.1f, 1.1f, 1});
      tween::Scale(*btnT, {1, 1, 1}, 0.25f)->SetEase(Ease::OutBack);
    }
  });

  UILabel* beats = AddLabel(w, panel, "Beats", "Beats: 0", {80, 786, 560, 36}, 2, 26);
  beats->alignment = TextAlign::Center;
  counter.label = Ref<UILabel>(beats);
}

// Returns the gem through pulseOut so that the caller can put the BeatCounter on the object that
// plays the clip.
void BuildWorld(World& w, GameObject*& pulseOut) {
  GameObject* camObj = w.CreateObject("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform().SetLocalPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 6.4f;  // 100 pixels a unit on the 1280-pixel screen
  // Clears just the UI layer's bit, so this camera draws the other layers and leaves the widgets
  // out.
  cam->cullingMask = ~(1u << UIRoot::kUiLayer);
  cam->backgroundColor = Color{0.07f, 0.08f, 0.13f, 1};

  // A jagged line from left to right, fading from gold to blue.
  GameObject* lineObj = w.CreateObject("Lightning");
  auto* line = lineObj->AddComponent<LineRenderer>();
  // Nine points, 0.8 apart, run from x = -3.2 to 3.2. Even ones sit at y = -2.43 and odd ones at
  // -2.67, which makes the zigzag.
  for (int i = 0; i <= 8; ++i)
    line->positions.push_back({-3.2f + 0.8f * float(i), -2.55f + (i % 2 == 0 ? 0.12f : -0.12f), 0});
  line->startWidth = 0.09f;
  line->endWidth = 0.03f;
  line->startColor = Color{1, 0.85f, 0.3f, 1};
  line->endColor = Color{0.3f, 0.6f, 1, 0.8f};

  // A star that travels back and forth and spins, with sparks behind it.
  GameObject* star = w.CreateObject("Star");
  star->transform().SetPosition({-2.4f, -3.7f, 0});
  auto* starSprite = star->AddComponent<SpriteRenderer>();
  starSprite->atlas = kAtlas;
  starSprite->sprite = "star";
  starSprite->size = {0.7f, 0.7f};
  starSprite->sortingOrder = 2;
  auto seq = tween::NewSequence(w);
  // Join runs the turn alongside the move, so both end at 1.6 s and a pass lasts 1.8 s with the
  // interval. Yoyo plays the next pass backwards, so the rest falls at the right end.
  seq->Append(tween::Move(star->transform(), {2.4f, -3.7f, 0}, 1.6f)->SetEase(Ease::InOutSine))
      .Join(tween::LocalRotate(star->transform(), {0, 0, -360}, 1.6f)->SetEase(Ease::Linear))
      .AppendInterval(0.2f);
  seq->SetLoops(-1, LoopType::Yoyo);
  auto* sparks = star->AddComponent<ParticleSystem>();
  sparks->main.looping = true;
  // At 24 a second and 0.8 s of life, about 19 sparks are alive at a time.
  sparks->main.emissionRate = 24;
  sparks->main.startLifetime = 0.8f;
  sparks->main.startSpeed = 0.9f;
  sparks->main.startSize = 0.18f;
  sparks->main.endSizeScale = 0.3f;
  sparks->main.startColor = Color{1, 0.9f, 0.4f, 1};
  sparks->main.endColor = Color{1, 0.4f, 0.1f, 0};
  sparks->main.gravity = {0, -1.2f, 0};
  // One below the star's order of 2, which keeps the sparks behind it.
  sparks->sortingOrder = 1;
  sparks->Play();

  // A gem that pulses by clip; the clip's events count beats.
  GameObject* pulse = w.CreateObject("Pulse");
  pulse->transform().SetPosition({0, -4.9f, 0});
  auto* gem = pulse->AddComponent<SpriteRenderer>();
  gem->atlas = kAtlas;
  gem->sprite = "gem";
  gem->size = {0.9f, 0.9f};
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Pulse";
  clip->length = 1.0f;
  clip->wrapMode = WrapMode::Loop;
  // One curve drives both axes, so the gem keeps its proportions while growing from 0.9 to 1.17
  // units. First and last keys are equal, here and in the alpha curve, so the loop has no jump.
  auto scale = AnimationCurve::Linear({{0, 1}, {0.5f, 1.3f}, {1, 1}});
  clip->Curve("", ClipProperty::ScaleX, scale).Curve("", ClipProperty::ScaleY, scale);
  clip->Curve("", ClipProperty::Alpha, AnimationCurve::Linear({{0, 0.75f}, {0.5f, 1}, {1, 0.75f}}));
  // OnBeat falls on the 0.5 s key where the gem is largest, giving one beat per second.
  clip->Event(0, "OnPulseStart").Event(0.5f, "OnBeat");
  auto* anim = pulse->AddComponent<Animation>();
  anim->AddClip(clip);
  anim->Play("Pulse");
  pulseOut = pulse;

  // Two flat unit bodies: hexagons with a lighter centre.
  for (int k = 0; k < 2; ++k) {
    GameObject* body = w.CreateObject(k == 0 ? "BodyLeft" : "BodyRight");
    body->transform().SetPosition({k == 0 ? -2.3f : 2.3f, -4.9f, 0});
    auto mesh = std::make_shared<Mesh>();
    // Vertex 0 is the centre and 1 to 6 are the rim. Colours are pushed in the same order, one per
    // vertex, so the two lists must grow together.
    mesh->vertices.push_back({0, 0, 0});
    mesh->colors.push_back(k == 0 ? Color{1, 0.6f, 0.6f, 1} : Color{0.6f, 1, 0.7f, 1});
    for (int i = 0; i < 6; ++i) {
      float a = float(i) * kPi / 3.0f;
      mesh->vertices.push_back({0.45f * std::cos(a), 0.45f * std::sin(a), 0});
      mesh->colors.push_back(k == 0 ? Color{0.75f, 0.15f, 0.2f, 1} : Color{0.15f, 0.6f, 0.3f, 1});
    }
    // A fan around the centre. The modulo closes it: for i = 5 the triangle is {0, 6, 1}.
    for (int i = 0; i < 6; ++i) mesh->triangles.insert(mesh->triangles.end(), {0, 1 + i, 1 + (i + 1) % 6});
    body->AddComponent<MeshRenderer>()->mesh = mesh;
    // The box matches the hexagon's full width of 0.9. The flat top and bottom lie about 0.39 from
    // the centre, so the box reaches slightly beyond them.
    body->AddComponent<BoxCollider2D>()->size = {0.9f, 0.9f};
  }
}

}  // namespace

// The order matters: BuildWorld sets pulse, which is dereferenced on the next line, and BuildUi
// needs the counter added there.
void BuildSampleScene(World& w) {
  GameObject* pulse = nullptr;
  BuildWorld(w, pulse);
  auto* counter = pulse->AddComponent<BeatCounter>();
  BuildUi(w, *counter);
}

// Stores a builder under the scene name. Objects are created when that builder runs, in the world
// it is given then.
void RegisterSampleScene(World& w) { w.scenes().Register(kSceneName, [](World& world) { BuildSampleScene(world); }); }

}  // namespace sample
