#include "engine/text/label.h"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/batcher.h"
#include "engine/render/render_fixture.h"

namespace vantor {
namespace {

TEST(RichText, TagsNestNeedNoClosingAndAreOtherwisePlainText) {
  std::vector<RichCharacter> text;
  ParseRichText("a<color=#FF0000>b<size=80><color=#00ff00>é</color></size><sprite=3>", 40, text);
  ASSERT_EQ(text.size(), 4u);
  EXPECT_FALSE(text[0].colour);
  EXPECT_EQ(text[2].code, U'é');
  EXPECT_EQ(text[2].colour, Colour::Hex(0x00ff00));
  EXPECT_EQ(text[2].scale, 2);
  EXPECT_EQ(text[3].colour, Colour::Hex(0xff0000));
  EXPECT_EQ(text[3].scale, 1);
  EXPECT_EQ(text[3].sprite, 3);

  EXPECT_EQ(StripTags("<sprite=0>x<size=50%>20</color>"), "x20");
  for (const char* plain : {"1 < 2 > 0", "<size=big>", "<sprite=-1>", "<color=#ff", "\xe2\x82"}) {
    EXPECT_EQ(StripTags(plain), plain);
  }
}

class LabelTest : public RenderFixture {
 protected:
  const TextLayout& SetIn(Vec2 box, std::string_view text) {
    label.GetNode().SetSize(box);
    return label.SetText(text).Layout();
  }

  Label& label = stage.AddChild("label").Add<Label>();
};

TEST_F(LabelTest, ItWrapsBetweenWordsThenShrinksAndNeverSpills) {
  const struct {
    Vec2 box;
    const char* text;
    int lines;
    bool shrinks;
  } cases[] = {
      {{0, 0}, "A fire orb every 40 combo", 1, false},
      {{0, 0}, "one\n\nthree", 3, false},
      {{230, 200}, "A fire orb every 40 combo", 3, false},
      {{230, 80}, "A fire orb every 40 combo", 2, true},
      {{400, 44}, "A fire orb every 40 combo", 1, true},
      {{200, 400}, "Unbreakableword", 1, true},
  };
  for (const auto& [box, text, lines, shrinks] : cases) {
    const TextLayout& layout = SetIn(box, text);
    SCOPED_TRACE(fmt::format("{} in {} x {}", text, box.x, box.y));
    EXPECT_EQ(layout.lineCount, lines);
    EXPECT_EQ(layout.scale < 1, shrinks);
    EXPECT_TRUE(box.x == 0 || (layout.extent.x <= box.x && layout.extent.y <= box.y));
  }
}

TEST_F(LabelTest, ItsPreferredSizeHoldsItUnshrunkAndAlignmentMovesIt) {
  const char* text = "Frozen <size=52>foes</size> shatter<sprite=0>";
  const Vec2 preferred = label.SetText(text).PreferredSize(250);
  EXPECT_EQ(SetIn(preferred, text).scale, 1);

  const float width = SetIn({600, 100}, "Go").extent.x;
  EXPECT_FLOAT_EQ(label.Layout().characters[0].pen.x, -width / 2);
  EXPECT_FLOAT_EQ(label.SetAlign(Align::Left).Layout().characters[0].pen.x, -300);
  const Vec2 corner = label.SetAlign(Align::Right, VerticalAlign::Top).Layout().characters[0].pen;
  EXPECT_FLOAT_EQ(corner.x, 300 - width);
  EXPECT_GT(corner.y, 10);
}

TEST_F(LabelTest, ATypewriterShowsLettersWhereTheyWillStay) {
  label.InWorld().SetOutline(std::nullopt).SetText("<color=#ffd23c>Hello");
  EXPECT_EQ(label.CharacterCount(), 5);
  const VertexList whole = renderer.Draw().vertices;
  label.SetVisibleCharacters(2);
  const VertexList& part = renderer.Draw().vertices;
  ASSERT_EQ(part.size() * 5, whole.size() * 2);
  EXPECT_EQ(part.back().x, whole[part.size() - 1].x);
}

/// A number as the battle shows it, and one made afresh in the same way on the same spot; what the
/// first kept from its earlier frames must never make it look otherwise.
class KeptLabelTest : public LabelTest {
 protected:
  struct Look {
    std::string text = "-120";
    float size = 36;
    float scale = 1;
    Vec2 at{};
    float alpha = 1;
    float turn = 0;
    bool outlined = true;
    int visible = Label::kAllCharacters;
    Colour tint = kWhite;
    float flash = 0;
    bool grey = false;
  };

