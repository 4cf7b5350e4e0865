/*
 * Builds the mission panel's nodes once and ties them to the home: a backdrop that closes it when
 * tapped, a frame with the one mission row, the captions, and the home page's button with its red
 * dot. The home's refresh signal runs BeginnerState, so the button follows each refresh.
 */
#include "foundations/kit/kit.h"
#include "home/campaign/campaign_page.h"
#include "home/shell/notification_hub.h"
#include "home/shell/ui_home.h"
#include "shop/tasks/ui_begin_mission.h"

namespace vantor {

void UIBeginMission::Build(UiHub& hub) {
  using namespace kit;
  constexpr Vec2 kFrameSize{1000, 220};
  auto ui = Screen<UIBeginMission>(hub, "UIBeginMission", {.order = 10});
  UIBeginMission& panel = ui.screen;

  panel.mask = Dim(ui.body);
  Tappable(Group(ui.body, "Close"), "Close")
      .SetUpEvent(panel, &UIBeginMission::EventClose)
      .staticAnim = true;

  // It grows out of the home's button, at its left end.
  const Place place = Top(0, -1500, kFrameSize.x, kFrameSize.y);
  panel.frame = Group(ui.body, "Frame");
  // Scaling leaves the pivot where it is, so the frame grows from near its left end and not from
  // its middle.
  panel.frame->SetPivot({0.1f, 0.25f});
  place.ApplyTo(*panel.frame);
  panel.frame->Add<TouchBlocker>();
  panel.mission = panel.AddRow(
      panel.frame, "Mission",
      {.size = kFrameSize, .panel = kSlate, .claimCaption = "Claim", .goCaption = "Go"});

  // A sibling of the frame and not its child, so scaling the frame does not squash the text.
  // Sharing one place lines the two up at full size.
  panel.captions = Group(ui.body, "Captions", place);
  Icon(panel.captions, "ui/icons/side_missions", TopLeft(70, 66, 120));
  Text(panel.captions, "Beginner Missions", TopLeft(450, 56, 620, 80),
       kButton.Left().Tinted(kGold));
  panel.counter = Pill(panel.captions, {}, TopRight(-110, 54, 200, 68));
  Text(panel.captions, "Tap to close", Bottom(0, -70, 600, 60), kBody.Tinted(kMist));

  UiHome& home = *hub.uiHome;
  panel.homeButton = TileButton(home.Campaign().room.beginnerMission, "Missions",
                                "ui/icons/side_missions", "Missions", Sized(160))
                         .SetUpEvent(panel, &UIBeginMission::Active);
  home.Badges().Attach(Notice::BeginnerMission, RedDot(panel.homeButton));
  home.contentRefreshed.Connect(panel, &UIBeginMission::BeginnerState);
  hub.uiBeginMission = panel;
}

}  // namespace vantor
