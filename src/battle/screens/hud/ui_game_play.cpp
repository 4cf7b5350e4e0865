/*
 * Keeps the battle's HUD in step with the run. `Start` subscribes once to the events for combo,
 * coins and waves and to the enemy hub's signals, and `Push` clears what the last battle left
 * behind. `Push` leaves the HUD hidden; `ActiveOnStart` then shows it without taking touches, and
 * `SetAlpla(true)` both shows it and takes them. The cards, the warning, the lesson and the skill
 * button do their own drawing, and are called from here.
 */
#include "battle/screens/hud/ui_game_play.h"

#include <fmt/format.h>
#include <algorithm>
#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/run/game_view.h"
#include "battle/screens/hud/exp_lesson.h"
#include "battle/screens/hud/info_panels.h"
#include "battle/screens/hud/skill_button.h"
#include "battle/screens/motion.h"
#include "battle/turns/wave_view.h"
#include "board/items/item_hub.h"
#include "data/data_constants.h"
#include "data/online/admanager.h"
#include "data/tables/zone_data.h"
#include "enemies/enemy_hub.h"
#include "foundations/decor/shiny_effect.h"
#include "foundations/events/event_dispatcher.h"
#include "powerups/hero/hero_skill.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

constexpr float kComboFadeSeconds = 0.25f;
constexpr float kWavePulseSeconds = 0.5f;

// Pointers to members, in the order of `btnPassives`: one index picks both the switch and its
// button.
constexpr std::array kPassiveSwitches = {&DeveloperSwitches::HackPassive1,
                                         &DeveloperSwitches::HackPassive2,
                                         &DeveloperSwitches::HackPassive3};

int GetMaxWave() { return DataConstants::ZoneData().CurrentZone().MaxWave; }

/// None until the hero has been set up for its first battle.
const Ref<HeroSkill>& Skill() { return Level().playerView->heroSkill; }

}  // namespace

void UiGamePlay::Start() {
  Bus().AddListener<EventKey::EventRefreshCombo>(
      *this, [this](const EventKey::EventRefreshCombo& event) { RefreshCombo(event.Combo); });
  Bus().AddListener(EventKey::RefeshCoin, *this, &UiGamePlay::RefreshCoin);
  Bus().AddListener(EventKey::NewWave, *this, &UiGamePlay::ResetCombo);

  // The level and its hubs must exist by the time this runs, as they are used without a test.
  EnemyHub& enemies = *Level().enemyHub;
  enemies.introduced.Connect(*this, [this](EnemyDefine kind) {
    IsBossKind(kind) ? ShowInfoBoss(kind) : ShowInfoEnemy(kind);
  });
  enemies.bossActive.Connect(*this, [this](bool alive) { alive ? ActiveBoss() : DeActiveBoss(); });
  Level().itemHub->SetCoinTarget(*tfCoin);
}

void UiGamePlay::Push() {
  ShowCanvas();
  UiBaseView::Push();
  // Comes after the base call so that the HUD ends up hidden, whatever that call did to the
  // canvas.
  SetAlpla(false);

  // Capped above only, so a wave of 0 is shown as it is; `ResetCombo` counts from 1.
  ShowWave(std::min(Level().waveView->Model().wave, GetMaxWave()));
  cgCombo->SetAlpha(0);
  comboShown = false;
  txtCoin->SetText("0");
  tfCoin->SetScale(1);
  txtBallCount->SetText("0");
  imgLevelFill->SetFill(0).SetText("0%");
  DeActiveBoss();
  // The last battle's powerups are still held at this point; this one's switch their markers on.
  ActiveImgP3(false);
  ActiveImgP4(false);

  bossWarring->ResetState();
  infoBoss->ResetState();
  infoEnemy->ResetInfo();
  tutorialExp->Show(false);
  // `SetAlpla(false)` above skips this refresh, so it is asked for here.
  UpdateUIButtonSkill();
  RefreshPassives();
}

// The two are separate because the HUD can be in view before it may be used.
void UiGamePlay::SetSeenAndTouched(bool seen, bool touched) {
  Present(*canvasGroup, touched);
  canvasGroup->SetAlpha(seen ? 1 : 0);
}

void UiGamePlay::SetAlpla(bool state) {
  SetSeenAndTouched(state, state);
  if (state) UpdateUIButtonSkill();
}

void UiGamePlay::ActiveOnStart() { SetSeenAndTouched(true, false); }

void UiGamePlay::RefreshExp(float progress, int ballCount) {
  const int percent = static_cast<int>(progress * 100);
  // The lesson's copy is kept up to date even while hidden, so it opens with the same reading as
  // the real bar.
  for (kit::ProgressBar* bar : {imgLevelFill.Get(), &tutorialExp->Bar()}) {
    Tween::KillOf(*bar);
    Tween::Fill(*bar, progress, 0.2f);
    bar->SetText(fmt::format("{}%", percent));
  }
  // A given count wins. Without one, whole bars are counted, two at most: a progress of 0.6 gives
  // 0, 1.5 gives +1, and 3.4 gives +2.
  const int picks = ballCount != 0 ? ballCount : std::min(percent / 100, 2);
  txtBallCount->SetText(picks != 0 ? fmt::format("+{}", picks) : "0");
}

