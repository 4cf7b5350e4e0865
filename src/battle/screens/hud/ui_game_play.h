#pragma once

#include <array>
#include "data/kinds/enemy_define.h"
#include "foundations/screens/ui_base_view.h"

namespace vantor {

class AutoStartShinyEffect;
class BossWarring;
class ExpLesson;
class FadeGroup;
class InfoBoss;
class InfoEnemy;
class InfoPowerupInGame;
class Label;
class SkillButton;
class SkillFollow;
class UiHub;
namespace kit {
class ProgressBar;
class SlabButton;
}  // namespace kit

/// The HUD, which lies under every other screen for the whole of a battle: the level bar, the wave,
/// the coins, the combo, the pause and skill buttons, and the panels that announce enemies. It
/// holds no rules, and is unseen from its push until the turn loop shows it.
class UiGamePlay final : public UiBaseView {
 public:
  static void Build(UiHub& hub);

  /// The marker that follows the hero, who sets its target.
  Ref<SkillFollow> skillFollow;
  /// The player has tapped the lesson on the level bar away.
  Signal<> tutorialClosed;

  /// Shows or hides the counters and the buttons, with their touches.
  void SetAlpla(bool state);
  /// Shows them, but takes no touches yet.
  void ActiveOnStart();
  void SetRaycaster(bool active) { SetInput(active); }

  /// `progress` passes 1 while levels are pending; `ballCount` is the ball picks that wait.
  void RefreshExp(float progress, int ballCount);
  /// Puts the combo away, and shows the present wave.
  void ResetCombo();
  void RefreshCombo(int combo);
  void RefreshCoin();
  /// The markers of the powerups P_3 and P_4.
  void ActiveImgP3(bool active) { img_P3->SetActive(active); }
  void ActiveImgP4(bool active) { img_P4->SetActive(active); }

  void ActiveBoss();
  void DeActiveBoss();
  void ShowInfoEnemy(EnemyDefine kind);
  /// These two hold the player's aim for as long as they show.
  void ShowInfoBoss(EnemyDefine kind);
  void ShowBossWarring();

  void EventButtonPause();
  /// Fires the hero's skill, if it is ready and the player has come far enough.
  void EventButtonSkill();
  void UpdateUIButtonSkill();
  void UpdateCountdownBtnSkill(float progress);

  /// Opens or closes the first battle's lesson on the level bar.
  void ActiveTutorilExp(bool status);
  /// Closes the top screen, and resumes the battle a moment later.
  void Close();

  /// Where the effect of a combo powerup plays.
  Node& TfComboActive() const { return *tfComboActive; }
  /// Where collected coins fly.
  Node& TfCoin() const { return *tfCoin; }
  /// The skill button, which has a `UIButton` and can be cloned.
  Node& TfSkill() const;

  void Push() override;
  void Pop() override { HideCanvas(); }
  void Start() override;

 private:
  void BuildLevelBar(Node& parent);
  void BuildCounters(Node& parent);
  void BuildPassiveSwitches(Node& parent);
  void SetSeenAndTouched(bool seen, bool touched);
  void ShowWave(int wave);
  void FlipPassive(std::size_t index);
  void RefreshPassives();

  Ref<FadeGroup> canvasGroup;
  Ref<InfoEnemy> infoEnemy;
  Ref<InfoBoss> infoBoss;
  Ref<InfoPowerupInGame> infoPowerup;
  Ref<BossWarring> bossWarring;
  Ref<SkillButton> btnSkill;
  Ref<ExpLesson> tutorialExp;
  Ref<kit::ProgressBar> imgLevelFill;
  Ref<Label> txtBallCount;
  Ref<Label> txtCombo;
  Ref<Label> txtWave;
  Ref<Label> txtCoin;
  Ref<Label> txtBoss;
  Ref<FadeGroup> cgCombo;
  Ref<AutoStartShinyEffect> shinyEffect;
  Ref<Node> tfComboActive;
  Ref<Node> tfCoin;
  Ref<Node> tfWave;
  Ref<Node> img_P3;
  Ref<Node> img_P4;
  Ref<Node> gPassive;
  std::array<Ref<kit::SlabButton>, 3> btnPassives;
  Tween comboFade;
  Tween comboPop;
  Tween coinPop;
  bool comboShown = false;
};

}  // namespace vantor
