/*
 * Builds small worlds of squares with one-letter names and compares the string of names, in the
 * order they are drawn, with the one expected. Most tests change the tree or its components
 * between two such readings, so that anything remembered from the first would spoil the second. A
 * removed component stops being drawn at once but stays on its node until the engine steps, which
 * is why some tests call engine.Step(0) and look again. The last test keeps one DrawOrder through
 * random changes and checks it against a plain recursive reckoning.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"

namespace vantor {
namespace {

class DrawOrderTest : public RenderFixture {
 protected:
  /// A canvas that shows a square on its own node.
  static Canvas& AddCanvas(Node& parent, std::string name, const Canvas& like = {}) {
    // The square and the canvas share a node, so the canvas shows up in the drawn string under its
    // own name.
    return AddSquare(parent, std::move(name)).GetNode().Add<Canvas>(like);
  }

  // Adds a node's name once per drawable, so a node with two pictures appears twice. The DrawOrder
  // is new on each call and brings nothing over from the last one.
  static std::string Drawn() {
    std::string names;
    DrawOrder order;
    for (const ShownDrawable& shown : order.Collect()) names += shown.drawable->GetNode().Name();
    return names;
  }

  // Gives an empty ShownNode when no canvas node has the name, so a caller that expects a true
  // flag also checks that node is set.
  static ShownNode Shown(std::string_view name) {
    for (const ShownNode& shown : ShownCanvasNodes()) {
      if (shown.node->Name() == name) return shown;
    }
    return {};
  }
};

TEST_F(DrawOrderTest, TheWorldSortsByOrderThenTreeAndAGroupSortsAsOne) {
  // The group stands at 5 as a whole, between a at 0 and d and e at 9. The -100 of b puts it
  // before c inside the group but not before a outside it; d and e tie and keep their tree order.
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
  // Even at 500 a world square comes before the canvas at -5, because the layer is compared before
  // the order. The square c, moved to the UI layer at 0, falls between the canvases at -5 and 10.
  AddSquare(stage, "w", 500);
  AddSquare(stage, "c", 0).SetSortingLayer(SortingLayer::UI);
  EXPECT_EQ(Drawn(), "whcpqt");

  first.SetEnabled(false);
  EXPECT_EQ(Drawn(), "whcqt");
  // Switching a canvas on again counts as opening it, so p now follows q, with which it ties at
  // 10.
  first.SetEnabled(true);
  EXPECT_EQ(Drawn(), "whcqpt");
}

TEST_F(DrawOrderTest, ANestedCanvasFollowsItsParentUnlessItOverridesSorting) {
  Canvas& root = AddCanvas(stage, "a");
  AddCanvas(root.GetNode(), "z", Canvas(3));
  Canvas& nested = AddCanvas(root.GetNode(), "b");
  // Under a canvas the orders 7 and -7 change nothing: c and d are drawn in tree order. The canvas
  // z stands before b in the tree but is drawn last, since its own order of 3 lifts it out of its
  // parent's place.
  AddSquare(nested.GetNode(), "c", 7);
  AddSquare(root.GetNode(), "d", -7);
  EXPECT_EQ(Drawn(), "abcdz");
  EXPECT_FLOAT_EQ(root.GetNode().WorldRect().max.y, Camera::kHalfHeightUnits);

  nested.SetEnabled(false);
  EXPECT_EQ(Drawn(), "adz");
  root.SetTakesInput(false);
  EXPECT_FALSE(Shown("d").touchable);
  // Neither the parent's refusal of input nor its being switched off reaches z, which sorts for
  // itself.
  root.SetEnabled(false);
  EXPECT_EQ(Drawn(), "z");
  EXPECT_TRUE(Shown("z").node && Shown("z").touchable);
}

TEST_F(DrawOrderTest, AFadedOutGroupIsNotDrawnButStillTakesTouches) {
  Node& root = AddCanvas(stage, "a").GetNode();
  Node& panel = AddSquare(root, "b").GetNode();
  FadeGroup& fade = panel.Add<FadeGroup>(0.f);
  // The canvas c has an order of its own, yet the fade above it still hides it.
  AddCanvas(panel, "c", Canvas(1));
  EXPECT_EQ(Drawn(), "a");
  EXPECT_TRUE(Shown("c").node && Shown("c").touchable);

  fade.SetAlpha(0.5f);
  fade.SetBlocksTouches(false);
  root.Add<FadeGroup>(0.5f);
  // The fades multiply down the tree, 0.5 * 0.5, which a float holds exactly, so no tolerance is
  // needed.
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
  // With a, c and e gone, d is alone in the holder and b joins behind it, hence "db" and not the
  // order they were made in.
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
  // Here b is off by its own switch and the rest by the holder's. Switching the holder on must
  // bring back the others but not b.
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
  // The holder now runs b, d, c, and c brings back its child e. At the top level a comes after
  // stage and so is drawn last.
  kids[1]->SetSiblingIndex(0);
  kids[2]->SetActive(true);
  EXPECT_EQ(Drawn(), "bdcea");
}

TEST_F(DrawOrderTest, ALoneChildIsDrawnAndFollowsItsParentWhateverJoinsOrLeaves) {
  Node& holder = stage.AddChild("holder");
  Node& a = AddSquare(holder, "a").GetNode();
  holder.SetPosition({2, 0});
  EXPECT_EQ(a.Position(), Vec2(2, 0));
  // Moved a second time after a position was read, so that a place remembered from the first
  // reading would show.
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
  // The step lets go of the removed picture, so that Get below finds the one that is left.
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
    // True for i = 0, 13, 26 and 39, which makes five pictures with the first.
    if (i % 13 == 0) pictures.push_back(&node.Add<Sprite>(kSquare));
  }
  // Compares the drawables themselves, since all of them share one node and so one name.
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
  // The tint carries an alpha too: white is opaque, so this undoes the SetAlpha(0) above. The
  // clone was taken before it and stays faded.
  a.SetTint(kWhite);
  EXPECT_EQ(Drawn(), "ab");
  a.SetEnabled(false);
  EXPECT_EQ(Drawn(), "b");
  a.SetEnabled(true);

  // A second picture on the node; then the one that is left alone again, as it stands.
  Sprite& second = a.GetNode().Add<Sprite>(kSquare, Vec2{1}, 5);
  // One node's pictures need not be drawn together: b, in the UI layer, comes between the two of
  // a.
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
  // The "a" drawn now is the clone's, at the order 3 it copied; the picture left on the original
  // node has an alpha of 0.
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
  // The node has lost its picture but keeps its sorting group at 9, so b still comes after c at 5.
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

/// One drawable as it is shown: what draws it, and how faded its subtree is.
struct Seen {
  const Drawable* drawable;
  float alpha;

  // Compares alphas exactly. The random test fades groups by 0, 0.5 or 1, and halving does not
  // round.
  bool operator==(const Seen&) const = default;
};

/// What a world made of pictures, groups and fades shows, worked out afresh from its components.
struct Afresh {
  struct Item {
    Sorting sorting;
    std::vector<Seen> drawn;
  };

  // Returns the subtree's items in sorted order, for the parent to sort again among its own.
  // Without a group they stay separate and may mix with those of other branches; with one they
  // come back as a single item.
  static std::vector<Item> Gather(const Node& node, float alpha) {
    const SortingGroup* group = nullptr;
    // Goes through the components once before taking any picture, because a fade or group applies
    // to its whole node wherever it stands in the list.
    for (const auto& component : node.Components()) {
      if (!component->IsLive()) continue;
      if (const auto* fade = dynamic_cast<const FadeGroup*>(component.get())) {
        alpha *= std::clamp(fade->Alpha(), 0.f, 1.f);
      }
      if (const auto* found = dynamic_cast<const SortingGroup*>(component.get())) group = found;
    }
    // Factors further down are at most 1 and cannot bring a zero back, so the whole subtree is
    // left out.
    if (alpha <= 0) return {};
    std::vector<Item> items;
    for (const auto& component : node.Components()) {
      const auto* drawable = dynamic_cast<const Drawable*>(component.get());
      // The picture's own alpha decides only whether it is shown; the alpha noted is that of the
      // fade groups above it.
      if (drawable && drawable->IsLive() && drawable->Alpha() > 0) {
        items.push_back({drawable->GetSorting(), {{drawable, alpha}}});
      }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
      if (!node.Child(i).IsActive()) continue;
      for (Item& item : Gather(node.Child(i), alpha)) items.push_back(std::move(item));
    }
    // Must be stable: items were gathered node first, then children in turn, and ties have to keep
    // that order.
    std::ranges::stable_sort(items, {}, &Item::sorting);
    if (!group) return items;
    // Pictures at 5 and -2 in a group at 1 become one item at 1 that holds them as -2, 5, so
    // nothing outside can come between them.
    Item whole{group->GetSorting(), {}};
    for (const Item& item : items)
      whole.drawn.insert(whole.drawn.end(), item.drawn.begin(), item.drawn.end());
    return {whole};
  }

  static std::vector<Seen> Shown(const Node& root) {
    std::vector<Seen> all;
    for (const Item& item : Gather(root, 1))
      all.insert(all.end(), item.drawn.begin(), item.drawn.end());
    return all;
  }
};

TEST_F(DrawOrderTest, WhatTheOrderKeepsOfEachPictureNeverGoesStale) {
  // Random changes to a world of pictures, groups and fades, each followed by the order as the
  // renderer keeps it, from frame to frame, and as it is worked out afresh from the components.
  Random random(7);
  std::vector<Ref<Node>> nodes{stage};
  std::vector<Ref<Sprite>> pictures;
  const auto anyNode = [&]() -> Node* {
    Node* node = random.Pick(nodes).Get();
    // A Ref to a destroyed node gives null, and stage stands in for it. For that reason stage
    // itself is never destroyed, moved or switched off below.
    return node ? node : &stage;
  };
  const auto anyPicture = [&]() -> Sprite* {
    return pictures.empty() ? nullptr : random.Pick(pictures).Get();
  };
  for (int i = 0; i < 40; ++i) {
    Sprite& picture = AddSquare(*anyNode(), "n", random.Range(-3, 4));
    nodes.emplace_back(picture.GetNode());
    pictures.emplace_back(picture);
  }

  // Lives through all the changes, unlike the one in Drawn(), so what it remembers has to be kept
  // up to date.
  DrawOrder kept;
  for (int change = 0; change < 3000; ++change) {
    Node* node = anyNode();
    Sprite* picture = anyPicture();
    switch (random.Range(0, 16)) {
      case 0:
        if (picture) picture->SetOrder(random.Range(-3, 4));
        break;
      case 1:
        if (picture)
          picture->SetSortingLayer(random.Chance(80) ? SortingLayer::Default : SortingLayer::UI);
        break;
      case 2:
        if (picture) picture->SetAlpha(random.Chance(50) ? 0.f : 0.5f);
        break;
      case 3:
        if (picture) picture->SetTint(kWhite);
        break;
      case 4:
        if (picture) picture->SetEnabled(!picture->IsEnabled());
        break;
      case 5:
        if (node != &stage) node->SetActive(!node->IsActiveSelf());
        break;
      case 6: {
        Node* parent = anyNode();
        // A parent picked from under the node would close the tree into a loop.
        if (node != &stage && !parent->IsWithin(*node)) node->SetParent(parent);
        break;
      }
      case 7:
        if (node != &stage) node->SetSiblingIndex(random.Range(0, 4));
        break;
      case 8:
        pictures.emplace_back(node->Add<Sprite>(kSquare, Vec2{1}, random.Range(-3, 4)));
        break;
      case 9:
        if (picture) picture->Remove();
        break;
      case 10:
        if (SortingGroup* group = node->Get<SortingGroup>()) {
          group->SetOrder(random.Range(-3, 4));
        } else {
          node->Add<SortingGroup>(random.Range(-3, 4));
        }
        break;
      case 11:
        if (FadeGroup* fade = node->Get<FadeGroup>()) {
          fade->SetAlpha(random.Chance(30) ? 0.f : 0.5f);
        } else {
          node->Add<FadeGroup>(1.f);
        }
        break;
      case 12:
        if (node != &stage && random.Chance(30)) {
          Node& copy = node->Clone(anyNode());
          nodes.emplace_back(copy);
          for (Sprite* drawn : copy.GetAllInChildren<Sprite>()) pictures.emplace_back(*drawn);
        }
        break;
      case 13:
        if (node != &stage && random.Chance(20)) node->Destroy();
        break;
      case 14:
        nodes.emplace_back(AddSquare(*node, "n", random.Range(-3, 4)).GetNode());
        pictures.emplace_back(*nodes.back()->Get<Sprite>());
        break;
      default:
        // Steps come only now and then, so the order is also checked while removed components are
        // still on their nodes.
        engine.Step(0);
        break;
    }
    std::vector<Seen> collected;
    for (const ShownDrawable& shown : kept.Collect()) {
      collected.push_back({shown.drawable, kept.ShowingOf(shown).alpha});
    }
    ASSERT_EQ(collected, Afresh::Shown(engine.GetScene().Root())) << "after change " << change;
  }
}

}  // namespace
}  // namespace vantor
