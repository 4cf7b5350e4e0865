/*
 * Draws the first hero, the equipped set and the ball collection, and runs the swap of a ball into
 * the set. A swap starts when the popup passes a candidate to SetActiveEventSwapCard. The next tap
 * on a set card reaches EventCardCombo, which leaves swap mode and dispatches an event;
 * OnSwapCardBall then writes the ball into the set and redraws it. Throughout, swapBall says
 * whether swap mode is on, and combo which set is shown.
 */
#include "home/balls/ui_balls.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/hero_default.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/formatting.h"
#include "foundations/kit/kit.h"
#include "foundations/sound/sound_hub.h"
#include "home/balls/card_ball.h"
#include "home/balls/popup_info_ball.h"
#include "home/balls/ui_ball_controller.h"
#include "home/prices.h"
#include "home/upgrades.h"

namespace vantor {
namespace {

constexpr HeroType kFirstHero = HeroType::H1;
constexpr float kSwapFadeSeconds = 0.2f;

// Any fade still running on the group is killed first, so two don't pull its opacity both ways.
// Touches switch at once, not when the fade ends.
void FadeTo(FadeGroup& group, bool shown) {
  Tween::KillOf(group);
  Tween::Fade(group, shown ? 1 : 0, kSwapFadeSeconds);
  group.SetBlocksTouches(shown);
}

}  // namespace

void UiBalls::OnCreate() { Bus().AddListener(*this, &UiBalls::OnSwapCardBall); }

void UiBalls::Refresh() {
  // In swap mode the shown set must stay, because the candidate was checked against that one.
  if (!swapBall) combo = DataDynamic::PlayerData().BallCombo;
  UpdateHeroInfo();
  DrawSet(false);
  UpdateBallCollection();
  DrawSwapMode();
  list->ScrollToTop();
}

void UiBalls::UpdateHeroInfo() {
  const HeroDefault& table = DataConstants::HeroDefault();
  const HeroContainer& hero = table.GetHero(kFirstHero);
  const int level = DataDynamic::HeroesData().GetLevel(kFirstHero);
  imgAvatar->SetPicture(hero.SpriteCard);
  txtHeroName->SetText(UpperCase(hero.Name));
  txtHeroLevel->SetText(fmt::format("LV {:02}/{}", level, HeroesData::kMaxLevel));
  txtHeroHp->SetText(
      fmt::format("{} <color=#2BE00D>(+{})", table.GetHP(kFirstHero), hero.HPLevelUp));
  btnUpgradeHero->SetActive(level < HeroesData::kMaxLevel);
  Offer(*btnUpgradeHero, kInCoins, HeroUpgradeCost(level), CanUpgradeHero(kFirstHero));
}

void UiBalls::EventUpgradeHero() {
  if (!UpgradeHero(kFirstHero)) return;
  Refresh();
  Screens().uiBallController->EventShowHeroInfo(
      fmt::format("HP +{}", DataConstants::HeroDefault().GetHero(kFirstHero).HPLevelUp));
}

void UiBalls::UpdateBallCollection() {
  const BallData& balls = DataDynamic::BallData();
  // Owned balls come first, then locked ones. With 12 owned of 20, cards 0 to 11 show the owned
  // ones and the text reads FOUND: 12/20.
  std::vector<BallType> kinds = balls.GetBalls(Status::Unlocked);
  const std::size_t found = kinds.size();
  std::ranges::copy(balls.GetBalls(Status::Lock), std::back_inserter(kinds));
  // Cards are reused by position, so a card's ball can change between redraws. There must be a
  // card for each kind listed, or at() throws.
  for (std::size_t i = 0; i < kinds.size(); ++i) listCardCollection.at(i)->UpdateUI(kinds[i]);
  txtFound->SetText(fmt::format("FOUND: {}/{}", found, kinds.size()));
}

void UiBalls::UpdateComboUI(int index, bool haveAnim) {
  // An animated call for the set already shown is dropped, so tapping its tab does not flip the
  // cards. Without animation it goes through, which OnSwapCardBall relies on to redraw the same
  // set.
  if (swapBall || (haveAnim && index == combo)) return;
  combo = DataDynamic::PlayerData().BallCombo = index;
  DrawSet(haveAnim);
}

void UiBalls::DrawSet(bool haveAnim) {
  txtSet->SetText(fmt::format("SET {}", combo + 1));
  const BallSet& set = DataDynamic::BallData().ListCombo.at(combo);
  for (std::size_t slot = 0; slot < set.size(); ++slot) {
    haveAnim ? listCardCombo[slot]->FlipTo(set[slot]) : listCardCombo[slot]->UpdateUI(set[slot]);
  }
  for (int index = 0; index < BallData::kSets; ++index) {
    buttonSelectCombo[index]->SetSelected(index == combo);
  }
}

bool UiBalls::CanSwap(BallType type) const {
  const BallData& balls = DataDynamic::BallData();
  return balls.IsUnlocked(type) && std::ranges::count(balls.ListCombo.at(combo), type) == 0;
}

void UiBalls::SetActiveEventSwapCard(std::optional<BallType> candidate) {
  swapBall = candidate;
  DrawSwapMode();
}

void UiBalls::DrawSwapMode() {
  const bool isSwapping = swapBall.has_value();
  for (const auto& card : listCardCombo) card->ActiveAnimCard(isSwapping);
  FadeTo(*cgCollection, !isSwapping);
  FadeTo(*cgEquip, isSwapping);
  txtTitle->SetText(isSwapping ? "SELECT A CARD TO REPLACE" : "BALL COLLECTION");
  if (isSwapping) cardBallEquip->UpdateUI(*swapBall);
}

void UiBalls::EventCardCombo(int slot) {
  // Noted before the dispatch, because OnSwapCardBall compares the event with it.
  indexComboCard = slot;
  if (!swapBall) return Screens().popupInfoBall->Active(SetCard(slot).Type());
  const BallType chosen = *swapBall;
  // Swap mode has to end before the event is handled, as UpdateComboUI refuses to redraw during
  // it. The ball is copied out first, since this clears it.
  SetActiveEventSwapCard(std::nullopt);
  Bus().Dispatch(EventKey::EventSwapCardBall{.indexCard = slot, .ballType = chosen});
}

void UiBalls::OnSwapCardBall(const EventKey::EventSwapCardBall& swap) {
  if (swap.indexCard != indexComboCard) return;
  DataDynamic::BallData().SwapCardBall(combo, swap.ballType, swap.indexCard);
  PlaySfx(SfxDefine::Equip);
  UpdateComboUI(combo, false);
}

}  // namespace vantor
