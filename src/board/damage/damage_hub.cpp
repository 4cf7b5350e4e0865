/*
 * Turns hit and heal events from the bus into floating numbers. Each event takes a number from
 * `TakeNumber`, which spawns it as a child of this node, and then fills it in for its kind of
 * event. That parent is what lets `Pool` find the numbers still showing.
 */
#include "board/damage/damage_hub.h"

#include "board/damage/damage_color.h"
#include "board/idestroy.h"
#include "enemies/enemy.h"
#include "engine/scene/node.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/pools/pool_manager.h"

namespace vantor {
namespace {

constexpr int kReadyNumbers = 40;
// Lower bounds for the random size of a heal's number; the hero's start larger than the enemies'.
constexpr float kSmallestHeroHealPoints = 3.5f;
constexpr float kSmallestEnemyHealPoints = 2.5f;

}  // namespace

void DamageHub::OnCreate() {
  // This event carries a whole `DamageBall`, which the number needs for its colour. The other
  // three pass a plain amount and a position.
  Bus().AddListener<EventKey::DamageEvent>(
      *this, [this](const EventKey::DamageEvent& hit) { TakeNumber().CreatDamage(hit.Damage); });
  Bus().AddListener<EventKey::EventDamageEnemy>(
      *this, [this](const EventKey::EventDamageEnemy& hit) {
        TakeNumber().CreatDamageEnemy(hit.Damage, hit.Position);
      });
  Bus().AddListener<EventKey::EventPlayerHealsHP>(
      *this, [this](const EventKey::EventPlayerHealsHP& heal) {
        TakeNumber().CreateHPText(heal.HP, heal.Position, kSmallestHeroHealPoints);
      });
  Bus().AddListener<EventKey::EventEnemyHealsHP>(
      *this, [this](const EventKey::EventEnemyHealsHP& heal) {
        TakeNumber().CreateHPText(heal.HP, heal.Position, kSmallestEnemyHealPoints);
      });
}

void DamageHub::Reig() {
  PoolManager::Instance()->RegisterPool(DamageColor::Prefab(), kReadyNumbers);
}

// A `DamageColor` is an `IDestroy`, so the sweep puts it away through `SetPoolObject` instead of
// destroying it.
void DamageHub::Pool() { SweepChildren(GetNode()); }

DamageColor& DamageHub::TakeNumber() {
  return *Spawn<DamageColor>(DamageColor::Prefab(), &GetNode());
}

DamageHub& BuildDamageHub(Node& parent) { return parent.AddChild("DamageHub").Add<DamageHub>(); }

}  // namespace vantor
