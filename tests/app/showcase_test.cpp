/*
 * Lays out one sheet that brings many of the engine's drawing parts together, then plays on it and
 * takes its picture. AddCast() adds a row of animated rigs under a shade with a hole. AddPopup()
 * adds a framed popup with rich text, a scrolling list and a button that sets off particles.
 * Box(), Frame() and Text() build the nodes for both.
 */
#include <cstdlib>

#include "engine/particles/particles.h"
#include "engine/render/canvas.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shade.h"
#include "playtest/game_fixture.h"

namespace vantor {
namespace {

Node& Box(Node& parent, std::string name, Vec2 size, Vec2 at = {0, 0}) {
  Node& node = parent.AddChild(std::move(name));
  node.SetSize(size);
  node.SetAnchoredPosition(at);
  return node;
}

// The picture's name also becomes the node's name.
Image& Frame(Node& parent, const std::string& picture, Vec2 size, Vec2 at = {0, 0}) {
  return Box(parent, picture, size, at).Add<Image>("ui/kit/" + picture);
}

Label& Text(Node& parent, std::string_view text, float size, Vec2 at = {0, 0}) {
  // Takes 40 off the parent's width and height, so a centred text keeps a margin of 20: a row of
  // 770 by 150 gives 730 by 110. The parent must have its size by now.
  return Box(parent, "Text", parent.Size() - 40.f, at).Add<Label>(text, size);
}

void AddCast(Node& sheet) {
  Node& row = Box(sheet, "Cast", {1000, 200}, {0, 720});
  row.Add<Layout>(Layout::Row(60));
  for (const char* name : {"enemies/slime", "enemies/zombie", "enemies/bat", "enemies/shaman"}) {
    Box(row, name, {180, 200}).Add<Rig>(name).Play("Idle", true);
  }
  // The hole is a child of the node that carries the shade, and lies at about the height of the
  // row, so part of the cast stays clear.
  Node& hole = Box(Box(sheet, "Shade", {}), "Hole", {330, 330}, {-120, 740});
  hole.Add<Hole>();
  hole.Parent()->Add<Shade>(kInk.WithAlpha(0.6f));
}

void AddRewardList(Node& popup) {
  Frame(popup, "panel_well", {820, 580}, {0, 20});
  Node& view = Box(popup, "List", {800, 560}, {0, 20});
  // Cuts off the rows outside the view, which would otherwise be drawn over the rest of the popup.
  view.Add<ClipMask>();
  Node& content = ScrollView::AddTo(view).Content();
  // The content grows with its rows. Nine rows of 150, eight gaps of 12 and the padding make 1470,
  // far more than the view's 560, so there is something to scroll.
  content.Add<Layout>(Layout::Column(12).Padded(12).Fitted());
  for (int day = 1; day <= 9; ++day) {
    Node& row = Frame(content, "panel_cream", {770, 150}).GetNode();
    Text(row, fmt::format("  Day {}", day), 48).SetAlign(Align::Left).SetOutline({}).SetTint(kInk);
    // Without the cast this would be a whole-number division, giving 0 for the first eight days.
    const float share = static_cast<float>(day) / 9;
    Frame(row, "bar_track", {300, 48}, {20, 0});
    Frame(row, "bar_fill_green", {288, 36}, {20, 0}).SetFill(share);
    // A grey medal lies under a coloured one that is filled clockwise, so on day 3 a third of it
    // shows in colour.
    Frame(row, "round_gold", {110, 110}, {290, 0}).SetGrey(true);
    Frame(row, "round_gold", {110, 110}, {290, 0}).SetFillMode(FillMode::Clockwise).SetFill(share);
  }
}

void AddPopup(Node& sheet) {
  Node& popup = Frame(sheet, "panel_slate", {920, 1200}, {0, -200}).GetNode();
  Text(Frame(popup, "ribbon", {760, 160}, {0, 590}).GetNode(), "REWARDS", 70, {0, 12});
  Box(popup, "Rich text", {800, 150}, {0, 410})
      .Add<Label>(
          "Return daily for <sprite=0> <color=#ffd23c>coins</color>, and win "
          "<size=60><color=#5cc8ff>250</size> <sprite=1> gems on the last day!")
      .SetSprites({"ui/icons/coin", "ui/icons/gem"});
  AddRewardList(popup);
  Node& claim = Frame(popup, "button_green", {440, 150}, {0, -430}).SetShine(0.3f).GetNode();
  Text(claim, "CLAIM", 56, {0, 8});
  claim.Add<Button>().clicked.Connect(claim, [&claim] {
    Box(claim, "Burst", {}, {180, 40}).Add<Particles>("ui/reward_burst");
  });
}

using Showcase = GameFixture;

/// One scene with every kind of thing that the engine draws. To look at it, name a file in the
/// environment variable VANTOR_SHOWCASE.
TEST_F(Showcase, IsPlayedAndDrawnWithoutAFault) {
  Node& sheet = Scene::Current().Create("Showcase");
  sheet.KeepAcrossScenes();
  sheet.Add<Canvas>(9999, SortingLayer::Tutorial);
  sheet.Add<Image>(Picture(), Colour::Hex(0x5aa469));
  AddCast(sheet);
  AddPopup(sheet);
  Step();

  // Rows start 162 apart after a padding of 12, so day 6 begins 822 down, below the view's 560.
  EXPECT_FALSE(Sees("Day 6"));
  Scroll("Day 6");
  EXPECT_TRUE(Sees("Day 6"));
  EXPECT_FALSE(Sees("Day 1"));
  Tap("CLAIM");
  // Long enough for the tap to take effect, yet short enough to find the burst still alive.
  Wait(0.15f);
  EXPECT_TRUE(sheet.Find("Burst")->Get<Particles>()->IsAlive());

  const TemporaryDirectory folder;
  const char* kept = std::getenv("VANTOR_SHOWCASE");
  const std::filesystem::path file = kept ? kept : folder / "showcase.png";
  Shot(file);
  // A plain screen compresses to a small PNG, so a larger file shows that something was drawn.
  constexpr std::uintmax_t kBlankScreenBytes = 50'000;
  EXPECT_GT(std::filesystem::file_size(file), kBlankScreenBytes);
}

}  // namespace
}  // namespace vantor
