/*
 * Turns a zone's map into pooled stones and smoke under the hub's node. A stone also marks its
 * cell, which is what bars walkers, while smoke leaves the cell's state alone. Obstacles can
 * remove themselves by counting ended waves, and the hub sweeps up the rest.
 */
#include "board/cells/obstacle_hub.h"

#include "battle/level_manager.h"
#include "board/cells/gird_view.h"
#include "board/geometry.h"
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/map_container.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/pools/pool_manager.h"

namespace vantor {
namespace {

void BuildStone(Node& node) {
  node.SetLayer(Layers::kInviroment);
  node.Add<Collider>(kUnitBox);
  // Left without a picture, since LoadObstacle picks one to suit the square.
  node.Add<Sprite>();
  node.Add<MapObstacle>();
}

/// Zone smoke only veils a cell: it has no collider, and leaves HP numbers readable.
void BuildSmoke(Node& node) {
  node.Add<Sprite>("board/smoke", BoardOrder::kSmoke).SetAlpha(0.6f);
  node.Add<MapObstacle>();
}

void Billow(Node& smoke) {
  // A random period for each cloud keeps them from swelling in step.
  Tween::Scale(smoke, 1.1f, Random::Looks().Range(1.4f, 2.2f))
      .Ease(Ease::InOutSine)
      .Loops(Tween::kForever, Loop::BackAndForth);
}

}  // namespace

void MapObstacle::OnEnable() {
  // Undoes the limit of an earlier use, so SetLife must be called after spawning.
  SetLife(LifeType::Unlimited);
  Bus().AddListener(EventKey::EndWave, *this, &MapObstacle::EndLife);
}

void MapObstacle::OnDisable() { Bus().RemoveListeners(*this); }

void MapObstacle::SetLife(LifeType type, int waves) {
  lifeType = type;
  lifeQuantity = waves;
  curLife = 0;
}

void MapObstacle::EndLife() {
  // Only limited obstacles count waves: with lifeQuantity 2, the second EndWave removes it.
  if (lifeType == LifeType::linited && ++curLife >= lifeQuantity) SetPoolObject();
}

void MapObstacle::SetPoolObject() { Recycle(*this); }

void ObstacleHub::OnCreate() { Bus().AddListener(EventKey::None, *this, &ObstacleHub::Pool); }

void ObstacleHub::LoadObstacleZone() {
  LoadObstacle(DataConstants::MapContainer().GetMap(DataDynamic::ZoneData().Zone));
}

void ObstacleHub::LoadObstacle(const ObstacleMap& map) {
  Pool();
  const auto& cells = Level().gird->listNote;
  for (int index : map.stones) {
    // Map indices are row * kBoardColumns + col; at() throws on one outside the board.
    GirdNote& cell = *cells.at(index);
    cell.SetStone(true);
    const auto stone = Spawn<Sprite>({"Stone", BuildStone}, &GetNode(), cell.Position());
    stone->SetPicture(cell.HightLight() ? "board/stone" : "board/stone_mossy");
    // Rows nearer the hero get a higher order and draw over those behind.
    stone->SetOrder(cell.SortOrder());
  }
  for (int index : map.smoke) {
    Billow(*Spawn({"Smoke", BuildSmoke}, &GetNode(), cells.at(index)->Position()));
  }
}

void ObstacleHub::Pool() { SweepChildren(GetNode()); }

ObstacleHub& BuildObstacleHub(Node& parent) {
  return parent.AddChild("ObstacleHub").Add<ObstacleHub>();
}

}  // namespace vantor
