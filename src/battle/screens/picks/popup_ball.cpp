/*
 * Runs the popup that gives a ball, from the spinning reel to the news sent after closing. Opening
 * draws a ball and spins the reel; a tap or the reel's stop then fades it, flies the ball to the
 * info panel and grants it there. The drawn kind is held in one field through all these steps, and
 * the granted kinds gather in a list that the close button reads. The animation steps are
 * sequences owned by the popup, so hiding it cancels those still to come.
 */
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
#include "tutorial/tutorial_hub.h"

namespace vantor {
namespace {

constexpr float kSkippableAfterSeconds = 1;
constexpr float kStepSeconds = 0.25f;
constexpr float kHintSeconds = 0.5f;
/// The banner that names the new balls waits for the popup to have gone.
constexpr float kInfoDelaySeconds = 0.5f;
/// The zone that the lesson belongs to.
constexpr int kLessonZone = 0;

// PopupPowerup::Closed completes tutorial 0, so this turns false once that popup has closed for
// the first time.
bool InFirstBattle() { return !DataDynamic::TutorialData().CheckTusCompleted(0); }

}  // namespace

void PopupBall::Active() {
  if (!IsHomeShown()) FadingScreen::Active();
}

void PopupBall::Active(bool tutorial) {
  // Returning first leaves the lesson flags and hints untouched when the popup may not open.
  if (IsHomeShown()) return;
  onTutorial_1 = tutorial;
  for (Node* hint : {&*maskTutorial, &*handTutorial, &*txtTutorial}) hint->SetActive(tutorial);
  Active();
}

void PopupBall::Refresh() {
  typeActive.clear();
  maskTutorial->SetActive(false);
  After(kHintSeconds, [this] {
    handTutorial->SetActive(false);
    txtTutorial->SetActive(false);
  });
  AdvanceTutorial();
  Present(*cgBall, true);
  panelBallInfo->Hide();
  ballGroup->Show(DataDynamic::BallData().BallEquip());
  // Neither a tap nor the reel's stop is accepted in the first second; the sequence below lifts
  // the bar.
  CanContinue = false;
  Tween::Sequence(*this)
      .AppendInterval(kSkippableAfterSeconds)
      .AppendCallback([this] { CanContinue = true; })
      .Append(TypeIn(*txtTaptoContinue, 0.5f));
  DataDynamic::DataSetting().HapticTick();
}

void PopupBall::StartSelection() {
  const BallSet& equipped = DataDynamic::BallData().BallEquip();
  drawn = control.Draw(equipped);
  if (InFirstBattle()) drawn = BallType::B_1;
  ballGroup->Spin(equipped, drawn);
}

void PopupBall::AdvanceTutorial() {
  if (onTutorial_1) {
    onTutorial_1 = false;
    onTutorial_2 = true;
  } else if (onTutorial_2) {
    onTutorial_1 = onTutorial_2 = false;
    maskTutorial->SetActive(false);
    handTutorial->SetActive(false);
  }
  // The zone is tested after the flags have moved on, so outside the lesson zone both end up false
  // whatever they were.
  if (DataDynamic::ZoneData().Zone == kLessonZone) return;
  onTutorial_1 = onTutorial_2 = false;
  for (Node* hint : {&*maskTutorial, &*handTutorial, &*txtTutorial}) hint->SetActive(false);
}

BallType PopupBall::TutorialBall(BallType kind) const {
  if (!InFirstBattle()) return kind;
  const TutorialHub& lesson = *Level().tutorialHub;
  if (onTutorial_1) return lesson.BallTutorial.front();
  return onTutorial_2 ? lesson.BallTutorial1.front() : kind;
}

void PopupBall::EventButtonContinue() {
  // The exchange uses up the permission, so a tap followed by the reel's stop presents one ball.
  // It also makes the stop of a later, hidden spin do nothing.
  if (!std::exchange(CanContinue, false)) return;
  Tween::Sequence(*this)
      .Append(Tween::Fade(*cgBall, 0, kStepSeconds).Ease(Ease::Linear))
      .OnComplete([this] { PresentBall(); });
}

void PopupBall::PresentBall() {
  // A tap can arrive while the reel is still turning.
  ballGroup->Stop();
  flyingBall->Show(drawn);
  Node& ball = flyingBall->GetNode();
  ball.SetActive(true);
  // The node still has the place and scale in which its last flight ended.
  ball.SetPosition({0, 0});
  ball.SetScale(0.8f);
  Tween::Sequence(*this)
      .Append(Tween::Scale(ball, 1.6f, kStepSeconds).Ease(Ease::Linear))
      .AppendCallback([this] {
        Present(*cgBall, false);
        // SetInfo keeps the close button locked for 0.75 s, while the flight ends 0.25 s from
        // here. SelectBall has therefore filled typeActive before EventButtonClose can read it.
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
  PlaySfx(SfxDefine::SlectItem);
  const BallType granted = TutorialBall(drawn);
  Bus().Dispatch(EventKey::EventCollectBall{granted});
  DataConstants::PowerupCalculator().UpgradeSpecialRate(granted);
  typeActive.push_back(granted);
  // Saving waits until the ball has been announced and its rate raised, so that it follows both
  // changes.
  Snapshot().SaveData();

  PlayerView& hero = *Level().playerView;
  hero.SetLevelUp();
  hero.ResetBallCount();
  // One opening gives one ball: with a level still to spare, the hidden reel only spins again.
  if (hero.ProgessExp() >= 1) StartSelection();
}

void PopupBall::EventButtonClose() {
  Ui().Pop();
  // The news is gathered now and captured by value, because the callback runs after this function
  // has returned and Refresh may have cleared typeActive. Kinds without info are left out.
  EventKey::EventShowInfoItemIngame news;
  for (const BallType kind : typeActive) {
    if (auto info = DataConstants::BallData().GetInfo(kind, false)) news.Infos.push_back(*info);
  }
  After(kInfoDelaySeconds, [news] { Bus().Dispatch(news); });
}

void PopupBall::Hidden() {
  // Without this, a flight under way could still finish and grant its ball after the popup has
  // been hidden.
  Tween::KillOf(*this);
  ballGroup->Stop();
  flyingBall->GetNode().SetActive(false);
}

void PopupBall::Closed() {
  Level().playerView->SetPowerup();
  Bus().Dispatch(EventKey::EventGetItem);
  handTutorial->SetActive(false);
  Snapshot().Store();
}

}  // namespace vantor
