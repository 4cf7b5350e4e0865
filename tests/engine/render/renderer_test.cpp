#include <algorithm>
#include <array>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/assets/workers.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/render_fixture.h"
#include "engine/render/screenshot.h"
#include "engine/render/warm_up.h"
#include "engine/text/label.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using RendererTest = RenderFixture;

TEST_F(RendererTest, PicturesTextBlendsAndMasksShareOneBatch) {
  for (int i = 0; i < 20; ++i) {
    Node& node = stage.AddChild("thing");
    node.SetSize({1, 1});
    node.Add<ClipMask>();
    node.Add<Sprite>(i % 2 ? kSquare : kCircle, Vec2{2}, i).SetFlash(0.5f);
    node.Add<Light>(kWhite, 1.f, i);
    node.Add<Label>(std::to_string(i)).InWorld(i);
    node.Add<Line>(0.1f, Picture(), i).SetPoints({{0, 0}, {3, 3}});
  }
  const DrawList& list = renderer.Draw();
  EXPECT_EQ(list.batches.size(), 1u);
  const Rect mask = Rect::Around(kScreenPixels / 2.f, Vec2{100.01f});
  for (const Vertex& vertex : list.vertices) ASSERT_TRUE(mask.Contains({vertex.x, vertex.y}));
}

TEST_F(RendererTest, OnlyWhatIsSeenIsRasterisedAndOnlyOnce) {
  Node& node = AddSquare(stage, "far").GetNode();
  node.Add<Label>("Far").InWorld();
  node.SetPosition({50, 0});
  EXPECT_TRUE(renderer.Draw().textureChanges.empty());

  node.SetPosition({0, 0});
  const std::size_t changes = renderer.Draw().textureChanges.size();
  EXPECT_GT(changes, 0u);
  node.SetPosition({1, 1});
  EXPECT_EQ(renderer.Draw().textureChanges.size(), changes);
}

/// The widths of the rasters that a frame writes.
std::vector<int> WidthsWritten(Renderer& renderer, Finish finish) {
  std::vector<int> made;
  DrawList& list = renderer.Draw(1, finish);
  for (const TextureChange& change : list.textureChanges) {
    if (change.kind == TextureChange::Kind::Write) made.push_back(change.box.width);
  }
  list.textureChanges.clear();
  return made;
}

/// A window's frame that makes each of its first few new pictures itself at once, if no worker has
/// begun it, and waits for them however busy the machine is.
void MakeTheFirstFewAtOnce(Renderer& renderer) {
  renderer.SetPictureWait(std::chrono::minutes(1));
  renderer.SetRoomToMake(std::chrono::minutes(1));
}

TEST_F(RendererTest, AWindowShowsALargePictureRoughUntilItIsReady) {
  MakeTheFirstFewAtOnce(renderer);
  stage.AddChild("large").Add<Sprite>("ui/kit/rays", Vec2{10});
  // The first frame has a rough one, wider than the plain white, which the large one follows.
  const auto first = WidthsWritten(renderer, Finish::Prompt);
  EXPECT_TRUE(std::ranges::any_of(first, [](int width) { return width > 64 && width < 400; }))
      << testing::PrintToString(first);
  const auto large = [](const std::vector<int>& widths) {
    return std::ranges::any_of(widths, [](int width) { return width > 900; });
  };
  bool shown = large(first);
  for (int tries = 0; tries < 6000 && !shown; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    shown = large(WidthsWritten(renderer, Finish::Prompt));
  }
  EXPECT_TRUE(shown);
}

