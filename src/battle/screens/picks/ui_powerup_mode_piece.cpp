/*
 * Runs a pick of three cards while the battle is paused. Push deals a set of offers onto the
 * cards, taps toggle marks, and confirming grants the marked offers and closes the screen.
 * `offered` and `contents` share their slot numbers, so a mark is only an index into both. Push
 * takes the input lock, and Pop gives it back together with the tweens and the wave's controls.
 */
#include "battle/screens/picks/ui_powerup_mode_piece.h"

#include <fmt/format.h>
#include <algorithm>
#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/screens/hud/ui_game_play.h"
#include "battle/screens/picks/powerup_card.h"
#include "battle/turns/wave_view.h"
#include "board/aim/input_manager.h"

namespace vantor {

void UiPowerupModePiece::Active() {
  Tween::PauseAll();
  UiPopup::Active();
  Manager().SetState(GameState::Pause);
}

void UiPowerupModePiece::Push() {
  InputManager::Instance()->SetLock(true);
  offered = DrawPieceTrialSet();
  for (std::size_t slot = 0; slot < offered.size(); ++slot) {
    contents[slot].card->SetData(offered[slot]);
  }
  marked.clear();
  ShowMarks();
  UiPopup::Push();
  cgMain->SetAlpha(0);
  Tween::Fade(*cgMain, 1, 0.15f);
}

void UiPowerupModePiece::Pop() {
  UiPopup::Pop();
  // While the hub is clearing its screens, the battle isn't resumed: tweens, game state and input
  // lock stay as they are.
  if (Ui().IsClearing()) return;
  Tween::PlayAll();
  Manager().SetState(GameState::Resume);
  InputManager::Instance()->SetLock(false);
  Screens().uiGamePlay->SetAlpla(true);
  Level().waveView->SetState(WaveStatus::UnlockControl);
}

void UiPowerupModePiece::OnSelected(std::size_t slot) {
  // A tap on a marked slot only takes its mark off. With three marked, a tap on a fourth changes
  // nothing until one is freed.
  const bool wasMarked = std::erase(marked, slot) > 0;
  if (!wasMarked && marked.size() < kPicks) marked.push_back(slot);
  ShowMarks();
}

void UiPowerupModePiece::ShowMarks() {
  for (std::size_t slot = 0; slot < contents.size(); ++slot) {
    contents[slot].mark->SetActive(std::ranges::find(marked, slot) != marked.end());
  }
  const bool complete = marked.size() == kPicks;
  txtSelected->SetText(fmt::format("SELECTED:{}/{}", marked.size(), kPicks));
  btnConfirm->SetUsable(complete);
  confirmGlow->SetActive(complete);
}

void UiPowerupModePiece::EventButtonConfirm() {
  for (const std::size_t slot : marked) GrantPowerup(offered[slot], offered[slot]);
  Ui().Pop();
}

}  // namespace vantor
