/*
 * Counts hits while enabled, passes each new count to the item hub and then announces it; a new
 * wave starts again from zero.
 */
#include "battle/run/combo_view.h"

#include "battle/level_manager.h"
#include "board/cells/gird_view.h"
#include "board/items/item_hub.h"
#include "foundations/events/event_dispatcher.h"

namespace vantor {

void ComboView::OnEnable() {
  Bus().AddListener(EventKey::AddCombo, *this, &ComboView::AddCombo);
  Bus().AddListener(EventKey::NewWave, *this, &ComboView::Pooling);
}

void ComboView::OnDisable() { Bus().RemoveListeners(*this); }

void ComboView::AddCombo() {
  // Raised first, so the first hit reports 1.
  ++combo;
  Level().itemHub->SpawnItemOnCombo(combo, Level().gird->Control().enemy.Get());
  Bus().Dispatch(EventKey::EventRefreshCombo{.Combo = combo});
}

}  // namespace vantor
