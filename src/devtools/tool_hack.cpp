#include "devtools/tool_hack.h"

#include "battle/game_manager.h"
#include "board/aim/input_manager.h"
#include "devtools/tool_page.h"
#include "engine/ui/snap_scroller.h"
#include "foundations/kit/kit.h"
#include "home/shell/ui_home.h"

namespace vantor {
namespace {

constexpr float kResumeSeconds = 0.5f;

void ResumeGame() {
  if (Manager().State() == GameState::Pause) Manager().SetState(GameState::Resume);
  InputManager::Instance()->ResetState();
}

}  // namespace

void ToolHack::Setup() {
  // Players never open it, so its hundreds of widgets wait for the first opening.
  if (pages.empty()) BuildPages();
}

void ToolHack::Push() {
  // Opened again straight after closing, it must not let the battle go on behind it.
  pendingResume.Kill();
  UiPopup::Push();
  if (Manager().IsPlaying()) Manager().SetState(GameState::Pause);
  horizontalScroll->JumpToPage(0, true);
}

void ToolHack::Pop() {
  UiPopup::Pop();
  pendingResume = After(kResumeSeconds, ResumeGame);
  if (Manager().State() == GameState::None) Screens().uiHome->Refresh();
}

void ToolHack::ChangerPage(int shown) {
  for (int i = 0; i < std::ssize(pages); ++i) pages[i].tab->SetSelected(i == shown);
  pages[shown].content->Refresh();
}

}  // namespace vantor
