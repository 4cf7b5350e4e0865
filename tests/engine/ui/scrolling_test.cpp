/*
 * Drives nested scrollers with drags, wheel and direct calls, then checks where they come to rest
 * and what they report. The first fixture puts a vertical list inside a horizontal pager, so that
 * both compete for the same finger. Page changes go to the diary as "from>to", next to the names
 * of clicked rows. Scrollers move over several frames, so a test steps until they settle before it
 * reads a final position. The later tests cover lists that reuse few cells and grids that wait for
 * their canvas.
 */
#include "engine/math/random.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/snap_scroller.h"
#include "engine/ui/touch_fixture.h"
#include "engine/ui/virtual_list.h"

namespace vantor {
namespace {

/// Three pages, of which the middle one is shown and holds a list of ten rows, 200 high.
class Scrolling : public TouchFixture {
 protected:
  static constexpr int kSettleFrames = 80;

  Scrolling() {
    page.Add<ClipMask>();
    // The list page is added last because the fields are set up in order; this moves it between
    // the other two, to the index 1 at which the pager starts.
    page.SetSiblingIndex(1);
    list.Content().Add<Layout>(Layout::Column().Fitted());
    for (int i = 0; i < 10; ++i) AddButton(list.Content(), fmt::format("row{}", i), {800, 200});
    pager.pageChanged.Connect(
        owner, [this](int to) { diary.push_back(fmt::format("{}>{}", pager.PreviousPage(), to)); });
    Step();
  }

  // The fields below add to this pager's content and the constructor body uses them all, so the
  // pager has to come first and the list after its page.
  SnapScroller& pager = SnapScroller::AddTo(Box(node, "pager", {1000, 1000}), 1);
  Node& first = Box(pager.Content(), "first", {1000, 1000});
  Node& last = Box(pager.Content(), "last", {1000, 1000});
  Node& page = Box(pager.Content(), "list", {1000, 1000});
  ScrollView& list = ScrollView::AddTo(page);
};

TEST_F(Scrolling, ADragGoesToTheScrollerOfItsAxisAndCancelsTheClick) {
  // The top of the list is at 500, so the centre is 500 down the content: 500 / 200 falls in row
  // 2. After scrolling by 400 it is 900 down, in row 4.
  EXPECT_EQ(Tap(), "row2");
  // The ten resting frames let the finger's speed die away, so the list stays at 400 instead of
  // coasting on.
  Drag({0, 0}, {60, 400}, 10);
  Step(kSettleFrames);
  EXPECT_EQ(Notes(), "");
  EXPECT_NEAR(list.Offset(), 400, 1);
  EXPECT_EQ(Tap(), "row4");
  EXPECT_EQ(Tap({0, -600}), "") << "the rows beyond the mask";

  // Mostly sideways, so the pager takes it and the 60 upwards must not move the list.
  Drag({200, 0}, {-200, 60});
  Step(kSettleFrames);
  EXPECT_EQ(Notes(), "1>2");
  EXPECT_NEAR(list.Offset(), 400, 1);
  EXPECT_NEAR(last.Position().x, 0, 1e-4f);
}

TEST_F(Scrolling, AFlingCoastsOnAndComesToRestWithinBounds) {
  // Released without a rest: the drag itself gives 200, and the fling has to add more than another
  // 200.
  Drag({0, 0}, {0, 200});
  Step(kSettleFrames);
  EXPECT_GT(list.Offset(), 400);
  EXPECT_FALSE(list.IsMoving());

  // 900 more from beyond 400 passes the range of 1000 (2000 of rows less 1000 of view). The list
  // may overshoot under the finger and must return to the end.
  Drag({0, -450}, {0, 450});
  EXPECT_GT(list.Offset(), list.Range());
  Step(kSettleFrames);
  EXPECT_NEAR(list.Offset(), 1000, 0.01f);
}

TEST_F(Scrolling, TheContentPositionCanBeSetOrWheeledAndIsKeptInBounds) {
  list.Content().SetAnchoredPosition({0, 5000});
  Step();
  EXPECT_NEAR(list.Offset(), 1000, 0.01f);

  // Raises the content to 2500 and the range to 1500, so 1400 is kept. With the old range it would
  // be cut to 1000.
  AddButton(list.Content(), "new", {800, 500});
  list.Content().SetAnchoredPosition({0, 1400});
  Step();
  EXPECT_NEAR(list.Offset(), 1400, 0.01f) << "the new row counts at once";

  Queue(Kind::Wheel, {0, 0}, 1);
  Step();
  EXPECT_LT(list.Offset(), 1300);
}

TEST_F(Scrolling, PagesChangeOnlyForASwipeACallOrALostPage) {
  // A tenth of a page with a rest at the end is no swipe, and setting the current page again
  // reports nothing either.
  Drag({0, 0}, {-100, 0}, 10);
  pager.SetPage(1);
  EXPECT_EQ(Notes(), "");
  // The second argument reports the page even though it is unchanged, hence "1>1". The second
  // GoToNext is already at the last page and adds no note.
  pager.SetPage(1, true);
  pager.GoToNext();
  pager.GoToNext();
  EXPECT_EQ(Notes(), "1>1 1>2");

  last.SetActive(false);
  // Even with its tweens killed, the pager has to bring the list page to the centre.
  Tween::KillAll();
  Step(kSettleFrames);
  EXPECT_EQ(Notes(), "2>1");
  EXPECT_NEAR(page.Position().x, 0, 1e-4f);
}

/// Shows a canvas from a late update, after the scrollers that it holds have had theirs.
class LateShow final : public Component {
 public:
  explicit LateShow(Canvas& canvas) : canvas(canvas) {}
  void LateUpdate() override {
    // Clears the flag as it reads it, so one request shows the canvas once.
    if (std::exchange(due, false)) canvas->SetEnabled(true);
  }
  bool due = false;

