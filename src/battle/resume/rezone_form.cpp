// The snapshot's stored form. What is read indexes the board and the tables, so all of it is
// checked.

#include <algorithm>

#include "battle/resume/rezone_container.h"
#include "board/geometry.h"
#include "data/forms/form.h"
#include "engine/assets/document.h"

namespace vantor {
namespace {

/// Far beyond any run, and small enough to restore in a frame.
constexpr std::size_t kMostBalls = 5000;
// Inclusive: 1,000,000 passes and 1,000,001 is refused.
constexpr int kMostCount = 1'000'000;

// The Fields overloads serve both reading and writing, so a field listed here is handled in both
// directions. The quoted names are the stored keys, and renaming one cuts it off from saves
// already written.
void Fields(Form& form, DamagePlayer& damage) {
  form.Enum("Type", damage.Type);
  form.Int("Damage", damage.Damage);
  form.Int("DamageDefault", damage.DamageDefault);
  // A plane vector; a "z" that older saves wrote is ignored.
  form.Record("Position", [&](Form& position) {
    // The form works on these locals, which are then assigned back. A read puts the parsed values
    // into Position, and a write gives it back its own.
    double x = damage.Position.x, y = damage.Position.y;
    position.Real("x", x);
    position.Real("y", y);
    damage.Position = {x, y};
  });
  form.Flag("NonIgnore", damage.NonIgnore);
  form.Flag("Kill", damage.Kill);
}

void Fields(Form& form, EnemyRezone& enemy) {
  form.Enum("Type", enemy.Type);
  form.Enum("debuff", enemy.debuff);
  form.Flag("isBoss", enemy.isBoss);
  form.Int("IdBoss", enemy.IdBoss);
  form.Int("Row", enemy.Row);
  form.Int("Col", enemy.Col);
  form.Int("hp", enemy.hp);
  form.Int("hpDefault", enemy.hpDefault);
}

void Fields(Form& form, BallRezone& ball) { form.Enum("Type", ball.Type); }

void Fields(Form& form, PowerupRezone& powerup) {
  form.Enum("Type", powerup.Type);
  form.Int("stack", powerup.stack);
}

void Fields(Form& form, ItemRezone& item) {
  form.Enum("Type", item.Type);
  form.Int("idR", item.idR);
  form.Int("IdC", item.IdC);
}

// Picks the Fields overload by the entry's type. It has to stay below the overloads for list
// entries, which must be declared before it to be found.
constexpr auto kEntry = [](Form& form, auto& entry) { Fields(form, entry); };

void Fields(Form& form, PlayerRezone& hero) {
  form.Int("hp", hero.hp);
  form.List("playerDamages", hero.playerDamages, kEntry);
  form.Int("Exp", hero.Exp);
  form.Int("coin", hero.coin);
  form.Int("curWave", hero.curWave);
  form.Int("CurZone", hero.CurZone);
  form.Int("Level", hero.Level);
  form.Int("CoutDownSkill", hero.CoutDownSkill);
}

void Fields(Form& form, RezoneContainer& run) {
  form.Flag("CanRezone", run.CanRezone);
  form.Record("PlayerRezone", [&](Form& hero) { Fields(hero, run.PlayerRezone); });
  form.List("enemyRezones", run.enemyRezones, kEntry);
  form.List("ballRezones", run.ballRezones, kEntry);
  form.List("powerupRezones", run.powerupRezones, kEntry);
  form.List("itemRezones", run.itemRezones, kEntry);
}

// Accepts the half-open range from the enum's zero value up to, but not including, end.
template <class Kind>
bool IsBefore(Kind kind, Kind end) {
  return kind >= Kind{} && kind < end;
}

bool IsCount(int value) { return value >= 0 && value <= kMostCount; }

bool IsSound(const DamagePlayer& damage) {
  return !NameOf(damage.Type).empty() && damage.Damage >= 0;
}

// The boss flag must agree with the kind, and the block must lie between 0 and kBlockCount - 1.
// Health must be above zero, as the recorder leaves out dead enemies.
bool IsSound(const EnemyRezone& enemy) {
  return IsBefore(enemy.Type, EnemyDefine::None) && enemy.isBoss == IsBossKind(enemy.Type) &&
         !NameOf(enemy.debuff).empty() && enemy.IdBoss >= 0 && enemy.IdBoss < kBlockCount &&
         IsOnBoard(enemy.Row, enemy.Col) && enemy.hp > 0 && enemy.hpDefault > 0;
}

bool IsSound(const BallRezone& ball) {
  // A missile is fired by another ball, and cannot be launched.
  return IsBefore(ball.Type, BallType::NumberOfTypes) && ball.Type != BallType::B_6_1;
}

bool IsSound(const PowerupRezone& powerup) {
  return IsBefore(powerup.Type, PowerupType::NumberOfTypes) && IsCount(powerup.stack);
}

bool IsSound(const ItemRezone& item) {
  return !NameOf(item.Type).empty() && IsOnBoard(item.idR, item.IdC);
}

// Checks the size first, then every entry. With least at 0 an empty list passes; with least at 1
// it fails.
template <class Entry>
bool IsSound(const std::vector<Entry>& entries, std::size_t least, std::size_t most) {
  return entries.size() >= least && entries.size() <= most &&
         std::ranges::all_of(entries, [](const Entry& entry) { return IsSound(entry); });
}

// The hero must be alive and have at least one damage entry, but no more than there are damage
// types. The wave is held only to the general limit here; Load compares it with the zone's own
// wave count.
bool IsSound(const PlayerRezone& hero) {
  return hero.hp > 0 && IsSound(hero.playerDamages, 1, EnumNames(DamageType{}).size()) &&
         hero.coin >= 0 && IsCount(hero.Exp) && IsCount(hero.curWave) && IsCount(hero.Level) &&
         IsCount(hero.CoutDownSkill);
}

// Allows at most one enemy and one item per cell, and one entry per powerup kind. At least one
// ball is required, so a snapshot emptied by ResetData is refused when read back, and Load then
// keeps its blank one.
bool IsSound(const RezoneContainer& run) {
  constexpr auto kPowerupKinds = static_cast<std::size_t>(PowerupType::NumberOfTypes);
  return IsSound(run.PlayerRezone) && IsSound(run.enemyRezones, 0, kCellCount) &&
         IsSound(run.ballRezones, 1, kMostBalls) && IsSound(run.powerupRezones, 0, kPowerupKinds) &&
         IsSound(run.itemRezones, 0, kCellCount);
}

}  // namespace

std::string RezoneContainer::ToJson() const {
  // Fields takes its record by non-const reference, which a const method cannot give of itself.
  RezoneContainer copy = *this;
  return Form::Write(Form::FlagStyle::TrueOrFalse, [&](Form& form) { Fields(form, copy); });
}

std::optional<RezoneContainer> RezoneContainer::FromJson(std::string_view json) {
  RezoneContainer run;
  try {
    Form::Read(
        json, [&](Form& form) { Fields(form, run); }, Form::FlagStyle::TrueOrFalse);
  } catch (const BadDocument&) {
    // The run may be half filled by now, but it is a local, so the caller's snapshot is untouched.
    return std::nullopt;
  }
  return IsSound(run) ? std::optional(std::move(run)) : std::nullopt;
}

}  // namespace vantor
