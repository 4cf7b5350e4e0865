#pragma once

#include <vector>

#include "data/kinds/game_mode.h"
#include "engine/scene/behaviour.h"
#include "shop/time/countdown.h"

namespace vantor {

class FadeGroup;
class Label;
class UIButton;
class UiHub;

/// The choice between Gold Miner and Piece Trial, each open on four days of the week. It takes the
/// place of the home page's content, and is never on the screen stack.
class UiDallyMode final : public Behaviour {
 public:
  static void Build(UiHub& hub, Node& page);

  static bool IsOpenToday(GameMode mode);

  void Active();
  /// Hides it at once.
  void ResetUi();

 private:
  struct ModeCard {
    GameMode mode;
    Ref<UIButton> button{};
    Ref<Node> cover{};
    Ref<Label> txtEntries{};
    Ref<Label> txtEndsIn{};
    Ref<Label> txtOpensIn{};
  };

  struct Poster;

  void AddCard(const Poster& poster);
  void UpdateUI();
  void Play(GameMode mode);
  void Close();

  std::vector<ModeCard> cards;
  Ref<FadeGroup> cgMain;
  Countdown countdown;
};

}  // namespace vantor
