#include "battle/screens/picks/popup_ball.h"

#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "battle/screens/battle_screens.h"
#include "battle/screens/motion.h"
#include "battle/screens/picks/ball_group.h"
#include "battle/screens/picks/panel_ball_info.h"
#include "battle/screens/widgets.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/ball_default.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/sound/sound_hub.h"
#include "powerups/hero/player_view.h"
#include "powerups/offers/powerup_calculator.h"

namespace vantor {
namespace {

constexpr float kSkippableAfterSeconds = 1;
constexpr float kStepSeconds = 0.25f;

}  // namespace

void PopupBall::Active() {
  if (!IsHomeShown()) FadingScreen::Active();
}

void PopupBall::Refresh() {
  Present(*cgBall, true);
  panelBallInfo->Hide();
  ballGroup->Show(DataDynamic::BallData().BallEquip());
  CanContinue = false;
  Tween::Sequence(*this)
      .AppendInterval(kSkippableAfterSeconds)
      .AppendCallback([this] { CanContinue = true; })
      .Append(TypeIn(*txtTaptoContinue, 0.5f));
  VibrateForPick();
}

void PopupBall::StartSelection() {
  const BallSet& equipped = DataDynamic::BallData().BallEquip();
  drawn = control.Draw(equipped);
  if (!DataDynamic::TutorialData().CheckTusCompleted(0)) drawn = BallType::B_1;
  ballGroup->Spin(equipped, drawn);
}

void PopupBall::EventButtonContinue() {
  if (!std::exchange(CanContinue, false)) return;
  Tween::Sequence(*this)
      .Append(Tween::Fade(*cgBall, 0, kStepSeconds).Ease(Ease::Linear))
      .OnComplete([this] { PresentBall(); });
}

void PopupBall::PresentBall() {
  ballGroup->Stop();
  flyingBall->Show(drawn);
  Node& ball = flyingBall->GetNode();
  ball.SetActive(true);
  ball.SetPosition({0, 0});
  ball.SetScale(0.8f);
  Tween::Sequence(*this)
      .Append(Tween::Scale(ball, 1.6f, kStepSeconds).Ease(Ease::Linear))
      .AppendCallback([this] {
        Present(*cgBall, false);
        panelBallInfo->SetInfo(drawn);
      })
      .Append(Tween::Scale(ball, 1.f, kStepSeconds).Ease(Ease::Linear))
      .Join(Tween::Move(ball, panelBallInfo->BallPosition(), kStepSeconds).Ease(Ease::Linear))
      .OnComplete([this] {
        flyingBall->GetNode().SetActive(false);
        panelBallInfo->ActiveBall();
        SelectBall();
      });
}

void PopupBall::SelectBall() {
  granted = drawn;
  PlaySfx(SfxDefine::SlectItem);
  Bus().Dispatch(EventKey::EventCollectBall{granted});
  DataConstants::PowerupCalculator().UpgradeSpecialRate(granted);
  Snapshot().SaveData();

  PlayerView& hero = *Level().playerView;
  hero.SetLevelUp();
  hero.ResetBallCount();
  // One opening gives one ball: with a level still to spare, the hidden reel only spins again.
  if (hero.ProgessExp() >= 1) StartSelection();
}

void PopupBall::EventButtonClose() {
  Ui().Pop();
  const BallContainer& ball = DataConstants::BallData().GetBall(granted);
  After(0.5f, [info = InfoEventSelectItem{.Des = ball.ballName, .Title = ball.Name}] {
    Bus().Dispatch(EventKey::EventShowInfoItemIngame{{info}});
  });
}

void PopupBall::Hidden() {
  Tween::KillOf(*this);
  ballGroup->Stop();
  flyingBall->GetNode().SetActive(false);
}

void PopupBall::Closed() {
  Level().playerView->SetPowerup();
  Bus().Dispatch(EventKey::EventGetItem);
}

}  // namespace vantor
