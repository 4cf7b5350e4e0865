#pragma once

#include <array>
#include <vector>

#include "data/kinds/hero_type.h"
#include "engine/scene/component.h"

namespace vantor {

class CardHero;
class HeroPortrait;
class Image;
class Label;

/// The heroes view of the collection page: the selected hero above, and the roster below.
class UIHeroes final : public Component {
 public:
  static UIHeroes& Build(Node& view);

  /// A card's option panel is unfolding.
  bool isOpeningCard = false;

  void Refresh();
  /// Takes that hero into the next battles, if it is unlocked.
  void Select(HeroType type);
  void CloseAllOptions();

 private:
  void BuildShowcase(Node& panel);
  void BuildRoster(Node& panel);

  Ref<HeroPortrait> portrait;
  Ref<Label> txtSkill;
  /// By `TypeInfoHero`.
  std::array<Ref<Image>, 4> topicIcons;
  std::vector<Ref<CardHero>> cardHeroes;
};

}  // namespace vantor