// A popup grows into view while it fades in. A window's frame shows it faint at the size made for
// it at rest rather than wait for a larger one, which is made aside and shows once it is ready; a
// screenshot waits for it.
TEST_F(RendererTest, AFaintPictureShowsASizeAlreadyMadeUntilItsOwnIsReady) {
  MakeTheFirstFewAtOnce(renderer);
  Sprite& panel = stage.AddChild("panel").Add<Sprite>("ui/kit/panel_slate", Vec2{1});
  const auto widths = [this](Finish finish) { return WidthsWritten(renderer, finish); };
  const auto made = widths(Finish::Prompt);
  ASSERT_FALSE(made.empty());
  const int atRest = std::ranges::max(made);

  // Not so large that a window would show it rough anyway.
  panel.GetNode().SetScale(1.4f);
  panel.SetAlpha(0.1f);
  {
    // Past the frames in which it passes through sizes, too: it keeps this one, and only the
    // frame itself could make it.
    HeldWorkers workers;
    for (int frame = 0; frame < 4; ++frame) {
      EXPECT_TRUE(widths(Finish::Prompt).empty()) << "frame " << frame;
    }
  }
  std::vector<int> grown;
  for (int tries = 0; tries < 6000 && grown.empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    grown = widths(Finish::Prompt);
  }
  ASSERT_EQ(grown.size(), 1u);
  EXPECT_GT(grown[0], atRest);

  panel.GetNode().SetScale(4);
  const auto whole = widths(Finish::Final);
  ASSERT_FALSE(whole.empty());
  EXPECT_GT(std::ranges::max(whole), grown[0]);
}

TEST_F(RendererTest, NewPicturesAndLettersAreMadeSideBySideAndShownInTheirFirstFrame) {
  // Given the time, which a slow build on a busy machine may need.
  renderer.SetPictureWait(std::chrono::seconds(10));
  for (const char* name : {"ui/kit/panel_slate", "ui/kit/frame_rare", "ui/icons/coin", kCircle}) {
    for (const float side : {1.f, 2.5f}) {
      Node& node = stage.AddChild(name);
      node.Add<Sprite>(name, Vec2{side}).SetFlash(side > 2 ? 0.5f : 0);
      node.Add<Label>(std::string(name) + " 123").InWorld();
    }
  }
  const auto vertices = [this] {
    std::vector<std::tuple<float, float, float, float>> corners;
    for (const Vertex& vertex : renderer.Draw(1, Finish::Prompt).vertices) {
      corners.emplace_back(vertex.x, vertex.y, vertex.u, vertex.v);
    }
    return corners;
  };
  const auto first = vertices();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(vertices(), first);
}

/// Until the workers have finished everything handed to them.
bool WorkersFinish() {
  return Eventually([] { return Workers::Current().IsIdle(); });
}

// A popup shows a picture that a bar beneath shows too, at a size a step or two away: the popup's
// first window's frame shows its own size, as for any new picture, and not the bar's.
TEST_F(RendererTest, ANewCopyNearTheSizeOfOneShownStillShowsItsOwnSizeAtOnce) {
  MakeTheFirstFewAtOnce(renderer);
  Node& bar = stage.AddChild("bar");
  bar.Add<Sprite>("ui/icons/magic_stone", Vec2{1});
  bar.SetScale(0.5f);
  ASSERT_FALSE(WidthsWritten(renderer, Finish::Prompt).empty());
  for (int frame = 0; frame < 3; ++frame) WidthsWritten(renderer, Finish::Prompt);
  // Nothing can make the popup's size but the frame itself.
  HeldWorkers workers;
  Node& popup = stage.AddChild("popup");
  popup.Add<Sprite>("ui/icons/magic_stone", Vec2{1});
  popup.SetScale(0.8f);
  EXPECT_FALSE(WidthsWritten(renderer, Finish::Prompt).empty());
}

