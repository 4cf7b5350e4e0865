/*
 * Shows one hero as an animated figure with texts and stats beside it. Build lays out the widgets
 * once; Show then sets the hero's rig and words, and picks the padlock or the stats by whether the
 * hero is unlocked. The idle clip loops, and the completed handler returns to it after another
 * clip, such as the one Cheer plays.
 */
#include "home/heroes/hero_portrait.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/hero_default.h"
#include "engine/rig/rig.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

using namespace kit;

constexpr const char* kIdleClip = "idle1";
constexpr Colour kLockedTint = Colour::Hex(0x77738c);

Label& AddStat(Node& stats, Picture icon, float y) {
  return Pill(stats, icon, Centre(0, y, 400, 72));
}

}  // namespace

HeroPortrait& HeroPortrait::Build(Node& area) {
  auto& portrait = area.Add<HeroPortrait>();
  Glow(area, Centre(-230, 0, 640));
  Icon(area, "enemies/shadow", Centre(-230, -185, 320));
  Node& stand = Group(area, "Figure", Centre(-230, 0, 0));
  stand.SetScale(2.3f);
  portrait.figure = stand.Add<Rig>();
  portrait.figure->completed.Connect(portrait, [&portrait](const std::string& clip) {
    // Without the test, a completed signal from the idle clip itself would start that clip over.
    if (clip != kIdleClip) portrait.figure->Play(kIdleClip, true);
  });

  portrait.txtName = Text(area, "", Centre(230, 185, 420, 84), kTitle);
  portrait.txtRarity = Text(area, "", Centre(230, 112, 420, 54), kButton.Sized(46));
  // The padlock and the stats share one centre, so Show keeps exactly one of the two active.
  portrait.lock = Icon(area, "ui/icons/lock", Centre(230, -70, 180)).GetNode();
  portrait.stats = Group(area, "Stats", Centre(230, -70, 420, 260));
  portrait.txtLevel =
      Text(portrait.stats, "", Centre(0, 105, 420, 56), kButton.Sized(48).Tinted(kGold));
  portrait.txtDamage = AddStat(*portrait.stats, "ui/icons/sword", 15);
  portrait.txtHp = AddStat(*portrait.stats, "ui/icons/heart", -80);
  return portrait;
}

void HeroPortrait::Show(HeroType type, Wording wording) {
  const HeroDefault& table = DataConstants::HeroDefault();
  const HeroContainer& hero = table.GetHero(type);
  const bool unlocked = DataDynamic::HeroesData().CheckUnlock(type);
  // The rig is set only when the model differs, and idle starts only when nothing is playing.
  // Showing the same hero again, say after an upgrade, therefore does not cut off a running clip.
  if (figure->Name() != hero.Model) figure->SetRig(hero.Model);
  if (!figure->IsPlaying()) figure->Play(kIdleClip, true);
  figure->SetTint(unlocked ? kWhite : kLockedTint);
  lock->SetActive(!unlocked);
  stats->SetActive(unlocked);

  // With gains on, a value of 120 and a gain of 15 read as 120(+15), with the +15 in green; with
  // gains off, the text is just 120.
  const auto stat = [wording](int value, int gain) {
    return wording.gains ? fmt::format("{}(<color=#11CA16>+{}</color>)", value, gain)
                         : std::to_string(value);
  };
  txtName->SetText(hero.Name);
  txtRarity->SetText(NameOf(hero.Rarity)).SetTint(UiHub::GetColorRarity(hero.Rarity));
  // The level is padded to two digits, so level 3 reads as 03 before the slash and the highest
  // level.
  txtLevel->SetText(fmt::format("{} {:02}/{}", wording.level,
                                DataDynamic::HeroesData().GetLevel(type), HeroesData::kMaxLevel));
  txtDamage->SetText(stat(table.GetDamage(type), hero.DamageLevelUp));
  txtHp->SetText(stat(table.GetHP(type), hero.HPLevelUp));
}

// Needs a rig, so a Show has to come first. The clip is played without the loop argument that idle
// gets, and its completion brings idle back.
void HeroPortrait::Cheer() { figure->Play("getPowerup"); }

}  // namespace vantor
