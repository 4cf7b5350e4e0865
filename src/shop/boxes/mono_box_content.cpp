/*
 * Builds a ball box's cell on the shop page, shows its price and takes the payment. The table of
 * `BoxKind` rows ties each box to its own wallet members, so the rules for free turns, keys and
 * gems are written once for all boxes. `PriceOf` and `Pay` test those three in the same order and
 * must stay in step, or the button would show one price and charge another. A tap goes through
 * `EventButtonBuy`, which pays, hands the box to the reward screen, reports the tasks and
 * refreshes the cell.
 */
#include "shop/boxes/mono_box_content.h"

#include <fmt/format.h>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "data/game_link.h"
#include "engine/rig/rig.h"
#include "foundations/screens/ui_hub.h"
#include "shop/boxes/ui_shop_reward.h"
#include "shop/page/offer_card.h"
#include "shop/stamina/popup_purchase.h"

namespace vantor {
namespace {

constexpr float kIdleTimeScale = 0.8f;

/// How a box is dressed, and which of the wallet's keys and deadlines are its own.
struct BoxKind {
  const char* buttonName;
  Colour glow;
  kit::Inline keySprite;
  int StoreData::*keys;
  void (StoreData::*addKeys)(int);
  std::int64_t (StoreData::*secondsPastFree)() const;
  void (StoreData::*restartFreeTime)();
};

// Indexed by `MonType`, so the rows must keep the order of that enum. `RowOf` uses the same index
// for the catalogue.
constexpr BoxKind kBoxKinds[] = {
    {"CommonBox", kit::kBlue, kit::Inline::CommonKey, &StoreData::CommonKey,
     &StoreData::AddCommonKey, &StoreData::GetResetCommonBallBox,
     &StoreData::SaveTimeCommonBallBox},
    {"RareBox", kit::kGold, kit::Inline::RareKey, &StoreData::RareKey, &StoreData::AddRareKey,
     &StoreData::GetResetRareBallBox, &StoreData::SaveTimeRareBallBox},
    {"EpicBox", Colour::Hex(0xdb6cff), kit::Inline::EpicKey, &StoreData::EpicKey,
     &StoreData::AddEpicKey, &StoreData::GetResetEpicBallBox, &StoreData::SaveTimeEpicBallBox},
};

const BoxKind& KindOf(MonType type) { return kBoxKinds[static_cast<std::size_t>(type)]; }

const IapMonBox& RowOf(MonType type) {
  return DataConstants::IapData().IapMonBoxs.at(static_cast<std::size_t>(type));
}

// Negative while the player still has to wait, positive once the free turn is due.
std::int64_t SecondsPastFree(MonType type) {
  return (DataDynamic::StoreData().*KindOf(type).secondsPastFree)();
}

// At exactly 0 the box is not free yet.
bool IsFree(MonType type) { return SecondsPastFree(type) > 0; }

int KeysFor(MonType type) { return DataDynamic::StoreData().*KindOf(type).keys; }

// Keys read as held over needed: with 3 keys the text ends in "3/1". The gem price appears only
// when there is no free turn and no key.
std::string PriceOf(MonType type) {
  if (IsFree(type)) return "FREE";
  if (KeysFor(type) == 0) return kit::PriceText(kit::Inline::Gem, RowOf(type).GemPrice);
  return fmt::format("{}{}/1", kit::SpriteTag(KindOf(type).keySprite), KeysFor(type));
}

// The second line is left out for a box that cannot roll a new ball, rather than showing 0%.
std::string Describe(const IapMonBox& box) {
  std::string text = fmt::format("{} ball pieces", box.Pieces);
  if (box.NewBallPercent > 0) text += fmt::format("\nor a new ball ({}%)", box.NewBallPercent);
  return text;
}

}  // namespace

// The button's price and the countdown start out blank; `Refresh` has to run before the cell shows
// either.
MonoBoxContent& MonoBoxContent::Build(Node& column, MonType type, float height) {
  using namespace kit;
  const BoxKind& kind = KindOf(type);
  Node& card = Panel(column, Sized(1028, height)).GetNode();
  auto& cell = card.Add<MonoBoxContent>(type);

  const Image& alcove = Panel(card, Left(226, 4, 400, height - 60), kWell);
  Glow(alcove, Fill(-10), kind.glow.WithAlpha(0.6f));
  Node& stand = Group(alcove, "Chest", Centre(0, 22, 0));
  stand.SetScale(1.25f);
  cell.chest = stand.Add<Rig>(RigOf(type));
  cell.chest->Play("Idle", /*loop=*/true);

  Text(card, RowOf(type).Title, Top(210, -64, 520, 76), kTitle.Sized(60).Tinted(kind.glow));
  Text(card, Describe(RowOf(type)), Top(210, -154, 520, 96), kBody.Sized(38));
  cell.button = Slab(card, kind.buttonName, "", Bottom(210, 132, 380, 116));
  cell.button->SetUpEvent(cell, &MonoBoxContent::EventButtonBuy);
  cell.freeIn = Text(card, "", Bottom(210, 50, 520, 44), kSmall.OneLine().Tinted(kMist));
  return cell;
}

// A time scale of 0 freezes the idle clip where it is, so it later goes on from the same pose.
void MonoBoxContent::SetAnimated(bool on) { chest->SetTimeScale(on ? kIdleTimeScale : 0); }

void MonoBoxContent::Refresh() {
  button->SetPrice(PriceOf(monType)).SetHue(IsFree(monType) ? kit::Hue::Green : kit::Hue::Gold);
  ShowFreeIn(*freeIn, SecondsPastFree(monType));
}

void MonoBoxContent::HideCountdown() { freeIn->SetAlpha(0); }

// Spends one means only: with a free turn due and 2 keys held, both keys stay. When it returns
// false nothing has been taken.
bool MonoBoxContent::Pay() {
  StoreData& wallet = DataDynamic::StoreData();
  if (IsFree(monType)) {
    (wallet.*KindOf(monType).restartFreeTime)();
    RefreshHomeIfShown();
  } else if (KeysFor(monType) > 0) {
    (wallet.*KindOf(monType).addKeys)(-1);
  } else if (const int price = RowOf(monType).GemPrice; RequireGems(price)) {
    wallet.AddGems(-price);
  } else {
    return false;
  }
  return true;
}

void MonoBoxContent::EventButtonBuy() {
  UiShopReward& opening = *Screens().uiShopReward;
  // The order matters: asking `IsOpening` first means that a second tap during an opening costs
  // nothing.
  if (opening.IsOpening() || !Pay()) return;
  opening.Open(monType);
  for (const TypeMission task : {TypeMission::OBB, TypeMission::OBS, TypeMission::BIS}) {
    ReportTask(task, 1);
  }
  // The payment may have changed the price, for instance from the last key to gems.
  Refresh();
}

}  // namespace vantor
