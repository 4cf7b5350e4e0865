/*
 * Offers stamina refills and runs the recovery timer. The midnight watch lasts only while the
 * popup is open, but the timer is started by the home or by an event and does not depend on the
 * popup showing. Each tick and the stop go out as signals, so the time itself is displayed
 * elsewhere.
 */
#include "shop/stamina/popup_stamina.h"

#include <fmt/format.h>

#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/online/admanager.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"
#include "shop/reward/ui_reward.h"
#include "shop/stamina/popup_purchase.h"
#include "shop/time/time_hub.h"

namespace vantor {

void PopupStamina::OnCreate() { Bus().AddListener(*this, &PopupStamina::OnStateChanged); }

void PopupStamina::OnStateChanged(const EventStateChanged& event) {
  if (event.What == StateChange::RecoveryStarted) RefreshStamina();
  if (event.What == StateChange::RecoveryStopped) StopRecovery();
  if (event.What == StateChange::RefillsReset) Refresh();
}

void PopupStamina::Push() {
  UiPopup::Push();
  newDay.Start(*this, TimeHub::WatchMidnight);
}

void PopupStamina::Pop() {
  newDay.Stop();
  UiPopup::Pop();
}

void PopupStamina::Refill::Show(int remaining) const {
  button->SetUsable(remaining > 0);
  attempts->SetText(fmt::format("Remaining attempt: {}", remaining));
}

void PopupStamina::Refresh() {
  const StaminaData& stamina = DataDynamic::StaminaData();
  byGem.Show(stamina.RemainByGem);
  // With no attempts left the price stays visible beside a grey gem.
  byGem.button->SetPrice(stamina.RemainByGem > 0 ? kit::Inline::Gem : kit::Inline::GemGrey,
                         kGemRefillPrice);
  byAds.Show(stamina.RemainByAds);
}

void PopupStamina::EventRecoverByGem() {
  StaminaData& stamina = DataDynamic::StaminaData();
  if (stamina.RemainByGem <= 0) return;
  // Closes first, so that the shortage popup or the reward does not open on top of this one.
  Ui().Remove(*this);
  if (!RequireGems(kGemRefillPrice)) return;
  // Reached only when there are enough gems, so a shortage uses up no attempt.
  stamina.UpdateRemainGem();
  DataDynamic::StoreData().AddGems(-kGemRefillPrice);
  Grant({{ResourcesType::Energy, kGemRefillStamina}});
  ReportTask(TypeMission::BE, 1);
}

void PopupStamina::EventRecoverByAds() {
  StaminaData& stamina = DataDynamic::StaminaData();
  admanager* ads = admanager::Instance();
  // Without an ad manager it ends here, before an attempt is used up.
  if (stamina.RemainByAds <= 0 || !ads) return;
  stamina.UpdateRemainAds();
  Ui().Remove(*this);
  ReportTask(TypeMission::WA, 1);
  Grant({{ResourcesType::Energy, kAdRefillStamina}});
  ReportTask(TypeMission::BE, 1);
  ads->ShowGenericVideoAd();
}

void PopupStamina::RefreshStamina() {
  recovery.Start(*this, [this] { UpdateRecovery(); });
}

void PopupStamina::UpdateRecovery() {
  StaminaData& stamina = DataDynamic::StaminaData();
  // Brings stamina up to date before the test, so if that fills it the timer stops and no further
  // tick goes out.
  stamina.CatchUp();
  if (stamina.IsFull()) return StopRecovery();
  // The sign is turned to give the time still to wait, counted in ticks: -90 seconds become 90 *
  // `kTicksPerSecond`.
  recoveryTicked.Emit(-stamina.GetRefreshTimeRecovery() * kTicksPerSecond);
}

void PopupStamina::StopRecovery() {
  recovery.Stop();
  recoveryStopped.Emit();
}

}  // namespace vantor
