#pragma once

#include <string>
#include <vector>

#include "data/kinds/ball_type.h"
#include "data/kinds/enemy_define.h"
#include "data/kinds/game_state.h"
#include "data/kinds/hero_type.h"
#include "data/kinds/item_type.h"
#include "data/kinds/powerup_type.h"
#include "data/kinds/type_mission.h"
#include "engine/math/geometry.h"
#include "engine/scene/ref.h"

namespace vantor {

struct DamageBall;
class Enemy;

/// The side on which an info frame opens.
enum class InfoDirection { Center, Left, Right };
/// The topic of the hero's info frame.
enum class TypeInfoHero { Skill, Passive_1, Passive_2, Reborn };

/// One line of the banner that tells what was just picked.
struct InfoEventSelectItem {
  std::string Des;
  std::string Title;
};

/// The vocabulary of the event bus: the ids of its integer events and the records of its typed
/// ones.
struct EventKey {
  enum : int {
    StartAttack = 102,
    /// An enemy or a board cell has finished its attack step.
    NextAttack = 103,
    EndAttack = 104,
    NewWave = 105,
    ResetWave = 106,
    SelectItem = 107,
    AddCombo = 108,
    CollectItem = 109,
    /// The run's coin count has changed.
    RefeshCoin = 111,
    StartWave = 114,
    EnemyPause = 115,
    EndWave = 116,
    /// Enemies and items must mark their board cells again.
    SetNote = 117,
    RoundEvent = 118,
    BallTouchEnemy = 120,
    AddWaveHeadShot = 122,
    EventPlayerFullHp = 123,
    EventPlayerLowHp = 124,
    RefreshPlayer = 125,
    RoundStrength = 127,
    /// An account, stamina, wallet or zone value has changed.
    EventRefreshHome = 128,
    EventHealHP = 129,
    EventGetItem = 130,
    EventExpLevelUp = 131,
    EventFxCircleBuffOn = 132,
    EventFxCircleBuffOff = 133,
    EventBoss = 134,
    /// A local save is done, and can be uploaded.
    EventPushData = 137,
    /// The zone's last boss has died, and every other enemy follows it.
    KillAllEnemy = 139,
    EventHideFrameInfo = 140,
    EventTutorialIngameCompleted = 141,
    /// The player's turn starts.
    EventEnemyMoveCompleted = 142,
    /// The shop page has opened.
    EventIap = 143,
    EventActiveHack = 144,
    EventHideHack = 145,
    ResetPercentHeadshot = 146,
    PlayerTakeDamage = 147,

    // The game has entered the `GameState` of the same number.
    None = 1000,
    StartPlaying,
    Playing,
    Pause,
    Revival,
    Resume,
    ReturnHome,
    Quit,
    Win,
    Loss,
    RevivalSucsset,
  };

  /// The id of the event that announces a state.
  static constexpr int Of(GameState state) { return static_cast<int>(state); }

  // Start-up and settings.

  struct LoadLevel {
    bool isInit = false;
    /// The index of the scene.
    int level = 0;
  };
  struct FinishPreloadScene {};
  struct EventSignCompleted {};
  struct EventMusic {
    bool State = false;
  };

  // Balls.

  struct EventShootBall {
    int Quantity = 0;
    /// The aim, in degrees counter-clockwise from straight up.
    float Rotation = 0;
  };
  struct EventCollectBallItem {
    int Quantity = 0;
  };
  struct EventCollectBall {
    BallType Type{};
  };

  // Hits, deaths and healing. Positions are in the world.

  struct DamageEvent {
    /// Valid only during the send.
    const DamageBall& Damage;
  };
  struct EnemyEventDeath {
    ItemType Type{};
    Vec2 Position{};
  };
  struct EnemyTakeCombo {
    Ref<vantor::Enemy> Enemy{};
  };
  struct EnemyDieInfo {
    Ref<Enemy> enemy{};
  };
  struct EnemyDied {
    bool IsBoss = false;
    EnemyDefine Type{};
  };
  /// Sent after every hit on any enemy, boss or not.
  struct BossHpInfo {
    int PercentHp = 0;
  };
  struct EventRefreshCombo {
    int Combo = 0;
  };
  struct EventPlayerTakeDamage {
    int Damage = 0;
    Ref<Enemy> enemy{};
  };
  /// The damage that an enemy has dealt to the hero.
  struct EventDamageEnemy {
    int Damage = 0;
    Vec2 Position{};
  };
  struct EventPlayerHealsHP {
    int HP = 0;
    Vec2 Position{};
  };
  struct EventEnemyHealsHP {
    int HP = 0;
    Vec2 Position{};
  };

  // Screens and tasks.

  struct EventSwapCardBall {
    int indexCard = 0;
    BallType ballType{};
  };
  struct EventShowInfoItemIngame {
    std::vector<InfoEventSelectItem> Infos;
  };
  struct EventDoTask {
    TypeMission Type{};
    int Quantity = 0;
  };

  // An info button is being held.

  struct EventFrameBallInfo {
    BallType type{};
    Vec2 Position{};
    InfoDirection Dir{};
  };
  struct EventFramePowerupInfo {
    PowerupType type{};
    Vec2 Position{};
    InfoDirection Dir{};
  };
  struct EventFrameEnemyInfo {
    EnemyDefine Type{};
    Vec2 Position{};
    InfoDirection Direction{};
  };
  struct EventFrameHeroInfo {
    HeroType Type{};
    TypeInfoHero TypeInfo{};
    Vec2 Position{};
    InfoDirection Direction{};
  };
  struct EventFrameInfoReward {
    int Index = 0;
    Vec2 Position{};
  };
};

}  // namespace vantor
