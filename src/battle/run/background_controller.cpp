/*
 * Builds the layers behind the board once and recolours them for each zone. BuildBackground
 * creates the surround, the floor and a canvas of two halves without pictures or zone colours, and
 * UpdateUI later fills them in from the current zone. The same call hands the board its cell
 * colours.
 */
#include "battle/run/background_controller.h"

#include "battle/level_manager.h"
#include "board/cells/gird_view.h"
#include "data/data_constants.h"
#include "data/tables/zone_data.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "foundations/events/event_dispatcher.h"
#include "foundations/loading/loading_scene.h"

namespace vantor {
namespace {

// Each layer lies 10 below the one before: the floor at tiles - 10, the surround at - 20, the
// edges at - 30.
constexpr int kFloorOrder = BoardOrder::kTiles - 10;
constexpr int kSurroundOrder = kFloorOrder - 10;
constexpr int kEdgeOrder = kSurroundOrder - 10;

/// Half of the canvas, from that fraction of its height up.
Image& AddHalf(Node& canvas, std::string name, float bottom) {
  Node& half = canvas.AddChild(std::move(name));
  half.SetAnchors({0, bottom}, {1, bottom + 0.5f});
  return half.Add<Image>();
}

}  // namespace

BackgroundController& BuildBackground(Node& parent) {
  Node& plane = parent.AddChild("Plane");
  // Stays hidden until PreLoad activates it; TearDown hides it again.
  plane.SetActive(false);
  auto& background = plane.Add<BackgroundController>();
  background.spBackground =
      plane.AddChild("Surround").Add<Sprite>(Picture(), kScreenInWorld.Size(), kSurroundOrder);
  Node& floor = plane.AddChild("Floor");
  floor.SetPosition(kBoardBounds.Centre());
  background.spSquare = floor.Add<Sprite>(Picture(), kBoardBounds.Size(), kFloorOrder);

  Node& edges = plane.AddChild("Edges");
  background.canvasBackground = edges.Add<Canvas>(kEdgeOrder, SortingLayer::Default);
  background.imgTop = AddHalf(edges, "Top", 0.5f);
  background.imgDown = AddHalf(edges, "Down", 0);
  // The zone's backdrop is a large picture, and a battle's first frame would otherwise make it.
  Bus().AddListener<SaveArrived>(background, [](const SaveArrived& arrived) {
    // The zone is looked up when the event arrives, not when the listener is added. The size is
    // converted from world units to pixels.
    arrived.ahead.Add(DataConstants::ZoneData().CurrentZone().Background,
                      kScreenInWorld.Size() * kPixelsPerUnit);
  });
  return background;
}

void BackgroundController::UpdateUI() {
  const Zone& zone = DataConstants::ZoneData().CurrentZone();
  Level().gird->normal = zone.NormalColor;
  Level().gird->highrLight = zone.HighlightColor;
  spBackground->SetPicture(Picture(zone.Background));
  spSquare->SetTint(zone.SquareColor);
  imgTop->SetTint(zone.TopColor);
  imgDown->SetTint(zone.DownColor);
}

}  // namespace vantor