// A drop grows into view, passing a size each frame or two. A window's frame shows it at the size
// that it was last drawn at while the next is made aside, however busy the workers; once it keeps
// a size, a window's frame waits for that one, and a screenshot never shows another.
TEST_F(RendererTest, APictureGrowingIntoViewShowsTheSizeItPassedUntilItKeepsOne) {
  MakeTheFirstFewAtOnce(renderer);
  Node& drop = stage.AddChild("drop");
  drop.Add<Sprite>("ui/icons/magic_stone", Vec2{1});
  drop.SetScale(0.5f);
  const auto textureCorners = [this] {
    DrawList& list = renderer.Draw(1, Finish::Prompt);
    std::vector<std::pair<float, float>> corners;
    for (const Vertex& vertex : list.vertices) corners.emplace_back(vertex.u, vertex.v);
    std::vector<int> widths;
    for (const TextureChange& change : list.textureChanges) {
      if (change.kind == TextureChange::Kind::Write) widths.push_back(change.box.width);
    }
    list.textureChanges.clear();
    return std::pair(corners, widths);
  };
  const auto [small, madeFirst] = textureCorners();
  ASSERT_FALSE(madeFirst.empty());

  // Nothing can make the larger one but the frame itself, which it would only if it waited.
  HeldWorkers workers;
  drop.SetScale(0.8f);
  for (int frame = 0; frame < 2; ++frame) {
    const auto [corners, widths] = textureCorners();
    EXPECT_EQ(corners, small) << "frame " << frame;
    EXPECT_TRUE(widths.empty()) << "frame " << frame;
  }
  const auto [kept, madeKept] = textureCorners();
  ASSERT_EQ(madeKept.size(), 1u);
  EXPECT_GT(madeKept[0], std::ranges::max(madeFirst));
  EXPECT_NE(kept, small);

  drop.SetScale(1.3f);
  const auto whole = WidthsWritten(renderer, Finish::Final);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_GT(whole[0], madeKept[0]);
}

using Corners = std::vector<std::tuple<float, float, float, float>>;
using Names = std::vector<const char*>;

/// Shows each of those interface pictures at each size, in rows from the lower left: each size is a
/// raster of its own to make.
void ShowEach(Node& stage, const Names& names, std::array<float, 3> sides, int perRow, Vec2 pitch) {
  int placed = 0;
  for (const char* name : names) {
    for (const float side : sides) {
      Node& node = stage.AddChild(name);
      node.Add<Sprite>(std::string("ui/") + name, Vec2{side});
      node.SetPosition(
          Vec2{static_cast<float>(placed % perRow), static_cast<float>(placed / perRow)} * pitch -
          Vec2{4, 9});
      ++placed;
    }
  }
}

/// A frame's corners, and how many rasters it wrote.
std::pair<Corners, std::size_t> FrameOf(Renderer& renderer, Finish finish) {
  DrawList& list = renderer.Draw(1, finish);
  Corners corners;
  for (const Vertex& vertex : list.vertices) {
    corners.emplace_back(vertex.x, vertex.y, vertex.u, vertex.v);
  }
  const std::size_t writes = list.textureChanges.size();
  list.textureChanges.clear();
  return {corners, writes};
}

// What is not yet dressed, as the battle's backdrop while loading, names its picture and the size
// that it will be drawn at. Made at that size, it is all that the first frame to draw it writes.
TEST_F(RendererTest, APictureNamedAheadIsMadeAtTheSizeItIsDrawnAndOnlyOnce) {
  renderer.Draw(1, Finish::Prompt);
  WarmUp warmUp;
  warmUp.Add("ui/icons/coin", Vec2{250, 250});
  EXPECT_FALSE(warmUp.Step(std::chrono::seconds(10)));
  // Until a worker has made it.
  ASSERT_TRUE(Eventually([&] { return warmUp.IsMade(); }));
  renderer.Draw(1, Finish::Prompt).textureChanges.clear();

  stage.AddChild("coin").Add<Sprite>("ui/icons/coin", Vec2{2.5f});
  const auto writes = [this] {
    DrawList& list = renderer.Draw(1, Finish::Prompt);
    const auto count =
        std::ranges::count(list.textureChanges, TextureChange::Kind::Write, &TextureChange::kind);
    list.textureChanges.clear();
    return count;
  };
  EXPECT_EQ(writes(), 1);
  EXPECT_EQ(writes(), 0);
}

