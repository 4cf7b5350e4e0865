/*
 * Runs the hero's node through a battle and passes each finished step on. `Init` puts the node in
 * its starting pose, chooses the hero, wires the reaction to `OnStateEntered`, fills the model and
 * starts the entry. From there the ends of clips and tweens drive the flow: `OnClipCompleted` and
 * the tween callbacks ask the wave view for the next turn step or the game manager for the next
 * state. Hit points live in the model, while the view keeps only the starting HP and whether this
 * turn's shot is unspent.
 */
#include "powerups/hero/player_view.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/screens/hud/ui_game_play.h"
#include "battle/turns/wave_view.h"
#include "board/aim/input_manager.h"
#include "board/balls/ball_hub.h"
#include "board/damage/damage_factory.h"
#include "board/geometry.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/hero_default.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/reactions/reaction_controller.h"
#include "foundations/screens/ui_hub.h"
#include "powerups/abilities/ability_hub.h"
#include "powerups/effects/decorations.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/aim_line.h"
#include "powerups/hero/hero_gauges.h"
#include "powerups/hero/hero_skill.h"
#include "powerups/hero/player_animation.h"

namespace vantor {
namespace {

// `SetPositionDefault` lifts the model this far above the node, and `PlayerAppear` brings it back
// to zero.
constexpr float kEntryDropUnits = 5;
constexpr float kWalkUnitsPerSecond = 13;
constexpr float kLeanDegrees = 15;
constexpr float kPowerupRevivePercent = 50;

void RequestTurnStep(WaveStatus step) { vantor::Level().waveView->SetState(step); }

}  // namespace

void PlayerView::OnCreate() {
  // The shot hangs on an event inside the attack clip, so the balls leave in the middle of the
  // gesture and not when the clip is started.
  anim->EventAttack.Connect(*this, &PlayerView::ShootBall);
  anim->completed.Connect(*this, &PlayerView::OnClipCompleted);
  aim->faced.Connect(*anim, &PlayerAnimation::Face);
}

void PlayerView::OnEnable() {
  Bus().AddListener(EventKey::Pause, *this, &PlayerView::Pause);
  Bus().AddListener(EventKey::Resume, *this, &PlayerView::UnPause);
  Bus().AddListener(EventKey::RefreshPlayer, *this, [this] { UpdateTextHP(Model().currentHp); });
  Bus().AddListener<EventKey::EnemyEventDeath>(*this, [this] { Refesh(); });
  // The model listens under its own name, not the view's, which is why `OnDisable` needs a second
  // removal for it.
  Bus().AddListener(Model(), &PlayerModel::TakeDamage);
}

void PlayerView::OnDisable() {
  Bus().RemoveListeners(*this);
  Bus().RemoveListeners(Model());
}

AimLine& PlayerView::Aim() const { return *aim; }

void PlayerView::SetPositionDefault() {
  // Tweens go first, because one still running from an earlier entry or walk would move the nodes
  // again after the lines below have placed them.
  KillTween();
  GetNode().SetPosition(kHeroStart);
  GetNode().SetActive(true);
  tfModel->SetLocalPosition({0, kEntryDropUnits});
  tfModel->SetLocalRotation(0);
  tfShadow->SetScale(0);
  anim->Hide();
  gauges->GetNode().SetActive(false);
  aim->TfArrow().SetActive(false);
}

void PlayerView::Init() {
  SetPositionDefault();
  ChooseHero();
  // Must come before `PlayerAppear`: entering a state plays its clip through this callback.
  Control().CreateReaction(*GetNode().Get<ReactionController>(),
                           [this](PlayerState state) { OnStateEntered(state); });
  GetData();
  PlayerAppear();
}

void PlayerView::ChooseHero() {
  const HeroType type = DataDynamic::PlayerData().TypeHero;
  anim->SetHero(DataConstants::HeroDefault().GetHero(type).Model);
  // `Init` may run again for another battle, so the last hero's skill node goes before a new one
  // is built.
  if (heroSkill) heroSkill->GetNode().Destroy();
  heroSkill = BuildHeroSkill(GetNode(), type);
}

void PlayerView::GetData() {
  Model().SetData(*this);
  ResetProgress();
  // Read straight after `SetData`, while the HP is full. Later changes to the model's maximum do
  // not touch this copy, so a revive heals by the same amount throughout the battle.
  maxHP = Model().currentHp;
  CanShoot = true;
  SetShield(false);
  gauges->Reset(Model());
  gauges->ResetBall(1);
}

void PlayerView::PlayerAppear() {
  Control().SetAppear();
  // The fade, the shadow and the drop all last as long as the entry clip. Only the end of the drop
  // leads on to `CompletedAppear`.
  const float seconds = anim->GetDurationAnimation(PlayerState::Appear);
  anim->FadeIn(seconds);
  Tween::Scale(*tfShadow, 1.f, seconds).Ease(Ease::OutBack);
  Tween::LocalMoveY(*tfModel, 0, seconds).Ease(Ease::OutBack).OnComplete([this] {
    CompletedAppear();
  });
}

void PlayerView::CompletedAppear() {
  gauges->GetNode().SetActive(true);
  Control().SetIdle();
  Screens().uiGamePlay->skillFollow->SetTarget(*tfSkill);
  // A resumed run goes straight to the player's turn, whereas a new one goes through the lucky
  // spin check first.
  if (vantor::Level().loadRezone) {
    RequestTurnStep(WaveStatus::UnlockControl);
  } else {
    vantor::Level().abilityHub->CheckLuckySpin();
  }
}

void PlayerView::Pooling() {
  KillTween();
  ResetProgress();
  GetNode().SetActive(false);
}

void PlayerView::KillTween() {
  for (const Node* moving : {&GetNode(), tfModel.Get(), tfShadow.Get()}) Tween::KillOf(*moving);
}

void PlayerView::Pause() {
  Tween::PauseOf(GetNode());
  Tween::PauseOf(*tfModel);
  anim->SetPaused(true);
}

void PlayerView::UnPause() {
  Tween::PlayOf(GetNode());
  Tween::PlayOf(*tfModel);
  anim->SetPaused(false);
}

void PlayerView::OnStateEntered(PlayerState state) {
  anim->Play(state);
  if (state == PlayerState::Hurt) anim->FlashHurt();
  // Revival is a passing state: the hero is set to idle within the same call, and then the effect
  // and the game state follow.
  if (state == PlayerState::Reviva) {
    Control().SetIdle();
    vantor::Level().vfxHub->SpawnVFXInPlayer(Vfx::FxReviva, false);
    Manager().SetState(GameState::RevivalSucsset);
  }
}

void PlayerView::OnClipCompleted(PlayerState state) {
  switch (state) {
    case PlayerState::Attack:
    case PlayerState::Hurt:
    case PlayerState::GetPowerup:
      return Control().RestAfter(state);
    case PlayerState::Win:
      return Manager().SetState(GameState::Win);
    case PlayerState::Death:
      return EventDeath();
    // The other clips end without consequence; the entry, for one, is carried on by its tween.
    default:
      return;
  }
}

void PlayerView::EventDeath() {
  // Reads the flag and clears it in one step. The first death of a battle that allows a revive
  // leads to `Reviva`, and the next finds false and leads to `Lose`.
  const bool mayRise = std::exchange(Model().CanRevive, false);
  Manager().SetState(mayRise ? GameState::Reviva : GameState::Lose);
}

void PlayerView::ResetStateOnNewWave() {
  CanShoot = true;
  Control().SetIdle();
  ResetBall(vantor::Level().ballHub->GetBall());
}

void PlayerView::ShootBall() {
  // Clearing the flag as it is read keeps a repeated clip event from firing twice. `GetData`,
  // `ResetStateOnNewWave` and `SetRevive` set it again.
  if (std::exchange(CanShoot, false)) InputManager::Instance()->ShootBall();
}

void PlayerView::MoveOnNewPoint(Vec2 point) {
  KillTween();
  // A walk of 6.5 units takes 0.5 seconds, with the lean spread over the first 0.25. The length
  // counts both axes, though only x is moved.
  const float seconds = glm::distance(Position(), point) / kWalkUnitsPerSecond;
  const float lean = point.x > Position().x ? -kLeanDegrees : kLeanDegrees;
  const Tween leaning = Tween::Rotate(*tfModel, lean, seconds / 2);
  Tween::MoveX(GetNode(), point.x, seconds).Ease(Ease::Linear).OnComplete([=, this] {
    // The lean has to stop before the next line turns the same node upright, or two tweens would
    // set one rotation. The items are claimed only once the hero stands straight, which for that
    // walk is 0.75 seconds after the start.
    leaning.Kill();
    Tween::Rotate(*tfModel, 0, seconds / 2).OnComplete([] {
      RequestTurnStep(WaveStatus::ClaimItem);
    });
  });
}

void PlayerView::UpdateBall(int count) {
  gauges->UpdateBall(count);
  if (count <= 0) Control().SetIdle();
}

void PlayerView::ResetBall(int count) { gauges->ResetBall(count); }

void PlayerView::UpdateTextHP(int oldHp) { gauges->SlideTo(Model(), oldHp); }

void PlayerView::TextHp() { gauges->ShowHp(Model().currentHp); }

void PlayerView::SetShield(bool on) { protectEffect->SetActive(on); }

// Measured by `maxHP` and not by the model's maximum, with the fraction dropped: 50 percent of 75
// heals 37.
void PlayerView::HealHP(float percent) {
  Model().AddHP(DamageFactory::Truncate(static_cast<float>(maxHP) * percent / 100));
}

void PlayerView::SetRevive(float healHP, bool adsReviva) {
  CanShoot = true;
  // The heal comes before the revival state, so the HP is already up when that state reports
  // success to the game manager.
  HealHP(healHP);
  Control().SetReviva();
  if (adsReviva) RequestTurnStep(WaveStatus::BossMove);
}

void PlayerView::SetPowerupRevive() {
  // Cleared before the revive, so the powerup pays for one only. The turn moves on from here,
  // since `adsReviva` is true.
  Model().revivaByPowerup = false;
  SetRevive(kPowerupRevivePercent, true);
}

}  // namespace vantor