 private:
  Ref<Canvas> canvas;
};

TEST_F(Scrolling, AScrollerRestingBehindAHiddenCanvasCatchesUpWithEveryChangeOnceShown) {
  // The same pager twice: one always in sight, and one whose canvas comes and goes at random.
  Node& hider = Box(node, "hider", {1000, 1000});
  Canvas& hiding = hider.Add<Canvas>();
  const auto make = [this](Node& parent, std::string name) -> SnapScroller& {
    SnapScroller& pager = SnapScroller::AddTo(Box(parent, std::move(name), {1000, 1000}), 0);
    for (int i = 0; i < 4; ++i) Box(pager.Content(), "page", {1000, 1000});
    pager.pageChanged.Connect(owner, [this, &pager](int to) {
      diary.push_back(fmt::format("{}:{}>{}", pager.GetNode().Name(), pager.PreviousPage(), to));
    });
    return pager;
  };
  SnapScroller& seen = make(node, "seen");
  SnapScroller& unseen = make(hider, "unseen");
  LateShow& lateShow = hider.Add<LateShow>(hiding);
  // Writes the state down as text. Default float formatting gives the shortest text that reads
  // back as the same value, so comparing the lines compares positions exactly.
  const auto where = [](const SnapScroller& pager) {
    std::vector<std::string> places{
        fmt::format("{} {}", pager.CurrentPage(), pager.PreviousPage())};
    for (const Ref<Node>& page : pager.Content().Children()) {
      if (page->IsDestroyed()) continue;
      // Where a page that is away stands is not seen, and it is placed again when it is back.
      const Vec2 at = page->IsActiveSelf() ? page->LocalPosition() : Vec2{0, 0};
      places.push_back(fmt::format("{} {} {}", page->IsActiveSelf(), at.x, at.y));
    }
    places.push_back(fmt::format("{}", pager.Content().LocalPosition().x));
    return places;
  };

  Random random(13);
  for (int round = 0; round < 400; ++round) {
    // Drawn once per round, outside the loop over the pagers, so both get the same change. Draws
    // above 6 change nothing, and a pick beyond the children leaves page null but still goes to
    // SetPage and JumpToPage.
    const int change = random.Range(0, 9);
    const int pick = random.Range(0, 6);
    for (SnapScroller* pager : {&seen, &unseen}) {
      Node& pages = pager->Content();
      Node* page = pick < pages.ChildCount() ? &pages.Child(pick) : nullptr;
      if (change == 0 && pages.ChildCount() < 7) {
        Box(pages, "page", {1000, 1000});
      } else if (change == 1 && page) {
        page->SetActive(!page->IsActiveSelf());
      } else if (change == 2 && page && pages.ChildCount() > 1) {
        page->Destroy();
      } else if (change == 3 && page) {
        page->SetSize({1000, 200.f * static_cast<float>(pick + 1)});
      } else if (change == 4) {
        pager->SetPage(pick);
      } else if (change == 5) {
        pager->JumpToPage(pick, pick % 2 == 0);
      } else if (change == 6) {
        pager->GetNode().SetSize({1000.f + 100.f * static_cast<float>(pick), 1000});
      }
    }
    if (random.Chance(25)) hiding.SetEnabled(!hiding.IsEnabled());
    // The canvas may thus come back in the middle of a frame, when its pager has already had its
    // late update.
    if (!hiding.IsEnabled() && random.Chance(30)) lateShow.due = true;
    // A few frames only, so the comparison often catches the pagers in motion.
    Step(random.Range(1, 4));
    // The page changes are heard at the same moments, shown or not.
    std::string seenNotes;
    std::string unseenNotes;
    for (const std::string& line : std::exchange(diary, {})) {
      (line.starts_with("seen") ? seenNotes : unseenNotes) += line.substr(line.find(':')) + " ";
    }
    ASSERT_EQ(seenNotes, unseenNotes) << "round " << round;
    ASSERT_EQ(seen.CurrentPage(), unseen.CurrentPage()) << "round " << round;
    // Positions may lag behind while hidden, but the notes and the current page may not.
    if (hiding.IsEnabled()) {
      ASSERT_EQ(where(seen), where(unseen)) << "round " << round;
    }
  }
}

using Lists = TouchFixture;

TEST_F(Lists, AVirtualListKeepsOnlyTheRowsInSight) {
  Node& view = Box(node, "view", {1000, 1000});
  ScrollView& scroll = ScrollView::AddTo(view);
  const Template row{"row", [](Node& look) { look.SetSize({900, 400}); }};
  auto& list = view.Add<VirtualList>(scroll, 450.f, row);
  list.SetFiller([](Node& cell, int index) { cell.SetName(fmt::format("Cell {}", index)); });
  list.Reload(1000);
  // The view covers 225400 to 226400, which touches the slots 500 to 503 of 450 each, hence four
  // cells. The centre of slot 501 is 275 below the top, at 225 canvas units or 2.25 in world
  // units.
  scroll.SetOffset(450 * 500 + 400);
  Step();
  EXPECT_EQ(scroll.Content().ChildCount(), 4);
  EXPECT_NEAR(view.Find("Cell 501")->WorldRect().Centre().y, 2.25f, 0.01f);

  list.Reload(1);
  EXPECT_NEAR(scroll.Offset(), 0, 0.01f);
  const auto shown = [](const Ref<Node>& cell) { return cell->IsActive(); };
  // Counts active cells, as the content may still hold others that are switched off.
  EXPECT_EQ(std::ranges::count_if(scroll.Content().Children(), shown), 1);
}

TEST_F(Lists, AGridFitsItsActiveChildrenAndRestsWhileItsCanvasIsOff) {
  Node& grid = Box(node, "grid", {400, 0});
  grid.Add<Layout>(Layout::Grid(2, {20, 10}).Padded(5).Fitted());
  for (int i = 0; i < 4; ++i) Box(grid, "cell", {100, 50});
  grid.Child(1).SetActive(false);
  canvas.SetEnabled(false);
  Step();
  EXPECT_EQ(grid.Size().y, 0);

  canvas.SetEnabled(true);
  Step();
  // Three active cells make two rows: 2 * 50 + 10 between them + 2 * 5 of padding = 120. The
  // inactive child takes no place, so child 2 moves up into the first row.
  EXPECT_EQ(grid.Size(), Vec2(400, 120));
  EXPECT_EQ(grid.Child(2).LocalPosition(), Vec2(60, 30));
  EXPECT_EQ(grid.Child(3).LocalPosition(), Vec2(-60, -30));
}

}  // namespace
}  // namespace vantor
