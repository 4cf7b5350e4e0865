/*
 * Draws the tabs of the hero popup and handles the purchases that some of them offer. BuildAll
 * creates each tab, gives it a fade group and calls its Build; UpdateUI later stores the hero and
 * calls Draw, which rereads the progress. A successful purchase only emits bought, and the tab
 * does not redraw itself, so its owner has to answer with UpdateUI. ActiveCanvas and
 * DeactiveCanvas show and hide a tab without touching its content.
 */
#include "home/heroes/info_hero.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/hero_default.h"
#include "foundations/kit/kit.h"
#include "home/prices.h"
#include "home/upgrades.h"

namespace vantor {
namespace {

using namespace kit;

constexpr float kFadeSeconds = 0.25f;
constexpr TextStyle kGainStyle = kBody.Sized(46).WithArrow().OneLine().Left();

const HeroesData& Roster() { return DataDynamic::HeroesData(); }
bool IsAtTop(HeroType type) { return Roster().GetLevel(type) >= HeroesData::kMaxLevel; }

/// A value of the hero and, below the highest level, what the next level makes of it.
std::string WithNext(HeroType type, int now, int next) {
  // At the highest level the next value is dropped. Below it, 120 and 135 give 120, the inline
  // sprite and a green 135.
  if (IsAtTop(type)) return std::to_string(now);
  return fmt::format("{} <sprite=0> <color=#20E208>{}</color>", now, next);
}

std::string LevelText(HeroType type) {
  const int level = Roster().GetLevel(type);
  return "Level " + WithNext(type, level, level + 1);
}

// Shows level, damage and health next to what the next level brings, and sells that level for
// coins.
class InfoHero_Stats final : public BaseInfoHero {
  void Build() override {
    icon = Icon(*this, {}, TopLeft(160, -140, 210));
    pieces = Bar(*this, TopLeft(160, -275, 230, 48), Hue::Green);
    txtLevel = Text(*this, "", TopLeft(590, -70, 520, 60), kGainStyle);
    txtDamage = AddStat("ui/icons/sword", -160);
    txtHp = AddStat("ui/icons/heart", -245);
    btnUpgrade = Slab(*this, "Upgrade", "Upgrade", Bottom(0, 105, 380, 150), Hue::Green);
    btnUpgrade->SetUpEvent(*this, [this] {
      // The hero is read when the button is pressed, so the purchase goes to the one last given to
      // UpdateUI. A refused purchase emits nothing.
      if (UpgradeHero(heroType)) bought.Emit();
    });
  }

  Label& AddStat(Picture picture, float y) {
    Icon(*this, picture, TopLeft(362, y, 66));
    return Text(*this, "", TopLeft(630, y, 430, 60), kGainStyle);
  }

  void Draw(const HeroContainer& hero) override {
    const HeroDefault& table = DataConstants::HeroDefault();
    const int level = Roster().GetLevel(heroType);
    icon->SetPicture(hero.SpriteIcon);
    // Pieces count only towards unlocking, so the bar goes away once the hero is unlocked.
    pieces->GetNode().SetActive(!Roster().CheckUnlock(heroType));
    pieces->SetCount(Roster().GetHeroPieces(heroType), hero.UnlockQuantity);
    txtLevel->SetText(LevelText(heroType));
    // The next level is looked up even at the highest one, where WithNext discards it, so
    // GetDamage and GetHP have to accept one level past the cap.
    txtDamage->SetText(
        WithNext(heroType, table.GetDamage(heroType), table.GetDamage(heroType, level + 1)));
    txtHp->SetText(WithNext(heroType, table.GetHP(heroType), table.GetHP(heroType, level + 1)));
    btnUpgrade->SetActive(!IsAtTop(heroType));
    // Runs for the hidden button too, so HeroUpgradeCost has to accept the highest level.
    Offer(*btnUpgrade, kInCoins, HeroUpgradeCost(level), CanUpgradeHero(heroType));
  }

  Ref<Image> icon;
  Ref<ProgressBar> pieces;
  Ref<Label> txtLevel;
  Ref<Label> txtDamage;
  Ref<Label> txtHp;
  Ref<SlabButton> btnUpgrade;
};

// Shows the skill's picture and its text under the hero's level. It sells nothing and never emits
// bought.
class InfoHero_Skill final : public BaseInfoHero {
  void Build() override {
    icon = Icon(*this, {}, Top(0, -125, 190));
    txtDes = Text(*this, "", Fill(50, 235, 50, 30), kBody.Sized(42).WithArrow());
  }

  void Draw(const HeroContainer& hero) override {
    icon->SetPicture(hero.SpriteBtnSkill);
    txtDes->SetText(LevelText(heroType) + "\n" + hero.DescriptionSkill);
  }

  Ref<Image> icon;
  Ref<Label> txtDes;
};

// Sells the two passives for crystals, one line each, with the player's crystals shown above them.
class InfoHero_Passive final : public BaseInfoHero {
  // Holds only refs to widgets, so AddLine can return it by value while the scene keeps the
  // widgets themselves.
  struct Line {
    Ref<Image> icon;
    Ref<Label> text;
    Ref<SlabButton> button;
  };