  static Label& Made(Node& parent, const std::string& name, const Look& look) {
    Label& label = parent.AddChild(name).Add<Label>(look.text, look.size).InWorld();
    Placed(label, look);
    return label;
  }

  static void Placed(Label& label, const Look& look) {
    Node& node = label.GetNode();
    node.SetScale(look.scale);
    node.SetLocalPosition(look.at);
    node.SetRotation(look.turn);
    label.SetTint(look.tint);
    label.SetAlpha(look.alpha);
    label.SetOutline(look.outlined ? std::optional(kInk) : std::nullopt);
    label.SetVisibleCharacters(look.visible);
    label.SetFlash(look.flash);
    label.SetGrey(look.grey);
  }

  /// Changes only what differs, so that what is kept is put to the test.
  static void Shown(Label& label, const Look& look) {
    Placed(label, look);
    label.SetText(look.text);
    if (label.FontSize() != look.size) label.SetFontSize(look.size);
  }

  /// The vertices of the kept label and of its fresh twin, drawn in one frame after `before` more.
  std::pair<std::vector<Vertex>, std::vector<Vertex>> DrawnWithTwin(const Look& look,
                                                                    float density = 1,
                                                                    std::size_t before = 0) {
    Node& twin = Made(stage, "twin", look).GetNode();
    const VertexList& vertices = renderer.Draw(density).vertices;
    twin.SetActive(false);
    twin.Destroy();
    const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(before);
    const auto half = first + (vertices.end() - first) / 2;
    return {{first, half}, {half, vertices.end()}};
  }

