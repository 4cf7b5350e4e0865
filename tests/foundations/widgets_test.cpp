/*
 * Puts widgets on a sheet, touches them through the fixture and steps frames by hand, then reads
 * back scales, positions, visible characters and click counts. Press and Release take a frame
 * each, so a widget whose durations change can upset the short waits here. The mesh test at the
 * end needs no engine and checks vertices directly.
 */
#include "engine/physics/collider.h"
#include "foundations/decor/bling.h"
#include "foundations/decor/motions.h"
#include "foundations/decor/rounded_quad_mesh.h"
#include "foundations/decor/shiny_effect.h"
#include "foundations/kit/controls.h"
#include "foundations/logs.h"
#include "foundations/stage_fixture.h"
#include "foundations/widgets/rectangles.h"
#include "foundations/widgets/typewriter_text.h"
#include "foundations/widgets/ui_invisible.h"

namespace vantor {
namespace {

class WidgetsTest : public StageFixture {
 protected:
  Image& AddImage(float x = 0) { return kit::Panel(sheet, kit::Centre(x, 0, 200)); }
  UIButton& AddButton() {
    return kit::Tappable(AddImage(), "Button").SetUpEvent(sheet, [this] { ++clicks; });
  }

  Node& sheet = kit::Sheet(Stage(), "Sheet", 0);
  int clicks = 0;
};

TEST_F(WidgetsTest, AButtonRearmsAfterItsPunchEvenIfThePunchIsKilled) {
  UIButton& button = AddButton();
  Tap(button);
  Frames(4);
  Tween::KillAll();
  Tap(button);
  EXPECT_EQ(clicks, 1);
  // Four frames, the two of the second tap and these seven make 13, about 0.22 s, after which the
  // button must have its scale and its clicks back.
  Frames(7);
  EXPECT_EQ(button.GetNode().Scale(), Vec2(1, 1));
  Tap(button);
  EXPECT_EQ(clicks, 2);

  Wait(1);
  button.SetUsable(false);
  Tap(button);
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, AClickMayCloneAndDestroyItsOwnButton) {
  UIButton& button = AddButton();
  Ref<UIButton> clone;
  button.SetUpEvent(sheet, [&] {
    clone = button.GetNode().Clone(&sheet).Get<UIButton>();
    button.GetNode().Destroy();
  });
  Tap(button);
  // The total of 11 is 1 from AddButton's handler, which still runs beside the later one, and 10
  // from here. A handler carried over into the clone would add 1 more.
  clone->SetUpEvent(sheet, [this] { clicks += 10; });
  Tap(*clone);
  EXPECT_EQ(clicks, 11);
}

TEST_F(WidgetsTest, AHoldNeedsAFifthOfASecondButEveryReleaseCounts) {
  std::string events;
  HoldButton& hold = kit::Holdable(AddImage(), "Info");
  hold.SetUpEvent(
      sheet, [&] { events += 'v'; }, [&] { events += '^'; });
  // 0.1 s is too short for the press event and yields only '^'; 0.25 s yields 'v' and then '^'.
  for (float seconds : {0.1f, 0.25f}) {
    Press(hold);
    Wait(seconds);
    Release();
    Wait(0.3f);
  }
  EXPECT_EQ(events, "^v^");
  EXPECT_EQ(hold.GetNode().Scale().x, 1);
}

TEST_F(WidgetsTest, TheTypewriterRevealsEvenly) {
  Label& label = kit::Text(sheet, "<color=#ff0000>0123456789", kit::Fill());
  TypewriterText::DoText(label, 1);
  // The colour tag does not count: ten characters over one second give 5.5 at 0.55 s, of which
  // five are whole.
  Wait(0.55f);
  EXPECT_EQ(label.VisibleCharacters(), 5);
  Wait(0.5f);
  EXPECT_GE(label.VisibleCharacters(), 10);
}

TEST_F(WidgetsTest, AnEntryIsCulledUnlessAWholePixelOfItIsInView) {
  Node& view = AddImage().GetNode();
  // The view spans -100 to 100. An entry at 199 starts at 99 and overlaps by 1; one at 200 starts
  // at 100 and only touches.
  EXPECT_TRUE(UiInvisible::AddTo(AddImage(199).GetNode(), &view).OverlapsViewPort());
  Node& touching = AddImage(200).GetNode();
  UiInvisible::AddTo(touching, &view);
  auto& hub = sheet.Add<UiInvisibleHub>();
  hub.GetItems();
  hub.UpdateUI();
  EXPECT_FALSE(touching.Get<Canvas>()->IsEnabled());
}

TEST_F(WidgetsTest, SnappingBringsAnEntryToTheTopOfItsList) {
  ScrollView& list = kit::List(sheet, "List", kit::Sized(600), 1, 0);
  for (int i = 0; i < 20; ++i) kit::Group(list.Content(), "Row", kit::Sized(500, 100));
  SnapYTo(list, list.Content().Child(5));
  EXPECT_NEAR(list.Content().Child(5).Position().y, list.GetNode().WorldRect().max.y, 1e-3);
}

TEST_F(WidgetsTest, DecorationsKeepGoing) {
  Image& shiny = AddImage();
  AutoStartShinyEffect::AddTo(shiny);
  sheet.Add<ShinyEffectHub>().PlayEffect();
  BlingHub& sparkles = BlingHub::Build(sheet, 1);
  sparkles.PlayAnim();
  Node& rocket = AddImage().GetNode();
  rocket.Add<RocketMove>(rocket, AddImage(0).GetNode(), AddImage(100).GetNode(), 1);
  Image& arrow = AddImage();
  sheet.Add<EffectsButton>(std::vector<Ref<Image>>{arrow});

  Wait(6.5f);
  EXPECT_NEAR(shiny.Shine(), 0.5f, 0.05f);
  EXPECT_NEAR(rocket.AnchoredPosition().x, 50, 12);
  EXPECT_NEAR(arrow.GetNode().AnchoredPosition().y, -75, 2);
  float largestSeen = 0;
  // Keeps the peak over 120 frames, since a single frame may catch the sparkle small. Multiplying
  // by alpha stops a large but transparent one from counting.
  for (int frame = 0; frame < 120; ++frame, Frames(1)) {
    const Node& sparkle = sparkles.GetNode().Child(0);
    largestSeen = std::max(largestSeen, sparkle.Scale().x * sparkle.Get<Image>()->Alpha());
  }
  EXPECT_GT(largestSeen, 1.5f);

  // The sweeps keep their rhythm in real time while the game's time stands still.
  Time::SetScale(0);
  Wait(3.1f);
  EXPECT_EQ(shiny.Shine(), 0) << "a new sweep has begun";
  Time::SetScale(1);
}

TEST_F(WidgetsTest, ABoxMetAtAPointIsNamedInTheLog) {
  Node& box = Stage().AddChild("BoxBoss");
  OnPointBoxColider(box.Add<Collider>(Vec2(100, 100)), {3, 4});
  EXPECT_EQ(TakeLog(), Lines{"BoxBoss"});
}

TEST(RoundedQuadMeshTest, FullOrOversizedRadiiMakeACircle) {
  for (bool percentage : {true, false}) {
    RoundedQuadMesh quad;
    quad.UsePercentage = percentage;
    // A radius of 0.8 exceeds the 0.5 that fits, so it must be cut down to that.
    quad.RoundEdges = percentage ? 1 : 0.8f;
    quad.DoubleSided = true;
    const auto& [vertices, triangles] = quad.UpdateMesh();
    ASSERT_EQ(vertices.size(), 66u);
    EXPECT_EQ(triangles.size(), 64u * 3);
    for (std::size_t rim = 1; rim <= 32; ++rim) {
      EXPECT_NEAR(glm::length(vertices[rim].position), 0.5f, 1e-5);
      // Each side has a centre and 32 rim vertices, 33 in all. The back's rim runs the other way,
      // 65 down to 34 against 1 to 32, so that its triangles face backwards.
      EXPECT_EQ(vertices[66 - rim].position, vertices[rim].position);
    }
  }
}

}  // namespace
}  // namespace vantor
