#include "engine/render/draw_order.h"

#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"

namespace vantor {
namespace {

class DrawOrderTest : public RenderFixture {
 protected:
  /// A canvas that shows a square on its own node.
  static Canvas& AddCanvas(Node& parent, std::string name, const Canvas& like = {}) {
    return AddSquare(parent, std::move(name)).GetNode().Add<Canvas>(like);
  }

  static std::string Drawn() {
    std::string names;
    DrawOrder order;
    for (const ShownDrawable& shown : order.Collect()) names += shown.drawable->GetNode().Name();
    return names;
  }

  static ShownNode Shown(std::string_view name) {
    for (const ShownNode& shown : ShownCanvasNodes()) {
      if (shown.node->Name() == name) return shown;
    }
    return {};
  }
};

TEST_F(DrawOrderTest, TheWorldSortsByOrderThenTreeAndAGroupSortsAsOne) {
  AddSquare(stage, "d", 9);
  Node& group = stage.AddChild("group");
  group.Add<SortingGroup>(5);
  AddSquare(group, "c", 9);
  AddSquare(group, "b", -100);
  AddSquare(stage, "e", 9);
  AddSquare(stage, "a", 0);
  AddSquare(stage, "x").GetNode().SetActive(false);
  AddSquare(stage, "y").SetEnabled(false);
  EXPECT_EQ(Drawn(), "abcde");
}

TEST_F(DrawOrderTest, CanvasesSortByLayerThenOrderThenLastOpened) {
  AddCanvas(stage, "t", Canvas(-9, SortingLayer::Tutorial));
  Canvas& first = AddCanvas(stage, "p", Canvas(10));
  AddCanvas(stage, "q", Canvas(10));
  AddCanvas(stage, "h", Canvas(-5));
  AddSquare(stage, "w", 500);
  AddSquare(stage, "c", 0).SetSortingLayer(SortingLayer::UI);
  EXPECT_EQ(Drawn(), "whcpqt");

  first.SetEnabled(false);
  EXPECT_EQ(Drawn(), "whcqt");
  first.SetEnabled(true);
  EXPECT_EQ(Drawn(), "whcqpt");
}

TEST_F(DrawOrderTest, ANestedCanvasFollowsItsParentUnlessItOverridesSorting) {
  Canvas& root = AddCanvas(stage, "a");
  AddCanvas(root.GetNode(), "z", Canvas(3));
  Canvas& nested = AddCanvas(root.GetNode(), "b");
  AddSquare(nested.GetNode(), "c", 7);
  AddSquare(root.GetNode(), "d", -7);
  EXPECT_EQ(Drawn(), "abcdz");
  EXPECT_FLOAT_EQ(root.GetNode().WorldRect().max.y, Camera::kHalfHeightUnits);

  nested.SetEnabled(false);
  EXPECT_EQ(Drawn(), "adz");
  root.SetTakesInput(false);
  EXPECT_FALSE(Shown("d").touchable);
  root.SetEnabled(false);
  EXPECT_EQ(Drawn(), "z");
  EXPECT_TRUE(Shown("z").node && Shown("z").touchable);
}

TEST_F(DrawOrderTest, AFadedOutGroupIsNotDrawnButStillTakesTouches) {
  Node& root = AddCanvas(stage, "a").GetNode();
  Node& panel = AddSquare(root, "b").GetNode();
  FadeGroup& fade = panel.Add<FadeGroup>(0.f);
  AddCanvas(panel, "c", Canvas(1));
  EXPECT_EQ(Drawn(), "a");
  EXPECT_TRUE(Shown("c").node && Shown("c").touchable);

  fade.SetAlpha(0.5f);
  fade.SetBlocksTouches(false);
  root.Add<FadeGroup>(0.5f);
  EXPECT_EQ(Shown("c").alpha, 0.25f);
  EXPECT_FALSE(Shown("c").touchable);
  EXPECT_TRUE(Shown("c").interactable);
}

TEST_F(DrawOrderTest, ChildrenThatLeaveAreNotDrawnAndThoseThatComeBackDrawLast) {
  Node& holder = stage.AddChild("holder");
  Node& away = stage.AddChild("away");
  away.SetActive(false);
  std::vector<Node*> kids;
  for (const char* name : {"a", "b", "c", "d", "e"})
    kids.push_back(&AddSquare(holder, name).GetNode());
  kids[1]->SetParent(&away);
  kids[3]->SetParent(&away);
  EXPECT_EQ(Drawn(), "ace");
  kids[3]->SetParent(&holder);
  EXPECT_EQ(Drawn(), "aced");
  kids[0]->SetParent(&away);
  kids[2]->SetParent(&away);
  kids[4]->SetParent(&away);
  kids[1]->SetParent(&holder);
  EXPECT_EQ(Drawn(), "db");
}

TEST_F(DrawOrderTest, TheWalkSeesEachChildSwitchedOnOrOffWhereverItMoves) {
  Node& holder = stage.AddChild("holder");
  std::vector<Node*> kids;
  for (const char* name : {"a", "b", "c", "d"}) kids.push_back(&AddSquare(holder, name).GetNode());
  AddSquare(*kids[2], "e");
  kids[1]->SetActive(false);
  holder.SetActive(false);
  EXPECT_EQ(Drawn(), "");
  holder.SetActive(true);
  EXPECT_EQ(Drawn(), "aced");

  // The one that leaves for the top leaves a hole, which is squeezed out when the order is next
  // asked for; each switch moves with its child.
  kids[0]->SetParent(nullptr);
  kids[3]->MoveToFirst();
  kids[1]->SetActive(true);
  kids[2]->SetActive(false);
  EXPECT_EQ(Drawn(), "dba");
  kids[1]->SetSiblingIndex(0);
  kids[2]->SetActive(true);
  EXPECT_EQ(Drawn(), "bdcea");
}

TEST_F(DrawOrderTest, ALoneChildIsDrawnAndFollowsItsParentWhateverJoinsOrLeaves) {
  Node& holder = stage.AddChild("holder");
  Node& a = AddSquare(holder, "a").GetNode();
  holder.SetPosition({2, 0});
  EXPECT_EQ(a.Position(), Vec2(2, 0));
  holder.SetPosition({3, 0});
  EXPECT_EQ(a.Position(), Vec2(3, 0));

  // The first leaves a hole before the second, and the second is alone once it is squeezed out.
  Node& b = AddSquare(holder, "b").GetNode();
  EXPECT_EQ(Drawn(), "ab");
  a.SetParent(nullptr);
  EXPECT_EQ(Drawn(), "ba");
  EXPECT_EQ(holder.ChildCount(), 1);
  holder.SetPosition({5, 0});
  EXPECT_EQ(b.Position(), Vec2(5, 0));
  b.SetActive(false);
  EXPECT_EQ(Drawn(), "a");
  b.SetActive(true);
  EXPECT_EQ(Drawn(), "ba");
  b.SetParent(nullptr);
  EXPECT_EQ(Drawn(), "ab");
}

TEST_F(DrawOrderTest, ANodeWithSeveralPicturesDrawsThoseThatAreOnInTheirOrder) {
  Sprite& first = AddSquare(stage, "a");
  Node& node = first.GetNode();
  node.Add<Sprite>(kSquare, Vec2{1});
  AddSquare(stage, "b");
  EXPECT_EQ(Drawn(), "aab");
  first.Remove();
  EXPECT_EQ(Drawn(), "ab");
  engine.Step(0);
  EXPECT_EQ(Drawn(), "ab");
  node.Get<Sprite>()->SetEnabled(false);
  EXPECT_EQ(Drawn(), "b");
}

TEST_F(DrawOrderTest, ANodeWithManyComponentsDrawsEachPictureWhereverItStands) {
  // Pictures far down a long list of components, and the places that shift as one goes.
  Node& node = stage.AddChild("a");
  std::vector<Sprite*> pictures{&node.Add<Sprite>(kSquare)};
  for (int i = 0; i < 40; ++i) {
    node.Add<Component>();
    if (i % 13 == 0) pictures.push_back(&node.Add<Sprite>(kSquare));
  }
  const auto drawn = [] {
    std::vector<const Drawable*> found;
    DrawOrder order;
    for (const ShownDrawable& shown : order.Collect()) found.push_back(shown.drawable);
    return found;
  };
  EXPECT_THAT(drawn(), testing::ElementsAreArray(pictures));
  pictures.front()->Remove();
  pictures.erase(pictures.begin());
  engine.Step(0);
  pictures.push_back(&node.Add<Sprite>(kSquare));
  EXPECT_THAT(drawn(), testing::ElementsAreArray(pictures));
}

TEST_F(DrawOrderTest, APictureDrawsByItsLatestSortingAndFadeAloneOnItsNodeOrNot) {
  Sprite& a = AddSquare(stage, "a", 1);
  Sprite& b = AddSquare(stage, "b", 2);
  Node& clones = stage.AddChild("clones");
  clones.SetActive(false);
  a.SetOrder(3);
  EXPECT_EQ(Drawn(), "ba");
  b.SetSortingLayer(SortingLayer::UI);
  a.SetAlpha(0);
  EXPECT_EQ(Drawn(), "b");
  a.GetNode().Clone(&clones);
  a.SetTint(kWhite);
  EXPECT_EQ(Drawn(), "ab");
  a.SetEnabled(false);
  EXPECT_EQ(Drawn(), "b");
  a.SetEnabled(true);

  // A second picture on the node; then the one that is left alone again, as it stands.
  Sprite& second = a.GetNode().Add<Sprite>(kSquare, Vec2{1}, 5);
  second.SetSortingLayer(SortingLayer::Tutorial);
  EXPECT_EQ(Drawn(), "aba");
  a.Remove();
  engine.Step(0);
  EXPECT_EQ(Drawn(), "ba");
  second.SetAlpha(0);
  EXPECT_EQ(Drawn(), "b");

  // The clone was made faded out, and is shown once it is not.
  clones.SetActive(true);
  EXPECT_EQ(Drawn(), "b");
  clones.Child(0).Get<Sprite>()->SetAlpha(1);
  EXPECT_EQ(Drawn(), "ab");
}

TEST_F(DrawOrderTest, WhatANodeIsToDrawingFollowsItsComponents) {
  Node& node = AddSquare(stage, "a").GetNode();
  Node& leaf = AddSquare(node, "b").GetNode();
  EXPECT_FALSE(IsUnderCanvas(leaf));
  EXPECT_EQ(Drawn(), "ab");

  // A node with only a picture on it gains a fade and a group that shape what is under it.
  FadeGroup& fade = node.Add<FadeGroup>(0.f);
  EXPECT_EQ(Drawn(), "");
  fade.SetEnabled(false);
  EXPECT_EQ(Drawn(), "ab");
  AddSquare(stage, "c", 5);
  node.Add<SortingGroup>(9);
  EXPECT_EQ(Drawn(), "cab");

  // A canvas counts until it is gone, though it is off at once.
  Canvas& canvas = node.Add<Canvas>();
  EXPECT_TRUE(IsUnderCanvas(leaf));
  canvas.Remove();
  EXPECT_TRUE(IsUnderCanvas(leaf));
  EXPECT_EQ(Drawn(), "cab");
  engine.Step(0);
  EXPECT_FALSE(IsUnderCanvas(leaf));

  // Removing the last picture of a node leaves its children drawn.
  node.Get<Sprite>()->Remove();
  engine.Step(0);
  EXPECT_EQ(Drawn(), "cb");
  leaf.SetParent(&AddCanvas(stage, "d").GetNode());
  EXPECT_TRUE(IsUnderCanvas(leaf));
  EXPECT_EQ(Drawn(), "cdb");
  // What lies under a node follows it when it moves.
  const Node& deeper = leaf.AddChild("e");
  EXPECT_TRUE(IsUnderCanvas(deeper));
  leaf.SetParent(&stage);
  EXPECT_FALSE(IsUnderCanvas(deeper));
}

}  // namespace
}  // namespace vantor