// The screen shows while the pictures warmed for it still wait for a worker: its first frame must
// make them itself, once, and show them whole.
TEST_F(RendererTest, AScreenWarmedWhileHiddenShowsWholeAtOnceAndNothingIsMadeTwice) {
  MakeTheFirstFewAtOnce(renderer);
  Node& screen = stage.AddChild("screen");
  Canvas& canvas = screen.Add<Canvas>();
  for (const char* name : {"ui/kit/panel_slate", "ui/kit/frame_rare", "ui/icons/coin"}) {
    Node& node = screen.AddChild(name);
    node.Add<Sprite>(name, Vec2{200});
    node.Add<Label>(std::string(name) + " 123");
  }
  canvas.SetEnabled(false);
  renderer.Draw(1, Finish::Prompt);

  HeldWorkers workers;
  WarmUp warmUp;
  warmUp.Add(screen);
  EXPECT_FALSE(warmUp.Step(std::chrono::seconds(10)));
  EXPECT_TRUE(warmUp.IsDone());
  EXPECT_FALSE(warmUp.IsMade());

  canvas.SetEnabled(true);
  const auto frame = [this] { return FrameOf(renderer, Finish::Prompt); };
  const auto first = frame().first;
  ASSERT_FALSE(first.empty());
  workers.Release();
  // What they had been left to make, such as a copy of a picture that the frame made itself, would
  // show now.
  ASSERT_TRUE(WorkersFinish());
  EXPECT_TRUE(warmUp.IsMade());
  EXPECT_EQ(frame(), std::pair(first, std::size_t{0}));
}

// Nothing else makes pictures meanwhile, and a window's frame waits only for its first few, so it
// has no time for the rest. What it stops waiting for shows in the window's frames after, each made
// once, or at once in a frame that must be whole, as a screenshot's.
TEST_F(RendererTest, WhatAWindowsFrameHadNoTimeForShowsLater) {
  renderer.SetPictureWait(std::chrono::milliseconds(0));
  const auto frame = [this](Finish finish) { return FrameOf(renderer, finish); };
  // Other pictures each time, so that each starts with nothing made.
  const std::array rounds{
      std::pair{Finish::Prompt,
                Names{"icons/account", "icons/boss", "icons/coin", "icons/crown", "icons/crystal",
                      "icons/gem", "icons/gift", "icons/heart", "icons/hero_piece",
                      "kit/frame_common", "kit/frame_epic", "kit/frame_legend", "kit/frame_rare"}},
      std::pair{Finish::Final,
                Names{"icons/key_epic", "icons/key_rare", "icons/lock", "icons/mail", "icons/music",
                      "icons/pickaxe", "icons/potion", "icons/hourglass", "icons/magic_stone",
                      "kit/panel_slate", "kit/panel_row", "kit/card_elite", "kit/card_normal"}}};
  for (const auto& [after, names] : rounds) {
    ShowEach(stage, names, {0.6f, 1.2f, 2.4f}, 4, {2.5f, 1.5f});
    Corners whole;
    {
      HeldWorkers workers;
      ASSERT_FALSE(frame(Finish::Prompt).first.empty());
      if (after == Finish::Final) whole = frame(Finish::Final).first;
    }
    // Once the workers have made the rest, the next window's frame shows it.
    ASSERT_TRUE(WorkersFinish());
    const auto shown = frame(Finish::Prompt);
    if (after == Finish::Final) {
      EXPECT_EQ(shown.first, whole);
    } else {
      EXPECT_EQ(frame(Finish::Final), std::pair(shown.first, std::size_t{0}));
    }
  }
}

