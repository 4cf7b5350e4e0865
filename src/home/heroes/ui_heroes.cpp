/*
 * Shows the selected hero in a showcase above a row of cards, one for each hero that is not
 * ignored. The selection lives in the player's record, not here: Select writes it and then calls
 * Refresh, which reads it back to fill the portrait, the skill text, the topic icons and the
 * cards. Build leaves the text and the icons empty, so Refresh has to run before the view is
 * shown.
 */
#include "home/heroes/ui_heroes.h"

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/hero_default.h"
#include "engine/ui/button.h"
#include "foundations/sound/sound_hub.h"
#include "home/balls/ui_ball_controller.h"
#include "home/frames/hold_for_info.h"
#include "home/heroes/card_hero.h"
#include "home/heroes/hero_portrait.h"

namespace vantor {
namespace {

using namespace kit;

constexpr float kCardPitchUnits = 248;
constexpr float kTopicPitchUnits = 150;

/// Something about the selected hero that a held icon explains.
struct Topic {
  const char* name;
  TypeInfoHero info;
  InfoDirection direction;
  // Names the field of HeroContainer that holds the icon's picture, so Refresh can fill the icons
  // in one loop without a case per topic.
  std::string HeroContainer::*picture;
};

constexpr std::array<Topic, 4> kTopics = {{
    {"SkillInfo", TypeInfoHero::Skill, InfoDirection::Left, &HeroContainer::SpriteBtnSkill},
    {"Passive1Info", TypeInfoHero::Passive_1, InfoDirection::Center,
     &HeroContainer::SpritePassive_1},
    {"Passive2Info", TypeInfoHero::Passive_2, InfoDirection::Center,
     &HeroContainer::SpritePassive_2},
    {"RebornInfo", TypeInfoHero::Reborn, InfoDirection::Right, &HeroContainer::SpriteReborn},
}};

HeroType Selected() { return DataDynamic::PlayerData().TypeHero; }

}  // namespace

UIHeroes& UIHeroes::Build(Node& view) {
  auto& heroes = view.Add<UIHeroes>();
  Group(view, "Collapse").Add<Button>().clicked.Connect(heroes, &UIHeroes::CloseAllOptions);
  heroes.BuildShowcase(Panel(view, Top(0, -580, 1032, 860)).GetNode());
  heroes.BuildRoster(Panel(view, Top(0, -1412, 1032, 776)).GetNode());
  RoundButton(view, "Back", "ui/icons/arrow_left", TopLeft(98, -222, 100)).SetUpEvent(heroes, [] {
    Screens().uiBallController->Refresh();
  });
  return heroes;
}

void UIHeroes::BuildShowcase(Node& panel) {
  portrait = HeroPortrait::Build(Group(panel, "Portrait", Top(20, -280, 900, 500)));
  // The icons are 120 wide, so the gap between them is the pitch less that: 150 - 120 = 30.
  Node& icons = Row(panel, Bottom(0, 262, 900, 130), kTopicPitchUnits - 120);
  for (std::size_t i = 0; i < kTopics.size(); ++i) {
    topicIcons[i] = Icon(icons, {}, Sized(120));
    HoldForInfo(topicIcons[i], kTopics[i].name, [topic = kTopics[i]](Vec2 position) {
      // The hero is looked up when the event is sent, not when the icon is built, so a held icon
      // explains the current selection.
      Bus().Dispatch(
          EventKey::EventFrameHeroInfo{Selected(), topic.info, position, topic.direction});
    });
  }
  txtSkill = Text(Panel(panel, Bottom(0, 110, 960, 144), kNote), "", Fill(26, 12, 26, 12),
                  kInked.Sized(36));
}

void UIHeroes::BuildRoster(Node& panel) {
  Text(panel, "HEROES", Top(0, -56, 600, 64), kButton.Sized(50));
  for (const HeroContainer& hero : DataConstants::HeroDefault().Heroes) {
    if (hero.IgnoreHero) continue;
    // The number of cards built so far is the index, so an ignored hero leaves no gap. With a
    // kHeroCount of 4, places run from -1.5 to 1.5 and cards from -372 to 372. The row is centred
    // only if kHeroCount equals the number of cards.
    const float place = static_cast<float>(cardHeroes.size()) - (kHeroCount - 1) / 2.f;
    cardHeroes.emplace_back(CardHero::Build(*this, panel, hero.Type, place * kCardPitchUnits));
  }
}

void UIHeroes::Refresh() {
  const HeroContainer& hero = DataConstants::HeroDefault().GetHero(Selected());
  portrait->Show(hero.Type, {.level = "Lv", .gains = true});
  txtSkill->SetText(hero.DescriptionSkill);
  for (std::size_t i = 0; i < kTopics.size(); ++i) {
    topicIcons[i]->SetPicture(hero.*kTopics[i].picture);
  }
  for (const auto& card : cardHeroes) card->UpdateUI();
  isOpeningCard = false;
}

void UIHeroes::Select(HeroType type) {
  if (!DataDynamic::HeroesData().CheckUnlock(type)) return;
  DataDynamic::PlayerData().TypeHero = type;
  PlaySfx(SfxDefine::Equip);
  Refresh();
  portrait->Cheer();
}

void UIHeroes::CloseAllOptions() {
  for (const auto& card : cardHeroes) card->CloseOptions();
  isOpeningCard = false;
}

}  // namespace vantor
