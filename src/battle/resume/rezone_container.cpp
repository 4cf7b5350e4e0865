#include "battle/resume/rezone_container.h"

#include <utility>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run/game_view.h"
#include "battle/turns/wave_view.h"
#include "board/balls/ball_hub.h"
#include "board/cells/gird_view.h"
#include "board/items/item.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/saving/stored_record.h"
#include "data/tables/zone_data.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "powerups/hero/hero_skill.h"
#include "powerups/hero/player_view.h"
#include "powerups/powerup_base.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

constexpr std::string_view kStoreKey = "DataRezone";
constexpr int kAbilityTutorial = 3;

PlayerRezone RecordHero() {
  PlayerView& hero = *Level().playerView;
  return {.hp = hero.Model().currentHp,
          .playerDamages = hero.Model().playerDamages,
          .Exp = hero.Exp(),
          .coin = Level().gameView->Control().Coin(),
          .curWave = Level().waveView->Model().wave,
          .CurZone = DataDynamic::ZoneData().Zone,
          .Level = hero.Level(),
          .CoutDownSkill = hero.heroSkill->CountDown()};
}

std::vector<EnemyRezone> RecordEnemies() {
  std::vector<EnemyRezone> records;
  for (const Enemy* enemy : Level().enemyHub->AllEnemy()) {
    if (enemy->Died() || !enemy->girdNote) continue;
    const bool isBoss = enemy->IsBoss();
    records.push_back({.Type = enemy->Type(),
                       .isBoss = isBoss,
                       .IdBoss = isBoss && enemy->girdBoss ? enemy->girdBoss->Id : 0,
                       .Row = enemy->girdNote->row,
                       .Col = enemy->girdNote->col,
                       .hp = enemy->Model().data.Hp,
                       .hpDefault = enemy->Model().data.HpDefault});
  }
  return records;
}

std::vector<BallRezone> RecordBalls() {
  std::vector<BallRezone> records;
  for (const BallType kind : Level().ballHub->listBall) records.push_back({kind});
  return records;
}

std::vector<PowerupRezone> RecordPowerups() {
  PowerupHub& hub = *Level().powerupHub;
  std::vector<PowerupRezone> records;
  for (const PowerupType type : hub.PowerupOnActive()) {
    records.push_back({type, hub.GetPowerupBase(type)->Stack()});
  }
  return records;
}

std::vector<ItemRezone> RecordItems() {
  std::vector<ItemRezone> records;
  std::vector<Item*> recorded;
  for (const Ref<GirdNote>& cell : Level().gird->listNote) {
    Item* item = cell->item.Get();
    if (!item || item->IsCollected() || std::ranges::count(recorded, item) > 0) continue;
    recorded.push_back(item);
    records.push_back({item->Type, cell->row, cell->col});
  }
  return records;
}

/// The run resumes in the selected zone, whose wave count stops one past its last.
bool FitsCurrentZone(const RezoneContainer& run) {
  return run.PlayerRezone.curWave <= DataConstants::ZoneData().CurrentZone().MaxWave + 1;
}

/// An integer in place of the text says that there is no run; one of the first tutorial goes too.
void MarkStoreEmpty() {
  KeyValueStore& store = *Engine::Current().GetPlatform().store;
  store.SetInt(kStoreKey, 1);
  store.SaveAside();
}

}  // namespace

RezoneContainer& Snapshot() { return Engine::Service<RezoneContainer>(); }

void RezoneContainer::SaveData() {
  if (std::exchange(Level().loadRezone, false) || !Manager().ModeNormal()) return;
  // The revive popup and the result screen have erased the run, and a late save must not undo that.
  if (!Manager().IsInBattle() || Level().playerView->Died()) return;
  *this = {true, RecordHero(), RecordEnemies(), RecordBalls(), RecordPowerups(), RecordItems()};
  Store();
}

void RezoneContainer::ResetData() {
  *this = {false, PlayerRezone, {}, {}, {}, {}};
  Store();
}

// Lost in a crash, a snapshot only takes the run back to an earlier one, never past a save of the
// player's made after it, so the frame does not wait for the disk.
void RezoneContainer::Store() const { StoreRecordAside(kStoreKey, ToJson()); }

void RezoneContainer::Load() {
  *this = {};
  const bool pastTutorial = DataDynamic::TutorialData().CheckTusCompleted(0);
  const std::optional<std::string> json = pastTutorial ? StoredRecord(kStoreKey) : std::nullopt;
  if (!json) return MarkStoreEmpty();
  std::optional<RezoneContainer> stored = FromJson(*json);
  if (stored && FitsCurrentZone(*stored)) *this = std::move(*stored);
}

bool RezoneContainer::IgnoreRezone() const {
  return enemyRezones.empty() ||
         (!CanRezone && DataDynamic::TutorialData().CheckTusCompleted(kAbilityTutorial));
}

}  // namespace vantor
