/*
 * Places balls and boxes on the board's cells for a new wave, a tutorial wave or a resumed battle,
 * and keeps the list of loot. Wave spawns pass through `DropOnCell`, which picks a cell if none is
 * given, then through `Place`, which ties the item to its cell and remembers it in `cellItems`. A
 * resumed battle calls `Place` directly. Delayed calls belong to the hub's tweens, so `Pooling`
 * can cancel them before it sweeps the nodes and refills the loot.
 */
#include "board/items/item_hub.h"

#include <algorithm>

#include "battle/developer_switches.h"
#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "battle/turns/wave_view.h"
#include "board/cells/gird_view.h"
#include "board/idestroy.h"
#include "board/items/cell_items.h"
#include "board/items/item_templates.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/zone_data.h"
#include "engine/math/random.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/pools/pool_manager.h"
#include "foundations/pools/resource_cache.h"

namespace vantor {
namespace {

constexpr float kDropInHeight = 3;
constexpr float kDropInSeconds = 0.2f;
constexpr float kTutorialDelaySeconds = 1;
constexpr int kPrizePieces = 30;
constexpr float kPrizeGapSeconds = 0.02f;

bool IsBoxWave() { return Level().waveView->Model().WaveBox(); }

}  // namespace

ItemHub::ItemHub(Node& collected) : tfCollected(collected) { PoolItemColected(); }

void ItemHub::OnCreate() {
  Bus().AddListener(EventKey::None, *this, &ItemHub::Pooling);
  Bus().AddListener<EventKey::EnemyEventDeath>(*this,
                                               [this](const EventKey::EnemyEventDeath& death) {
                                                 SpawnItemOnEnemyDeath(death.Type, death.Position);
                                               });
}

void ItemHub::Pooling() {
  // Delayed spawns go first; one left running would put an item into the hub after it was emptied.
  Tween::KillOf(*this);
  SweepChildren(GetNode());
  // Items in flight hang from a node outside the hub, so sweeping the hub's own children does not
  // reach them.
  SweepChildren(*tfCollected);
  cellItems.clear();
  lockSpawn = false;
  PoolItemColected();
}

void ItemHub::PoolItemColected() {
  using enum ItemCollectedType;
  // The order is fixed: `Itemcoin`, `ItemGem`, `ItemExp`, `ItemMagicStone` and `Cristal` read
  // these lines by position. Later finds are appended behind them, so the five never move.
  itemCollecteds = {{IsCoin}, {IsGem}, {IsExp}, {IsMagicStone}, {ItemCollectedType::Cristal}};
}

void ItemHub::AddToLoot(const ItemCollected& found) {
  // A find joins a line only if its type and both of its ball kinds agree; otherwise it starts a
  // new one. Two different balls therefore take two lines, though both have the type `IsBall`.
  const auto line = std::ranges::find_if(itemCollecteds, [&found](const ItemCollected& other) {
    return other.Type == found.Type && other.HasBallPiece(found.ballPieceType) &&
           other.HassBall(found.ballType);
  });
  if (line == itemCollecteds.end()) {
    itemCollecteds.push_back(found);
  } else {
    line->AddQuantity(found.Quantity);
  }
}

void ItemHub::AddBall(BallType kind) {
  AddToLoot({.Type = ItemCollectedType::IsBall, .Quantity = 1, .ballType = kind});
}

void ItemHub::CollectItem() { Bus().Dispatch(EventKey::CollectItem); }

void ItemHub::LandAll() {
  for (const Ref<Node>& flying : tfCollected->Children()) {
    if (Item* item = flying->Get<Item>()) {
      item->Land();
    } else {
      // A child without an `Item` has no arrival to carry out, so it is only removed.
      SweepAway(*flying);
    }
  }
}

// While there is no counter to aim at, coins head for the maximum corner of the screen.
Vec2 ItemHub::CoinTarget() const { return tfCoin ? tfCoin->Position() : kScreenInWorld.max; }

void ItemHub::Later(float seconds, Tween::Callback callback) {
  // The sequence is bound to the hub, which is what lets `KillOf` in `Pooling` find it.
  Tween::Sequence(*this).AppendInterval(seconds).AppendCallback(std::move(callback)).RealTime();
}

void ItemHub::SpawnItemOnNewWave() {
  if (lockSpawn || Switches().HackPassive) return;
  // Until tutorial 0 is completed, the scripted items replace the usual ones. `ItemOnTutorial`
  // reads the wave number when the delay ends, not when it is set.
  if (!DataDynamic::TutorialData().CheckTusCompleted(0)) {
    return Later(kTutorialDelaySeconds, [this] { ItemOnTutorial(); });
  }
  // Both are called, but their tests of `IsBoxWave` are opposite, so a wave gets a ball or a box
  // and not both.
  SpawnItemBall();
  SpawnItemBox();
}

void ItemHub::ItemOnTutorial() {
  const auto column = [](int col) { return Level().gird->GetGirdById(1, col); };
  const int wave = Level().waveView->Model().wave;
  // Waves below 3 get nothing. The cells chosen here do not bypass the checks in `SpawnItemBall`
  // and `SpawnItemBox`, so wave 5 yields its box only if it is a box wave.
  if (wave == 3) {
    SpawnItemBall(column(2));
    SpawnItemBall(column(1));
  } else if (wave == 4) {
    SpawnItemBall(column(0));
  } else if (wave == 5) {
    SpawnItemBox(column(0));
  } else if (wave > 5) {
    SpawnItemBall();
  }
}

void ItemHub::SpawnItemBall(GirdNote* cell) {
  const int lastWave = DataConstants::ZoneData().CurrentZone().MaxWave;
  // The last waves of a zone get no ball: with a `MaxWave` of 20, `Wave` 18 still passes (19 < 20)
  // and `Wave` 19 does not.
  if (!IsBoxWave() && DataDynamic::ZoneData().Wave + 1 < lastWave) DropOnCell(ItemType::Ball, cell);
}

void ItemHub::SpawnItemBox(GirdNote* cell) {
  if (IsBoxWave()) DropOnCell(ItemType::Box, cell);
}

void ItemHub::DropOnCell(ItemType type, GirdNote* cell) {
  if (!cell) cell = Level().gird->GetNote();
  // When the board offers no cell either, the wave simply goes without its item.
  if (!cell) return;
  Node& node = Place(type, *cell).GetNode();
  // `Place` has already tied the item to the cell, so the fall is only for show: it is lifted 3
  // units and brought back down in 0.2 seconds.
  node.SetPosition(cell->Position() + Vec2{0, kDropInHeight});
  Tween::Move(node, cell->Position(), kDropInSeconds).Ease(Ease::Linear);
}

CellItem& ItemHub::Place(ItemType type, GirdNote& cell) {
  CellItem& item = *Spawn<CellItem>(ItemTemplate(type), &GetNode(), cell.Position());
  item.SetNote(cell);
  // Appending keeps the list oldest first, which `FirstOf` relies on.
  cellItems.emplace_back(ThisLife(item));
  return item;
}

void ItemHub::LoadDataRezone(const std::vector<ItemRezone>& saved) {
  for (const ItemRezone& record : saved) {
    GirdNote* cell = Level().gird->GetGirdById(record.idR, record.IdC);
    // Records of other types, and those whose cell is not found, are skipped. Restored items
    // appear in place, without the fall.
    const bool takesCell = record.Type == ItemType::Ball || record.Type == ItemType::Box;
    if (cell && takesCell) Place(record.Type, *cell).SetInit();
  }
}

Item* ItemHub::FirstOf(ItemType type) const {
  const auto found = std::ranges::find_if(
      cellItems, [type](const Ref<Item>& item) { return item && item->Type == type; });
  return found == cellItems.end() ? nullptr : found->Get();
}

void ItemHub::SpawnBoxBossTutorial(Vec2 position) {
  if (const Template* chest = ResourceCache::Find("BoxBoss")) Spawn(*chest, &GetNode(), position);
}

void ItemHub::SpawnItemSpin(bool isCoin) {
  for (int piece = 0; piece < kPrizePieces; ++piece) {
    // Piece 0 has no delay and piece 29 comes after 0.58 seconds, so the burst is spread out
    // rather than made in one frame.
    Later(kPrizeGapSeconds * static_cast<float>(piece), [this, isCoin] {
      const Vec2 place{Random::Rules().Range(-2, 3), Random::Rules().Range(-2, 3)};
      // The pieces go straight under `tfCollected`, so `HasItem` is true while they are there.
      Spawn(PrizeTemplate(isCoin), tfCollected.Get(), place);
    });
  }
}

ItemHub& BuildItemHub(Node& parent) {
  // Made first because the hub's constructor needs it, and as a sibling so that it keeps its own
  // sorting layer.
  Node& collected = parent.AddChild("CollectedItems");
  // Flying items pass over the HUD on their way to its counter.
  collected.Add<SortingGroup>().SetSortingLayer(SortingLayer::UI);
  return parent.AddChild("ItemHub").Add<ItemHub>(collected);
}

}  // namespace vantor
