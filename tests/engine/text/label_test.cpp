#include "engine/text/label.h"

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

}  // namespace
}  // namespace vantor