  void Build() override {
    txtCrystals = Pill(*this, ResourceIcon(ResourcesType::Crystal), TopRight(-140, -52, 220, 60));
    // The offsets are 210 apart and the tiles 196 high, which leaves 14 units between the two.
    first = AddLine(Passive::First, "BuyPassive1", -195);
    second = AddLine(Passive::Second, "BuyPassive2", -405);
  }

  Line AddLine(Passive passive, const char* name, float y) {
    const Image& tile = Panel(*this, Top(0, y, 850, 196), kTile);
    const Line line{Icon(tile, {}, Left(90, 4, 132)),
                    Text(tile, "", Fill(176, 14, 250, 20), kBody.Sized(36).Left()),
                    Slab(tile, name, "", Right(-130, 2, 210, 110), Hue::Green)};
    // The passive is captured by value, because the parameter is gone by the time the button is
    // pressed.
    line.button->SetUpEvent(*this, [this, passive] {
      if (UpgradePassive(heroType, passive)) bought.Emit();
    });
    return line;
  }

  void Draw(const HeroContainer& hero) override {
    txtCrystals->SetText(std::to_string(DataDynamic::StoreData().Crystal));
    DrawLine(first, Passive::First, hero.SpritePassive_1, hero.DescriptionPassive_1);
    DrawLine(second, Passive::Second, hero.SpritePassive_2, hero.DescriptionPassive_2);
  }

  void DrawLine(const Line& line, Passive passive, Picture picture, std::string_view description) {
    const int level = PassiveLevel(heroType, passive);
    line.icon->SetPicture(picture);
    // Level 0 stands for a passive not yet unlocked, and the hint then takes the place of the
    // description.
    line.text->SetText(level == 0 ? "Reach level 5 to unlock"
                                  : fmt::format("Level {}\n{}", level, description));
    // Only the highest passive level hides the button. At level 0 it stays visible, and
    // CanUpgradePassive supplies the flag that Offer gets.
    line.button->SetActive(level < HeroesData::kMaxPassiveLevel);
    Offer(*line.button, kInCrystals, PassivePrice(heroType, passive),
          CanUpgradePassive(heroType, passive));
  }

  Ref<Label> txtCrystals;
  Line first;
  Line second;
};

// Sells the hero's reborn once, for gems.
class InfoHero_Reborn final : public BaseInfoHero {
  void Build() override {
    icon = Icon(*this, {}, Top(0, -115, 170));
    txtDes = Text(*this, "", Top(0, -270, 780, 120), kBody.Sized(42));
    // The tick shares its place with the button added after it. No ref to it is kept, because it
    // is never switched: it is simply what remains when Draw hides the button after the purchase.
    Icon(*this, "ui/icons/tick", Bottom(0, 105, 110));
    btnBuy = Slab(*this, "BuyReborn", "Reborn", Bottom(0, 105, 380, 150), Hue::Purple);
    btnBuy->SetUpEvent(*this, [this] {
      if (BuyReborn(heroType)) bought.Emit();
    });
  }

  void Draw(const HeroContainer& hero) override {
    icon->SetPicture(hero.SpriteReborn);
    txtDes->SetText(hero.DescriptionReborn);
    btnBuy->SetActive(!Roster().GetRebornUnlocked(heroType));
    Offer(*btnBuy, kInGems, kRebornGems, CanBuyReborn(heroType));
  }

  Ref<Image> icon;
  Ref<Label> txtDes;
  Ref<SlabButton> btnBuy;
};

}  // namespace

std::array<Ref<BaseInfoHero>, BaseInfoHero::kTitles.size()> BaseInfoHero::BuildAll(Node& area) {
  // The order has to match kTitles, whose size also fixes the length of the array. A title added
  // without a tab would leave an empty ref at the end, which the loop below would dereference.
  const std::array<Ref<BaseInfoHero>, kTitles.size()> tabs = {
      Group(area, "StatsTab").Add<InfoHero_Stats>(), Group(area, "SkillTab").Add<InfoHero_Skill>(),
      Group(area, "PassiveTab").Add<InfoHero_Passive>(),
      Group(area, "RebornTab").Add<InfoHero_Reborn>()};
  for (const auto& tab : tabs) {
    // The fade group has to exist before the tab is shown or hidden. Build is virtual, so it is
    // called on the finished object; from the base constructor the override would not be reached.
    tab->canvasGroup = tab->GetNode().Add<FadeGroup>();
    tab->Build();
  }
  return tabs;
}

void BaseInfoHero::ActiveCanvas() {
  tFade.Kill();
  // Touches are let in only when the fade is complete, so a tab that is still appearing cannot be
  // pressed.
  tFade = Tween::Fade(*canvasGroup, 1, kFadeSeconds).OnComplete([this] {
    canvasGroup->SetBlocksTouches(true);
  });
}

void BaseInfoHero::DeactiveCanvas() {
  // Stopped first, so that a fade still running cannot raise the alpha or turn touches on again
  // after the tab is hidden. Hiding is immediate, with no fade of its own.
  tFade.Kill();
  canvasGroup->SetAlpha(0);
  canvasGroup->SetBlocksTouches(false);
}

void BaseInfoHero::UpdateUI(HeroType type) {
  // Stored before Draw, because the tabs read heroType for levels and prices besides the table row
  // they are handed.
  heroType = type;
  Draw(DataConstants::HeroDefault().GetHero(type));
}

}  // namespace vantor
