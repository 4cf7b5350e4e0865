/*
 * Runs the powerup pick: an offer is drawn, three reels spin to it, and a tapped card is granted
 * after a short pause. If picks remain and the pool has something left, a new offer follows in the
 * same opening; otherwise the popup closes. LockButton is the one place that decides which buttons
 * work and whether the lesson's hint shows. A single pending timer holds either the unlock or the
 * take, since each begins with the buttons locked.
 */
#include "battle/screens/picks/popup_powerup.h"

#include "battle/developer_switches.h"
#include "battle/level_manager.h"
#include "battle/screens/battle_screens.h"
#include "battle/screens/motion.h"
#include "battle/screens/picks/powerup_card.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/sound/sound_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/offers/powerup_calculator.h"
#include "tutorial/tutorial_hub.h"

namespace vantor {
namespace {

constexpr float kSlotStaggerSeconds = 0.2f;
constexpr float kUnlockSeconds = 0.95f;
constexpr float kTakeSeconds = 0.25f;
constexpr float kHintSeconds = 0.5f;

bool NothingToOffer() { return DataConstants::PowerupCalculator().PowerupInGame.empty(); }

bool CanAffordRedraw() { return DataDynamic::StoreData().Gem >= PopupPowerup::kRedrawGems; }

}  // namespace

void PopupPowerup::Active() {
  if (IsHomeShown()) return;
  FirstSelect = true;
  if (!NothingToOffer()) return FadingScreen::Active();
  // With an empty pool the popup never opens, so the closing steps are run directly for those who
  // wait on them.
  Closed();
  OutEnd();
}

void PopupPowerup::Refresh() {
  // This has to be set before LockButton, which reads it to choose the open slots and the hint.
  onTutorial = !DataDynamic::TutorialData().CheckTusCompleted(0);
  btnClose->SetActive(Switches().closePowerup);
  LockButton(true);
  offer.Pool();
  for (const Ref<PowerupGroup>& group : powerupGroups) group->Rest();
  DataDynamic::DataSetting().HapticTick();
}

PowerupType PopupPowerup::Shown(std::size_t slot) const {
  // In the lesson the cards show the tutorial's fixed types, though an offer has been drawn as
  // well.
  return (onTutorial ? Level().tutorialHub->powerupTypes : offer.PowerupTypes()).at(slot);
}

void PopupPowerup::StartSelection() {
  LockButton(true);
  for (std::size_t slot = 0; slot < powerupGroups.size(); ++slot) {
    powerupGroups[slot]->Spin(Shown(slot), kSlotStaggerSeconds * static_cast<float>(slot));
  }
  // The reels settle about 0.8, 1.0 and 1.2 s after the start, so the unlock at 0.95 s comes
  // before the last ones rest. A tap then is still definite, as the types were fixed before the
  // spin.
  pending = After(kUnlockSeconds, [this] { LockButton(false); });
}

void PopupPowerup::LockButton(bool state) {
  for (std::size_t slot = 0; slot < powerupGroups.size(); ++slot) {
    powerupGroups[slot]->Button().SetLock(state || (onTutorial && slot > 0));
  }
  btnReset->SetUsable(!state && CanAffordRedraw());
  ShowTutorialHint(onTutorial && !state);
}

void PopupPowerup::ShowTutorialHint(bool shown) {
  // The handle holds first the delay and then the endless bobbing, so one kill stops whichever is
  // running.
  hint.Kill();
  maskTutorial->SetActive(shown);
  hintTutorial->SetActive(false);
  if (!shown) return;
  hint = After(kHintSeconds, [this] {
    hintTutorial->SetActive(true);
    // A killed loop can leave the hand anywhere between 0 and -30.
    handTutorial->SetAnchoredPosition({0, 0});
    hint =
        Tween::AnchoredMoveY(*handTutorial, -30, 0.3f).Loops(Tween::kForever, Loop::BackAndForth);
  });
}

void PopupPowerup::EventButtonReset() {
  if (!CanAffordRedraw()) return;
  DataDynamic::StoreData().AddGems(-kRedrawGems);
  offer.Pool();
  // Spinning again locks the buttons, and the later unlock checks the gems anew: with 25, one
  // redraw leaves 5 and the button stays unusable.
  StartSelection();
}

void PopupPowerup::SelectPowerup(std::size_t slot) {
  // The lock keeps a second tap from starting another take during the pause.
  LockButton(true);
  pending = After(kTakeSeconds, [this, slot] { Take(slot); });
}

void PopupPowerup::Take(std::size_t slot) {
  PlaySfx(SfxDefine::SlectItem);
  // The player gets the type on the card, while the pool gives up the type drawn for that slot.
  // The two can differ in the lesson.
  GrantPowerup(Shown(slot), offer.PowerupTypes().at(slot));
  PlayerView& hero = *Level().playerView;
  hero.AddItemPowerup(-1);
  // The pool is checked after the grant, which may have emptied it, because Pool needs at least
  // one type. With two picks waiting, the first take leaves 1 and draws again, and the second
  // leaves 0 and closes.
  if (hero.ItemPowerup() <= 0 || NothingToOffer()) return Ui().Pop();
  offer.Pool();
  StartSelection();
}

void PopupPowerup::EventButtonClose() {
  pending.Kill();
  Ui().Pop();
}

void PopupPowerup::Hidden() {
  pending.Kill();
  ShowTutorialHint(false);
  for (const Ref<PowerupGroup>& group : powerupGroups) group->Stop();
}

void PopupPowerup::Closed() {
  Level().playerView->SetPowerup();
  Level().playerView->ResetItem();
  Bus().Dispatch(EventKey::EventHealHP);
  Bus().Dispatch(EventKey::EventGetItem);
  DataDynamic::TutorialData().SetTutorialCompleted(0);
}

}  // namespace vantor
