/*
 * Offers the super pack, takes the tap on its button and pays it out. The popup shows the contents
 * and the countdown, while SuperPackContent, a cell on the button's node, runs the purchase
 * through IapContent. Both read one record, Pack(), and one list, Contents(), so the tiles and the
 * grant follow the same lines. IsPurchased links them: the cell sets it, and Active() then keeps
 * the popup shut.
 */
#include "shop/events/popup_super_pack.h"

#include <fmt/format.h>

#include "data/data_dynamic.h"
#include "foundations/kit/kit.h"
#include "shop/offers/iap_content.h"
#include "shop/reward/ui_reward.h"

namespace vantor {
namespace {

constexpr int kGems = 500;
constexpr int kMagicStones = 3;
constexpr int kLevelsBetweenOffers = 5;

SuperPackData& Pack() { return DataDynamic::PacksData().SuperPackData; }

IapData Contents() {
  using enum ResourcesType;
  return {{Gem, kGems}, {MagicStone, kMagicStones}, {Coin, Pack().Coins()}};
}

/// The button that takes the pack.
class SuperPackContent final : public IapContent {
 public:
  explicit SuperPackContent(Node& cell) { AddOfferButton(cell, "GetSuperPack", kit::Fill()); }
  // Nothing on the button changes, but the base calls this after each tap.
  void Refresh() override {}

 private:
  bool IsOnOffer() const override { return !Pack().IsPurchased; }
  void BuyCompleted() override {
    Pack().IsPurchased = true;
    Screens().popupSuperPack->EventClose();
    Grant(Contents());
  }
};

}  // namespace

void PopupSuperPack::Build(UiHub& hub) {
  using namespace kit;
  auto ui = Popup<PopupSuperPack>(hub, "PopupSuperPack",
                                  {.title = "Super Pack", .size{1000, 1130}, .ribbon = Hue::Gold});
  PopupSuperPack& popup = ui.screen;
  Node& banner = AddBanner(ui.body, "events/banner_super_pack");
  popup.txtInfo = Text(banner, "", Left(275, 0, 490, 290), kBody.Sized(42));

  popup.AddRays(ui.body, Top(0, -620, 620), 10);
  Node& row = Row(ui.body, Top(0, -620, 900, 220), 40);
  // One tile for each line, which keeps lines.at(i) in Refresh within range.
  for (std::size_t i = 0; i < Contents().size(); ++i)
    popup.tiles.emplace_back(Reward(row, Sized(220)));

  popup.txtTime = Pill(ui.body, "ui/icons/clock", Bottom(0, 300, 620, 68));
  Node& offer = Group(ui.body, "Offer", Bottom(0, 146, 440, 150));
  offer.Add<SuperPackContent>(offer);
  popup.AddPulse(offer, 1.05f);
  popup.AddShine(*ui.title);

  hub.popupSuperPack = popup;
  hub.AddUiStart(UiStart::SuperPack, popup, [] { return !Pack().IsTimeUp(); });
}

void PopupSuperPack::Active() {
  // Leaving out the base call is what declines the opening.
  if (!Pack().IsPurchased) EventPopup::Active();
}

void PopupSuperPack::Refresh() {
  const int level = DataDynamic::PlayerData().Level;
  txtInfo->SetText(
      fmt::format("CONGRATULATION!\n<size=52>YOU HAVE REACH LEVEL {}</size>\nWe've prepared a "
                  "Super pack for you!",
                  level));
  // The pack may still run at level 12, where the congratulation would be out of place; 12 % 5 is
  // 2, so the text turns transparent. At level 10 it shows.
  txtInfo->SetAlpha(level % kLevelsBetweenOffers == 0 ? 1 : 0);
  const IapData lines = Contents();
  for (std::size_t i = 0; i < tiles.size(); ++i) ShowOfferLine(*tiles[i], lines.at(i));
}

void PopupSuperPack::UpdateTimer() {
  txtTime->SetText(TimeLeftText(Pack().GetRefreshTime(), 2, "Disappears in: "));
}

}  // namespace vantor