// A screenshot may follow a window's frame that drew some of its new pictures clear because it had
// no time for them. The screenshot must show every one, even with the workers still busy elsewhere.
TEST_F(RendererTest, AScreenshotFinishesWhatAnEarlierWindowsFrameHadNoTimeFor) {
  // However fast the machine, the window's frame makes only the few that it waits for in full.
  renderer.SetPictureWait(std::chrono::milliseconds(0));
  ShowEach(
      stage,
      {"icons/account",  "icons/alert",   "icons/boss",       "icons/clock",    "icons/coin",
       "icons/credits",  "icons/crown",   "icons/crystal",    "icons/dice",     "icons/gear",
       "icons/gem",      "icons/gift",    "icons/heart",      "icons/hero",     "icons/hero_piece",
       "icons/home",     "icons/info",    "icons/key_common", "icons/key_epic", "icons/key_rare",
       "icons/language", "icons/lock",    "icons/mail",       "icons/music",    "icons/pickaxe",
       "icons/potion",   "icons/refresh", "icons/shield",     "icons/skull",    "icons/star"},
      {0.5f, 1.f, 1.5f}, 6, {1.6f, 1.1f});
  // The texture writes pile up for the screenshot's display, which has seen no frame before.
  const auto windowFrame = [this] {
    Corners corners;
    for (const Vertex& vertex : renderer.Draw(1, Finish::Prompt).vertices) {
      corners.emplace_back(vertex.x, vertex.y, vertex.u, vertex.v);
    }
    return corners;
  };

  Corners hurried;
  Bitmap shot;
  {
    // No worker can finish what the window's frame leaves, so the screenshot must make it.
    HeldWorkers workers;
    hurried = windowFrame();
    shot = TakeScreenshot();
  }
  // The window's frames after show what the screenshot did, and make nothing again.
  const Corners shown = windowFrame();
  EXPECT_EQ(renderer.Draw(1, Finish::Prompt).textureChanges.size(), 0u);
  ASSERT_EQ(hurried.size(), shown.size());
  EXPECT_NE(hurried, shown) << "the window's frame had time for everything, which shows nothing";

  // Whatever was still to come has come once the workers have finished and a frame has taken it.
  ASSERT_TRUE(WorkersFinish());
  EXPECT_TRUE(renderer.Draw(1, Finish::Prompt).textureChanges.empty());
  const Bitmap settled = TakeScreenshot();
  ASSERT_EQ(settled.pixels.size(), shot.pixels.size());
  EXPECT_EQ(std::ranges::mismatch(settled.pixels, shot.pixels).in1, settled.pixels.end())
      << "the screenshot left out what the window's frame had no time for";
}

// A screen of new text may be more than a window's frame has time to print on a busy machine: what
// it leaves is drawn clear and printed by the frames after, a little each, however late they are. A
// screenshot prints every letter at once.
TEST_F(RendererTest, LettersAWindowsFrameHadNoTimeForShowLater) {
  // However fast the machine, a window's frame prints no more than its first letter.
  renderer.SetPictureWait(std::chrono::milliseconds(0));
  renderer.SetLeastPrinting(std::chrono::milliseconds(0));
  std::string alphabet;
  for (char code = '!'; code <= '~'; ++code) alphabet += code;
  // Each size is a print of its own, in two layers.
  std::vector<Node*> texts;
  for (const float pixels : {18.f, 30.f, 44.f, 60.f}) {
    Node& node = *texts.emplace_back(&stage.AddChild("text"));
    node.Add<Label>(alphabet, pixels).InWorld();
    node.SetPosition({-4, pixels / 10 - 6});
  }
  const auto windowFrame = [this] { return FrameOf(renderer, Finish::Prompt).first; };

  Corners hurried;
  Bitmap shot;
  {
    // Only the frame's own thread prints.
    HeldWorkers workers;
    hurried = windowFrame();
    shot = TakeScreenshot();
  }
  const Corners whole = windowFrame();
  EXPECT_NE(hurried, whole) << "the window's frame printed everything, which shows nothing";
  EXPECT_EQ(FrameOf(renderer, Finish::Final), std::pair(whole, std::size_t{0}));

  // The same again from nothing, without a screenshot: the window's frames alone print the rest.
  for (Node* node : texts) node->SetScale(1.5f);
  // A frame that a busy machine holds up past its share may print nothing, so one frame without
  // new letters does not yet mean that they are all in; several in a row do.
  constexpr int kFramesWithoutNewLetters = 3;
  std::pair<Corners, std::size_t> shown;
  for (int tries = 0, idle = 0; tries < 20'000 && idle < kFramesWithoutNewLetters; ++tries) {
    shown = FrameOf(renderer, Finish::Prompt);
    idle = shown.second == 0 ? idle + 1 : 0;
  }
  EXPECT_EQ(FrameOf(renderer, Finish::Final), std::pair(shown.first, std::size_t{0}));
}

