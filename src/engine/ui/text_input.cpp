/*
 * Holds one editable line and mirrors it in a label. A click opens editing, keys change the text
 * only while it is open, and Enter or lost focus closes it and emits the text. `Show` derives the
 * label's string and alpha from the text and `editing`, so it has to follow every change to
 * either.
 */
#include "engine/ui/text_input.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "platform/input_event.h"

namespace vantor {
namespace {

constexpr float kHintAlpha = 0.45f;

// Bytes of the form 10xxxxxx continue a UTF-8 character, so they go before its lead byte: c3 a9
// loses a9, then c3.
void EraseLastCharacter(std::string& text) {
  const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
  while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

TextInput::TextInput(Label& label, std::string hint) : label(label), hint(std::move(hint)) {
  Show();
}

void TextInput::SetText(std::string value) {
  text = std::move(value);
  Show();
}

void TextInput::OnClick(const Pointer&) {
  editing = true;
  replacing = true;
  Show();
}

void TextInput::OnKey(const InputEvent& event) {
  if (!editing) return;
  if (event.kind == InputEvent::Kind::Enter) return OnFocusLost();
  if (event.kind == InputEvent::Kind::Erase) {
    EraseLastCharacter(text);
  } else {
    text = replacing ? event.text : text + event.text;
  }
  replacing = false;
  Show();
}

void TextInput::OnFocusLost() {
  if (!editing) return;
  // Cleared before the signal goes out, so losing focus after Enter returns above and submits
  // nothing twice.
  editing = false;
  Show();
  submitted.Emit(text);
}

void TextInput::OnDisable() {
  editing = false;
  if (label) Show();
}

void TextInput::Remap(const CloneMap& map) { map.Apply(label); }

void TextInput::Show() {
  const bool hinting = text.empty() && !editing;
  label->SetText(hinting ? hint : editing ? text + '|' : text);
  label->SetAlpha(hinting ? kHintAlpha : 1);
}

}  // namespace vantor
