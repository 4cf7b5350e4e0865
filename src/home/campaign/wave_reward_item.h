#pragma once

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace vantor {

class Image;
class Label;
class Rig;

/// One place on the bar of milestone chests.
class WaveRewardItem final : public Component {
 public:
  enum class Look { Closed, Claimable, Open };

  static WaveRewardItem& Build(Node& bar);

  Signal<> tapped;
  Signal<> held;

  /// Shows that row of the table, or nothing for a row outside it.
  void Show(int chest, Look look);
  /// Puts it down at once, seen or unseen.
  void Place(float x, bool seen);
  /// Moves it sideways, growing into sight or shrinking out of it.
  void Slide(float distance, bool seen, float seconds);

 private:
  Ref<Node> figure;
  Ref<Rig> closedChest;
  Ref<Image> openChest;
  Ref<Node> badge;
  Ref<Label> txtInfo;
};

}  // namespace vantor
