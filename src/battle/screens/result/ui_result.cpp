#include "battle/screens/result/ui_result.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "battle/run/game_view.h"
#include "battle/screens/battle_screens.h"
#include "battle/screens/motion.h"
#include "battle/screens/result/item_result.h"
#include "battle/screens/result/panel_level_up.h"
#include "battle/screens/result/result_logo.h"
#include "battle/screens/result/reward_heading.h"
#include "battle/screens/result/run_payout.h"
#include "battle/turns/wave_view.h"
#include "board/items/item_hub.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "data/saving/data_manager.h"
#include "data/tables/zone_data.h"
#include "engine/particles/particles.h"
#include "engine/ui/layout.h"
#include "foundations/decor/shiny_effect.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/sound/sound_hub.h"

namespace vantor {
namespace {

constexpr float kStepSeconds = 0.2f;
constexpr Vec2 kRewardPanelSize{952, 486};
/// A loot cell's side, in units, while the loot takes two rows or fewer.
constexpr float kCellSide = 160;
/// The side that lets three rows fit the panel whole, with room between the last row's badges and
/// the panel's rim, their amounts still at a readable size.
constexpr float kSmallCellSide = 120;
/// Rows beyond these are scrolled to.
constexpr int kRowsInView = 3;
/// The side once the loot scrolls: three rows stay whole, and the panel's rim cuts through a fourth
/// far enough in that the player sees that there is more below.
constexpr float kScrollingCellSide = 114;
/// Where the loot list sits in the panel, in units up from the middle, while it shows every row:
/// the rows and the badges that hang below the last stand in the middle of the panel's inner rim.
constexpr float kListRise = 12;
/// The list that scrolls reaches from this far below the panel's top to its rim at the bottom,
/// which with the panel's shadow is this high, in units.
constexpr float kScrollingListTop = 8;
constexpr float kPanelBottomRim = 35;

bool IsWon() { return Manager().State() == GameState::Win; }

}  // namespace

void UiResult::OnCreate() {
  Bus().AddListener<EventStateChanged>(*this, [this](const EventStateChanged& event) {
    if (event.What == StateChange::AccountLevelUp) SetCanShowLevelUp(true);
  });
}

void UiResult::Active(int playedZone) {
  if (IsHomeShown()) return;
  zone = playedZone;
  Active();
}

void UiResult::Push() {
  UiPopup::Push();
  PayOutRun(Level().waveView->Model().GetWave(zone));
  Snapshot().ResetData();
  DataManager::Instance()->SaveAllData();

  effectHub->PlayEffect();
  WriteHeading();
  SelectUi();
}

void UiResult::Pop() {
  UiPopup::Pop();
  Tween::KillOf(*this);
  logo->Stop();
  effectHub->KillEffect();
  panelLevelUp->Active(false);
}

void UiResult::SelectUi() {
  panelLevelUp->Active(canShowLevelUp);
  Present(*cgmain, !canShowLevelUp);
  if (canShowLevelUp) return;
  HideStanding();
  PlayHeading();
}

void UiResult::WriteHeading() {
  const WaveModel& waves = Level().waveView->Model();
  const int wave = waves.GetWave(zone);
  const bool normal = Manager().ModeNormal();
  txtTittle->SetText(IsWon() ? "CONGRATULATION!" : "END OF BATTLE");
  kit::Reskin(*ribbon, kit::Hued("ribbon", IsWon() ? kit::Hue::Gold : kit::Hue::Blue));
  txtMode->SetText(normal ? "WAVE" : "WAVES PLAYED");
  txtTotalWave->SetText(normal ? fmt::format("{:02}/{:02}", wave, waves.GetMaxWave(zone))
                               : std::to_string(waves.DailyWave(wave)));
  txtZone->SetText(normal                      ? fmt::format("ZONE {}", zone)
                   : Manager().ModeGordMiner() ? "GOLD MINER"
                                               : "PIECE TRIAL");
  txtBeatPlayer->SetEnabled(normal);
}

void UiResult::HideStanding() {
  Blank(*txtBeatPlayer);
  Blank(*txtTaptocontinue);
  rectSlide->SetScale(0);
  rewardHeading->Hide();
  rtRewardPanel->SetActive(false);
  btnClose->Lock();
}

void UiResult::PlayHeading() {
  PlaySfx(IsWon() ? SfxDefine::Win : SfxDefine::Loss);
  if (IsWon()) confetti->Play();
  Tween::Sequence(*this)
      .Append(TypeIn(*txtTittle, 0.25f))
      .Append(logo->Stamp())
      .AppendCallback([this] { logo->Drum(); })
      .Append(TypeIn(*txtTotalWave, kStepSeconds))
      .Join(TypeIn(*txtMode, kStepSeconds))
      .Append(TypeIn(*txtZone, kStepSeconds))
      .OnComplete([this] { PlayStanding(); });
}

void UiResult::PlayStanding() {
  const PlayerData& account = DataDynamic::PlayerData();
  txtLevel->SetText(std::to_string(account.Level));
  fillLevel->SetCount(account.Exp, account.GetMaxEXP());

  // After a win this is already the next zone, which flatters the figure.
  const ZoneState& progress = DataDynamic::ZoneData();
  const ZoneData& zones = DataConstants::ZoneData();
  txtBeatPlayer->SetText(fmt::format(
      "YOU BEAT {}% PLAYERS!", FakePercentBeatPlayer(progress.Zone, zones.ZoneLimit() + 1,
                                                     progress.Wave, zones.CurrentZone().MaxWave)));
  Tween::Sequence(*this)
      .Append(TypeIn(*txtBeatPlayer, kStepSeconds))
      .Append(Tween::Scale(*rectSlide, 1.f, kStepSeconds))
      .Append(rewardHeading->Draw(kStepSeconds))
      .OnComplete([this] { PlayLoot(); });
}

void UiResult::PlayLoot() {
  SpawnItemResult();
  rtRewardPanel->SetActive(true);
  rtRewardPanel->SetSize({kRewardPanelSize.x, 0});
  Tween::Sequence(*this)
      .Append(Tween::Resize(*rtRewardPanel, kRewardPanelSize, kStepSeconds))
      .Append(TypeIn(*txtTaptocontinue, kStepSeconds))
      .OnComplete([this] { btnClose->UnLock(); });
}

void UiResult::SpawnItemResult() {
  for (const Ref<Node>& cell : lootList->Content().Children()) cell->Destroy();
  ItemHub& loot = *Level().itemHub;
  loot.Itemcoin().SetQuantity(Level().gameView->Control().Coin());
  const auto isShown = [](const ItemCollected& line) { return line.Quantity != 0; };
  const auto cells = static_cast<int>(std::ranges::count_if(loot.ItemCollecteds(), isShown));
  const int rows = (cells + kCellsPerRow - 1) / kCellsPerRow;
  const float side = rows > kRowsInView ? kScrollingCellSide
                     : rows > 2         ? kSmallCellSide
                                        : kCellSide;
  for (const ItemCollected& line : loot.ItemCollecteds()) {
    if (isShown(line)) ItemResult::Build(lootList->Content(), line, side);
  }
  txtNoLoot->SetEnabled(cells == 0);

  // Loot that fits is shown whole, in a list as high as its rows so that it stays centred in the
  // panel. Loot that scrolls fills the panel, whose edge then cuts through the row below.
  Node& content = lootList->Content();
  Layout::Refresh(content);
  Node& list = lootList->GetNode();
  if (rows > kRowsInView) {
    const float height = kRewardPanelSize.y - kScrollingListTop - kPanelBottomRim;
    list.SetSize({kRewardPanelSize.x - 40, height});
    list.SetAnchoredPosition({0, (kRewardPanelSize.y - height) / 2 - kScrollingListTop});
  } else {
    list.SetSize({kRewardPanelSize.x - 40, content.Size().y});
    list.SetAnchoredPosition({0, kListRise});
  }
  lootList->ScrollToTop();
}

}  // namespace vantor
