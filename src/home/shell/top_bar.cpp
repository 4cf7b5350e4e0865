/*
 * Builds the home's top bar, with the level, a box for stamina or magic stones, and purses for
 * coins and gems. UpdateUI draws the level and the purses, while UpdateResourceBox draws the
 * shared box and decides whether a tap on it does anything. The counters start out empty, so both
 * have to be called before the bar shows real values. Taps are only emitted, with their currency,
 * for a listener to handle.
 */
#include "home/shell/top_bar.h"

#include <fmt/format.h>

#include "data/data_dynamic.h"
#include "foundations/formatting.h"
#include "foundations/kit/kit.h"
#include "home/shell/home_canvas.h"

namespace vantor {
namespace {

using namespace kit;

// The stamina box and the purses are centred at -102, 155 and 412, 257 apart, so bars of 208 leave
// gaps of 49. The last ends at 412 + 104 = 516, inside the bar's half width of 540.
constexpr float kBarUnits = 208;
constexpr float kCounterHeight = 62;
/// A counter is slimmer than a fingertip, so the bar's full height takes its touches.
constexpr float kCounterTouchHeight = 100;
constexpr TextStyle kAmount = kButton.Sized(38);

void AddPlus(Parent counter) { Icon(counter, "ui/icons/plus", Left(24, -24, 36)); }

}  // namespace

// The strip is centred at 20 - 65 = -45 and is 170 high, so it runs from 40 above the screen's
// edge down to -130, a depth of kTopBarUnits.
TopBar& TopBar::Build(Node& screen) {
  // Wider than the screen and reaching above it, so that only its lower edge shows.
  Node& strip =
      Panel(screen, Top(0, 20 - kTopBarUnits / 2, 1160, kTopBarUnits + 40), kStrip).GetNode();
  strip.Add<TouchBlocker>();
  auto& bar = Group(screen, "TopBar", Top(0, -kTopBarUnits / 2, 1080, kTopBarUnits)).Add<TopBar>();
  bar.BuildLevel();
  bar.BuildResourceBox();
  bar.coins = bar.BuildPurse("Coins", ResourcesType::Coin, 155);
  bar.gems = bar.BuildPurse("Gems", ResourcesType::Gem, 412);
  return bar;
}

void TopBar::BuildLevel() {
  levelBar = Bar(*this, Centre(-362, 0, kBarUnits, 48), Hue::Blue);
  level.icon = Panel(*this, Centre(-474, 0, 88), "ui/kit/button_blue");
  level.amount = Text(level.icon, "", Fill(8, 0, 8, 12), kButton.Sized(48));
}

void TopBar::BuildResourceBox() {
  Node& box = Group(*this, "Stamina", Centre(-102, 0, kBarUnits, kCounterTouchHeight));
  staminaBar = Bar(box, Sized(kBarUnits, kCounterHeight), Hue::Purple);
  resource.amount = Text(box, "", Fill(44, 0, 16, 0), kAmount);
  resource.icon = Icon(box, {}, Left(0, 0, 80));
  // Groups the plus and the timer, so that UpdateResourceBox can hide both at once while the box
  // shows stones.
  staminaTrim = Group(box, "StaminaTrim", Sized(kBarUnits, kCounterHeight));
  AddPlus(staminaTrim);
  txtTimer = Text(staminaTrim, "", Bottom(14, -14, 160, 36), kButton.Sized(30).Tinted(kMist));
  Tappable(box, "Stamina").SetUpEvent(*this, [this] {
    if (canPurchaseEnergy) tapped.Emit(ResourcesType::Energy);
  });
}

TopBar::Counter TopBar::BuildPurse(const char* name, ResourcesType currency, float x) {
  Node& box = Group(*this, name, Centre(x, 0, kBarUnits, kCounterTouchHeight));
  const Image& pill = Panel(box, Sized(kBarUnits, kCounterHeight), "ui/kit/pill");
  const Counter purse{Icon(pill, ResourceIcon(currency), Left(0, 0, 80)),
                      Text(pill, "", Fill(44, 0, 16, 0), kAmount)};
  AddPlus(pill);
  Tappable(box, name).SetUpEvent(*this, [this, currency] { tapped.Emit(currency); });
  return purse;
}

Node& TopBar::IconOf(ResourcesType counter) const {
  switch (counter) {
    case ResourcesType::Coin:
      return coins.icon->GetNode();
    case ResourcesType::Gem:
      return gems.icon->GetNode();
    case ResourcesType::Exp:
      return level.icon->GetNode();
    default:
      // Energy and magic stones share this icon, so it serves whichever the box shows; any other
      // type also ends up here.
      return resource.icon->GetNode();
  }
}

void TopBar::UpdateUI() {
  const PlayerData& account = DataDynamic::PlayerData();
  levelBar->SetFill(account.GetProgressLevel());
  level.amount->SetText(std::to_string(account.Level));
  coins.amount->SetText(KFormat(DataDynamic::StoreData().Coin));
  gems.amount->SetText(KFormat(DataDynamic::StoreData().Gem));
}

void TopBar::UpdateResourceBox(bool showsStones) {
  const StaminaData& stamina = DataDynamic::StaminaData();
  canPurchaseEnergy = !showsStones;
  staminaTrim->SetActive(!showsStones);
  staminaBar->SetFill(showsStones ? 0 : stamina.GetProgress());
  resource.icon->SetPicture(
      ResourceIcon(showsStones ? ResourcesType::MagicStone : ResourcesType::Energy));
  // Stamina is padded to two digits, so 5 of 30 reads 05/30; stones are written as a plain number.
  resource.amount->SetText(showsStones
                               ? std::to_string(DataDynamic::StoreData().MagicStone)
                               : fmt::format("{:02}/{:02}", stamina.Quantity, stamina.MaxStamina));
}

void TopBar::UpdateTextTimer(Ticks span) { txtTimer->SetText(FormatTime(span / kTicksPerSecond)); }

void TopBar::HideTextTimer() { txtTimer->SetText(""); }

}  // namespace vantor
