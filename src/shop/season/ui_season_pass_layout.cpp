/*
 * Lays out the season pass screen, its two notes and its home button, and ties them to their
 * behaviour. Rows signal their changes to `Refresh`, buttons open the notes, and a completed
 * purchase switches the premium track on and refreshes the screen. Labels that depend on the
 * season are made empty here and get their text from the later updates.
 */
#include "data/data_dynamic.h"
#include "foundations/kit/kit.h"
#include "home/campaign/campaign_page.h"
#include "home/shell/ui_home.h"
#include "shop/offers/iap_content.h"
#include "shop/season/season_pass_item.h"
#include "shop/season/ui_season_pass.h"

namespace vantor {
namespace {

using namespace kit;

/// The offer of the premium track.
class SeasonPassContent final : public IapContent {
 public:
  explicit SeasonPassContent(Node& cell) { AddOfferButton(cell, "GetPremium", Fill()); }
  // Nothing to do, as `UISeasonPass::Refresh` hides the whole offer once the pass is active.
  void Refresh() override {}

 private:
  void BuyCompleted() override {
    // Set before the refresh, which reads it to swap the offer for the tick and to take the
    // padlocks off the rows.
    DataDynamic::SeasonPassData().IsActived = true;
    Screens().uiSeasonPass->Refresh();
  }
};

/// A picture and a sentence, as the `line`th of a note.
void AddPoint(Node& note, int line, Picture icon, std::string_view text) {
  // Each line sits 130 below the last: -230, -360, -490.
  const float y = -230 - 130 * static_cast<float>(line);
  Icon(note, icon, TopLeft(120, y, 110));
  Text(note, text, TopLeft(510, y, 620, 120), kInked.Left());
}

}  // namespace

SeasonNote& SeasonNote::Build(Parent screen, std::string name, Vec2 size) {
  Node& node = Group(screen, std::move(name));
  auto& note = node.Add<SeasonNote>();
  note.group = node.Add<FadeGroup>();
  Dim(node, 0.7f);
  // Made before the panel, which has a touch blocker of its own: a tap beside the panel closes the
  // note, and one on the panel does not.
  Tappable(Group(node, "Beside"), "Beside").SetUpEvent(note, &SeasonNote::Close).staticAnim = true;
  note.panel = Panel(node, Sized(size.x, size.y), kCream).GetNode();
  note.panel->Add<TouchBlocker>();
  CloseButton(note.panel).SetUpEvent(note, &SeasonNote::Close);
  // The note is left active here; `UISeasonPass::Push` closes it before each showing.
  return note;
}

void UISeasonPass::Build(UiHub& hub) {
  auto ui = Popup<UISeasonPass>(hub, "UISeasonPass",
                                {.title = "Season Pass", .size{1000, 1700}, .ribbon = Hue::Gold});
  UISeasonPass& pass = ui.screen;
  Node& banner = AddBanner(ui.body, "events/banner_season");
  Text(banner, "SEASON 1", Left(240, 108, 380, 80), kTitle.Left());
  pass.txtTime = Pill(banner, "ui/icons/clock", Left(210, 22, 320, 64));
  pass.bar = Bar(banner, Left(330, -90, 400, 56));
  pass.txtLevel =
      Text(Icon(banner, "ui/kit/round_blue", Left(100, -90, 112)), "", Fill(8, 0, 8, 12), kButton);
  // The note is made further down, so the handler looks it up at the tap and must not take a copy
  // now.
  RoundButton(banner, "SeasonInfo", "ui/icons/info", Left(480, 66, 92)).SetUpEvent(pass, [&pass] {
    pass.infoNote->Open();
  });

  Text(ui.body, "Free", Top(-274, -510, 340, 90), kButton);
  Slab(ui.body, "Premium", "Premium", Top(264, -510, 400, 112))
      .SetIcon("ui/icons/crown")
      .SetUpEvent(pass, [&pass] { pass.premiumNote->Open(); });

  pass.list = List(Panel(ui.body, Fill(28, 580, 28, 40), kWell), "Levels", Fill(8), 1, 10);
  // Starts at 1, so the row of a level lies at `level - 1` in `items`, which `InEnd` counts on.
  for (int level = 1; level <= SeasonPassData::kLevels; ++level) {
    pass.items.emplace_back(SeasonPassItem::Build(pass.list->Content(), level));
    // A change in one row refreshes them all, since buying a level can also decide which row
    // offers the next one.
    pass.items.back()->changed.Connect(pass, &UISeasonPass::Refresh);
  }
  pass.AddShine(*ui.title);
  pass.AddPremiumNote(ui.content);
  pass.AddInfoNote(ui.content);
  hub.uiSeasonPass = pass;
}

void UISeasonPass::AddPremiumNote(Parent screen) {
  premiumNote = SeasonNote::Build(screen, "PremiumNote", {880, 760});
  Node& body = premiumNote->Body();
  txtTitle = Text(body, "", Top(0, -96, 760, 90), kButton);
  AddPoint(body, 0, "ui/icons/gift", "A second, richer prize at every level");
  AddPoint(body, 1, "ui/icons/stamina_extend", "Up to 50 stamina while the season runs");
  txtPopupTime = Text(body, "", Bottom(0, 270, 760, 60), kInked);
  // Shares its place with the offer below; `Refresh` shows one or the other.
  imgTick = Icon(body, "ui/icons/tick", Bottom(0, 136, 160)).GetNode();
  offer = Group(body, "Offer", Bottom(0, 136, 400, 140));
  offer->Add<SeasonPassContent>(*offer);
}

void UISeasonPass::AddInfoNote(Parent screen) {
  infoNote = SeasonNote::Build(screen, "InfoNote", {880, 620});
  Node& body = infoNote->Body();
  Text(body, "SEASON POINTS", Top(0, -96, 760, 90), kButton);
  // The figures in these sentences are plain text. They do not follow `kPointsPerLevel` or the
  // task rewards, so a change there has to be made here as well.
  AddPoint(body, 0, "ui/icons/side_tasks", "50 points for each daily task");
  AddPoint(body, 1, "ui/icons/tab_battle", "5 points for each wave of a battle");
  AddPoint(body, 2, "ui/icons/side_season", "600 points make a level");
}

void ButtonSeasonPass::Build(UiHub& hub) {
  UiHome& home = *hub.uiHome;
  UIButton& tile = TileButton(home.Campaign().room.season, "SeasonPass", "ui/icons/side_season",
                              "SEASON 1", Sized(136));
  auto& button = tile.GetNode().Add<ButtonSeasonPass>();
  tile.SetUpEvent(button, [] { Screens().uiSeasonPass.Open(); });
  button.bar = Bar(tile, Bottom(0, -52, 140, 28));
  button.txtLevel = Badge(tile, "", TopLeft(8, -6, 68, 52), Hue::Blue);
  button.imgCollect = RedDot(tile);
  // Level, progress and red dot are first filled in when the home refreshes its content, which
  // also hides the button while the season is locked.
  home.contentRefreshed.Connect(button, &ButtonSeasonPass::UpdateUI);
}

}  // namespace vantor
