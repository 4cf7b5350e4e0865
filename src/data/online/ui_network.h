#pragma once

#include "engine/scene/behaviour.h"

namespace vantor {

class Canvas;
class FadeGroup;
class Image;

/// The popup that covers the game while there is no connection. It is never on the screen stack,
/// and its buttons retry nothing: it goes when the connection is back.
///
/// It can come and go at any moment of the game, also as a battle kills or pauses every tween. So
/// it uses none, and works its look out from the time spent in its present phase.
class UiNetwork final : public Behaviour {
 public:
  static UiNetwork& Build(Node& parent);

  /// Each does nothing when the popup is already in that state.
  void Push();
  void Pop();

  void Update() override;

 private:
  enum class Phase { Hidden, Asking, Reconnecting, Closing };

  void Enter(Phase next);
  void Reconnect();
  /// From 0 to 1 over `seconds`, starting `delay` seconds into the phase.
  float Progress(float seconds, float delay = 0) const;
  void ShowAsking();
  void ShowReconnecting();
  void ShowClosing();

  Ref<Canvas> canvas;
  Ref<FadeGroup> cgWhole;
  Ref<Image> mask;
  Ref<Node> rectConnectIcon;
  Ref<Node> rectMain;
  Ref<FadeGroup> cgMain;
  Ref<FadeGroup> cgReconnect;

  Phase phase = Phase::Hidden;
  float elapsed = 0;
};

}  // namespace vantor
