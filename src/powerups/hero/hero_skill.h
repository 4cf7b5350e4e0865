#pragma once

#include "data/kinds/hero_type.h"
#include "engine/scene/behaviour.h"

namespace vantor {

struct PlayerRezone;

/// How far the player has raised a hero.
struct HeroInfo {
  HeroType type = HeroType::H1;
  int levelPassive_1 = 0;
  int levelPassive_2 = 0;
};

/// A hero's active skill, which the HUD's button fires once its countdown of waves has run out.
class HeroSkill : public Behaviour {
 public:
  explicit HeroSkill(HeroType type) : info{.type = type} {}

  const HeroInfo& Info() const { return info; }
  /// Waves until it is ready.
  int CountDown() const { return countDown; }
  bool GetCanActive() const { return countDown == 0; }
  /// From 0 when just fired to 1 when ready.
  float GetProgessSkill() const;
  /// What is left of a hit on the hero after the skill's protection.
  virtual int Soften(int damage, bool /*fromBoss*/) const { return damage; }

  /// Sets it up for a battle.
  void GetInfo();
  /// The same for a resumed one, with the saved countdown.
  void LoadDataRezone(const PlayerRezone& saved);
  /// Fires it, and starts the countdown again.
  void ActiveSkill();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The hero table's countdown.
  int FullCountDown() const;

 private:
  /// The waves to wait at the start of a battle.
  virtual int FirstCountDown() const { return FullCountDown(); }
  virtual void SkillDefault() = 0;
  virtual void OnNewWave() {}

  void EventCountDown();

  HeroInfo info;
  int countDown = 0;
  int maxProgess = 1;
};

/// That hero's skill, on a node of its own under the hero's.
HeroSkill& BuildHeroSkill(Node& hero, HeroType type);

}  // namespace vantor
