#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"

namespace vantor {

/// A value's name is also the name of its file in `assets/Languages`.
enum class Languages { vn, en, fr, ru, br, ca, ge, sp, po, In, Ja, Ko };

/// The translated texts. A key is its English text, and is shown as it is until a language is
/// loaded.
class Language {
 public:
  using Dictionary = std::map<std::string, std::string, std::less<>>;

  static Language& Current();

  /// Takes the texts of that language; one that has no file has none.
  void LoadLanguageFile(Languages language);
  /// The same, and every label shows its new text.
  void ChangeLanguage(Languages language);

  /// The text for `key`, or else the key itself.
  std::string GetKey(std::string_view key) const;
  const Dictionary& GetLanguageDictionary() const { return dict; }

  /// The items of a language file. A key met again replaces the earlier text.
  static Dictionary ReadXML(std::string_view text);
  /// `text` with the number in place of every "{int}".
  static std::string ReplaceString(int number, std::string text);

  Signal<> changed;

 private:
  Dictionary dict;
};

}  // namespace vantor
