/*
 * Makes the templates from which enemies are spawned, each a name and a function that assembles
 * the node of one kind. BuildEnemy adds the Enemy first, since the other parts take it by
 * reference, then creates them and hands them over through SetParts. What sets kinds apart is
 * chosen by their action, death skill and second form, and a kind that is not listed in one of
 * those choices gets the plain action, no death skill or no second form.
 */
#include "enemies/enemy_templates.h"

#include "board/geometry.h"
#include "enemies/enemy.h"
#include "enemies/looks/debuff_looks.h"
#include "enemies/looks/enemy_gauge.h"
#include "enemies/skills/enemy_especially.h"
#include "enemies/turns/caster_actions.h"
#include "engine/physics/collider.h"

namespace vantor {
namespace {

using enum EnemyDefine;

// Casts that name nothing but their effect keep the defaults of Cast for the rest.
constexpr Cast kShot{&EnemySkill::ShootAttack};
constexpr Cast kSmoke{&EnemySkill::EventSmoke};

constexpr Cast kShooterCasts[] = {kShot};
// The effect comes at the end of the clip here, unlike in the other lists, which leave atClipEnd
// at its default.
constexpr Cast kShamanCasts[] = {
    {.effect = &EnemySkill::HealFrailest, .threatens = false, .atClipEnd = true}};
constexpr Cast kNecromancerCasts[] = {{.effect = &EnemySkill::CloneSkeleton, .threatens = false}};
constexpr Cast kPuffballCasts[] = {kSmoke, kShot};
constexpr Cast kHighShamanCasts[] = {{.effect = &EnemySkill::HealAroundWeakest, .threatens = false},
                                     kShot};
// Both skills have a clip of their own, so each entry names it: Skill1 for the summoning and
// Skill2 for the shot.
constexpr Cast kLichCasts[] = {
    {.effect = &EnemySkill::CloneSkeleton,
     .threatens = false,
     .clip = EnemyClip::kSummonSkill,
     .replacesBlow = true},
    {.effect = &EnemySkill::ShootAttack, .clip = EnemyClip::kShotSkill, .replacesBlow = true}};
// Three entries, with smoke on both sides of the shot.
constexpr Cast kElderCasts[] = {kSmoke, kShot, kSmoke};

/// What a kind does with its turn.
EnemiesAction& AddAction(Enemy& enemy, EnemyGauge& gauge) {
  using Rhythm = ShooterBossAction::Rhythm;
  Node& node = enemy.GetNode();
  // clang-format off
  switch (enemy.Type()) {
    case U_2: case U_12:       return node.Add<CasterAction>(enemy, kShooterCasts);
    case U_6:                  return node.Add<CasterAction>(enemy, kShamanCasts);
    case U_8:                  return node.Add<CasterAction>(enemy, kNecromancerCasts);
    case U_14:                 return node.Add<CasterAction>(enemy, kPuffballCasts);
    case Boss_6:               return node.Add<CasterAction>(enemy, kHighShamanCasts);
    case Boss_8:               return node.Add<CasterAction>(enemy, kLichCasts);
    case Boss_14:              return node.Add<CasterAction>(enemy, kElderCasts);
    case Boss_2:               return node.Add<ShooterBossAction>(enemy, Rhythm::Relentless);
    case Boss_3: case Boss_12: return node.Add<ShooterBossAction>(enemy, Rhythm::Alternate);
    case Boss_9:               return node.Add<ShooterBossAction>(enemy, Rhythm::Ambush);
    case U_10:                 return node.Add<GargoyleAction>(enemy);
    case U_11: case Boss_11:   return node.Add<RagingAction>(enemy);
    case U_15: case Boss_15:
      // The counter becomes a child of the gauge, so the gauge has to exist before the action is
      // added.
      return node.Add<CannonAction>(enemy, RoundCounter::Build(gauge, enemy.IsBoss()));
    // A new kind lands here and acts as a plain enemy until it gets a case above.
    default:                   return node.Add<EnemiesAction>(enemy);
  }
  // clang-format on
}

/// What its death sets off, if anything.
EnemySkill::Operation DeathSkillOf(EnemyDefine kind) {
  // clang-format off
  switch (kind) {
    case U_2:                return &EnemySkill::DropHeart;
    case U_4_1:              return &EnemySkill::CloneTiny;
    case U_5_1:              return &EnemySkill::CloneTinyZombie;
    case U_13: case Boss_13: return &EnemySkill::Explode;
    case Boss_1:             return &EnemySkill::DropTutorialChest;
    case Boss_3:             return &EnemySkill::CloneBat;
    case Boss_4:             return &EnemySkill::CloneSlim;
    case Boss_5:             return &EnemySkill::CloneZombie;
    // Null stands for a death that sets off nothing.
    default:                 return nullptr;
  }
  // clang-format on
}

/// Its second form, if it has one.
EnemyEspecially* AddEspecially(Enemy& enemy) {
  using Form = EnemyEspecially::Form;
  const EnemyDefine kind = enemy.Type();
  // Kinds 9 hide and kinds 10 turn to stone, unit and boss alike; for any other kind the result is
  // null, so users of Especially() must test it first.
  const bool hides = kind == U_9 || kind == Boss_9;
  if (!hides && kind != U_10 && kind != Boss_10) return nullptr;
  return &enemy.GetNode().Add<EnemyEspecially>(enemy, hides ? Form::Invisible : Form::Stone);
}

void BuildEnemy(Node& node, EnemyDefine kind) {
  node.SetTag(Tags::kEnemy);
  node.SetLayer(Layers::kEnemy);
  auto& enemy = node.Add<Enemy>(kind);
  const bool isBoss = enemy.IsBoss();
  // Built ahead of the parts because two of them use it: the gauge field itself and the cannon's
  // counter.
  EnemyGauge& gauge = EnemyGauge::Build(node, isBoss);
  // The braces are evaluated from top to bottom, so each part is added after those above it. The
  // animation therefore exists before the debuff does, and fetches it in OnCreate instead of its
  // constructor.
  enemy.SetParts({.col = node.Add<Collider>(isBoss ? kBossBox : kUnitBox),
                  .animation = node.Add<EnemyAnimation>(enemy),
                  .gauge = gauge,
                  .debuffControl = node.Add<Debuff>(enemy, DebuffLooks::Build(node, isBoss)),
                  .skill = node.Add<EnemySkill>(enemy, DeathSkillOf(kind)),
                  .enemiesAction = AddAction(enemy, gauge),
                  .enemyEspecially = AddEspecially(enemy)});
}

}  // namespace

std::vector<Template> EnemyTemplates() {
  std::vector<Template> templates;
  for (int index = 0; index < kEnemyKindCount; ++index) {
    // The cast needs the kinds to be numbered from 0 without gaps.
    const auto kind = static_cast<EnemyDefine>(index);
    // The kind is captured by value, since the function is called long after this loop has ended.
    templates.push_back(
        {std::string(NameOf(kind)), [kind](Node& node) { BuildEnemy(node, kind); }});
  }
  return templates;
}

}  // namespace vantor
