// Where enemies come from: the waves, the daily modes, a saved run, and each other.

#include <array>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "battle/turns/wave_view.h"
#include "board/cells/gird_view.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/wave_calculator.h"
#include "data/tables/zone_data.h"
#include "enemies/enemy.h"
#include "enemies/enemy_hub.h"
#include "engine/math/random.h"
#include "foundations/pools/pool_manager.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/powerup_hub.h"

namespace vantor {
namespace {

using enum EnemyDefine;

// The delay between Init and the wave itself. SpawnWave checks the lock again after it, because
// the last boss may fall in between.
constexpr float kSpawnSeconds = 0.1f;
constexpr float kDeveloperSpawnSeconds = 0.5f;
constexpr float kBroodSeconds = 0.5f;
constexpr float kFlingSeconds = 0.75f;
constexpr float kFlingHeight = 4;

// Enemies enter between row 1 and these.
constexpr int kLastWaveRow = 1;
// Clones and flung units may land one row deeper than an ordinary wave.
constexpr int kLastSummonRow = 2;
constexpr int kLastOutZoneRow = 4;

/// The columns of the skeletons in each of the first battle's first waves.
constexpr std::array<std::string_view, 5> kTutorialColumns = {"2", "4", "3", "2", "234"};

/// Row by row from the far end; a 1 is a skeleton.
constexpr std::string_view kGoldMinerPatterns[] = {
    "000000,111111,101000,101010,100010,111110,000000,000000",
    "000000,100110,110110,110011,011001,011101,000000,000000",
    "000000,011111,100001,101101,100101,101101,000000,000000"};

// The trial draws two different bosses from these, one for now and one for later.
constexpr std::array kPieceTrialBosses = {Boss_2, Boss_3, Boss_4, Boss_5, Boss_6,
                                          Boss_7, Boss_8, Boss_9, Boss_10};

int CurrentWave() { return Level().waveView->Model().wave; }
const Zone& CurrentZone() { return DataConstants::ZoneData().CurrentZone(); }

// The developer switch overrides the table for the centre boss and the last boss alike.
EnemyDefine ZoneBoss(const Zone& zone, bool center) {
  if (Switches().hackBoss) return Switches().bossType;
  return center ? zone.BossCenter : zone.BossEnd;
}

/// The boss due on that wave, or `None`.
EnemyDefine BossOf(const Zone& zone, int wave) {
  // With a MaxWave of 40, wave 20 brings the centre boss and wave 40 the last one. The division
  // rounds down, so a MaxWave of 25 puts the centre boss on wave 12.
  if (wave != zone.MaxWave && wave != zone.MaxWave / 2) return None;
  return ZoneBoss(zone, wave != zone.MaxWave);
}

// The tier is capped by the number of tiers in ZoneData, even for a draw past the end, so
// OutZoneData needs at least as many.
EnemyDefine DrawUnit(const Zone& zone, WaveType type, bool pastTheEnd) {
  const int tier = std::min(DataConstants::WaveCalculator().GetTierEnemy(type),
                            static_cast<int>(zone.ZoneData.size()) - 1);
  if (pastTheEnd) return Random::Rules().Pick(zone.OutZoneData.at(tier).Enemies).Key;

  const EnemyZone& entries = zone.ZoneData.at(tier);
  int unlocked = 0;
  for (int index = 0; index < std::ssize(entries.Enemies); ++index) {
    // The number of unlocked entries becomes the bound of the index drawn below. The table must
    // therefore list its units in the order they unlock, or a locked one could be drawn in place
    // of an unlocked one.
    unlocked += entries.EnemyIsUnlocked(index, DataDynamic::ZoneData().Wave);
  }
  return entries.Enemies.at(Random::Rules().Range(0, unlocked)).Key;
}

}  // namespace

// Doesn't look whether the cell is free; that is up to the caller.
Enemy& EnemyHub::SpawnEnemy(EnemyDefine kind, GirdNote& cell, int hp,
                            std::function<void()> appeared) {
  Enemy& enemy = MakeEnemy(kind);
  enemy.Init(cell, hp, std::move(appeared));
  return enemy;
}

Enemy* EnemyHub::SpawnEnemy(EnemyDefine kind) {
  if (kind == None) return nullptr;
  if (IsBossKind(kind)) {
    // A boss needs a whole block and is placed by the block's n1 cell. Without a block it is not
    // spawned at all, rather than put on a single cell.
    const GirdBoss* block = Level().gird->GirdBoss();
    return block ? &SpawnEnemy(kind, *block->n1) : nullptr;
  }
  GirdNote* cell = SpawnNote();
  return cell ? &SpawnEnemy(kind, *cell) : nullptr;
}

GirdNote* EnemyHub::SpawnNote() const {
  return Level().gird->GetNote(run.outZone ? kLastOutZoneRow : kLastWaveRow);
}

// Type and count are settled now, but boss or units only when the timer fires. The timer is kept
// in tSpawn so that Poolling can cancel it.
void EnemyHub::Init() {
  if (run.lockSpawn) return;
  if (Switches().hack) {
    tSpawn = After(kDeveloperSpawnSeconds, [this] { SpawnDeveloperWave(); });
    return;
  }
  if (EnemyOnTutorial()) return;

  WaveCalculator& waves = DataConstants::WaveCalculator();
  const WaveType type = waves.GetWaveType(DataDynamic::ZoneData().Wave + 1);
  const int count = waves.GetEnemyCount(type);
  tSpawn = After(kSpawnSeconds, [this, type, count] { SpawnWave(type, count); });
}

void EnemyHub::SpawnDeveloperWave() {
  if (Switches().hackBoss) {
    // No finalBoss is set here, so the lock is what lets WinState say yes once this boss is gone.
    run.lockSpawn = true;
    SpawnEnemy(Switches().bossType);
    return;
  }
  for (int i = 0; i < Switches().totalEnemy; ++i) SpawnEnemy(Switches().enemyType);
}

// Returns true when the script has handled the wave, which keeps Init from adding an ordinary one.
// Wave 5 reads "234" and puts skeletons in columns 2, 3 and 4 of row 1. Only the landing of the
// one in column 4 emits the signal, which works because no column appears twice in a string.
bool EnemyHub::EnemyOnTutorial() {
  const int wave = CurrentWave();
  if (DataDynamic::TutorialData().CheckTusCompleted(0) || !DataDynamic::ZoneData().ZoneTutorial() ||
      wave < 1 || wave > std::ssize(kTutorialColumns)) {
    return false;
  }
  const std::string_view columns = kTutorialColumns[wave - 1];
  for (const char column : columns) {
    GirdNote& cell = *Level().gird->GetGirdById(kLastWaveRow, column - '0');
    if (cell.LivingEnemy()) continue;
    SpawnEnemy(U_1, cell, 0, [this, last = column == columns.back()] {
      if (last) tutorialEnemy.Emit();
    });
  }
  return true;
}

void EnemyHub::SpawnWave(WaveType type, int count) {
  if (run.lockSpawn) return;
  const Zone& zone = CurrentZone();
  const int wave = CurrentWave();
  // A boss wave brings no ordinary units, even when SpawnZoneBoss decides against sending the
  // boss.
  if (const EnemyDefine boss = BossOf(zone, wave); boss != None) {
    return SpawnZoneBoss(boss, wave == zone.MaxWave);
  }
  const bool pastTheEnd = wave > zone.MaxWave;
  if (pastTheEnd && !OutWaveIsDue()) return;
  for (int i = 0; i < count; ++i) {
    const EnemyDefine kind = DrawUnit(zone, type, pastTheEnd);
    // A unit that found no room is not introduced, so its kind can still be announced when one
    // really appears.
    if (SpawnEnemy(kind)) CheckEnemyOnActive(kind);
  }
}

void EnemyHub::SpawnZoneBoss(EnemyDefine kind, bool isLast) {
  // Set before the early return, so the deeper rows open even if no boss is sent. The flag is only
  // ever raised here, so a later call can't close them.
  run.outZone |= isLast;
  if (!Manager().ModeNormal() || run.bossWave == CurrentWave()) return;
  run.bossWave = CurrentWave();
  Enemy* boss = SpawnEnemy(kind);
  if (!boss) return;
  // Only the last boss is recorded, so the death of the centre boss leaves OnBossDeath before the
  // sweep.
  if (isLast) run.finalBoss = ThisLife(*boss);
  CheckEnemyOnActive(kind);
}

void EnemyHub::GetTypeBoss(bool center) {
  if (const EnemyDefine kind = ZoneBoss(CurrentZone(), center); kind != None)
    CheckEnemyOnActive(kind);
}

// With an interval of 3, two calls are refused and the third spawns and starts the count again.
// P97Active adds to the interval and so thins out these waves.
bool EnemyHub::OutWaveIsDue() {
  const Zone& zone = CurrentZone();
  const int interval = zone.IndexOutWave + Level().powerupHub->Model().P97Active;
  if (++run.indexOutWave < interval || !zone.SpawnOutZone) return false;
  run.indexOutWave = 0;
  return true;
}

void EnemyHub::CheckEnemyOnActive(EnemyDefine kind) {
  // Bosses are never put on this list, so they pass each time. U_1 is on it from the start of a
  // battle and is never introduced.
  if (std::ranges::count(run.enemyOnActive, kind) > 0) return;
  if (!IsBossKind(kind)) run.enemyOnActive.push_back(kind);
  introduced.Emit(kind);
}

// The whole mode is this one board, so spawning is locked at once and clearing it can win. Commas
// don't advance the index: the first 1 of the first pattern is its eighth character but lands on
// cell 6, the start of the second row. The cells in listNote must therefore run row by row.
void EnemyHub::GoldMinerMode() {
  run.lockSpawn = true;
  int index = 0;
  for (const char mark : Random::Rules().Pick(kGoldMinerPatterns)) {
    if (mark == '1') SpawnEnemy(U_1, *Level().gird->listNote.at(index));
    if (mark != ',') ++index;
  }
}

// Shuffles a copy and takes the first two, so the bosses always differ. The second waits in
// boss2ModePiece for SpawnBoss2ModePiece.
void EnemyHub::PieceTrialMode() {
  auto bosses = kPieceTrialBosses;
  Random::Rules().Shuffle(bosses);
  SpawnEnemy(bosses[0]);
  run.boss2ModePiece = bosses[1];
  Level().UiModePiece();
}

void EnemyHub::SpawnBoss2ModePiece() {
  if (!CanSpawnBossModePieceTrial()) return;
  // The exchange empties the slot before the spawn, so a second call stops at the check above.
  // Only this boss becomes final, so the death of the first doesn't end the trial.
  run.finalBoss = Ref(SpawnEnemy(std::exchange(run.boss2ModePiece, None))).ThisLife();
}

void EnemyHub::LoadDataRezone(const std::vector<EnemyRezone>& saved) {
  const GirdView& board = *Level().gird;
  for (const EnemyRezone& record : saved) {
    const GirdBoss* block = board.GetGirdBoss(record.IdBoss);
    GirdNote* blockCell = block ? block->n1.Get() : nullptr;
    // A boss is found again by the id of its block, anything else by row and column. A record
    // whose cell can't be found is dropped.
    GirdNote* cell =
        IsBossKind(record.Type) ? blockCell : board.GetGirdById(record.Row, record.Col);
    if (cell) SpawnEnemy(record.Type, *cell).LoadDataRezone(record);
  }

  // A snapshot is taken after its wave has spawned, so that wave's boss has come.
  run.bossWave = CurrentWave();
  // From the last wave on, a boss still on the board is the final one. If there is none, it has
  // already fallen, so spawning is locked and clearing the rest wins.
  if (CurrentWave() < CurrentZone().MaxWave) return;
  run.outZone = true;
  run.finalBoss = run.boss;
  run.lockSpawn = !run.boss;
}

void EnemyHub::CloneSkeleton(EnemyDefine kind, int hp) {
  if (run.ignoreSpawn) return;
  if (GirdNote* cell = Level().gird->GetNote(kLastSummonRow)) MakeEnemy(kind).InitSummon(*cell, hp);
}

void EnemyHub::Fling(EnemyDefine kind, int hp, Vec2 from, Vfx effect) {
  Run(FlingRoutine(kind, hp, from, effect));
}

// The count of pending summons holds back victory during the flight. Leave the loop only by break
// or its condition: a co_return inside would skip the decrement at the end, and the battle could
// never be won.
Routine EnemyHub::FlingRoutine(EnemyDefine kind, int hp, Vec2 from, Vfx effect) {
  ++run.pendingSummons;
  while (!run.ignoreSpawn) {
    const Ref<GirdNote> cell = Level().gird->GetNote(kLastSummonRow);
    if (!cell) break;
    // Marks the cell as a landing place during the flight. The mark must come off on landing
    // whether or not a unit appears.
    cell->SetOnJump(true);
    const Ref<Node> flung = ThisLife(Level().vfxHub->GetVfx(effect, from));
    Tween::Jump(*flung, cell->Position(), kFlingHeight, kFlingSeconds);
    co_await Seconds(kFlingSeconds);

    if (flung) Recycle(*flung);
    cell->SetOnJump(false);
    // Summons may have been forbidden during the flight, so this is asked again. In that case the
    // loop ends without a unit.
    if (cell->CanSpawnItem() && !run.ignoreSpawn) {
      MakeEnemy(kind).InitSummon(*cell, hp);
      break;
    }
    from = cell->Position();  // Somebody has taken the cell meanwhile, so it bounces on.
  }
  --run.pendingSummons;
}

void EnemyHub::SummonLater(EnemyDefine kind) { Run(SummonRoutine(kind)); }

Routine EnemyHub::SummonRoutine(EnemyDefine kind) {
  ++run.pendingSummons;
  co_await Seconds(kBroodSeconds);
  // A running sweep kills whatever is in the hub, so a unit raised too early would die with the
  // rest. The ignoreSpawn half ends the wait early when no unit may come anyway.
  co_await Until([this] { return run.ignoreSpawn || !sweep.IsRunning(); });
  // Lowering the count before the unit exists is harmless, since the routine doesn't pause between
  // here and the spawn.
  --run.pendingSummons;
  if (run.ignoreSpawn) co_return;
  if (GirdNote* cell = SpawnNote()) MakeEnemy(kind).InitSummon(*cell);
}

}  // namespace vantor
