#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace vantor {

class Debuff;
class Enemy;
class FadeGroup;
class Rig;
class SortingGroup;
class Sprite;

/// The clips of the enemies' rigs.
struct EnemyClip {
  static constexpr std::string_view kAppear = "Appear";
  static constexpr std::string_view kSummoned = "Summoned";
  static constexpr std::string_view kIdle = "Idle";
  static constexpr std::string_view kPreAttack = "Prepare_to_attack";
  static constexpr std::string_view kMove = "Move";
  static constexpr std::string_view kHit = "Hit";
  static constexpr std::string_view kAttack = "Attack";
  static constexpr std::string_view kDeath = "Death";

  // Only some kinds have these.
  static constexpr std::string_view kSkill = "Skill";
  static constexpr std::string_view kSummonSkill = "Skill1";
  static constexpr std::string_view kShotSkill = "Skill2";
  static constexpr std::string_view kRagingIdle = "Idle2";
  static constexpr std::string_view kRagingPreAttack = "Prepare_to_attack2";
  static constexpr std::string_view kHide = "Hide";
  static constexpr std::string_view kHiddenIdle = "Hidden_idle";
  static constexpr std::string_view kStone = "Stone";
};

/// Places in the order of drawing, above the cell's index that a standing unit takes.
struct EnemyOrder {
  static constexpr int kDead = 0;
  /// Bosses, and units in the air.
  static constexpr int kRaised = 200;
  /// Entrances, blows and bullets.
  static constexpr int kFront = 500;
};

/// An enemy's figure and shadow. It plays the clips that it is told to, holds them still in a pause
/// or a freeze, and reports the moments of them that the rules wait for.
class EnemyAnimation final : public Behaviour {
  // What every frame reads comes first, beside what the frame's hooks read of any component. The
  // enemy and the figure are parts of this one's own node, and live and die with it.
  bool paused = false;
  Enemy& enemy;
  Rig* rig = nullptr;
  const Debuff* debuff = nullptr;

 public:
  /// Adds the figure to the enemy's node.
  explicit EnemyAnimation(Enemy& enemy);

  Signal<> hitCompleted;
  Signal<> attackKeyFrame;
  Signal<> attackCompleted;

  std::string_view Clip() const;
  void Play(std::string_view clip);
  /// A clip that is looping already carries on.
  void Loop(std::string_view clip);
  void Attack(std::string_view clip);
  void FlashHurt();

  /// Fades in, in front of everything.
  void Enter(std::string_view clip, float seconds);
  /// Leaves the ground and its shadow.
  void TakeOff();
  void TouchDown();
  void Die();
  /// Of the whole enemy, its bar and its ailments included.
  Tween Fade(float alpha, float seconds);
  void SetOrder(int order);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnClipCompleted(const std::string& clip);
  void FadeShadow(float alpha);

  Ref<SortingGroup> sorting;
  Ref<FadeGroup> fade;
  Ref<Sprite> shadow;
  std::string_view attackClip;
  Tween tFlash;
};

}  // namespace vantor
