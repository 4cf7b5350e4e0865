/*
 * Collects unlock events as flags and later announces them in one popup of up to two steps, the
 * zone first and the new content second. `Note` may set flags long before `Active` looks at them
 * and decides whether to open. `InStart` then hides everything and widens the band, `Reveal` plays
 * a step, and `EventClose` moves on to the next step or closes.
 */
#include "home/shell/ui_unlock_content.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/rating/popup_rating.h"
#include "data/tables/zone_data.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"
#include "foundations/sound/sound_hub.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

constexpr float kWidenSeconds = 1;
constexpr float kStepSeconds = 0.25f;
// Entry i belongs to `contents[i]`, whose icons `Build` fills in the same order; change both
// together.
constexpr std::array kContentChanges = {StateChange::BallsUnlocked, StateChange::AbilitiesUnlocked,
                                        StateChange::DailyModesUnlocked};

}  // namespace

void UIUnlockContent::OnCreate() { Bus().AddListener(*this, &UIUnlockContent::Note); }

void UIUnlockContent::Note(const EventStateChanged& change) {
  // Flags are only added to here, so several unlocks before the popup opens are announced
  // together.
  isNewZone |= change.What == StateChange::ZoneUnlocked;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    contents[i].isNew |= change.What == kContentChanges[i];
  }
}

void UIUnlockContent::Active() {
  // A call while the popup is up must not start it a second time.
  if (isOpening) return;
  isNewContent = std::ranges::any_of(contents, &Content::isNew);
  isOpening = isNewZone || isNewContent;
  if (isOpening) UiPopup::Active();
}

void UIUnlockContent::InStart() {
  canContinue = false;
  panel->SetScale({0, 1});
  zonePanel->SetScale({1, 0});
  contentPanel->SetScale(0);
  txtTitle->SetAlpha(0);
  txtClose->SetAlpha(0);
  DrawZone();
  Tween::ScaleX(*panel, 1, kWidenSeconds).Ease(Ease::Linear).OnComplete([this] {
    isNewZone ? ShowZoneStep() : ShowContentStep();
  });
}

void UIUnlockContent::DrawZone() {
  const ZoneData& table = DataConstants::ZoneData();
  // Progress may run past the table: with a limit of 8, a `ZoneUnlocked` of 9 is drawn as zone 8.
  const int number = std::min(DataDynamic::ZoneData().ZoneUnlocked, table.ZoneLimit());
  const Zone& zone = table.GetZone(number);
  txtZone->SetText(fmt::format("ZONE {}", number));
  txtZoneName->SetText(zone.ZoneName);
  txtMaxWave->SetText(fmt::format("Max Level: {}", zone.MaxWave));
  imgZone->SetPicture(zone.Info);
}

void UIUnlockContent::ShowZoneStep() {
  isNewZone = false;
  Reveal(*zonePanel, "UNLOCKED");
}

void UIUnlockContent::ShowContentStep() {
  // Clearing this makes the next tap close the popup. The flags of the single icons remain, since
  // the loop below reads them.
  isNewContent = false;
  for (const auto& [icon, isNew] : contents) icon->SetActive(isNew);
  Reveal(*contentPanel, "NEW CONTENT");
}

// Title and panel appear together in 0.25 seconds and the closing hint takes another 0.25, so taps
// count after half a second.
void UIUnlockContent::Reveal(Node& step, std::string_view title) {
  txtTitle->SetText(title);
  PlaySfx(SfxDefine::PopupReward);
  Tween::Sequence(*this)
      .Append(Tween::Scale(step, 1, kStepSeconds).Ease(Ease::OutBack))
      .Join(Tween::Fade(*txtTitle, 1, kStepSeconds))
      .Append(Tween::Fade(*txtClose, 1, kStepSeconds))
      .OnComplete([this] { canContinue = true; });
}

void UIUnlockContent::EventClose() {
  // The exchange uses up the permission, so a second tap during an animation does nothing. With a
  // zone and content both new, the first tap swaps the steps and the second closes; with one of
  // them, the first tap closes.
  if (!std::exchange(canContinue, false)) return;
  if (!isNewContent) return Ui().Pop();
  Tween::Sequence(*this)
      .Append(Tween::Scale(*zonePanel, 0, kStepSeconds))
      .Join(Tween::Fade(*txtTitle, 0, kStepSeconds))
      .Join(Tween::Fade(*txtClose, 0, kStepSeconds))
      .OnComplete([this] { ShowContentStep(); });
}

void UIUnlockContent::OutStart() {
  for (Content& content : contents) content.isNew = false;
}

void UIUnlockContent::OutEnd() {
  UiPopup::OutEnd();
  // Cleared before `ShowTutorial`, so that whatever asks `IsOpening` from there finds the popup
  // closed.
  isOpening = false;
  Screens().uiHome->ShowTutorial();
  if (DataDynamic::TutorialData().AllCompleted()) Screens().popupRating->Active(true);
}

}  // namespace vantor
