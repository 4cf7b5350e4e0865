/*
 * Lays out the developer panel in two steps: Build makes the empty popup and the floating button,
 * and BuildPages later adds the tabs, the pages and the strip at the foot. A tab and its page
 * share one index, their place in the recipe table; the tab jumps the scroller to it, and
 * ChangerPage uses it to find the page to refresh.
 */
#include "devtools/drag_button.h"
#include "devtools/hack_in_game.h"
#include "devtools/hack_inventory.h"
#include "devtools/run_editors.h"
#include "devtools/run_read_outs.h"
#include "devtools/system_info_tool.h"
#include "devtools/tool_hack.h"
#include "engine/ui/snap_scroller.h"
#include "foundations/kit/kit.h"

namespace vantor {

using namespace kit;

namespace {

/// Above every screen of the game, and below the toast and the fade.
constexpr int kPanelOrder = 40;

struct PageRecipe {
  const char* title;
  ToolPage& (*build)(Node& page);
};

constexpr PageRecipe kPages[] = {
    {"Cheats", HackInGame::Build},         {"Inventory", HackIneventory::Build},
    {"Add powerup", PowerupEditor::Build}, {"Add ball", BallEditor::Build},
    {"Hero stats", PlayerInfoTool::Build}, {"Ball damage", BallInfo::Build},
};

}  // namespace

void ToolHack::Build(UiHub& hub) {
  auto ui = Popup<ToolHack>(hub, "ToolHack",
                            {.title = "Developer",
                             .size{1000, 1740},
                             .order = kPanelOrder,
                             .ribbon = Hue::Purple,
                             .transition = TranstionType::None});
  ui.screen.body = ui.body;
  hub.toolHack = ui.screen;
  // At order 39 the button lies beneath the open panel.
  DragButton::Build(hub.GetNode(), kPanelOrder - 1);
}

void ToolHack::BuildPages() {
  Node& tabs = Grid(body, Top(0, -195, 930, 190), 3, 8);
  Node& view = Group(Panel(body, Fill(35, 300, 35, 150), kWell), "Developer pages", Fill(10));
  view.Add<ClipMask>();
  horizontalScroll = SnapScroller::AddTo(view);
  // ChangerPage reads pages[shown], so the first jump must wait until the loop below has filled
  // the list.
  horizontalScroll->pageChanged.Connect(*this, &ToolHack::ChangerPage);

  for (const auto& [title, build] : kPages) {
    // Taken before the page is added, so the first page gets 0.
    const int index = static_cast<int>(pages.size());
    TabButton& tab = Tab(tabs, title, title, Sized(304, 90));
    tab.SetUpEvent(*this, [this, index] { horizontalScroll->JumpToPage(index); });
    pages.push_back({tab, build(Group(horizontalScroll->Content(), "Page"))});
  }
  BuildSystemInfoTool(Group(body, "SystemInfo", Bottom(0, 92, 900, 90)));
}

}  // namespace vantor
