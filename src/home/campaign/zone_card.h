#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace vantor {

class GridHome;
class Image;
class Label;
class LineMove;

/// The selected zone on the home page: its name, the best wave, and a floating island with a
/// preview of its board. A tap opens the zone list.
class ZoneCard final : public Component {
 public:
  static ZoneCard& Build(Node& page);

  void RefreshUIZone();
  /// Shows the current zone's island and figures, as the refresh does, but leaves the figures
  /// where they stand: that takes the looks stream, which only the refresh may draw from.
  void ShowZoneAhead();
  /// Starts or stops the highlight, the bobbing and the light that runs round the board.
  void ActionAnimationIcons(bool status);

 private:
  /// The current zone's island, and its board in the zone's colours.
  void ShowIsland();

  Ref<Label> txtName;
  Ref<Label> txtWave;
  Ref<Image> imgIsland;
  Ref<Image> highlight;
  Ref<GridHome> grid;
  Ref<LineMove> light;
  Tween sAnim1;
};

}  // namespace vantor
