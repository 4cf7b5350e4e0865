/*
 * Builds the growth fund popup, with a tab and a banner page for each track above one shared list.
 * Each page holds an offer, whose completed purchase is passed to EventPurchaseIAP, and a note
 * that takes its place once the track is owned. Both tracks go through AddHeader and differ only
 * in their texts and index.
 */
#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/tables/growth_fund_default.h"
#include "foundations/kit/kit.h"
#include "shop/offers/iap_content.h"
#include "shop/tasks/popup_growth_fund.h"

namespace vantor {
namespace {

using namespace kit;

struct TrackTexts {
  const char* name;
  const char* tab;
  const char* pitch;
};

// Indexed by Track, so the entries must keep the order of that enum.
constexpr TrackTexts kTexts[] = {
    {"LevelFund", "Level Fund", "A pile of gems at every step of your rise!"},
    {"ZoneFund", "Zone Fund", "A rich bundle for the zones you win!"}};

/// The offer that makes one track the player's own.
class GrowthFundContent final : public IapContent {
 public:
  // The track's name also makes the button's: GetLevelFund or GetZoneFund.
  GrowthFundContent(Node& cell, PopupGrowthFund::Track track) : track(track) {
    AddOfferButton(cell, std::string("Get") + kTexts[track].name, Fill());
  }
  // Nothing to redraw here: the popup itself hides the offer when the track is owned.
  void Refresh() override {}

 private:
  void BuyCompleted() override { Screens().popupGrowthFund->EventPurchaseIAP(track); }

  PopupGrowthFund::Track track;
};

}  // namespace

void PopupGrowthFund::Build(UiHub& hub) {
  const GrowthFundDefault& table = DataConstants::GrowthFundData();
  auto ui = Popup<PopupGrowthFund>(
      hub, "PopupGrowthFund", {.title = "Growth Fund", .size{1000, 1620}, .ribbon = Hue::Green});
  Node& banner = AddBanner(ui.body, "events/banner_growth_fund");
  Node& tabs = Row(ui.body, Top(0, -506, 940, 108), 8);
  for (const Track track : {kByLevel, kByZone}) ui.screen.AddHeader(banner, tabs, track);
  // The tracks share the rows, so the longer one sets their number, and Refresh hides the spare
  // ones for the other.
  ui.screen.AddList(ui.body, 558, std::max(table.GrowthFund1.size(), table.GrowthFund2.size()));
  ui.screen.AddShine(*ui.title);
  hub.popupGrowthFund = ui.screen;
  hub.AddUiStart(UiStart::GrowthFund, ui.screen,
                 [] { return DataDynamic::PacksData().GrowthFundData.CanOpen(); });
}

void PopupGrowthFund::AddHeader(Node& banner, Node& tabs, Track track) {
  const TrackTexts& texts = kTexts[track];
  Header& header = headers.at(track);
  header.tab = Tab(tabs, texts.name, texts.tab, Sized(440, 108));
  header.tab->SetUpEvent(*this, [this, track] { ShowTrack(track); });

  // Both pages lie in the same banner, and each has an offer and a note. Refresh leaves one page
  // active, and on it one of the two.
  header.page = Group(banner, "Page");
  Text(header.page, texts.pitch, Left(290, 72, 480, 140), kBody.Sized(46).Left());
  header.offer = Group(header.page, "Offer", Left(220, -80, 320, 120));
  header.offer->Add<GrowthFundContent>(*header.offer, track);
  AddPulse(*header.offer, 1.1f);
  header.ownedNote = Group(header.page, "Owned", Left(290, -80, 480, 100));
  Icon(header.ownedNote, "ui/icons/tick", Left(46, 0, 92));
  Text(header.ownedNote, "It's yours!", Fill(110, 0, 0, 0), kButton.Left().Tinted(kGold));
}

}  // namespace vantor
