#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantor {

class Image;
class Rig;

/// A small picture of the battle's board, with some of the zone's enemies idling on it.
class GridHome final : public Component {
 public:
  /// Fills the node's rectangle with the cells.
  static GridHome& Build(Node& board);

  void UpdateColorGrid();
  /// Scatters that zone's enemies afresh; zone 0 leaves them as they are.
  void UpdateEnemiesZone(int zone);
  /// Shows that zone's enemies, idling from the start of their clip, where they last stood; zone 0
  /// leaves them as they are. Scattering them is the rest of `UpdateEnemiesZone`.
  void ShowFiguresOf(int zone);

 private:
  /// Row by row from the far side.
  std::vector<Ref<Image>> listNote;
  std::vector<Ref<Rig>> listEnemies;
};

}  // namespace vantor
