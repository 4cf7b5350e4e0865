#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/idestroy.h"
#include "engine/scene/behaviour.h"

namespace vantor {

/// One zone's obstacles: a character for each cell, row by row. 0 is empty, 1 a stone and 2 smoke;
/// any other character takes no cell.
struct MapData {
  int idZone = 0;
  std::string Data;
};

/// The obstacle maps of the campaign, from "tables/obstacles.json".
struct MapContainer {
  MapContainer();
  /// Empty for a zone without obstacles.
  std::string_view MapOf(int zone) const;

  std::vector<MapData> maps;
};

enum class LifeType { linited, Unlimited };

/// A stone or a cloud of smoke, which may last only so many waves.
class MapObstacle final : public Component, public IDestroy {
 public:
  void SetLife(LifeType type, int waves = 0);
  void SetPoolObject() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void EndLife();

  LifeType lifeType = LifeType::Unlimited;
  int lifeQuantity = 0;
  int curLife = 0;
};

/// Lays the zone's stones and smoke, and holds them as its children.
class ObstacleHub final : public Behaviour {
 public:
  void LoadObstacleZone();
  /// Lays a map in place of whatever obstacles there are.
  void LoadObstacle(std::string_view map);
  void Pool();

  void OnCreate() override;
};

ObstacleHub& BuildObstacleHub(Node& parent);

}  // namespace vantor
