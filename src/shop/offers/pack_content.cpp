/*
 * Makes one page of the limited packs from its catalogue row and decides whether it can still be
 * had. The index picks both the row and the player's flag for it, so the order of the catalogue
 * must match that of the saved flags. A tap reaches BuyCompleted through IapContent, and Refresh
 * then hides the page.
 */
#include "shop/offers/pack_content.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_constants.h"
#include "data/data_dynamic.h"
#include "foundations/decor/bling.h"
#include "foundations/decor/shiny_effect.h"
#include "foundations/formatting.h"
#include "shop/offers/sprite_for_ui.h"
#include "shop/reward/ui_reward.h"

namespace vantor {
namespace {

constexpr int kPacksAtStart = 2;
constexpr int kFirstPackValue = 7;
constexpr int kPackValue = 5;

}  // namespace

PackContent& PackContent::Build(Node& pages, std::size_t index) {
  using namespace kit;
  const IapLangerPack& pack = DataConstants::IapData().IapLangerPack.at(index);
  Node& page = Panel(pages, Sized(1000, 460), SpriteForUI::GetLimitedPackBG(pack.BGType)).GetNode();
  auto& cell = page.Add<PackContent>(index);

  Image& chest = Icon(page, SpriteForUI::GetLimitedPackChest(pack.BGType), Left(230, -6, 320));
  AutoStartShinyEffect::AddTo(chest);
  BlingHub::Build(chest.GetNode());
  Node& tag = Icon(page, "ui/kit/badge_burst", TopLeft(92, -88, 176)).GetNode();
  tag.SetLocalRotation(12);
  Text(tag, fmt::format("<size=48>{}x</size>\nVALUE", index == 0 ? kFirstPackValue : kPackValue),
       Fill(), kSmall.Sized(30))
      .SetLineSpacing(0.9f);

  Text(page, UpperCase(pack.Title), Top(190, -74, 540, 80), kTitle.Sized(60));
  Node& lines = Row(page, Centre(190, 24, 540, 150), 6);
  // Four tiles of 124 with gaps of 6 take 514 of the 540 units; at 150 they would need 618.
  const float side = pack.iapData.size() > 3 ? 124 : 150;
  for (const IapValues& line : pack.iapData) ShowOfferLine(Reward(lines, Sized(side)), line);
  cell.AddOfferButton(page, fmt::format("LimitedPack{}", index + 1), Bottom(190, 96, 340, 116));
  return cell;
}

bool PackContent::IsOnOffer() const {
  // In zone 1 the packs 0 and 1 are within reach, and zone 3 adds pack 2.
  const int reached = std::max(kPacksAtStart, DataDynamic::ZoneData().ZoneUnlocked);
  return static_cast<int>(index) < reached && !DataDynamic::StoreData().LimitedPacks.at(index);
}

void PackContent::BuyCompleted() {
  // Set before the signal, because its listener refreshes the packs by this flag.
  DataDynamic::StoreData().LimitedPacks.at(index) = true;
  Grant(DataConstants::IapData().IapLangerPack[index].iapData);
  taken.Emit();
}

}  // namespace vantor
