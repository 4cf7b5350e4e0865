/*
 * Lays out the HUD and hands the pieces that change during a battle to its fields. `Build` makes
 * one fading group for the controls and has three helpers fill it, then adds the skill marker and
 * button to it. The enemy panels and the lesson hang from the screen's body instead, so the
 * group's fading leaves them alone. Touches go straight to the HUD's own methods.
 */
#include <fmt/format.h>
#include "battle/screens/hud/exp_lesson.h"
#include "battle/screens/hud/info_panels.h"
#include "battle/screens/hud/skill_button.h"
#include "battle/screens/hud/ui_game_play.h"
#include "foundations/decor/shiny_effect.h"
#include "powerups/effects/decorations.h"

namespace vantor {

void UiGamePlay::Build(UiHub& hub) {
  auto ui = kit::Screen<UiGamePlay>(hub, "UiGamePlay", {.order = -5});
  UiGamePlay& hud = ui.screen;

  Node& controls = kit::Group(ui.body, "Controls");
  // The group starts at alpha 0, which keeps the controls unseen until the HUD is told to show
  // them.
  hud.canvasGroup = controls.Add<FadeGroup>(0.f);
  kit::Panel(controls, kit::Top(0, -120, 1080, 240), "ui/kit/fade", kInk.WithAlpha(0.6f));
  kit::Slab(controls, "Pause", "", kit::TopLeft(80, -80, 112), kit::Hue::Blue)
      .SetIcon("ui/icons/pause")
      .SetUpEvent(hud, &UiGamePlay::EventButtonPause);
  hud.BuildLevelBar(controls);
  hud.BuildCounters(controls);
  hud.BuildPassiveSwitches(controls);

  // The marker comes before the button, as the button is built around it.
  Node& marker = kit::Group(controls, "SkillMarker", kit::Sized(0));
  hud.skillFollow = marker.Add<SkillFollow>();
  hud.btnSkill = SkillButton::Build(controls, marker);
  hud.btnSkill->Control().SetUpEvent(hud, &UiGamePlay::EventButtonSkill);

  // The panels lie outside the controls, as an enemy may enter before those are shown.
  hud.infoEnemy = InfoEnemy::Build(ui.body);
  hud.bossWarring = BossWarring::Build(ui.body);
  hud.infoBoss = InfoBoss::Build(ui.body);
  hud.infoPowerup = InfoPowerupInGame::Build(ui.body);
  hud.tutorialExp = ExpLesson::Build(ui.body);
  // The lesson is closed before the signal goes out, so listeners find it already closed.
  hud.tutorialExp->CloseButton().SetUpEvent(hud, [&hud] {
    hud.ActiveTutorilExp(false);
    hud.tutorialClosed.Emit();
  });
  // Published last, when every field set above is filled.
  hub.uiGamePlay = hud;
}

void UiGamePlay::BuildLevelBar(Node& parent) {
  imgLevelFill = LevelBar(parent);
  // The badge is a child of the bar, so `imgLevelFill` must be set first.
  txtBallCount = kit::Badge(imgLevelFill, "0", kit::Right(-4, -2, 84, 68), kit::Hue::Blue);
  img_P3 = kit::Icon(parent, "ui/icons/less_combo", kit::TopLeft(62, -190, 76)).GetNode();
  img_P4 = kit::Icon(parent, "ui/icons/exp_up", kit::TopLeft(146, -190, 76)).GetNode();
}

void UiGamePlay::BuildCounters(Node& parent) {
  txtCoin = kit::Pill(parent, {}, kit::TopRight(-134, -64, 220, 60), "0");
  // The number is inset unevenly in its pill to clear the coin picture, which overlaps one end.
  kit::Fill(56, 0, 18, 0).ApplyTo(txtCoin->GetNode());
  tfCoin = kit::Icon(parent, "ui/icons/coin", kit::TopRight(-228, -64, 74)).GetNode();

  txtWave = kit::Pill(parent, {}, kit::Top(0, -150, 190, 68));
  txtWave->SetFontSize(46);
  // `txtWave` is only the label inside the pill. Its parent is the pill itself, with the image
  // that the shine needs.
  tfWave = txtWave->GetNode().Parent();
  shinyEffect = AutoStartShinyEffect::AddTo(*tfWave->Get<Image>());
  txtBoss = kit::Text(parent, "BOSS", kit::Top(0, -230, 300, 64), kit::kButton.Tinted(kit::kRed));

  Node& combo = kit::Group(parent, "Combo", kit::TopRight(-170, -222, 240, 130));
  // A fading group of its own lets the combo vanish while the other counters stay.
  cgCombo = combo.Add<FadeGroup>(0.f);
  kit::Text(combo, "COMBO", kit::Top(0, -22, 240, 44), kit::kButton.Sized(36).Tinted(kit::kGold));
  txtCombo = kit::Text(combo, "", kit::Bottom(0, 46, 240, 90),
                       kit::kTitle.Sized(76).Tinted(Colour::Hex(0xffa53c)));
  // This node is a sibling of the combo group and not a child, so an effect played here does not
  // fade with the combo.
  tfComboActive = kit::Group(parent, "ComboEffect", kit::TopRight(-170, -230, 0));
}

void UiGamePlay::BuildPassiveSwitches(Node& parent) {
  gPassive = kit::Row(parent, kit::BottomLeft(320, 70, 600, 92), 12);
  for (std::size_t i = 0; i < btnPassives.size(); ++i) {
    btnPassives[i] = kit::Slab(gPassive, fmt::format("Passive{}", i + 1), "", kit::Sized(190, 92));
    // `i` is captured by value because the loop variable is gone by the time of a tap. The switch
    // named "Passive1" flips index 0.
    btnPassives[i]->SetUpEvent(*this, [this, i] { FlipPassive(i); });
  }
}

}  // namespace vantor
