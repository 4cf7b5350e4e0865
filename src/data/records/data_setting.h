#pragma once

#include <string>
#include <utility>

namespace vantor {

/// The player's switches and sign-in flags.
struct DataSetting {
  bool Music = false;
  bool Sound = false;
  bool Vibrate = false;
  bool GoogleSigned = false;
  bool FacebookSigned = false;
  std::string CurrentIDSigned;
  bool Signed = false;  ///< The player is registered on the save server.
  std::string Name;

  /// Stores the switch and tells the looping sounds.
  void SetMusicState(bool on);
  void SetSoundState(bool on) { Sound = on; }
  void SetVibrateState(bool on) { Vibrate = on; }
  /// The light tick of a selection or a blow, in the hand, if the player wants it.
  void HapticTick() const;
  void SetSignStatus(bool registered) { Signed = registered; }
  void SetId(std::string id) { CurrentIDSigned = std::move(id); }
};

}  // namespace vantor