  static void ExpectSame(const std::vector<Vertex>& kept, const std::vector<Vertex>& fresh) {
    ASSERT_EQ(kept.size(), fresh.size());
    ASSERT_FALSE(kept.empty());
    const auto fields = [](const Vertex& v) {
      return std::tuple(v.x, v.y, v.u, v.v, v.colour.r, v.colour.g, v.colour.b, v.colour.a);
    };
    for (std::size_t i = 0; i < kept.size(); ++i) {
      ASSERT_EQ(fields(kept[i]), fields(fresh[i])) << "vertex " << i;
    }
  }
};

TEST_F(KeptLabelTest, ANewTextSizeScalePlaceOrDensityIsDrawnAsAFreshLabelDrawsIt) {
  // Each step is drawn once as it changes and once more as it stays, which writes what was kept.
  const struct {
    const char* change;
    Look look;
    float density;
  } steps[] = {
      {"first frame", {}, 1},
      {"moved and faded", {.at = {1.5f, -2}, .alpha = 0.4f}, 1},
      {"faded past its outline", {.alpha = 0.04f}, 1},
      {"tinted", {.tint = Colour::Hex(0xffd23c)}, 1},
      {"flashed", {.tint = Colour::Hex(0xffd23c), .flash = 0.6f}, 1},
      {"greyed", {.tint = Colour::Hex(0xffd23c), .flash = 0.6f, .grey = true}, 1},
      {"back", {}, 1},
      {"new text without an outline", {.text = "-77", .outlined = false}, 1},
      {"outlined again", {.text = "-77"}, 1},
      {"text", {.text = "-1.5K"}, 1},
      {"size", {.text = "-1.5K", .size = 52}, 1},
      {"scale", {.text = "-1.5K", .size = 52, .scale = 2.25f}, 1},
      {"partly off the screen", {.text = "-1.5K", .size = 52, .scale = 2.25f, .at = {5.2f, 0}}, 1},
      {"turned", {.text = "-1.5K", .size = 52, .scale = 2.25f, .turn = 30}, 1},
      {"density", {.text = "-1.5K", .size = 52, .scale = 2.25f}, 2},
      {"tags", {.text = "+<color=#55ff55>40</color>%", .size = 52, .scale = 0.3f}, 2},
  };
  Label& kept = Made(stage, "kept", {});
  for (const auto& [change, look, density] : steps) {
    SCOPED_TRACE(change);
    Shown(kept, look);
    for (const char* frame : {"changed", "kept"}) {
      SCOPED_TRACE(frame);
      const auto [mine, fresh] = DrawnWithTwin(look, density);
      ExpectSame(mine, fresh);
    }
  }
}

TEST_F(KeptLabelTest, ANumberThatSwellsAndShrinksBackIsDrawnAsAFreshOneAtEveryStep) {
  // On the way back it passes the size steps that it was drawn at on the way up; a typewriter and
  // tagged colours change what those steps must show.
  const struct {
    const char* change;
    std::vector<float> scales;
    Look look;
  } phases[] = {
      {"swells", {0.05f, 0.4f, 0.9f, 1.6f, 2.25f}, {}},
      {"shrinks back", {1.6f, 1, 0.4f, 0.05f}, {}},
      {"tagged, swells", {0.4f, 1, 2.25f}, {.text = "+<color=#55ff55>4</color>0<color=#ff0>%"}},
      {"typed a letter less, shrinks",
       {1, 0.4f},
       {.text = "+<color=#55ff55>4</color>0<color=#ff0>%", .visible = 3}},
      {"typed whole, swells again",
       {1, 2.25f},
       {.text = "+<color=#55ff55>4</color>0<color=#ff0>%"}},
  };
  Label& kept = Made(stage, "kept", {});
  for (const auto& [change, scales, phase] : phases) {
    for (const float scale : scales) {
      SCOPED_TRACE(fmt::format("{} at {}", change, scale));
      Look look = phase;
      look.scale = scale;
      Shown(kept, look);
      const auto [mine, fresh] = DrawnWithTwin(look);
      ExpectSame(mine, fresh);
    }
  }
}

/// Texts drawn as kept, their own or shared with texts set alike, and the same frame drawn letter
/// by letter with nothing kept.
class SharedSheetTest : public KeptLabelTest {
 protected:
  /// Draws two frames as the game does, and one more with kept quads written in the plain steps,
  /// then the same letter by letter; every one must match.
  void ExpectKeptAsLetterByLetter() {
    SheetShelf& shelf = SheetShelf::Current();
    std::vector<std::vector<Vertex>> kept;
    for (const bool wide : {true, true, false}) {
      shelf.SetWideWrites(wide);
      const VertexList& drawn = renderer.Draw().vertices;
      kept.emplace_back(drawn.begin(), drawn.end());
    }
    shelf.SetWideWrites(true);
    shelf.SetOpen(false);
    const VertexList& drawn = renderer.Draw().vertices;
    const std::vector<Vertex> plain(drawn.begin(), drawn.end());
    shelf.SetOpen(true);
    for (const std::vector<Vertex>& frame : kept) ExpectSame(frame, plain);
  }
};

TEST_F(SharedSheetTest, SeededNumbersDrawnAsKeptAreDrawnAsLetterByLetter) {
  // Few texts and sizes among many numbers, so that most share; each round changes some of them.
  const char* texts[] = {"-12", "-120", "-1.5K", "HEADSHOT", "+<color=#55ff55>40</color>%", "-7"};
  const float sizes[] = {36, 40, 52};
  Random random(11);
  const auto look = [&] {
    Look look{.text = random.Pick(texts),
              .size = random.Pick(sizes),
              .scale = random.Chance(20) ? 2.25f : random.Range(0.05f, 2.25f),
              .at = {random.Range(-5.5f, 5.5f), random.Range(-9.f, 9.f)},
              .alpha = random.Chance(50) ? 1 : random.Range(0.f, 1.f),
              .turn = random.Chance(10) ? random.Range(0.f, 360.f) : 0,
              .outlined = !random.Chance(20),
              .visible = random.Chance(10) ? random.Range(0, 5) : Label::kAllCharacters,
              .tint = random.Chance(50) ? kWhite : Colour{random.Range(0.f, 1.f), 0.5f, 1, 1},
              .flash = random.Chance(80) ? 0 : random.Range(0.f, 1.f),
              .grey = random.Chance(10)};
    return look;
  };
  std::vector<Label*> numbers;
  for (int i = 0; i < 24; ++i) numbers.push_back(&Made(stage, fmt::format("n{}", i), look()));
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    for (Label* number : numbers) {
      if (random.Chance(30)) Shown(*number, look());
    }
    ExpectKeptAsLetterByLetter();
    engine.Step(1 / 144.f);
  }
}

TEST_F(SharedSheetTest, NumbersBackAtASizeStepWhoseSheetGaveWayAreDrawnAsLetterByLetter) {
  // More numbers than the shelf holds sheets for, each swelling and shrinking through a few size
  // steps, so that a step a number comes back to may have lost its sheet to another text; some
  // lie in a clipped box, and every round changes some of their texts, colours, fades and places.
  Node& box = stage.AddChild("box");
  box.SetSize({4, 6});
  box.Add<ClipMask>();
  const float scales[] = {0.3f, 0.6f, 1, 1.6f, 2.25f};
  Random random(23);
  std::vector<Label*> numbers;
  for (int i = 0; i < 300; ++i) {
    Node& parent = i % 3 == 0 ? box : stage;
    numbers.push_back(&Made(parent, fmt::format("n{}", i), {.text = fmt::format("-{}", i)}));
  }
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      Label& number = *numbers[i];
      Look look{.text = number.Text(),
                .size = number.FontSize(),
                .scale = random.Pick(scales),
                .at = {random.Range(-5.f, 5.f), random.Range(-8.f, 8.f)}};
      if (random.Chance(10)) look.text = fmt::format("-{}", random.Range(0, 2000));
      if (random.Chance(10)) look.size = random.Chance(50) ? 36 : 48;
      if (random.Chance(30)) look.alpha = random.Range(0.f, 1.f);
      if (random.Chance(20)) look.tint = Colour{random.Range(0.f, 1.f), 0.5f, 1, 1};
      if (random.Chance(10)) look.flash = random.Range(0.f, 1.f);
      if (random.Chance(5)) look.turn = random.Range(0.f, 360.f);
      if (random.Chance(10)) look.outlined = false;
      Shown(number, look);
      number.GetNode().SetActive(!random.Chance(25));
    }
    ExpectKeptAsLetterByLetter();
    engine.Step(1 / 144.f);
  }
}

