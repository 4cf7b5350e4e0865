#pragma once

#include <array>
#include <vector>
#include "battle/screens/picks/powerup_offers.h"
#include "foundations/screens/ui_base_view.h"

namespace vantor {

class FadeGroup;
class Label;
class PowerupCard;
class UIButton;
class UiHub;

/// The piece trial's pick: the battle stands still while the player marks three of nine powerups.
class UiPowerupModePiece final : public UiPopup {
 public:
  static void Build(UiHub& hub);

  void Active() override;
  void Push() override;
  void Pop() override;

 private:
  static constexpr std::size_t kPicks = 3;

  struct Cell {
    Ref<PowerupCard> card;
    Ref<Node> mark;
  };

  void OnSelected(std::size_t slot);
  void ShowMarks();
  void EventButtonConfirm();

  PieceTrialSet offered{};
  /// Slots, in the order in which they were marked.
  std::vector<std::size_t> marked;
  std::array<Cell, kPieceTrialSlots> contents;
  Ref<FadeGroup> cgMain;
  Ref<UIButton> btnConfirm;
  Ref<Node> confirmGlow;
  Ref<Label> txtSelected;
};

}  // namespace vantor
