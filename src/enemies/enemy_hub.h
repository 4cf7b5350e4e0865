#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/damage/damage_ball.h"
#include "data/kinds/wave_type.h"
#include "engine/scene/behaviour.h"

namespace vantor {

class Enemy;
class GirdNote;
struct EnemyRezone;
enum class Vfx;

/// The keeper of a battle's enemies: it spawns each wave, knows who is alive, finds targets, and
/// decides when the battle is won. The enemies on the board are the children of its node.
class EnemyHub final : public Behaviour {
 public:
  /// A list to use within the frame. Hits may kill its entries, but not take them out.
  using Enemies = std::vector<Enemy*>;

  /// `eDeath` holds the dying and `tfBullet` the bullets; both lie outside the hub.
  EnemyHub(Node& eDeath, Node& tfBullet);

  // For the HUD and the tutorial.

  /// A boss has been sent in, or a kind of unit for the first time in this battle.
  Signal<EnemyDefine> introduced;
  /// True when a boss has landed, false when one has died.
  Signal<bool> bossActive;
  /// The last boss has fallen, and the board is being cleared.
  Signal<> sweepBegan;
  /// The scripted enemies of a first-battle wave have landed.
  Signal<> tutorialEnemy;

  /// The living, oldest first.
  Enemies AllEnemy() const;
  /// The boss that takes the boss phases, or null.
  Enemy* Boss() const { return run.boss.Get(); }
  Node& EDeath() const { return *eDeath; }
  Node& TfBullet() const { return *tfBullet; }

  // Spawning.

  /// Brings the next wave, after a moment.
  void Init();
  void GoldMinerMode();
  void PieceTrialMode();
  void SpawnBoss2ModePiece();
  bool B1ModePieceDeath() const { return run.boss1ModePieceDied; }
  bool CanSpawnBossModePieceTrial() const { return run.boss2ModePiece != EnemyDefine::None; }
  /// Whether the pick after the trial's first boss has been offered.
  bool ActivePowerupOnB1Death() const { return run.activePowerupOnB1Death; }
  void SetShowPowerupB1ModePiece() { run.activePowerupOnB1Death = true; }
  /// Rebuilds a saved board. The wave number must have been restored already.
  void LoadDataRezone(const std::vector<EnemyRezone>& saved);
  /// Drops an enemy on a cell; an `hp` of 0 asks for the wave's.
  Enemy& SpawnEnemy(EnemyDefine kind, GirdNote& cell, int hp = 0,
                    std::function<void()> appeared = {});
  /// On a free cell of the rows where waves enter, or a boss on a block. Null without room.
  Enemy* SpawnEnemy(EnemyDefine kind);
  void SetLockSpawn(bool locked) { run.lockSpawn = locked; }
  /// Introduces the zone's centre boss or its last, without spawning it.
  void GetTypeBoss(bool center);

  // Summons, which outlive their summoner. None comes once the battle is as good as won.

  void SetIgnoreSpawn(bool ignore) { run.ignoreSpawn = ignore; }
  /// Raises a unit on one of the first two rows.
  void CloneSkeleton(EnemyDefine kind, int hp);
  /// Lobs a unit there, as the given effect.
  void Fling(EnemyDefine kind, int hp, Vec2 from, Vfx effect);
  /// Raises a unit where waves enter, once a dead boss's sweep is over.
  void SummonLater(EnemyDefine kind);

  // Deaths and victory.

  /// It has died or left the board.
  void Remove(Enemy& enemy);
  /// If it was the last boss, the board is swept.
  void OnBossDeath(Enemy& fallen);
  /// Whether the battle may be won before the next wave.
  void KillAllOnDeath(bool canWin) { run.canWin = canWin; }
  /// Ends the battle if it is won.
  void CheckVictory();
  /// Whether the battle is won; `Victory` remembers a yes.
  bool WinState();
  bool Victory() const { return run.victory; }
  void SetVictory(bool won) { run.victory = won; }
  /// Fades out the dead.
  void PoolEnemy();

