/*
 * Runs a hero's active skill: a countdown that drops by one at each NewWave event, and an effect
 * that ActiveSkill sets off through the subclass's SkillDefault. GetInfo must come before play, as
 * it reads the passive levels and sets the countdown; a resumed battle then puts the saved
 * countdown over it. The ward skills also count their own waves and lower the damage that
 * PlayerModel::TakeDamage passes to Soften. BuildHeroSkill chooses the subclass and builds its
 * ward.
 */
#include "powerups/hero/hero_skill.h"

#include <algorithm>

#include "battle/level_manager.h"
#include "battle/resume/rezone_container.h"
#include "battle/screens/hud/ui_game_play.h"
#include "board/balls/ball_hub.h"
#include "board/damage/damage_factory.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/hero_default.h"
#include "data/tables/zone_data.h"
#include "engine/render/sprite.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/screens/ui_hub.h"
#include "powerups/effects/decorations.h"
#include "powerups/effects/vfx_hub.h"
#include "powerups/hero/player_view.h"

namespace vantor {
namespace {

/// Conjures basic balls, which stay for the run. It is ready from the start.
class H1Skill final : public HeroSkill {
 public:
  H1Skill() : HeroSkill(HeroType::H1) {}

 private:
  int FirstCountDown() const override { return 0; }

  void SkillDefault() override {
    // One ball at passive level 0, and one more for each level: level 3 gives four.
    const int balls = Info().levelPassive_2 + 1;
    for (int i = 0; i < balls; ++i) Level().ballHub->AddBall(BallType::B_0);
    Level().vfxHub->SpawnVFXAddBallHero_1(balls);
  }
};

/// A ward that shows for some waves, and meanwhile weakens the hits that it covers.
class WardSkill : public HeroSkill {
 public:
  WardSkill(HeroType type, Node& ward, int waves) : HeroSkill(type), ward(ward), waves(waves) {
    // A ward is built visible, so it is hidden here until the skill fires.
    ShowFor(0);
  }

  int Soften(int damage, bool fromBoss) const override {
    if (wavesLeft == 0 || !Covers(fromBoss)) return damage;
    // At passive level 2 the cut is 20 + 10 * 2 = 40 percent, so a hit of 50 comes down to 30.
    const int percent = kBasePercent + kPercentPerLevel * Info().levelPassive_1;
    return damage - DamageFactory::Percent(damage, percent);
  }

 private:
  static constexpr int kBasePercent = 20;
  static constexpr int kPercentPerLevel = 10;

  virtual bool Covers(bool fromBoss) const = 0;

  void SkillDefault() override {
    ShowFor(waves);
    Level().vfxHub->SpawnVFXInPlayer(Vfx::GetPW, true);
  }

  // A ward of one wave goes at the next NewWave event, and one of ten at the tenth. The floor of 0
  // keeps an idle ward at rest.
  void OnNewWave() override { ShowFor(std::max(wavesLeft - 1, 0)); }

  // The count and the ward's visibility change only together, so the player sees the ward exactly
  // while waves are left.
  void ShowFor(int count) {
    wavesLeft = count;
    ward->SetActive(count > 0);
  }

  Ref<Node> ward;
  int waves;
  int wavesLeft = 0;
};

/// Against every hit, until the next wave.
class H2Skill final : public WardSkill {
 public:
  explicit H2Skill(Node& ward) : WardSkill(HeroType::H2, ward, 1) {}

 private:
  bool Covers(bool) const override { return true; }
};

/// Against bosses, for ten waves. It first comes ready as a boss is due.
class H3Skill final : public WardSkill {
 public:
  explicit H3Skill(Node& ward) : WardSkill(HeroType::H3, ward, 10) {}

 private:
  static constexpr int kLongZoneWaves = 60;
  static constexpr int kFirstWaitInShortZone = 40;
  static constexpr int kFirstWaitInLongZone = 30;

  bool Covers(bool fromBoss) const override { return fromBoss; }

  int FirstCountDown() const override {
    // A zone of exactly 60 waves already counts as long, and waits 30 waves instead of 40.
    const bool isLong = DataConstants::ZoneData().CurrentZone().MaxWave >= kLongZoneWaves;
    return isLong ? kFirstWaitInLongZone : kFirstWaitInShortZone;
  }
};

/// Heals a share of the current HP.
class H4Skill final : public HeroSkill {
 public:
  H4Skill() : HeroSkill(HeroType::H4) {}

