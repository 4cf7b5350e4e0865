/*
 * Feeds queued touch events through whole frames and checks which widget reacts. Queue turns
 * canvas units into pixels, Step lets the engine take the events, and the widgets' listeners write
 * to a diary that Tap and Notes hand back and empty. An empty string therefore means that no
 * listener noted anything. Later siblings lie on top, and the steps of a test build on the state
 * left by the ones before.
 */
#include "engine/text/label.h"
#include "engine/ui/check_box.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/touch_fixture.h"

namespace vantor {
namespace {

using Routing = TouchFixture;

TEST_F(Routing, AFlickWithinOneFrameStillShowsEveryPhase) {
  Queue(Kind::Press);
  // Both moves share one Moved frame, so the four events fill three frames and the fourth reports
  // None, with the position kept.
  Queue(Kind::Move, {50, 0});
  Queue(Kind::Move, {100, 200});
  Queue(Kind::Release, {100, 200});
  for (const auto phase :
       {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::None}) {
    Step();
    EXPECT_EQ(Input::Current().Phase(), phase);
  }
  EXPECT_EQ(Input::Current().Position(), Vec2(1, 2));
}

TEST_F(Routing, OnlyWhatAsksForTouchesTakesThemAndTheTopmostWins) {
  AddButton(node, "below", {400, 400});
  AddButton(node, "above");
  Box(node, "picture", {1000, 1000}).Add<Image>();
  EXPECT_EQ(Tap(), "above");
  // 150 is past the edge of "above" at 100 but within that of "below" at 200. At 400 only the
  // picture is left, which takes no touch.
  EXPECT_EQ(Tap({150, 0}), "below");
  EXPECT_TRUE(Input::Current().IsOverInterface());
  EXPECT_EQ(Tap({400, 0}), "");
  EXPECT_FALSE(Input::Current().IsOverInterface());

  Box(node, "backdrop", {1000, 1000}).Add<TouchBlocker>();
  EXPECT_EQ(Tap(), "");
}

TEST_F(Routing, CanvasesFadeGroupsAndMasksEachHaveTheirSay) {
  Node& popup = Box(node, "popup", {100, 100});
  auto& sheet = popup.Add<Canvas>(10);
  auto& group = popup.Add<FadeGroup>(0.f);
  AddButton(popup, "front");
  AddButton(node, "back");
  EXPECT_EQ(Tap(), "front") << "sorted above a later sibling, and invisible";

  // A group that is not interactable still swallows the tap. Only when it stops blocking does the
  // tap reach "back".
  group.SetInteractable(false);
  EXPECT_EQ(Tap(), "");
  group.SetBlocksTouches(false);
  EXPECT_EQ(Tap(), "back");
  // Without this the group would go on letting taps through, and the check of the canvas below
  // would prove nothing.
  group.SetEnabled(false);

  sheet.SetTakesInput(false);
  EXPECT_EQ(Tap(), "back");
  sheet.SetTakesInput(true);

  popup.Add<ClipMask>();
  // The mask ends at 50, so the part of "front" from 50 to 100 no longer takes touches.
  EXPECT_EQ(Tap({80, 0}), "back");
  // This silences "back", while the popup goes on taking taps through its own canvas.
  canvas.SetEnabled(false);
  EXPECT_EQ(Tap({80, 0}), "");
  EXPECT_EQ(Tap(), "front");
}

TEST_F(Routing, TheReleaseGoesToThePressedWidgetButTheClickNeedsTheFingerThere) {
  AddButton(node, "a").Get<Button>()->released.Connect(owner, Note("released"));
  AddButton(node, "b", {200, 200}, {300, 0});
  Drag({0, 0}, {300, 0});
  EXPECT_EQ(Notes(), "released");
  // 60 is still inside the button, whose edge is at 100, so a click follows the release.
  Drag({0, 0}, {60, 0});
  EXPECT_EQ(Notes(), "released a");
}

TEST_F(Routing, ACloneTakesTapsWithoutTheListenersAndMayDieInItsOwnClick) {
  Node& copy = AddButton(node, "original").Clone(&node);
  copy.Get<Button>()->clicked.Connect(owner, [&copy] { copy.Destroy(); });
  // The clone lies on top and takes this tap. Its only listener destroys it, which clears the way
  // to the original.
  EXPECT_EQ(Tap(), "");
  EXPECT_EQ(Tap(), "original");
}

TEST_F(Routing, ADraggedButtonFollowsTheFingerAndIsNotClicked) {
  Node& button = AddButton(node, "button");
  button.Add<DragHandle>().moved.Connect(
      owner, [&](Vec2 by) { button.SetAnchoredPosition(button.AnchoredPosition() + by); });
  // The finger is still over the button at the release, so it is the drag that rules out the
  // click.
  Drag({0, 0}, {120, -400});
  EXPECT_EQ(Notes(), "");
  EXPECT_LT(glm::distance(button.AnchoredPosition(), {120, -400}), 0.01f);
}

TEST_F(Routing, CheckBoxAndSliderReportOnlyWhatThePlayerDoes) {
  Node& box = Box(node, "box", {100, 100});
  Node& tick = box.AddChild("tick");
  auto& check = box.Add<CheckBox>(tick);
  check.ClickEvent.Connect(owner, [this](bool on) { diary.push_back(on ? "on" : "off"); });
  check.SetState(true);
  // Had SetState reported its change, this would read "on off".
  EXPECT_EQ(Tap(), "off");
  EXPECT_FALSE(tick.IsActive());

  Node& track = Box(node, "track", {400, 50}, {0, 300});
  Node& bar = track.AddChild("bar");
  auto& slider = track.Add<Slider>(bar);
  Tap({100, 300});
  // The track runs from -200 to 200, so a tap at 100 fills (100 + 200) / 400 of its width of 400,
  // which is 300.
  EXPECT_NEAR(bar.Size().x, 300, 0.01f);
  // The finger ends beyond the track on both axes, yet the slider keeps the drag and stops at 1.
  Drag({100, 300}, {500, 0});
  EXPECT_EQ(slider.Value(), 1);
}

TEST_F(Routing, TypingReplacesTheTextOfTheInputTappedLast) {
  Node& field = Box(node, "field", {400, 100});
  auto& input = field.Add<TextInput>(field.Add<Label>());
  input.SetText("old");
  Tap();
  Queue(Kind::Text, {}, 0, "12");
  Queue(Kind::Text, {}, 0, "é");
  // One erase removes the whole "é", although it takes two bytes in UTF-8.
  Queue(Kind::Erase);
  Tap({0, 500});
  Queue(Kind::Text, {}, 0, "lost");
  Step();
  EXPECT_EQ(input.Text(), "12");
  EXPECT_EQ(field.Get<Label>()->Text(), "12");
}

TEST_F(Routing, ADropDownUnfoldsOverMasksAndFoldsOnAPickOrATapOutside) {
  Node& box = Box(node, "choice", {400, 100}, {0, 300});
  box.Add<ClipMask>();
  const Template row{"row", [](Node& look) { look.Add<Label>(); }};
  auto& choice = box.Add<DropDown>(box.Add<Label>(), std::vector<std::string>{"a", "b", "c"}, row);
  AddButton(node, "beneath", {1000, 400}, {0, 0});

  Tap({0, 300});
  // The rows hang below the box at its height of 100, centred on 200, 100 and 0, so this picks
  // "b". The button beneath covers the same point and must not hear the tap.
  EXPECT_EQ(Tap({0, 100}), "");
  EXPECT_EQ(choice.Value(), 1);
  EXPECT_EQ(box.Get<Label>()->Text(), "b");

  Tap({0, 300});
  // The tap outside only folds the list, even though it lands on the button. The next one gets
  // through where row "c" was.
  EXPECT_EQ(Tap({400, 0}), "");
  EXPECT_EQ(Tap({0, 0}), "beneath");
  EXPECT_EQ(choice.Value(), 1);
}

}  // namespace
}  // namespace vantor
