/*
 * Keeps the strip of packs, its arrows and its page in step with what is still on offer. A
 * purchase sends `taken` from the pack to OnPackTaken, which refreshes the packs and asks for the
 * page before; a page change reaches UpdateArrows through the scroller's signal. The packs are
 * refreshed before each jump, so that the scroller moves among the pages that remain.
 */
#include "shop/offers/limited_pack_hub.h"

#include <algorithm>

#include "data/data_constants.h"
#include "engine/ui/snap_scroller.h"
#include "foundations/decor/bling.h"
#include "foundations/decor/shiny_effect.h"
#include "home/shell/slide_pack.h"
#include "shop/offers/pack_content.h"

namespace vantor {

LimitedPackHub& LimitedPackHub::Build(Node& section) {
  using namespace kit;
  auto& hub = section.Add<LimitedPackHub>();
  Node& view = Group(section, "LimitedPacks", Top(0, -264, 1080, 480));
  view.Add<ClipMask>();
  SnapScroller& pages = SnapScroller::AddTo(view);
  hub.scroller = pages;
  pages.pageChanged.Connect(hub, [&hub](int) { hub.UpdateArrows(); });
  for (std::size_t i = 0; i < DataConstants::IapData().IapLangerPack.size(); ++i) {
    PackContent& pack = PackContent::Build(pages.Content(), i);
    pack.taken.Connect(hub, &LimitedPackHub::OnPackTaken);
    hub.contents.emplace_back(pack);
  }
  section.Add<ShinyEffectHub>();

  hub.previous = RoundButton(view, "PreviousPack", "ui/icons/chevron_left", Left(68, -130, 88))
                     .SetUpEvent(pages, &SnapScroller::GoToPrevious);
  hub.next = RoundButton(view, "NextPack", "ui/icons/chevron_right", Right(-68, -130, 88))
                 .SetUpEvent(pages, &SnapScroller::GoToNext);
  Row(section, Bottom(0, 40, 800, 20), 20).Add<SlidePack>(pages);
  return hub;
}

void LimitedPackHub::Rewind() {
  UpdateLimitedPack();
  scroller->JumpToPage(0, /*force=*/true);
}

void LimitedPackHub::OnPackTaken() {
  // Read before the refresh, which hides the taken pack and so may change the page.
  const int page = scroller->CurrentPage();
  UpdateLimitedPack();
  scroller->JumpToPage(page - 1, /*force=*/true);
}

void LimitedPackHub::UpdateLimitedPack() {
  for (const Ref<PackContent>& pack : contents) pack->Refresh();
  // The packs answer from the player's records, so a hidden section can find a new offer and show
  // itself again.
  GetNode().SetActive(std::ranges::any_of(contents, &PackContent::IsOnOffer));
}

void LimitedPackHub::UpdateArrows() {
  const int page = scroller->CurrentPage();
  const int count = scroller->PageCount();
  // Of three pages the first has only `next` and the last only `previous`; a single page has
  // neither.
  previous->SetActive(page > 0);
  next->SetActive(page + 1 < count);
}

void LimitedPackHub::SetAnimated(bool on) {
  for (BlingHub* sparkles : GetNode().GetAllInChildren<BlingHub>()) {
    // Sparkles that are not live are stopped even when `on` is true.
    on && sparkles->IsLive() ? sparkles->PlayAnim() : sparkles->KillAnim();
  }
  ShinyEffectHub& shine = *GetNode().Get<ShinyEffectHub>();
  on ? shine.PlayEffect() : shine.KillEffect();
}

}  // namespace vantor
