/*
 * Builds a hero's card with its fold-out options, repaints it from the roster, and leads to the
 * hero's popup, selection or unlocking. The view ties the cards together: an opening card first
 * asks it to close all options, and its isOpeningCard flag holds off another opening while one is
 * unfolding. Selection is handed to the view, whereas an unlock changes the roster here and then
 * asks the view to refresh.
 */
#include "home/heroes/card_hero.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/hero_default.h"
#include "foundations/kit/kit.h"
#include "home/heroes/popup_info_hero.h"
#include "home/heroes/ui_heroes.h"

namespace vantor {
namespace {

using namespace kit;

constexpr float kUnfoldSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.2f;

}  // namespace

CardHero& CardHero::Build(UIHeroes& view, Node& shelf, HeroType type, float x) {
  const HeroContainer& hero = DataConstants::HeroDefault().GetHero(type);
  auto& card = Group(shelf, "CardHero", Top(x, -275, 238, 350)).Add<CardHero>();
  card.view = view;
  card.heroType = type;
  card.background = Frame(card, hero.Rarity, Fill());
  Tappable(card.background, fmt::format("Hero{}", NameOf(type))).SetUpEvent(card, [&card] {
    card.OpenPopup();
  });
  card.portrait = Icon(card.background, hero.SpriteCard, Top(0, -118, 200));
  // The name does not depend on progress, so no ref to this label is kept and UpdateUI leaves it
  // alone.
  Text(card.background, hero.Name, Bottom(0, 104, 210, 48), kButton.Sized(40));
  card.txtLevel = Text(card.background, "", Bottom(0, 54, 200, 44), kSmall.Tinted(kGold));
  card.progress = Bar(card.background, Bottom(0, 52, 196, 44));
  card.tick = Icon(card.background, "ui/icons/tick", TopRight(-26, -22, 76)).GetNode();
  RoundButton(card, fmt::format("Options{}", NameOf(type)), "ui/icons/arrow_down",
              Bottom(0, -58, 88), Hue::Slate)
      .SetUpEvent(card, &CardHero::OpenOptions);
  card.BuildOptions();
  return card;
}

void CardHero::BuildOptions() {
  Node& panel = Panel(*this, Bottom(0, -116, 244, 232), kCream).GetNode();
  // The panel starts folded: transparent, scaled to zero and not blocking touches, which is the
  // state CloseOptions returns it to.
  options = panel.Add<FadeGroup>(0.f);
  options->SetBlocksTouches(false);
  panel.SetScale(0);
  Node& column = Group(panel, "Options");
  column.Add<Layout>(Layout::Column(6).Aligned({0.5f, 0.5f}));
  btnSelect = Slab(column, "Select", "Select", Sized(204, 90)).SetUpEvent(*this, &CardHero::Select);
  btnUpgrade =
      Slab(column, "Upgrade", "Upgrade", Sized(204, 90), Hue::Green).SetUpEvent(*this, [this] {
        OpenPopup();
      });
  btnUnlock = Slab(column, "Unlock", "Unlock", Sized(204, 110), Hue::Green)
                  .SetUpEvent(*this, &CardHero::Unlock);
}

void CardHero::UpdateUI() {
  const HeroesData& roster = DataDynamic::HeroesData();
  const bool unlocked = roster.CheckUnlock(heroType);
  const bool selected = DataDynamic::PlayerData().TypeHero == heroType;
  const bool enoughPieces = roster.CheckEnoughPieces(heroType);
  background->SetGrey(!unlocked);
  portrait->SetGrey(!unlocked);
  tick->SetActive(selected);
  txtLevel->SetText(unlocked ? fmt::format("Level {}", roster.GetLevel(heroType)) : "");
  progress->GetNode().SetActive(!unlocked);
  // Green marks enough pieces, by the same test that makes the Unlock button usable below.
  progress->SetHue(enoughPieces ? Hue::Green : Hue::Gold)
      .SetCount(roster.GetHeroPieces(heroType),
                DataConstants::HeroDefault().GetHero(heroType).UnlockQuantity);

  btnSelect->SetActive(unlocked);
  // The selected hero keeps a visible but unusable Select button. A locked hero shows Unlock in
  // place of Select and Upgrade.
  btnSelect->SetUsable(!selected);
  btnUpgrade->SetActive(unlocked);
  btnUnlock->SetActive(!unlocked);
  btnUnlock->SetUsable(enoughPieces);
}

void CardHero::OpenOptions() {
  // The first flag ignores a tap on a card that is already open; the second, held by the view,
  // ignores taps while a card is unfolding.
  if (isOpeningOption || view->isOpeningCard) return;
  // Comes before this card's own flag is set. CloseOptions returns early while that flag is false,
  // so the card about to open is left alone.
  view->CloseAllOptions();
  view->isOpeningCard = isOpeningOption = true;
  GetNode().MoveToLast();
  // A fold from an earlier close may still be running on the same scale and alpha, and would fight
  // the new sequence.
  unfolding.Kill();
  unfolding = Tween::Sequence(*this)
                  .Append(Tween::Scale(options->GetNode(), 1, kUnfoldSeconds).Ease(Ease::OutBack))
                  .Join(Tween::Fade(*options, 1, kUnfoldSeconds))
                  .OnComplete([this] {
                    // The panel takes touches only once it is fully open, so a button cannot be
                    // pressed while it is still growing.
                    options->SetBlocksTouches(true);
                    view->isOpeningCard = false;
                  });
}

void CardHero::CloseOptions() {
  // Clears the flag and tests its old value in one step, so closing a closed card does nothing and
  // starts no tween.
  if (!std::exchange(isOpeningOption, false)) return;
  // Switched off before the fold begins, not at its end, so the shrinking panel stops taking
  // touches at once.
  options->SetBlocksTouches(false);
  unfolding.Kill();
  unfolding = Tween::Sequence(*this)
                  .Append(Tween::Scale(options->GetNode(), 0, kUnfoldSeconds).Ease(Ease::OutBack))
                  .Join(Tween::Fade(*options, 0, kFadeOutSeconds));
}

void CardHero::OpenPopup() const { Screens().popupInfoHero->Active(heroType); }

void CardHero::Select() { view->Select(heroType); }

void CardHero::Unlock() {
  HeroesData& roster = DataDynamic::HeroesData();
  // The button states are only as fresh as the last UpdateUI, so both conditions are tested again
  // before the roster changes.
  if (roster.CheckUnlock(heroType) || !roster.CheckEnoughPieces(heroType)) return;
  roster.SetUnlockHero(heroType);
  view->CloseAllOptions();
  // Follows the roster change, so whatever the view redraws can already count the hero as
  // unlocked.
  view->Refresh();
  OpenPopup();
}

}  // namespace vantor
