#include "foundations/screens/ui_base_view.h"

#include "engine/render/canvas.h"
#include "foundations/screens/ui_hub.h"
#include "foundations/screens/ui_transition.h"
#include "platform/log.h"

namespace vantor {

void UiBaseView::Active() {
  Setup();
  Ui().Push(*this);
}

void UiBaseView::Push() {
  FinishClosing();
  if (standing == Standing::Popped) standing = Standing::Pushed;
  Refresh();
  if (UiTransition* transition = Transition()) transition->In();
  if (!GetNode().Get<Canvas>()) Log::Info("{} Null Canvas", Name());
}

void UiBaseView::Pop() {
  popCallbackSetSincePop = false;
  if (UiTransition* transition = Transition()) {
    transition->Out();
  } else {
    RunPopCallback();
  }
}

void UiBaseView::PopCalback(Object& owner, std::function<void()> callback) {
  popCallbackOwner = owner;
  popCallback = std::move(callback);
  popCallbackSetSincePop = true;
}

void UiBaseView::RunPopCallback() {
  const auto callback = std::exchange(popCallback, nullptr);
  if (callback && popCallbackOwner) callback();
}

void UiBaseView::FinishClosing() {
  UiTransition* transition = Transition();
  if (!transition || !transition->IsClosing()) return;
  // A callback given since the pop is meant for the coming opening, not for the close that ends
  // here.
  auto forNextClose = popCallbackSetSincePop ? std::exchange(popCallback, nullptr) : nullptr;
  transition->Complete();
  if (forNextClose) popCallback = std::move(forNextClose);
}

bool UiBaseView::IsOnPoppedScreen(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    // A page that is never pushed itself goes with the screen that holds it.
    const auto* screen = above->Get<UiBaseView>();
    if (screen && screen->standing != Standing::NeverPushed) {
      return screen->standing == Standing::Popped;
    }
  }
  return false;
}

UiTransition* UiBaseView::Transition() const { return GetNode().Get<UiTransition>(); }

Canvas& UiBaseView::GetCanvas() const { return *Ref(GetNode().Get<Canvas>()); }

bool UiBaseView::IsShown() const { return GetCanvas().IsEnabled(); }

void UiBaseView::ShowCanvas() {
  GetCanvas().SetOrder(sortOrder);
  GetCanvas().SetEnabled(true);
  SetInput(true);
}

void UiBaseView::HideCanvas() {
  GetCanvas().SetEnabled(false);
  GetCanvas().SetOrder(0);
}

void UiBaseView::SetInput(bool on) { GetCanvas().SetTakesInput(on); }

void UiPopup::Push() {
  if (UiTransition* transition = Transition()) transition->Complete();
  ShowCanvas();
  UiBaseView::Push();
}

void UiPopup::Pop() {
  if (Transition()) {
    // Its dim keeps the rest of a double tap from the screen beneath; its buttons ignore it.
    SetInput(true);
  } else {
    HideCanvas();
  }
  UiBaseView::Pop();
}

void UiPopup::OutEnd() {
  HideCanvas();
  UiBaseView::OutEnd();
}

}  // namespace vantor
