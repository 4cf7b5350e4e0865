#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/records/ball_data.h"
#include "engine/scene/behaviour.h"
#include "foundations/events/event_key.h"

namespace vantor {

class CardBall;
class FadeGroup;
class Image;
class Label;
class ScrollView;

namespace kit {
class SlabButton;
class TabButton;
}  // namespace kit

/// The balls view of the collection page: the first hero, the equipped set, and a card for every
/// kind of ball. In swap mode a chosen ball waits for the card of the set that it is to replace.
class UiBalls final : public Behaviour {
 public:
  static UiBalls& Build(Node& view);

  CardBall& SetCard(int slot) const { return *listCardCombo.at(slot); }
  CardBall& CollectionCard(int index) const { return *listCardCollection.at(index); }
  kit::SlabButton& HeroUpgradeButton() const { return *btnUpgradeHero; }

  void Refresh();
  /// Shows that set and makes it the one in use. Refused in swap mode.
  void UpdateComboUI(int index, bool haveAnim);
  /// Whether the ball is owned and not in the set that is shown.
  bool CanSwap(BallType type) const;
  /// Enters swap mode with that ball, or leaves it with none.
  void SetActiveEventSwapCard(std::optional<BallType> candidate);
  void EventUpgradeHero();

  void OnCreate() override;

 private:
  void BuildHeroPanel(Node& panel);
  void BuildSetPanel(Node& panel);
  void BuildCollection(Node& panel);

  void UpdateHeroInfo();
  void UpdateBallCollection();
  void DrawSet(bool haveAnim);
  void DrawSwapMode();
  void EventCardCombo(int slot);
  /// Puts the chosen ball into the set shown, if the card it names is the one tapped last.
  void OnSwapCardBall(const EventKey::EventSwapCardBall& swap);

  int combo = 0;
  std::optional<BallType> swapBall;
  /// The card of the set tapped last: the only one that answers a swap.
  int indexComboCard = -1;

  Ref<Image> imgAvatar;
  Ref<Label> txtHeroName;
  Ref<Label> txtHeroLevel;
  Ref<Label> txtHeroHp;
  Ref<kit::SlabButton> btnUpgradeHero;

  Ref<Label> txtSet;
  std::array<Ref<kit::TabButton>, BallData::kSets> buttonSelectCombo;
  std::array<Ref<CardBall>, std::tuple_size_v<BallSet>> listCardCombo;

  Ref<Label> txtTitle;
  Ref<Label> txtFound;
  Ref<ScrollView> list;
  std::vector<Ref<CardBall>> listCardCollection;
  Ref<FadeGroup> cgCollection;
  Ref<FadeGroup> cgEquip;
  Ref<CardBall> cardBallEquip;
};

}  // namespace vantor
