/*
 * Builds the shop page as one scrolling column of sections with fixed or computed heights. Build
 * creates the sections from top to bottom, and the Build methods for each section fill in the
 * references and lists that the rest of UiShop works on. Of these, liveCells decides what a tick
 * redraws.
 */
#include "data/data_constants.h"
#include "foundations/kit/kit.h"
#include "shop/boxes/mono_box_content.h"
#include "shop/offers/limited_pack_hub.h"
#include "shop/page/coin_content.h"
#include "shop/page/daily_store_content.h"
#include "shop/page/gems_content.h"
#include "shop/page/offer_card.h"
#include "shop/page/ui_shop.h"

namespace vantor {
namespace {

using namespace kit;

constexpr float kGapUnits = 16;
constexpr float kHeadingUnits = 128;

// The heights of the sections. The last two fit on the screen together.
constexpr float kStripUnits = 566;
// Holds the 204 units above the cards and one card of 420, with 24 to spare.
constexpr float kDailyStoreUnits = 648;
// Has to hold the heading, three box cards and two gaps: 128 + 3 * 396 + 2 * 16 = 1348.
constexpr float kBoxesUnits = 1374;
// Room for a single row: 128 + 420 = 548. A fourth coin pack would start a second row and need
// 984.
constexpr float kCoinPacksUnits = 680;

constexpr float kBoxCardUnits = 396;

Node& Section(const ScrollView& page, std::string name, float height) {
  return Group(page.Content(), std::move(name), Sized(kScreenPixels.x, height));
}

Node& TitledSection(const ScrollView& page, std::string title, float height, Hue hue) {
  Node& section = Section(page, title, height);
  Ribbon(section, title, Top(0, -64, 680, 124), hue);
  return section;
}

// `below` is the space kept free at the top of the section for its heading.
Node& CardsOf(Node& section, int columns, float below = kHeadingUnits) {
  return Grid(section, Fill(0, below, 0, 0), columns, kGapUnits);
}

}  // namespace

UiShop& UiShop::Build(UiHub& hub, Node& page) {
  Node& node = Group(page, "UiShop");
  auto& shop = node.Add<UiShop>();
  ScrollView& list = List(node, "ShopList", Fill(0, kTopBarUnits, 0, kTabBarUnits), 0);
  list.Content().Add<Layout>(Layout::Column().Fitted());
  shop.scroller = list;

  // Rounds up to whole rows of three: 6 packs give 2 rows and 7 give 3. Two rows make a section of
  // 128 + 2 * 436 = 1000 units.
  const std::size_t gemRows = (DataConstants::IapData().IapGems.size() + 2) / 3;
  const float gemsHeight =
      kHeadingUnits + static_cast<float>(gemRows) * (OfferCard::kHeight + kGapUnits);
  shop.limitedPackHub = LimitedPackHub::Build(Section(list, "Strip", kStripUnits));
  shop.BuildDailyStore(TitledSection(list, "Daily Store", kDailyStoreUnits, Hue::Green));
  shop.BuildBoxes(TitledSection(list, "Ball Boxes", kBoxesUnits, Hue::Blue));
  shop.BuildGemPacks(TitledSection(list, "Gems", gemsHeight, Hue::Purple));
  shop.BuildCoinPacks(TitledSection(list, "Coins", kCoinPacksUnits, Hue::Gold));

  hub.uiShop = shop;
  return shop;
}

void UiShop::BuildDailyStore(Node& section) {
  dailyCountdown = Pill(section, "ui/icons/clock", Top(0, -156, 500, 60));
  // The deeper inset leaves room for the countdown between the ribbon and the cards.
  Node& row = CardsOf(section, 3, 204);
  for (const DailySlot slot : {DailySlot::Gift, DailySlot::First, DailySlot::Second}) {
    liveCells.emplace_back(DailyStoreContent::Build(row, slot));
  }
}

void UiShop::BuildBoxes(Node& section) {
  Node& column = CardsOf(section, 1);
  for (const MonType type : {MonType::CommonBallBox, MonType::RareBallBox, MonType::EpicBallBox}) {
    MonoBoxContent& box = MonoBoxContent::Build(column, type, kBoxCardUnits);
    // Boxes go into both lists: this one serves key changes, animation and the tutorial, the other
    // the ticks.
    boxes.emplace_back(box);
    liveCells.emplace_back(box);
  }
}

void UiShop::BuildGemPacks(Node& section) {
  // ScrollToPacks measures its target from this section.
  gemSection = section;
  Node& grid = CardsOf(section, 3);
  for (std::size_t i = 0; i < DataConstants::IapData().IapGems.size(); ++i) {
    // Gem cells stay out of liveCells, so the ticks of the page do not redraw them.
    GemsContent::Build(grid, i);
  }
}

void UiShop::BuildCoinPacks(Node& section) {
  Node& row = CardsOf(section, 3);
  for (std::size_t i = 0; i < DataConstants::IapData().CoinPacks.size(); ++i) {
    liveCells.emplace_back(CoinContent::Build(row, i));
  }
}

}  // namespace vantor
