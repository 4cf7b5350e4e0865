/*
 * Keeps a label in step with the current language by holding its key and looking the text up again
 * whenever the language signals a change. The text already on the label becomes the key.
 */
#include "data/language/label_languages.h"

#include "data/language/language.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "platform/log.h"

namespace vantor {

LabelLanguages& LabelLanguages::Translate(Label& label) {
  return label.GetNode().Add<LabelLanguages>(label.Text());
}

void LabelLanguages::OnCreate() {
  label = GetNode().Get<Label>();
  Language::Current().changed.Connect(*this, [this] { SetText(); });
}

void LabelLanguages::Start() {
  // An owner may have set or fetched the text before this runs. Showing the bare key's text now
  // would wipe out a suffix or the owner's own wording.
  if (!textWasSet) SetText();
}

void LabelLanguages::SetText(std::optional<std::string> newKey, std::string_view suffix) {
  if (newKey) key = std::move(*newKey);
  const std::string text = GetKeyString().append(suffix);
  if (label) {
    label->SetText(text);
  } else {
    Log::Warning("Null {}", GetNode().Name());
  }
}

std::string LabelLanguages::GetKeyString() {
  textWasSet = true;
  return Language::Current().GetKey(key);
}

void LabelLanguages::ResetText() {
  if (label) label->SetText("");
}

}  // namespace vantor