TEST_F(SharedSheetTest, TextsPastWhatTheShelfHoldsInAFrameAreDrawnLetterByLetter) {
  // More texts than it holds, each drawn this frame: the last find no room, and a later frame
  // gives some of them the places of texts that are gone.
  std::vector<Label*> numbers;
  for (int i = 0; i < 700; ++i) {
    numbers.push_back(&Made(stage, fmt::format("n{}", i),
                            {.text = fmt::format("-{}", i), .at = {0.01f * i - 3.5f, 0}}));
  }
  ExpectKeptAsLetterByLetter();
  engine.Step(1 / 144.f);
  for (std::size_t i = 0; i < numbers.size(); i += 2) numbers[i]->GetNode().SetActive(false);
  for (std::size_t i = 1; i < numbers.size(); i += 2) numbers[i]->SetText(fmt::format("+{}", i));
  ExpectKeptAsLetterByLetter();
}

TEST_F(SharedSheetTest, ASheetNotDrawnForAMinuteIsLetGoAndKeptAgainOnceShown) {
  // The numbers of a battle that has ended must not stay on the shelf for the rest of the sitting.
  Label& stays = Made(stage, "stays", {});
  Label& gone = Made(stage, "gone", {.text = "-77", .at = {0, 3}});
  ExpectKeptAsLetterByLetter();
  SheetShelf& shelf = SheetShelf::Current();
  const std::size_t held = shelf.Held();
  ASSERT_GE(held, 2u);

  gone.GetNode().SetActive(false);
  constexpr int kMoreThanAMinute = 61 * 61;
  for (int frame = 0; frame < kMoreThanAMinute; ++frame) {
    engine.Step(1 / 60.f);
    renderer.Draw();
  }
  EXPECT_EQ(shelf.Held(), held - 1);
  EXPECT_TRUE(stays.GetNode().IsActive());

  gone.GetNode().SetActive(true);
  ExpectKeptAsLetterByLetter();
  EXPECT_EQ(shelf.Held(), held);
}

