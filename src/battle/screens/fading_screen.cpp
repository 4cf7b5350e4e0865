#include "battle/screens/fading_screen.h"

#include "engine/render/canvas.h"
#include "engine/scene/node.h"
#include "foundations/screens/ui_control.h"

namespace vantor {

void FadingScreen::OnCreate() { cg = GetNode().Add<FadeGroup>(0.f); }

void FadingScreen::Push() {
  // One that is opened again while it fades out has not yet been told that it was hidden.
  if (IsShown()) Hidden();
  fade.Kill();
  cg->SetAlpha(0);
  UiPopup::Push();
  fade = Tween::Fade(*cg, 1, fadeSeconds).OnComplete([this] { Opened(); });
}

void FadingScreen::Pop() {
  fade.Kill();
  if (Ui().IsClearing()) {
    DropPopCalback();
    HideCanvas();
    Hidden();
    return;
  }
  fade = Tween::Fade(*cg, 0, fadeSeconds).OnComplete([this] {
    HideCanvas();
    Hidden();
    Closed();
    OutEnd();
  });
}

}  // namespace vantor
