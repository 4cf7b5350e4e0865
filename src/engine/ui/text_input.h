#pragma once

#include <string>

#include "engine/input/touch_target.h"
#include "engine/scene/signal.h"

namespace vantor {

class Label;

/// A line of text that the player types after tapping it.
class TextInput final : public Cloneable<TextInput, TouchTarget> {
 public:
  /// `hint` shows, faintly, while the line is empty and not being edited.
  explicit TextInput(Label& label, std::string hint = {});

  /// The text, when the player presses Enter or taps elsewhere.
  Signal<const std::string&> submitted;

  const std::string& Text() const { return text; }
  void SetText(std::string value);

  void OnClick(const Pointer&) override;
  void OnKey(const InputEvent& event) override;
  void OnFocusLost() override;
  void OnDisable() override;
  void Remap(const CloneMap& map) override;

 private:
  void Show();

  Ref<Label> label;
  std::string hint;
  std::string text;
  bool editing = false;
  /// What is typed first after a tap takes the place of what was there.
  bool replacing = false;
};

}  // namespace vantor