TEST_F(RendererTest, AMissingPictureOrPieceIsReportedOnceWithoutDrawing) {
  EXPECT_FALSE(Picture("no/such"));
  EXPECT_FALSE(Picture("no/such"));
  EXPECT_FALSE(Picture::Piece(kCircle, "tail"));
  EXPECT_FALSE(Picture(""));
  EXPECT_THAT(logged, ElementsAre(HasSubstr("no/such"), HasSubstr("tail")));
}

TEST(Atlas, MemoryIsBoundedAndWhatIsInUseStays) {
  for (const int side : {500, 1500}) {
    DrawList list;
    Atlas atlas(list);
    const Bitmap bitmap(side, side);
    RasterSet inUse;
    std::vector<RasterSet> passing(side < 1000 ? 60 : 8);
    atlas.Add(inUse, 0, bitmap, {});
    for (RasterSet& set : passing) {
      atlas.BeginFrame(1);
      ASSERT_TRUE(atlas.Find(inUse, 0));
      atlas.Add(set, 0, bitmap, {});
      list.textureChanges.clear();
    }
    EXPECT_FALSE(atlas.Find(passing[4], 0));
    EXPECT_LE(atlas.TextureBytes(), std::size_t{80} << 20);
  }
}

TEST_F(RendererTest, AScreenshotShowsBlendsFlashesAndACameraThatLeavesCanvasesStill) {
  const auto square = [this](float y, Colour tint) -> Sprite& {
    Sprite& sprite = AddSquare(stage, "square");
    sprite.GetNode().SetPosition({0, y});
    sprite.SetTint(tint);
    return sprite;
  };
  square(2, Colour::Hex(0xff0000, 0.6f));
  square(4, Colour::Hex(0xff0000)).SetBlend(Blend::Additive);
  square(6, Colour::Hex(0xff0000)).SetFlash(0.6f);
  Node& canvas = stage.AddChild("canvas");
  canvas.Add<Canvas>();
  AddSquare(canvas, "still", 0, 100);
  Node& eye = stage.AddChild("camera");
  eye.Add<Camera>().SetBackground(Colour::Hex(0x0000ff));
  eye.SetPosition({2, 0});

  for (const auto& [size, scale] : {std::pair{ShotSize::Full, 1.f}, {ShotSize::Half, 0.5f}}) {
    const Bitmap shot = TakeScreenshot(size);
    const auto colourAt = [&shot, scale = scale](Vec2 world) {
      const Vec2 at = WorldToScreen(world) * scale;
      const Pixel pixel = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
      return pixel.r << 16 | pixel.g << 8 | pixel.b;
    };
    ASSERT_EQ(Vec2(shot.width, shot.height), kScreenPixels * scale);
    EXPECT_EQ(colourAt({-2, 2}), 0x990066);
    EXPECT_EQ(colourAt({-2, 4}), 0xff00ff);
    EXPECT_EQ(colourAt({-2, 6}), 0xff9999);
    EXPECT_EQ(colourAt({0, 0}), 0xffffff);
    EXPECT_EQ(colourAt({0, 2}), 0x0000ff);
  }
}

}  // namespace
}  // namespace vantor
