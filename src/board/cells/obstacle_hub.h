#pragma once

#include "board/idestroy.h"
#include "engine/scene/behaviour.h"

namespace vantor {

struct ObstacleMap;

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
  void LoadObstacle(const ObstacleMap& map);
  void Pool();

  void OnCreate() override;
};

ObstacleHub& BuildObstacleHub(Node& parent);

}  // namespace vantor
