/*
 * Builds the popup that lists the zones, with rows made from the `ZoneInfoItem` template and
 * filled by index. Opening it reloads the list with the number of zones from the save.
 */
#include "home/campaign/popup_zone_info.h"

#include <fmt/format.h>

#include "data/data_dynamic.h"
#include "engine/ui/virtual_list.h"
#include "foundations/kit/kit.h"
#include "home/campaign/zone_info_item.h"

namespace vantor {
namespace {

constexpr float kRowUnits = 450;

}  // namespace

void PopupZoneInfo::Build(UiHub& hub) {
  auto ui = kit::Popup<PopupZoneInfo>(hub, "PopupZoneInfo",
                                      {.title = "ZONES",
                                       .size{1000, 1680},
                                       .ribbon = kit::Hue::Blue,
                                       .transition = TranstionType::TopIn});
  kit::Panel(ui.body, kit::Fill(22, 84, 22, 34), kit::kWell);
  ScrollView& view = kit::List(ui.body, "Zones", kit::Fill(24, 92, 24, 42), 0);
  auto& list = view.GetNode().Add<VirtualList>(view, kRowUnits,
                                               Template{"ZoneInfoItem", ZoneInfoItem::Build});
  // Rows count from the top but zones from 1 at the bottom: with 12 rows, index 0 shows zone 12
  // and index 11 shows zone 1.
  list.SetFiller([&list](Node& row, int index) {
    row.SetName(fmt::format("Cell {}", index));
    row.Get<ZoneInfoItem>()->UpdateUI(list.Count() - index);
  });
  ui.screen.scroller = list;
  hub.popupInfoZone = ui.screen;
}

// Reloading on each refresh lets the list follow a number that has changed since it was last
// shown.
void PopupZoneInfo::Refresh() { scroller->Reload(DataDynamic::ZoneData().GetZoneOnUi()); }

}  // namespace vantor
