/*
 * Describes how each kind of item is built from nodes and components. A builder makes the shadow,
 * the icon and the optional glow, hangs a picture on the icon, and adds the item's own component
 * last, since that takes the finished parts. Balls and boxes also get a collider and pickup
 * particles, while the loose kinds get neither here. The templates are function statics, built on
 * first use, so the references handed out stay valid.
 */
#include "board/items/item_templates.h"

#include <array>
#include <optional>

#include "board/geometry.h"
#include "board/items/cell_items.h"
#include "board/items/drops.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "powerups/effects/decorations.h"

namespace vantor {
namespace {

constexpr float kTouchRadius = 0.45f;
/// How much smaller a shadow gets for each unit that its icon rises.
constexpr float kShadowShrink = 1.2f;
constexpr Colour kGold = Colour::Hex(0xffd23c);

/// The shadow, the glow if it has a colour, and an empty icon for an item of that size.
Item::Parts AddParts(Node& node, float size, std::optional<Colour> glow) {
  Node& shadow = node.AddChild("Shadow");
  // Offsets grow with the size: the ball's 0.85 puts its shadow 0.4675 below the centre.
  shadow.SetLocalPosition({0, -0.55f * size});
  shadow.Add<Sprite>("enemies/shadow", Vec2{size, 2 * size}, BoardOrder::kItems - 2);
  Node& icon = node.AddChild("Icon");
  // The icon has to exist by now, because the shadow follows its height. The glow stays null
  // unless a colour was given, so users of the parts must allow for that.
  Item::Parts parts{icon, shadow.Add<ShadowBallItem>(icon, kShadowShrink), nullptr};
  // The glow is on the icon and moves with it. The orders stack shadow, glow and picture at
  // `kItems` - 2, - 1 and 0.
  if (glow) parts.glow = icon.Add<Light>(*glow, 0.95f * size, BoardOrder::kItems - 1);
  return parts;
}

Node& AddPicture(Node& icon, const char* picture, float size) {
  Node& node = icon.AddChild("Picture");
  node.Add<Sprite>(picture, Vec2{size, size}, BoardOrder::kItems);
  return node;
}

void MakeTouchable(Node& node) {
  node.SetLayer(Layers::kItem);
  node.Add<Collider>(kTouchRadius);
  // Kept from playing on enable, or the pickup effect would show as soon as the item appears.
  node.Add<Particles>("board/pickup", BoardOrder::kItems + 1).SetPlayOnEnable(false);
}

void BuildItemBall(Node& node) {
  constexpr float kSize = 1;
  // Shadow and glow are sized at 0.85 of the picture, so the glow here comes to 0.95 * 0.85 =
  // 0.8075.
  const Item::Parts parts = AddParts(node, 0.85f * kSize, kGold);
  AddPicture(*parts.icon, "board/items/extra_ball", kSize);
  MakeTouchable(node);
  node.Add<ItemBall>(parts);
}

void BuildItemBox(Node& node) {
  constexpr float kSize = 1.1f;
  const Item::Parts parts = AddParts(node, 0.85f * kSize, kGold);
  Node& closed = AddPicture(*parts.icon, "board/items/box", kSize);
  Node& opened = AddPicture(*parts.icon, "ui/icons/star", 0.8f * kSize);
  // Both pictures sit at the same spot on the icon, so the star starts hidden and `ItemBox` is
  // given both nodes.
  opened.SetActive(false);
  MakeTouchable(node);
  node.Add<ItemBox>(parts, closed, opened);
}

/// Something that floats free of the cells; `first` goes to its constructor before the parts.
template <class Kind, auto... first>
Template Loose(const char* name, const char* picture, float size, std::optional<Colour> glow = {}) {
  // The builder runs long after this call, so it captures by value. `picture` is copied only as a
  // pointer and must outlive the template, as a string literal does.
  return {name, [=](Node& node) {
            const Item::Parts parts = AddParts(node, size, glow);
            AddPicture(*parts.icon, picture, size);
            // With no `first` the pack is empty and the constructor gets the parts alone, as for
            // `ItemCoin`; `ItemDrop` gets its piece or stone argument before them.
            node.Add<Kind>(first..., parts);
          }};
}

}  // namespace

const Template& ItemTemplate(ItemType type) {
  using enum ItemType;
  // `ItemType` is used as the index, so the entries must stand in the order of its values. A new
  // type needs its entry at the same position, or lookups return another item's template.
  static const std::array<Template, kItemTypeNames.size()> templates = {
      Template{"ItemBall", BuildItemBall},
      Template{"ItemBox", BuildItemBox},
      Loose<ItemCoin>("ItemCoin", "board/items/coin", 0.5f),
      Loose<ItemHp>("ItemHp", "board/items/hp", 0.65f),
      Loose<ItemGear>("ItemGear", "board/items/gear", 0.65f, kWhite),
      Loose<ItemDrop, BallPiece>("ItemBallPiece", "board/items/ball_piece", 0.7f,
                                 Colour::Hex(0x45a8ff)),
      Loose<ItemDrop, HeroPiece>("ItemHeroPiece", "board/items/hero_piece", 0.7f, kGold),
      Loose<ItemDrop, MagicStone>("ItemMagicStone", "board/items/magic_stone", 0.7f,
                                  Colour::Hex(0xa970ff)),
  };
  // A value beyond the table throws `std::out_of_range` instead of reading past its end.
  return templates.at(static_cast<std::size_t>(type));
}

const Template& PrizeTemplate(bool isCoin) {
  // Both templates are made on the first call, whichever is asked for.
  static const Template coin = Loose<ItemSpin>("PrizeCoin", "board/items/coin", 0.6f);
  static const Template gem = Loose<ItemSpin>("PrizeGem", "board/items/gem", 0.6f);
  return isCoin ? coin : gem;
}

}  // namespace vantor