  // The turn.

  /// Has the last row strike one after another from the left, and returns how many stand in it.
  int GetDelayOnOutAttack();
  /// Clears every cell and has the enemies and items mark theirs again.
  void ResetNote();
  /// An attack outside the turn's phases: cell by cell, each waiting for the blow before it.
  void ResetAttack();
  void Refesh() { ResetAttack(); }
  bool AttackStarted() const { return run.indexAttack.has_value(); }
  /// Clears everything at once, for a new battle.
  void Poolling();

  // Targets. Ties go to the older enemy; null or an empty list when there is nobody.

  Enemy* EnemyLowHp() const;
  /// The two with the least HP, or none unless there are two.
  Enemies EnemysLowHp() const;
  /// By maximum HP, smallest first.
  Enemies EnemiesLowPercentHP() const;
  /// The first of those.
  Enemy* ELowPercentHp() const;
  Enemy* GetLowPercentHPEnemy() const { return ELowPercentHp(); }
  /// The most wounded, each in another row or column than the one before; padded with null.
  Enemies EnemiesLowHPInRow(int quantity) const;
  Enemies EnemiesLowHPInCol(int quantity) const;
  Enemy* RandomEnemy(const Enemy* except = nullptr) const;
  static bool CheckTypeEnemy(const Enemy& enemy, EnemyDefine kind);

  // Areas and columns.

  /// The cell and an eight-pointed star round it, from the centre outwards.
  static std::vector<GirdNote*> GetNotesOnSquare(GirdNote& cell, int distance);
  /// An icicle falls on each enemy of the shape.
  static void DealDamageShapePlus(GirdNote& cell, int distance, const DamageBall& damage);
  static void DealDamageShapeSquare(GirdNote& cell, int distance, const DamageBall& damage);
  /// Gives everyone in the column so many pushes.
  static void PushEnemyColum(int col, int quantity);
  /// Has them take those pushes now.
  static void SetPushColum(int col);

  void OnCreate() override;

 private:
  /// Everything that lasts for one battle.
  struct Battle {
    std::vector<Ref<Enemy>> allEnemy;
    /// The kinds that need no more introduction.
    std::vector<EnemyDefine> enemyOnActive{EnemyDefine::U_1};
    Ref<Enemy> boss;
    /// The boss whose death ends the battle.
    Ref<Enemy> finalBoss;
    /// The last wave whose boss has come; a wave that is held back asks again.
    int bossWave = 0;
    int indexOutWave = 0;
    int pendingSummons = 0;
    /// The next cell of an attack that goes cell by cell.
    std::optional<int> indexAttack;
    bool lockSpawn = false;
    bool ignoreSpawn = false;
    /// From the last boss on, waves enter deeper.
    bool outZone = false;
    bool canWin = true;
    bool victory = false;
    EnemyDefine boss2ModePiece = EnemyDefine::None;
    bool boss1ModePieceDied = false;
    bool activePowerupOnB1Death = false;
  };

  Enemy& MakeEnemy(EnemyDefine kind);
  GirdNote* SpawnNote() const;
  bool EnemyOnTutorial();
  void SpawnDeveloperWave();
  void SpawnWave(WaveType type, int count);
  void SpawnZoneBoss(EnemyDefine kind, bool isLast);
  bool OutWaveIsDue();
  /// Introduces a boss every time, and a kind of unit once.
  void CheckEnemyOnActive(EnemyDefine kind);
  Routine FlingRoutine(EnemyDefine kind, int hp, Vec2 from, Vfx effect);
  Routine SummonRoutine(EnemyDefine kind);
  Routine PoolOnVictory(bool killAll);
  void NewWave();
  void NextAttack();

  Ref<Node> eDeath;
  Ref<Node> tfBullet;
  Battle run;
  Tween tSpawn;
  RoutineHandle sweep;
};

/// The hub, and beside it the holders of the dying and of bullets.
EnemyHub& BuildEnemyHub(Node& parent);

}  // namespace vantor