 private:
  static constexpr int kUntrainedPercent = 5;
  static constexpr int kTrainedPercent = 6;

  void SkillDefault() override {
    const int level = Info().levelPassive_2;
    // Level 0 heals 5 percent, level 1 heals 7 and level 3 heals 9. The share is of the current
    // HP, so the skill gives less the more the hero is hurt.
    Level().playerView->Model().AddHPOnPercent(level > 0 ? kTrainedPercent + level
                                                         : kUntrainedPercent);
    Level().vfxHub->SpawnVFXInPlayer(Vfx::VfxP6, true);
  }
};

/// A shield held out towards the board.
Node& BuildBulwark(Node& parent) {
  Node& ward = parent.AddChild("Bulwark");
  ward.SetLocalPosition({0, 1.05f});
  ward.Add<Sprite>("particles/ward", Vec2{1.4f, 1.4f}, VfxOrder::kBehindHero);
  ward.Add<Shimmer>();
  return ward;
}

/// A circle of runes that turns on the ground.
Node& BuildRuneCircle(Node& parent) {
  Node& ward = parent.AddChild("RuneCircle");
  ward.SetLocalPosition({0, -0.7f});
  // The squash sits on the outer node and the turning on the inner one. On a single node the
  // flattened ellipse itself would swing round, instead of looking like a circle lying on the
  // ground.
  ward.SetScale({1, 0.45f});
  Node& runes = ward.AddChild("Runes");
  runes.Add<Sprite>("particles/rune_circle", Vec2{2.6f, 2.6f}, VfxOrder::kBehindHero)
      .SetTint(Colour::Hex(0x7dffb0));
  runes.Add<Shimmer>(45.f);
  return ward;
}

void RefreshButton(const HeroSkill& skill) {
  Screens().uiGamePlay->UpdateCountdownBtnSkill(skill.GetProgessSkill());
}

}  // namespace

float HeroSkill::GetProgessSkill() const {
  // With 10 waves left out of 40, this gives 0.75.
  return 1 - static_cast<float>(countDown) / static_cast<float>(maxProgess);
}

int HeroSkill::FullCountDown() const {
  return DataConstants::HeroDefault().GetHero(info.type).SkillCountDown;
}

void HeroSkill::GetInfo() {
  const HeroesData& roster = DataDynamic::HeroesData();
  info.levelPassive_1 = roster.GetLevelPassive_1(info.type);
  info.levelPassive_2 = roster.GetLevelPassive_2(info.type);
  countDown = FirstCountDown();
  // The first wait may be longer or shorter than the table's countdown. Taking the larger keeps
  // the button's progress from falling below 0 in either case.
  maxProgess = std::max(countDown, FullCountDown());
  RefreshButton(*this);
}

void HeroSkill::LoadDataRezone(const PlayerRezone& saved) {
  // Comes first, because it sets the maximum used by the clamp and would otherwise overwrite the
  // saved countdown.
  GetInfo();
  countDown = std::clamp(saved.CoutDownSkill, 0, maxProgess);
  RefreshButton(*this);
}

void HeroSkill::ActiveSkill() {
  // The restart uses the table's countdown, not the first wait. Nothing here tests GetCanActive,
  // so that is up to the caller.
  countDown = FullCountDown();
  SkillDefault();
}

void HeroSkill::OnEnable() {
  // Waves count only while the skill is enabled. OnDisable takes the listener off again, so the
  // bus doesn't call a skill that has been switched off.
  Bus().AddListener(EventKey::NewWave, *this, &HeroSkill::EventCountDown);
}

void HeroSkill::OnDisable() { Bus().RemoveListeners(*this); }

void HeroSkill::EventCountDown() {
  // A skill that is ready stays at 0 until it is fired, however many waves pass.
  countDown = std::max(countDown - 1, 0);
  RefreshButton(*this);
  OnNewWave();
}

HeroSkill& BuildHeroSkill(Node& hero, HeroType type) {
  Node& node = hero.AddChild("HeroSkill");
  switch (type) {
    case HeroType::H2:
      // The ward goes under the skill's own node, and is built first because the constructor hides
      // it.
      return node.Add<H2Skill>(BuildBulwark(node));
    case HeroType::H3:
      return node.Add<H3Skill>(BuildRuneCircle(node));
    case HeroType::H4:
      return node.Add<H4Skill>();
    default:
      return node.Add<H1Skill>();
  }
}

}  // namespace vantor
