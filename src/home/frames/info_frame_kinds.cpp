/*
 * Defines the concrete info frames and puts each on a sheet of its own. A frame subscribes in
 * Start, looks up the event's subject in the data and shows itself at the position the event
 * carries, so the sender needs no ref to it. The text frames differ mainly in that lookup, while
 * the chest frame draws its own content and calls ShowAt directly.
 */
#include <array>

#include "data/data_constants.h"
#include "data/tables/ball_default.h"
#include "data/tables/hero_default.h"
#include "enemies/tables/enemy_info.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/kit/kit.h"
#include "home/campaign/chest_contents.h"
#include "home/frames/info_frame.h"
#include "powerups/offers/powerup_default.h"

namespace vantor {
namespace {

constexpr int kFrameOrder = 40;

/// Describes balls and powerups.
class FrameBallInfo final : public TextInfoFrame {
 public:
  void Start() override {
    // The handler's parameter type tells the bus which event is meant, so one frame can serve two
    // kinds of event.
    Bus().AddListener(*this, &FrameBallInfo::ShowBall);
    Bus().AddListener(*this, &FrameBallInfo::ShowPowerup);
  }

 private:
  void ShowBall(const EventKey::EventFrameBallInfo& event) {
    // Indexed by the numeric value of Rarity, so the order has to follow that enum. A value past
    // the last entry makes `at` throw instead of reading beyond the array.
    constexpr std::array kRarityTags = {"<color=#A2A3A2>(Common)", "<color=#187CEF>(Rare)",
                                        "<color=#DB1CE7>(Epic)", "<color=#F5C406>(Legend)"};
    const BallContainer& ball = DataConstants::BallData().GetBall(event.type);
    Show(ball.Name + kRarityTags.at(static_cast<std::size_t>(ball.Rarity)), ball.BallFullDes,
         event.Position, event.Dir);
  }

  void ShowPowerup(const EventKey::EventFramePowerupInfo& event) {
    // Powerups have no names: their description is all that the catalogue holds.
    Show("Powerup", DataConstants::PowerupData().GetDes(event.type), event.Position, event.Dir);
  }
};

class FrameInfoEnemies final : public TextInfoFrame {
 public:
  void Start() override { Bus().AddListener(*this, &FrameInfoEnemies::ShowEnemy); }

 private:
  void ShowEnemy(const EventKey::EventFrameEnemyInfo& event) {
    // The lookup can give null; the event is then ignored and the frame stays as it was.
    if (const EnemyInfoContainer* enemy = DataConstants::EnemyInfo().GetInfo(event.Type)) {
      Show(enemy->Name, enemy->Des, event.Position, event.Direction);
    }
  }
};

// Describes one ability of a hero, chosen by the event's TypeInfo.
class FrameInfoHero final : public TextInfoFrame {
 public:
  void Start() override { Bus().AddListener(*this, &FrameInfoHero::ShowHero); }

 private:
  void ShowHero(const EventKey::EventFrameHeroInfo& event) {
    // Pairs each title with a pointer to the member that holds its text. TypeInfo is the index, so
    // the order has to follow its enum: value 2 gives "Passive 2" and reads DescriptionPassive_2
    // from the hero. A new kind needs an entry here, or `at` throws.
    constexpr std::array kTopics = {std::pair{"Skill", &HeroContainer::DescriptionSkill},
                                    std::pair{"Passive 1", &HeroContainer::DescriptionPassive_1},
                                    std::pair{"Passive 2", &HeroContainer::DescriptionPassive_2},
                                    std::pair{"Reborn", &HeroContainer::DescriptionReborn}};
    const auto& [title, description] = kTopics.at(static_cast<std::size_t>(event.TypeInfo));
    Show(title, DataConstants::HeroDefault().GetHero(event.Type).*description, event.Position,
         event.Direction);
  }
};

/// Shows what a milestone chest holds.
class FrameInfoReward final : public InfoFrame {
 public:
  void Build() {
    // Has to come before the row is made, because Note() dereferences the panel that this call
    // creates.
    BuildNote({480, 180});
    lines = ChestLines::Build(kit::Row(Note(), kit::Fill(), 12), 136);
  }

  void Start() override { Bus().AddListener(*this, &FrameInfoReward::ShowChest); }

 private:
  void ShowChest(const EventKey::EventFrameInfoReward& event) {
    // The content is replaced while the frame is still hidden; ShowAt then makes it visible.
    lines->Show(event.Index, "");
    ShowAt(event.Position);
  }

  Ref<ChestLines> lines;
};

}  // namespace

void InfoFrame::BuildAll(Node& screens) {
  // The arguments are the note's width and its sideways shift. The chest frame takes none: its
  // size is fixed, and it passes no shift to ShowAt.
  kit::Sheet(screens, "FrameBallInfo", kFrameOrder).Add<FrameBallInfo>().Build(660, 200);
  kit::Sheet(screens, "FrameInfoEnemies", kFrameOrder).Add<FrameInfoEnemies>().Build(600, 90);
  kit::Sheet(screens, "FrameInfoHero", kFrameOrder).Add<FrameInfoHero>().Build(600, 90);
  kit::Sheet(screens, "FrameInfoReward", kFrameOrder).Add<FrameInfoReward>().Build();
}

}  // namespace vantor
