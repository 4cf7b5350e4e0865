/*
 * Shows the battle's state as a summary over pictured rows that are kept from one refresh to the
 * next. Refresh picks the source: at home a fixed text and no rows, otherwise what the subclass
 * returns from Summary and Entries. Those two are not called at home, so they can count on the
 * level's objects. BuildList must run before the first Refresh, since it makes the label and the
 * list.
 */
#include "devtools/run_read_outs.h"

#include <algorithm>

#include "battle/level_manager.h"
#include "board/balls/ball_hub.h"
#include "board/damage/damage_factory.h"
#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "foundations/kit/kit.h"
#include "home/shell/ui_home.h"
#include "platform/log.h"
#include "powerups/hero/player_view.h"
#include "powerups/offers/powerup_default.h"
#include "powerups/powerup_base.h"
#include "powerups/powerup_hub.h"

namespace vantor {

using namespace kit;

namespace {

/// "b12" for B_12.
std::string ShortName(BallType kind) {
  std::string name(NameOf(kind));
  // B_12 becomes B12 here, and the next line makes its first letter small. The name must not be
  // empty, as its front is written to.
  std::erase(name, '_');
  name.front() = 'b';
  return name;
}

/// `place` counts from 1.
std::string DamageText(BallType kind, int place, int ballCount) {
  // Of five balls, the first and the fifth have damage of their own and places 2 to 4 share the
  // plain one. The first place is tested first, so a lone ball counts as first and not as last.
  if (place == 1) return fmt::format("Fist Dmg: {}", DamageFactory::FistDamage(kind));
  if (place == ballCount) return fmt::format("Last Dmg: {}", DamageFactory::LastDamage(kind));
  return fmt::format("Dmg: {}", DamageFactory::GetDamage(kind));
}

}  // namespace

void RunReadOut::BuildList() {
  summary = Text(*this, "", Top(0, -44, kWidthUnits - 30, 80), kBody.Sized(36).OneLine());
  list = List(*this, "Lines", Fill(0, 88, 0, 0), 1, 6).Content();
}

void RunReadOut::Refresh() {
  const bool atHome = Screens().uiHome->IsShown();
  summary->SetText(atHome ? "No battle is running" : Summary());
  summary->SetTint(atHome ? kMist : kGold);
  Show(atHome ? std::vector<Entry>() : Entries());
}

// The number of rows never falls: after 8 entries and then 5, eight rows remain and the last three
// are switched off. Missing rows are added first, so that every entry has one to write to.
void RunReadOut::Show(const std::vector<Entry>& entries) {
  while (rows.size() < entries.size()) AddRow();
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].node->SetActive(i < entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    rows[i].imgIcon->SetPicture(entries[i].icon);
    rows[i].txtDes->SetText(entries[i].text);
  }
}

void RunReadOut::AddRow() {
  Node& row = Panel(list, Sized(kWidthUnits, 110), kTile).GetNode();
  // The picture and the text start empty, as Show fills them in the same pass.
  rows.push_back({row, Icon(row, {}, Left(66, 2, 80)),
                  Text(row, "", Fill(126, 8, 24, 14), kBody.Sized(36).Left())});
}

ToolPage& PlayerInfoTool::Build(Node& page) {
  auto& self = page.Add<PlayerInfoTool>();
  self.BuildList();
  return self;
}

std::string PlayerInfoTool::Summary() const {
  const PlayerModel& hero = Level().playerView->Model();
  Log::Info("GetData:{}", hero.data.Hp);
  return fmt::format("CurrentHp: {}     MaxHp: {}     Damage: {}", hero.currentHp, hero.data.Hp,
                     hero.data.Damage);
}

std::string PlayerInfoTool::DescribePowerup(PowerupType type) {
  const std::vector<PowerupType>& held = Level().powerupHub->PowerupOnActive();
  const bool active = std::ranges::find(held, type) != held.end();
  Log::Info("Active {}", active);
  // The hub is asked only about an active powerup. An inactive one, or one for which it returns
  // null, falls through to the plain text, where P_34 becomes "P.34: not active".
  if (const PowerupBase* powerup = active ? Level().powerupHub->GetPowerupBase(type) : nullptr) {
    return powerup->GetInfo();
  }
  std::string text = fmt::format("{}:{}", NameOf(type), active ? " On Active" : " not active");
  std::ranges::replace(text, '_', '.');
  return text;
}

std::vector<RunReadOut::Entry> PlayerInfoTool::Entries() const {
  std::vector<Entry> entries;
  // Walking the table rather than the held powerups keeps the lines in table order, whatever order
  // they were taken in.
  for (const PowerupContainer& row : DataConstants::PowerupData().Powerup) {
    if (Level().powerupHub->GetPowerupBase(row.Type)) {
      entries.push_back({row.Sprite, DescribePowerup(row.Type)});
    }
  }
  return entries;
}

ToolPage& BallInfo::Build(Node& page) {
  auto& self = page.Add<BallInfo>();
  self.BuildList();
  return self;
}

std::string BallInfo::Summary() const {
  return fmt::format("Balls: {}", Level().ballHub->GetBall());
}

std::vector<RunReadOut::Entry> BallInfo::Entries() const {
  const BallHub& hub = *Level().ballHub;
  std::vector<Entry> entries;
  int place = 0;
  // A kind that occurs twice gets two lines, such as b1 (1) and b1 (2), because the damage depends
  // on the place.
  for (const BallType kind : hub.listBall) {
    ++place;
    entries.push_back({DataConstants::BallData().GetSprite(kind),
                       fmt::format("{} ({}) {}", ShortName(kind), place,
                                   DamageText(kind, place, hub.GetBall()))});
  }
  return entries;
}

}  // namespace vantor
