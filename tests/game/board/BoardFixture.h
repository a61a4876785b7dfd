#pragma once

#include "content/board/BoardTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/board/Chip.h"
#include "game/board/ContentAssistant.h"
#include "game/board/FieldAssistant.h"
#include "game/board/Slot.h"
#include "game/board/SlotGravity.h"
#include "game/board/SlotTeleport.h"
#include "game/board/SugarChip.h"
#include "game/session/Field.h"
#include "game/session/SessionAssistant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::test {

// Counts the messages of one name that reach an object.
class MessageProbe : public eng::Component {
 public:
  explicit MessageProbe(std::string message) : message_(std::move(message)) {}
  int count = 0;

 protected:
  void Awake() override { RegisterMessage(message_, [this]() { ++count; }); }

 private:
  std::string message_;
};

// A board of cells from the board's own templates, with a playing session and the field
// in play, headless at 60 frames a second. Chips are placed by hand.
class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Slot::all.clear();
    SugarChip::live_count = 0;
    eng::World& w = host.world();
    session = w.CreateObject("SessionAssistant")->AddComponent<SessionAssistant>();
    session->isPlaying = true;
    fields = w.CreateObject("FieldAssistant")->AddComponent<FieldAssistant>();
    content = content::BuildContentAssistant(w);
  }
  void TearDown() override {
    Slot::all.clear();
    SugarChip::live_count = 0;
  }

  static eng::Vector3 CellPosition(int x, int y, int w, int h) {
    return {0.7f * x - 0.35f * (w - 1), 0.7f * y - 0.35f * (h - 1), 0};
  }

  // Cells for every slot of the field; links them and sets the field's walls.
  void Build(Field f) {
    eng::World& w = host.world();
    width = f.width;
    height = f.height;
    eng::GameObject* root = w.CreateObject("Slots");
    Slot::folder = &root->transform();
    for (int x = 0; x < f.width; ++x)
      for (int y = 0; y < f.height; ++y) {
        if (!f.slots(x, y)) continue;
        eng::GameObject* go = content->GetItem("SlotEmpty", CellPosition(x, y, f.width, f.height));
        go->SetName(Slot::ObjectName(x, y));
        go->transform().SetParent(&root->transform(), true);
        Slot* s = go->GetComponent<Slot>();
        s->x = x;
        s->y = y;
        s->sugarDropSlot = f.sugarDrop(x, y);
        if (s->slotTeleport) s->slotTeleport->targetID = f.teleport(x, y);
        Slot::all[s->key()] = s;
      }
    fields->field = std::make_unique<Field>(std::move(f));
    Slot::Initialize();
    Field& field = *fields->field;
    for (int x = 0; x < field.width; ++x)
      for (int y = 0; y < field.height; ++y) {
        Slot* s = Slot::GetSlot(x, y);
        if (!s) continue;
        if (field.wallsV(x, y) && x + 1 < field.width) {
          Slot* n = (*s)[Side::Right];
          s->SetWall(Side::Right);
          if (n) n->SetWall(Side::Left);
        }
        if (field.wallsH(x, y) && y + 1 < field.height) {
          Slot* n = (*s)[Side::Top];
          s->SetWall(Side::Top);
          if (n) n->SetWall(Side::Bottom);
        }
      }
  }

  // No cell hands its chip on: for tests of a single piece's own movement.
  void HoldStill() {
    for (auto& [key, ref] : Slot::all)
      if (ref && ref->slotGravity) ref->slotGravity->gravityDirection = Side::Null;
  }

  static Field Plain(int w, int h) {
    Field f(w, h);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) f.slots(x, y) = true;
    return f;
  }

  // A piece from a template, made at `from` and given to cell (x, y).
  Chip* Place(const std::string& key, int x, int y, eng::Vector3 from) {
    eng::GameObject* go = content->GetItem(key, from);
    EXPECT_NE(go, nullptr) << key;
    if (!go) return nullptr;
    Chip* c = go->GetComponent<Chip>();
    Slot::GetSlot(x, y)->SetChip(*c);
    return c;
  }
  // The same, already resting on its cell.
  Chip* PlaceResting(const std::string& key, int x, int y) {
    Chip* c = Place(key, x, y, CellPosition(x, y, width, height));
    host.StepFrame();
    return c;
  }

  eng::HeadlessHost host;
  eng::Ref<SessionAssistant> session;
  eng::Ref<FieldAssistant> fields;
  eng::Ref<ContentAssistant> content;
  int width = 0, height = 0;
};

}  // namespace game::test
