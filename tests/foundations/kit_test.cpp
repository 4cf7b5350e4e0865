/*
 * Builds a sample page and two popups out of the kit's widgets, draws them and the loading screen,
 * and saves a picture of each. The page is put together from three builders, which place buttons,
 * list rows and counters at fixed offsets. It is queued as a start-up screen, so it appears
 * through SelectUiStart(), while the popups stay hidden until Active() is called. A second test
 * clones a button with a bar inside it and checks that the two copies share no parts.
 */
#include "foundations/kit/kit.h"

#include <cstdlib>

#include "engine/render/screenshot.h"
#include "foundations/loading/loading_scene.h"
#include "foundations/stage_fixture.h"

namespace vantor {
namespace {

using namespace kit;

// The rows are placed by hand at offsets from the top of the page, so a taller row means moving
// the ones below it, including those in BuildSamplePage() and AddSampleList().
void AddSampleButtons(Node& page) {
  Node& slabs = Row(page, Top(0, -370, 1040, 130));
  Slab(slabs, "Claim", "Claim", Sized(250, 120), Hue::Green);
  Slab(slabs, "Home", "Home", Sized(290, 120), Hue::Blue).SetIcon("ui/icons/home");
  Slab(slabs, "Leave", "Leave", Sized(220, 100), Hue::Red);
  // No hue is given here and the button is made unusable, which covers the default colour and the
  // disabled look in one piece.
  Slab(slabs, "Go", "Go", Sized(160, 88)).SetUsable(false);
  Node& priced = Row(page, Top(0, -540, 1040, 190));
  Slab(priced, "Play", "PLAY", Sized(440, 190)).SetPrice(Inline::Stamina, 10);
  Slab(priced, "Redraw", "Redraw", Sized(320, 150), Hue::Green).SetPrice(Inline::Gem, 20);
  // The caption is empty, so the price has to stand on its own.
  Slab(priced, "Buy", "", Sized(240, 100), Hue::Purple).SetPrice(Inline::Coin, 12345);
  Node& small = Row(page, Top(0, -730, 1040, 130), 30);
  RedDot(TileButton(small, "Tasks", "ui/icons/side_tasks", "Tasks", Sized(130))).SetActive(true);
  Slab(small, "Pause", "", Sized(112), Hue::Blue).SetIcon("ui/icons/pause");
  RoundButton(small, "Info", "ui/icons/info", Sized(100));
  Toggle(small, "Music", Sized(176, 88)).SetState(true);
  Toggle(small, "Sound", Sized(176, 88));
  TickBox(small, "Tick", Sized(88)).SetState(true);
}

void AddSampleList(Node& page) {
  Node& tabs = Row(page, Top(0, -1150, 1000, 100), 8);
  // One tab is selected and the other is not, so that both looks are in the picture.
  Tab(tabs, "Daily", "Daily", Sized(300, 100)).SetSelected(true);
  Tab(tabs, "Weekly", "Weekly", Sized(300, 100));
  Image& panel = Panel(page, Fill(24, 1196, 24, 24));
  ScrollView& list = List(Panel(panel, Fill(30, 30, 30, 44), kWell), "Tasks", Fill(8));
  // The counts cover an empty bar, the smallest fill of 1/30, a middle one of 12/30 = 0.4 and a
  // full one. Only the rows at 30 show their reward as claimed.
  for (int done : {0, 1, 12, 30, 30}) {
    Image& row = Panel(list.Content(), Sized(930, 170), kTile);
    Reward(row, Left(90, 4, 124)).Show(ResourcesType::Coin, 500).SetClaimed(done == 30);
    Text(row, "Defeat 30 enemies", TopLeft(420, -50, 500, 60), kBody.Left());
    Bar(row, BottomLeft(400, 60, 460, 44), Hue::Green).SetCount(done, 30);
    Slab(row, "Go", "Go", Right(-130, 4, 210, 100), Hue::Blue);
  }
}

void BuildSamplePage(UiHub& hub) {
  auto ui = Screen<UiPopup>(hub, "Page", {.backdrop = "home/sky"});
  Node& counters = Row(Panel(ui.body, Top(0, -62, 1080, 124), kStrip), Fill(), 36);
  // The fill and the text are set apart from each other here, unlike with SetCount(), so the two
  // have to be kept in step by hand.
  Bar(counters, Sized(240, 48)).SetFill(0.62f).SetText("62%");
  Pill(counters, ResourceIcon(ResourcesType::Energy), Sized(230, 64), "20/30");
  Pill(counters, ResourceIcon(ResourcesType::Coin), Sized(230, 64), KFormat(12400));
  Pill(counters, ResourceIcon(ResourcesType::Gem), Sized(200, 64), "380");
  Text(ui.body, "2. Mossy Hollow", Top(0, -190, 900, 90), kTitle);
  Text(ui.body, "Level 4 <sprite=0> <color=#20E208>5</color>", Top(0, -262, 900, 56),
       kBody.WithArrow());
  AddSampleButtons(ui.body);
  Node& prizes = Grid(ui.body, Top(0, -955, 1040, 250), 8, 8);
  // Runs over the table of names, so a type added there is drawn too. The cast needs the enum to
  // count up from 0 in step with that table.
  for (std::size_t type = 0; type < kResourcesTypeNames.size(); ++type) {
    Reward(prizes, Sized(120)).Show(static_cast<ResourcesType>(type), 25);
  }
  Badge(prizes, "NEW", Sized(120, 64), Hue::Red);
  Badge(prizes, "40", Sized(90, 64));
  Price(prizes, Inline::GemGrey, 80, Sized(120, 60));
  AddSampleList(ui.body);
  // This is what lets SelectUiStart() open the page; a page that is built but not queued would be
  // missing from the first picture.
  hub.AddUiStart(UiStart::Resume, ui.screen);
}

// Returns the popup still closed. The caller passes the name of the panel picture, so that one
// layout can be drawn on different backings.
UiPopup& BuildSamplePopup(UiHub& hub, const char* panel) {
  auto ui =
      Popup<UiPopup>(hub, "Popup", {.title = "Offline earnings", .size{920, 900}, .panel = panel});
  Text(Panel(ui.body, Top(0, -220, 780, 190), kNote),
       "Your heroes kept digging while you were away.", Fill(24), kInked);
  Node& prizes = Row(Panel(ui.body, Centre(0, -20, 780, 230), kWell), Fill(), 24);
  // The three rewards take different paths through the widget: a resource with an amount, a
  // picture with its own text and rarity, and a resource with a mark over it.
  Reward(prizes, Sized(170)).Show(ResourcesType::Coin, 123456);
  Reward(prizes, Sized(170)).Show("balls/fire", "x3", Rarity::Epic);
  Reward(prizes, Sized(170)).Show(ResourcesType::Gem, 30).Mark("ui/icons/lock");
  Slab(ui.body, "Claim", "Claim", Bottom(0, 150, 380, 130), Hue::Green);
  return ui.screen;
}

class KitTest : public StageFixture {
 protected:
  /// Draws the screen; set VANTOR_SHOTS to a directory to keep the picture.
  void Draw(const std::string& name) {
    // Gives a popup opened just before time to finish growing in, so the picture shows it at rest.
    Wait(0.5f);
    // getenv gives null when the variable is not set, and the picture then goes to the test's
    // temporary directory.
    const char* kept = std::getenv("VANTOR_SHOTS");
    SaveScreenshot(std::filesystem::path(kept ? kept : testing::TempDir()) / (name + ".png"),
                   ShotSize::Half);
  }
};

// A picture that the kit names and the assets lack is an error in the log.
TEST_F(KitTest, EveryPieceDrawsWithPicturesThatExist) {
  std::vector<Ref<UiPopup>> popups;
  Build([&](Node& scene) {
    UiHub& hub = UiHub::Build(scene);
    BuildSamplePage(hub);
    for (const char* panel : {kSlate, ""}) popups.emplace_back(BuildSamplePopup(hub, panel));
  });
  Screens().SelectUiStart();
  Draw("kit_page");
  popups[0]->Active();
  Draw("kit_popup");
  // Closes the first popup, so that the next picture has only the second one, with the toast
  // floating over it.
  Ui().Pop();
  popups[1]->Active();
  Toast("Ads is not Loaded");
  Draw("kit_floating");
  // The panel is made opaque by hand, and the slider is started half a second before the drawing,
  // so it is caught while still running.
  Build([](Node& scene) { LoadingScene::Build(scene).Panel().SetAlpha(1); });
  LoadingScene::Instance()->LoadSlider();
  Draw("kit_loading");
}

TEST_F(KitTest, AClonedWidgetChangesItsOwnPartsOnly) {
  Node& sheet = Sheet(Stage(), "Sheet", 0);
  SlabButton& slab = Slab(sheet, "Buy", "Buy", Centre(0, 0, 380, 130));
  // The bar is a child of the button, so the clone has to copy a widget within a widget.
  ProgressBar& bar = Bar(slab, Bottom(0, 0, 300, 48)).SetCount(1, 4);
  Node& clone = slab.GetNode().Clone(&sheet);

  clone.Get<SlabButton>()->SetCaption("Sold");
  // More than the goal: 9 of 4 must fill the bar to 1 and no further. Had the clone kept pointers
  // to the parts of its source, this and the new caption would show up in the original, which
  // still has to read "Buy" and "1/4".
  clone.GetInChildren<ProgressBar>()->SetCount(9, 4);
  EXPECT_EQ(slab.Caption().Text(), "Buy");
  EXPECT_EQ(bar.Caption().Text(), "1/4");
  EXPECT_EQ(clone.GetInChildren<ProgressBar>()->Fill(), 1);
}

}  // namespace
}  // namespace vantor
