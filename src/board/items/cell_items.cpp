/*
 * Moves items down the grid and handles the touch of a ball. An item and its cell point at each
 * other, and `SetNote` and `ResetNote` keep the two ends in step as the item walks, leaves or is
 * disabled. A touch only claims the item and gives its first response; `Collect` follows later,
 * when the collect event comes over the bus. Each subclass supplies these two reactions.
 */
#include "board/items/cell_items.h"

#include "battle/level_manager.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_note.h"
#include "board/geometry.h"
#include "enemies/enemies_action_manager.h"
#include "engine/math/random.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/sound/sound_hub.h"
#include "powerups/abilities/ability_hub.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr float kStepSeconds = 0.667f;
constexpr float kLeaveSeconds = 0.75f;
constexpr float kBobSeconds = 0.5f;
constexpr float kFallUnitsPerSecond = 20;
constexpr float kBoxFlightSeconds = 0.25f;

}  // namespace

void CellItem::OnCreate() {
  GetNode().Get<Collider>()->entered.Connect(*this, [this](Trigger& visitor) {
    // Only the first ball counts. A second touch would subscribe to the collect event again and
    // repeat the reaction.
    if (collected || visitor.GetNode().Tag() != Tags::kBall) return;
    SubscribeCollectEvent();
    PlaySfx(SfxDefine::CollectItem);
    GetNode().Get<Particles>()->Play();
    TriggerCollect();
  });
}

void CellItem::OnEnable() {
  // The base resets the flags left from the last use, so it runs before anything here. Its
  // `OnDisable` drops the bus listeners, which is why this one is added on every enable.
  Item::OnEnable();
  Bus().AddListener(EventKey::SetNote, *this, &CellItem::RefreshNote);
  // `Inited` stays false until the item has grown to full size.
  Appear().OnComplete([this] { SetInit(); });
}

void CellItem::OnDisable() {
  ResetNote();
  Item::OnDisable();
}

void CellItem::SetNote(GirdNote& cell) {
  girdNote = cell;
  cell.SetNoteData(*this);
}

void CellItem::RefreshNote() {
  // A claimed item no longer puts itself back on its cell.
  if (!collected && girdNote) SetNote(*girdNote);
}

void CellItem::ResetNote() {
  // Another item may have taken the cell since, and its link must stay.
  if (girdNote && girdNote->item == this) girdNote->item = nullptr;
  girdNote = nullptr;
}

void CellItem::Move(GirdNote* cell) {
  moveCompleted = false;
  // With nowhere to go, the step still has to be reported, so it ends at once.
  if (collected || !cell) return FinishStep();
  if (cell->Out()) {
    ResetNote();
    Tween::Scale(GetNode(), 0.f, kLeaveSeconds).Ease(Ease::InCubic);
    Tween::MoveY(GetNode(), kCollectionLineY, kLeaveSeconds).Ease(Ease::Linear).OnComplete([this] {
      // It is put away before the step is reported, so the enemy phase hears of it when the item
      // is already gone.
      SetPoolObject();
      FinishStep();
    });
    return;
  }
  GirdNote* next = cell->GetNextNote();
  if (!next) return FinishStep();
  // The old cell must be released first: `SetNote` overwrites the only link to it, and it would go
  // on pointing here. The next cell is taken as the walk starts, not when it ends.
  ResetNote();
  SetNote(*next);
  Tween::Move(GetNode(), next->Position(), kStepSeconds).Ease(Ease::Linear).OnComplete([this] {
    FinishStep();
  });
}

void CellItem::FinishStep() {
  // Set before the call, so that the manager finds this item done if it asks.
  moveCompleted = true;
  Level().enemiesActionManager->OnEnemiesMoveCompleted();
}

void ItemBall::OnEnable() {
  CellItem::OnEnable();
  Bob(0.2f, kBobSeconds);
}

void ItemBall::TriggerCollect() {
  // Stops the bob on the icon, while the fall runs on the item's own node.
  Tween::KillOf(*parts.icon);
  const float distance = glm::distance(GetNode().Position(), Level().ballHub->GetNode().Position());
  Tween::MoveY(GetNode(), kCollectionLineY, distance / kFallUnitsPerSecond).Ease(Ease::Linear);
}

void ItemBall::Collect() {
  const EventKey::EventCollectBallItem oneBall{.Quantity = 1};
  Bus().Dispatch(oneBall);
  const int percent = Level().abilityHub->abilityParameter.PercentAddNormalBall;
  // At zero percent no roll is made, which leaves the rules' random sequence untouched.
  if (percent > 0 && Random::Rules().Chance(percent)) Bus().Dispatch(oneBall);
  FlyToHero(SecondsToHero(), 0);
}

ItemBox::ItemBox(Parts parts, Node& closed, Node& opened)
    : CellItem(ItemType::Box, std::move(parts)), goBox(closed), tfQuest(opened) {}

void ItemBox::OnEnable() {
  CellItem::OnEnable();
  ShowOpen(false);
  Bob(0.1f, kBobSeconds);
}

void ItemBox::ShowOpen(bool open) {
  goBox->SetActive(!open);
  tfQuest->SetActive(open);
}

void ItemBox::TriggerCollect() {
  ShowOpen(true);
  Bob(0.25f, kBobSeconds);
  // The powerup is added at the touch; the later flight only brings the effect.
  Level().playerView->AddItemPowerup(1);
}

void ItemBox::Collect() {
  FlyToHero(kBoxFlightSeconds, 0, [] { Level().vfxHub->SpawnVFXInPlayer(Vfx::GetPW, true); });
}

}  // namespace vantor
