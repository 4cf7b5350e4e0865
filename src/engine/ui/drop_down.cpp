/*
 * Shows one chosen option in the caption and, on a tap, builds a temporary node holding a
 * full-screen closing button and a scrolling list of rows. A tapped row goes through `Pick`, which
 * folds the list, stores the index and tells the listeners.
 */
#include "engine/ui/drop_down.h"

#include <algorithm>
#include <utility>

#include "engine/render/canvas.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace vantor {
namespace {

/// Above every screen.
constexpr int kUnfoldedOrder = 1000;
constexpr int kMostRowsInSight = 7;

}  // namespace

DropDown::DropDown(Label& caption, std::vector<std::string> options, Template row)
    : caption(caption), options(std::move(options)), row(std::move(row)) {
  SetValue(0);
}

void DropDown::SetValue(int index) {
  // Without options the caption keeps its text and the value stays 0.
  if (options.empty()) return;
  value = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  caption->SetText(options[static_cast<std::size_t>(value)]);
}

void DropDown::Unfold() {
  Node& box = GetNode();
  unfolded = box.AddChild("Options");
  unfolded->Stretch();
  unfolded->Add<Canvas>(kUnfoldedOrder);

  Node& outside = unfolded->AddChild("Close options");
  // Dividing by the world scale makes the button cover the screen: at scale 0.5 it needs twice the
  // size.
  outside.SetSize(kScreenInWorld.Size() / glm::abs(box.WorldScale()));
  outside.SetPosition(kScreenInWorld.Centre());
  outside.Add<Button>().clicked.Connect(*this, &DropDown::Fold);

  const int count = static_cast<int>(options.size());
  const bool moreRoomBelow = box.Position().y > 0;
  Node& list = unfolded->AddChild("List");
  list.SetAnchor({0.5f, moreRoomBelow ? 0 : 1});
  list.SetPivot({0.5f, moreRoomBelow ? 1 : 0});
  list.SetSize(box.Size() * Vec2{1, std::min(count, kMostRowsInSight)});
  list.Add<ClipMask>();
  ScrollView& view = ScrollView::AddTo(list);
  view.Content().Add<Layout>(Layout::Column().Fitted());
  for (int index = 0; index < count; ++index) AddRow(view.Content(), index);
  // Centres the chosen row: value 5 scrolls 2 rows down, so it is fourth of the seven in sight.
  // `SetOffset` clamps this near the ends.
  view.SetOffset(box.Size().y * static_cast<float>(value - kMostRowsInSight / 2));
}

void DropDown::AddRow(Node& column, int index) {
  Node& node = row.Instantiate(&column);
  node.SetSize(GetNode().Size());
  node.GetInChildren<Label>()->SetText(options[static_cast<std::size_t>(index)]);
  node.Add<Button>().clicked.Connect(*this, [this, index] { Pick(index); });
}

void DropDown::Pick(int index) {
  // Folding comes first, so listeners find the list closed.
  Fold();
  if (index == value) return;
  SetValue(index);
  changed.Emit(value);
}

void DropDown::Fold() {
  if (unfolded) std::exchange(unfolded, nullptr)->Destroy();
}

void DropDown::Remap(const CloneMap& map) {
  map.Apply(caption);
  map.Apply(unfolded);
}

}  // namespace vantor
