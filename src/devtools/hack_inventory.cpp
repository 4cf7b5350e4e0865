/*
 * Lays out the rows that edit the wallet, the pieces of a ball kind, the heroes and the ball kind
 * of developer runs. Both drop-downs show one table of kinds, the pieces' list only its start, so
 * a reported index leads straight back to a kind. The pieces' list just holds a choice until a
 * number is set, while the runs' list has its own button that calls SetRunKind.
 */
#include "devtools/hack_inventory.h"

#include "battle/developer_switches.h"
#include "data/data_dynamic.h"
#include "devtools/tool_form.h"
#include "engine/ui/drop_down.h"
#include "platform/log.h"

namespace vantor {
namespace {

using enum BallType;

constexpr BallType kRunKinds[] = {B_1, B_2, B_3, B_4, B_5, B_6, B_7, B_8, B_9, B_10};
// A view of B_1 to B_7, not a copy: reordering the table above changes both lists.
constexpr auto kPieceKinds = std::span(kRunKinds).first<7>();

/// The kind of every ball in a developer run.
void SetRunKind(int index) {
  Switches().ballType = kRunKinds[index];
  Log::Warning("{}", NameOf(Switches().ballType));
}

// Taking the setter as a member pointer lets gems and coins share one check: 0 is taken, a
// negative number refused.
void AddWalletRow(ToolForm& form, const char* caption, void (StoreData::*set)(int)) {
  form.Number(caption, "Set", [set](int quantity) {
    if (quantity < 0) return false;
    (DataDynamic::StoreData().*set)(quantity);
    return true;
  });
}

void AddHeroRow(ToolForm& form, HeroType hero) {
  form.Buttons(fmt::format("Hero {}", NameOf(hero)),
               {{"Unlock", kit::Hue::Green, [hero] { DataDynamic::HeroesData().UnlockHero(hero); }},
                {"Reset", kit::Hue::Red, [hero] { DataDynamic::HeroesData().ResetHero(hero); }}});
}

}  // namespace

ToolPage& HackIneventory::Build(Node& page) {
  auto& self = page.Add<HackIneventory>();
  ToolForm form(page);
  form.Heading("WALLET");
  AddWalletRow(form, "Gems", &StoreData::SetGems);
  AddWalletRow(form, "Coins", &StoreData::SetCoins);
  form.Heading("BALL PIECES");
  self.dropdown = form.Choice("Kind", kPieceKinds);
  form.Number("Pieces", "Set", [&self](int quantity) { return self.SetPieces(quantity); });
  form.Heading("HEROES");
  AddHeroRow(form, HeroType::H2);
  AddHeroRow(form, HeroType::H3);
  form.Heading("DEVELOPER RUNS");
  self.dropdownBall = form.Choice("Every ball", kRunKinds, SetRunKind);
  return self;
}

// The list counts from 0: with its third entry chosen, Value() is 2 and only 3 matches.
bool HackIneventory::T(int number) const { return number == dropdown->Value() + 1; }

bool HackIneventory::Tb(int number) const { return number == dropdownBall->Value() + 1; }

bool HackIneventory::SetPieces(int quantity) const {
  if (quantity < 0) return false;
  DataDynamic::BallData().SetPieceBall(kPieceKinds[dropdown->Value()], quantity);
  return true;
}

}  // namespace vantor
