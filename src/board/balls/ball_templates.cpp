/*
 * Describes how a ball's node is put together. BallTemplate looks a kind up in a table built on
 * the first call, and MiniBallTemplate keeps one more; the builders of both call BuildBallBody and
 * then add a single skill. Drills differ in that their rays miss enemies and their trigger finds
 * them instead.
 */
#include "board/balls/ball_templates.h"

#include <array>

#include "board/aim/debug_rays.h"
#include "board/balls/auto_collect_ball.h"
#include "board/balls/ball.h"
#include "board/balls/ball_look.h"
#include "board/geometry.h"
#include "board/skills/ball_skill.h"
#include "board/skills/blast_skills.h"
#include "board/skills/element_skills.h"
#include "board/skills/splitting_skills.h"
#include "board/skills/striking_skills.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"

namespace vantor {
namespace {

constexpr float kTriggerRadius = 0.2f;
constexpr LayerMask kSurroundings = MaskOf(Layers::kInviroment, Layers::kIgnoreRaycast);
constexpr LayerMask kAllEnemies = MaskOf(Layers::kEnemy, Layers::kIgnoreDamage);

/// A drill's rays do not see enemies: it hits those that it passes through, hidden ones included.
void HitInPassing(Ball& ball, Trigger& trigger) {
  trigger.entered.Connect(ball, [&ball](Collider& met) {
    // The collider may belong to a part below the enemy's node, so the Enemy is looked for up the
    // parents.
    const Enemy* enemy = met.GetNode().GetInParents<Enemy>();
    if (enemy && !enemy->IgnoreDamage(ball)) ball.TriggerDamage(met.GetNode());
  });
}

}  // namespace

void BuildBallBody(Node& node, BallType kind, bool mini) {
  const bool drills = kind == BallType::B_8 || kind == BallType::B_8_1;
  node.SetTag(Tags::kBall);
  auto& ball =
      node.Add<Ball>(kind, drills ? kSurroundings : kSurroundings | MaskOf(Layers::kEnemy));
  // Every ball's trigger meets items; only a drill's also meets the two enemy layers.
  auto& trigger =
      node.Add<Trigger>(kTriggerRadius, MaskOf(Layers::kItem) | (drills ? kAllEnemies : 0));
  if (drills) HitInPassing(ball, trigger);
  node.Add<AutoCollectBall>(ball);
  node.Add<BallLook>(node, mini);
  node.Add<DebugRays>();
}

namespace {

template <class Skill>
Template Kind(BallType kind) {
  // The kind is captured by value, since the builder runs after this call has returned.
  return {std::string(kBallTypeNames[static_cast<std::size_t>(kind)]), [kind](Node& node) {
            BuildBallBody(node, kind, false);
            node.Add<Skill>();
          }};
}

}  // namespace

const Template& BallTemplate(BallType kind) {
  using enum BallType;
  // Indexed by the enum's value, so the entries must stand in enum order: B_6_1 comes between B_6
  // and B_7. The at() below throws for a value past the end.
  static const std::array<Template, kBallTypeCount> templates = {
      Kind<B0Skill>(B_0),   Kind<B1Skill>(B_1),   Kind<B2Skill>(B_2),   Kind<B3Skill>(B_3),
      Kind<B4Skill>(B_4),   Kind<B5Skill>(B_5),   Kind<B6Skill>(B_6),   Kind<BallSkill>(B_6_1),
      Kind<B7Skill>(B_7),   Kind<B8Skill>(B_8),   Kind<BClone>(B_8_1),  Kind<B9Skill>(B_9),
      Kind<B10Skill>(B_10), Kind<B11Skill>(B_11), Kind<B12Skill>(B_12), Kind<B13Skill>(B_13),
      Kind<B14Skill>(B_14), Kind<B15Skill>(B_15), Kind<B16Skill>(B_16), Kind<B17Skill>(B_17),
      Kind<B18Skill>(B_18), Kind<B19Skill>(B_19), Kind<B20Skill>(B_20),
  };
  return templates.at(static_cast<std::size_t>(kind));
}

const Template& MiniBallTemplate() {
  static const Template mini{"MiniBall", [](Node& node) {
                               // The body is that of B_14, with the mini look and MiniBall in
                               // place of B14Skill.
                               BuildBallBody(node, BallType::B_14, true);
                               node.Add<MiniBall>();
                             }};
  return mini;
}

}  // namespace vantor