TEST_F(KeptLabelTest, ALabelWhoseRectangleChangesHoweverItComesAboutIsSetInTheNewOne) {
  // The twin measures its rectangle in every frame, as a node with a second drawable (faded out
  // here) does; the other measures it only once it has changed.
  Node& frame = stage.AddChild("frame");
  Node& other = stage.AddChild("other");
  frame.SetSize(Vec2{320, 120} * kUnitsPerPixel);
  other.SetSize(Vec2{200, 200} * kUnitsPerPixel);
  const auto made = [&](const char* name) -> Label& {
    Node& node = frame.AddChild(name);
    node.Stretch();
    return node.Add<Label>("-1.5K HEADSHOT -77 +40", 36)
        .InWorld()
        .SetAlign(Align::Left, VerticalAlign::Top);
  };
  Label& kept = made("kept");
  Label& twin = made("twin");
  twin.GetNode().Add<Label>("hidden").SetAlpha(0);
  const std::pair<const char*, std::function<void(Node&)>> steps[] = {
      {"first frame", [](Node&) {}},
      {"its own size",
       [](Node& node) {
         node.SetSize(Vec2{-60, -20} * kUnitsPerPixel);
       }},
      {"its pivot",
       [](Node& node) {
         node.SetPivot({0, 1});
       }},
      {"its frame's size, which it stretches with",
       [&](Node&) {
         frame.SetSize(Vec2{260, 160} * kUnitsPerPixel);
       }},
      {"its frame's pivot",
       [&](Node&) {
         frame.SetPivot({0, 0});
       }},
      {"its anchors",
       [](Node& node) {
         node.SetAnchors({0, 0}, {0.5f, 1});
       }},
      {"its offsets",
       [](Node& node) {
         node.SetOffsets({0, 0}, Vec2{150, 90} * kUnitsPerPixel);
       }},
      {"another frame", [&](Node& node) { node.SetParent(&other, Keep::Local); }},
      {"the size of a frame above it",
       [&](Node&) {
         other.SetParent(&frame, Keep::Local);
         other.Stretch(4 * kUnitsPerPixel);
         frame.SetSize(Vec2{300, 60} * kUnitsPerPixel);
       }},
      {"a point anchor at its frame's pivot",
       [](Node& node) {
         node.SetAnchor({0, 0});
       }},
      {"its frame's pivot again",
       [&](Node&) {
         other.SetPivot({0.5f, 0.5f});
       }},
  };
  for (const auto& [change, apply] : steps) {
    SCOPED_TRACE(change);
    apply(kept.GetNode());
    apply(twin.GetNode());
    for (const char* frameName : {"changed", "kept"}) {
      SCOPED_TRACE(frameName);
      const VertexList& vertices = renderer.Draw().vertices;
      const auto half = vertices.begin() + static_cast<std::ptrdiff_t>(vertices.size() / 2);
      ExpectSame({vertices.begin(), half}, {half, vertices.end()});
      EXPECT_TRUE(kept.GetNode().RectSeen());
      EXPECT_FALSE(twin.GetNode().RectSeen());
    }
  }
}

TEST_F(KeptLabelTest, AnOutlineGivenToAKeptLabelIsDrawn) {
  // Its twin would draw the same as it: a letter and an outline are found in different frames.
  label.InWorld().SetOutline(std::nullopt).SetText("-77");
  constexpr std::size_t kCornersOfALayer = 3 * Batcher::kQuadCorners;
  for (int frame = 0; frame < 2; ++frame) {
    ASSERT_EQ(renderer.Draw().vertices.size(), kCornersOfALayer);
  }
  label.SetOutline(kInk);
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(renderer.Draw().vertices.size(), 2 * kCornersOfALayer);
  }
}

TEST_F(KeptLabelTest, ALetterWhoseRasterGaveWayIsLookedForAgain) {
  // Letters this large fill the atlas fast, and none lies in the cell that is used every frame.
  constexpr float kDensity = 2;
  const Look large{.text = "-12", .size = 300};
  Label& kept = Made(stage, "kept", large);
  DrawnWithTwin(large, kDensity);

  // Other letters, a new few each frame, crowd the atlas until the number's have to go.
  kept.GetNode().SetActive(false);
  Label& crowd = Made(stage, "crowd", {});
  for (char first = 'A'; first < 'y'; first += 8) {
    std::string text;
    for (char c = first; c < first + 8; ++c) text += c;
    Shown(crowd, {.text = text, .size = large.size});
    renderer.Draw(kDensity);
  }
  crowd.GetNode().SetActive(false);
  kept.GetNode().SetActive(true);
  // New letters drawn first take the places that the number's had.
  Made(stage, "first", {.text = "%&", .size = large.size}).GetNode().MoveToFirst();
  constexpr std::size_t kItsVertices = 2 * 2 * Batcher::kQuadCorners;

  const auto [mine, fresh] = DrawnWithTwin(large, kDensity, kItsVertices);
  ExpectSame(mine, fresh);
}

}  // namespace
}  // namespace vantor
