/*
 * Offers the revive against a ten-second countdown. `Active` either spends a held powerup or opens
 * the popup, `InStart` resets the widgets, and `InEnd` starts the clock. The clock, the give-up
 * label and both offers pass through `Decide`, which lets one of them act per opening. `Revival`
 * then heals the hero, closes the popup and announces the resume after a short wait.
 */
#include "battle/screens/dialogs/popup_revive.h"

#include <cmath>
#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "battle/screens/motion.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/online/admanager.h"
#include "data/saving/stored_record.h"
#include "data/tables/hero_default.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"
#include "foundations/widgets/ui_button.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr float kCloseOfferedSeconds = 3;
constexpr float kResumeSeconds = 0.5f;
constexpr float kGemHealPercent = 100;
constexpr float kVideoHealPercent = 50;

PlayerView& Hero() { return *Level().playerView; }

bool CanAfford() { return DataDynamic::StoreData().Gem >= PopupRevive::kPriceGems; }

}  // namespace

void PopupRevive::Active() {
  if (!Hero().Model().revivaByPowerup) return UiPopup::Active();
  Hero().SetPowerupRevive();
  Hero().Model().CanRevive = true;
}

void PopupRevive::InStart() {
  // Quitting now, or killing the game, must not be a way round the decision, so the run's end is
  // on the disk before the popup shows.
  Snapshot().ResetData();
  SaveRecords();
  // The last opening left this true, and `Decide` would refuse every answer if it were not
  // cleared.
  ignoreClose = false;
  Hero().TextHp();
  imgHero->SetPicture(
      DataConstants::HeroDefault().GetHero(DataDynamic::PlayerData().TypeHero).SpriteHero);
  ShowTimeLeft(kCountDownSeconds);
  btnGem->SetUsable(CanAfford());
  btnAds->SetUsable(admanager::Instance() != nullptr);

  btnClose->Lock();
  Blank(*txtClose);
  tClose = After(kCloseOfferedSeconds, [this] {
    btnClose->UnLock();
    TypeIn(*txtClose, 0.5f);
  });
}

void PopupRevive::InEnd() {
  // An offer can be taken while the popup is still opening. The outcome is settled then, and a
  // countdown started now would run on for nothing.
  if (ignoreClose) return;
  sCountDown = Tween::Value(*this, kCountDownSeconds, 0, kCountDownSeconds,
                            [this](float seconds) { ShowTimeLeft(seconds); })
                   .Ease(Ease::Linear)
                   .OnComplete([this] { Close(); });
}

void PopupRevive::ShowTimeLeft(float seconds) {
  fillCircle->SetFill(seconds / kCountDownSeconds);
  // Rounding up keeps a started second on show: with 0.4 s left the text reads 1 and the ring is
  // at 0.04, and 0 appears just at the end.
  timeCountText->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
}

bool PopupRevive::Decide() {
  // `OutStart` comes here too, so neither timer is left running when the popup goes away.
  sCountDown.Kill();
  tClose.Kill();
  // The exchange returns the old value, so the first caller gets true and later ones get false.
  return !std::exchange(ignoreClose, true);
}

void PopupRevive::Close() {
  if (Decide()) Manager().SetState(GameState::Lose);
}

void PopupRevive::EventReviveByGem() {
  // The price is tested first because `Decide` has effects: a tap that cannot be paid for leaves
  // the countdown running.
  if (!CanAfford() || !Decide()) return;
  Revival(false);
  DataDynamic::StoreData().AddGems(-kPriceGems);
}

void PopupRevive::EventReviveByAds() {
  admanager* ads = admanager::Instance();
  if (!ads || !Decide()) return;
  ads->ShowGenericVideoAd();
  Revival(true);
  ReportTask(TypeMission::WA, 1);
}

void PopupRevive::Revival(bool isByAds) {
  Hero().SetRevive(isByAds ? kVideoHealPercent : kGemHealPercent, isByAds);
  if (!isByAds) Level().vfxHub->FxReviva();
  Ui().Pop();
  After(kResumeSeconds, [] { Bus().Dispatch(EventKey::Resume); });
}

}  // namespace vantor