void UiGamePlay::ShowWave(int wave) { txtWave->SetText(fmt::format("{}/{}", wave, GetMaxWave())); }

// Runs on each new wave, so it also renews the wave counter and makes it pulse.
void UiGamePlay::ResetCombo() {
  comboShown = false;
  comboFade.Kill();
  comboFade = Tween::Fade(*cgCombo, 0, kComboFadeSeconds);

  const WaveModel& waves = Level().waveView->Model();
  const int wave = std::clamp(waves.wave, 1, GetMaxWave());
  // Other modes number their waves through `DailyWave`, which gets the clamped wave and not the
  // raw one.
  ShowWave(Manager().ModeNormal() ? wave : waves.DailyWave(wave));

  // A wave that comes during the last pulse would otherwise start from a half-grown counter.
  Tween::KillOf(*tfWave);
  tfWave->SetScale(1);
  // The counter grows for 0.5 s, shines at its largest, stays there for 0.5 s and shrinks for
  // another 0.5 s.
  Tween::Sequence(*tfWave)
      .Append(Tween::Scale(*tfWave, 1.5f, kWavePulseSeconds).Ease(Ease::Linear))
      .AppendCallback([this] { shinyEffect->Play(); })
      .AppendInterval(kWavePulseSeconds)
      .Append(Tween::Scale(*tfWave, 1.f, kWavePulseSeconds));
}

void UiGamePlay::RefreshCombo(int combo) {
  // Only the first combo after a reset starts the fade; restarting it on each hit would hold the
  // text half faded.
  if (!std::exchange(comboShown, true)) {
    comboFade.Kill();
    comboFade = Tween::Fade(*cgCombo, 1, kComboFadeSeconds);
  }
  txtCombo->SetText(fmt::format("X{}", combo));
  // Hits can follow faster than the 0.2 s of the pop. The number is already up to date here, and
  // the running pop is left to finish.
  if (comboPop.IsActive()) return;
  Node& tfCombo = cgCombo->GetNode();
  tfCombo.SetScale(2);
  comboPop = Tween::Scale(tfCombo, 1.f, 0.2f).Ease(Ease::OutBack);
}

void UiGamePlay::RefreshCoin() {
  // As with the combo, a bump under way is not restarted. The event carries no amount, so the
  // total is read from the run.
  if (!coinPop.IsActive()) coinPop = Bump(*tfCoin);
  txtCoin->SetText(std::to_string(Level().gameView->Control().Coin()));
}

void UiGamePlay::ActiveBoss() {
  txtBoss->GetNode().SetActive(true);
  TypeIn(*txtBoss, 0.5f);
}

void UiGamePlay::DeActiveBoss() { txtBoss->GetNode().SetActive(false); }

void UiGamePlay::ShowInfoEnemy(EnemyDefine kind) { infoEnemy->GetInfo(kind); }

void UiGamePlay::ShowInfoBoss(EnemyDefine kind) { infoBoss->GetInfo(kind); }

void UiGamePlay::ShowBossWarring() { bossWarring->ShowWarring(); }

void UiGamePlay::EventButtonPause() {
  Screens().uiPause.Open();
  if (admanager* ads = admanager::Instance()) ads->ShowGenericVideoAd();
}

void UiGamePlay::EventButtonSkill() {
  if (!SkillButton::IsUnlocked() || !Skill()->GetCanActive()) return;
  Skill()->ActiveSkill();
  // Shows the spent charge at once, without waiting for the next refresh.
  UpdateCountdownBtnSkill(Skill()->GetProgessSkill());
}

void UiGamePlay::UpdateUIButtonSkill() {
  btnSkill->ShowHero();
  // On the first `Push` the hero may have no skill yet, and the button then takes its pictures
  // only.
  if (Skill()) UpdateCountdownBtnSkill(Skill()->GetProgessSkill());
}

// Needs a hero with a skill. The waves left are read from it here, while the progress is the
// caller's.
void UiGamePlay::UpdateCountdownBtnSkill(float progress) {
  btnSkill->ShowCountdown(Skill()->CountDown(), progress);
}

Node& UiGamePlay::TfSkill() const { return btnSkill->GetNode(); }

void UiGamePlay::ActiveTutorilExp(bool status) { tutorialExp->Show(status); }

void UiGamePlay::Close() {
  Ui().Pop();
  After(0.5f, [] { Manager().SetState(GameState::Resume); });
}

void UiGamePlay::FlipPassive(std::size_t index) {
  // `at` binds tighter than `.*`, so the member is picked first and then applied to the switches.
  // An index past the third throws.
  bool& on = Switches().*kPassiveSwitches.at(index);
  on = !on;
  RefreshPassives();
}

void UiGamePlay::RefreshPassives() {
  // The captions below are renewed even when the group is hidden, so they are right whenever it is
  // shown.
  gPassive->SetActive(Switches().HackPassive);
  // There may be no more buttons than switches, or `at` throws.
  for (std::size_t i = 0; i < btnPassives.size(); ++i) {
    const bool on = Switches().*kPassiveSwitches.at(i);
    btnPassives[i]
        ->SetCaption(fmt::format("P{} {}", i + 1, on ? "On" : "Off"))
        .SetHue(on ? kit::Hue::Green : kit::Hue::Slate);
  }
}

}  // namespace vantor
