#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace vantor {

class Label;

/// Makes the label on its node show the text of a key, in whatever language is current.
class LabelLanguages : public Component {
 public:
  explicit LabelLanguages(std::string key) : key(std::move(key)) {}

  /// Adds one to a label, whose present text is the key.
  static LabelLanguages& Translate(Label& label);

  /// Shows the text of `newKey`, or of the present key, and then the suffix.
  virtual void SetText(std::optional<std::string> newKey = {}, std::string_view suffix = {});
  /// The text of the key, for an owner that shows it in its own way.
  std::string GetKeyString();
  const Ref<Label>& ReurnText() const { return label; }
  void ResetText();

  void OnCreate() override;
  void Start() override;

 private:
  std::string key;
  Ref<Label> label;
  bool textWasSet = false;
};

}  // namespace vantor
