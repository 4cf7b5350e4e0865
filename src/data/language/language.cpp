/*
 * Loads one language's texts from XML into a dictionary and answers lookups from it. Changing the
 * language first replaces the dictionary and then emits the signal, so that listeners who look
 * their keys up again get the new texts.
 */
#include "data/language/language.h"

#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include "engine/engine.h"
#include "platform/platform.h"

namespace vantor {
namespace {

// Indexed by the value of Languages, so both lists need the same order.
constexpr const char* kFileNames[] = {"vn", "en", "fr", "ru", "br", "ca",
                                      "ge", "sp", "po", "In", "Ja", "Ko"};

std::string InnerText(pugi::xml_node element) {
  std::string text;
  // An element has no value of its own, so the recursion gathers the text nested inside it, in
  // document order.
  for (const pugi::xml_node child : element) text += child.value() + InnerText(child);
  return text;
}

}  // namespace

Language& Language::Current() { return Engine::Service<Language>(); }

void Language::LoadLanguageFile(Languages language) {
  const std::string name = kFileNames[static_cast<int>(language)];
  std::ifstream file(Engine::Current().GetPlatform().assetDirectory / "Languages" /
                     (name + ".xml"));
  dict = ReadXML(std::string(std::istreambuf_iterator<char>(file), {}));
}

void Language::ChangeLanguage(Languages language) {
  LoadLanguageFile(language);
  changed.Emit();
}

std::string Language::GetKey(std::string_view key) const {
  const auto found = dict.find(key);
  return found == dict.end() ? std::string(key) : found->second;
}

Language::Dictionary Language::ReadXML(std::string_view text) {
  pugi::xml_document document;
  document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);

  Dictionary texts;
  // The declaration is kept as the first node by parse_declaration, and the root element is the
  // sibling after it. A file without a declaration would yield no items.
  const pugi::xml_node afterDeclaration = document.first_child().next_sibling();
  for (const pugi::xml_node item : afterDeclaration.children("item")) {
    std::string value = InnerText(item);
    // This is a backslash and the letter n, two characters in the file, not a line break.
    if (value.ends_with("\\n")) value.resize(value.size() - 2);
    texts[item.attribute("key").value()] = std::move(value);
  }
  return texts;
}

std::string Language::ReplaceString(int number, std::string text) {
  constexpr std::string_view kPlaceholder = "{int}";
  // The search resumes where the number was put, and digits never match the placeholder, so the
  // loop ends. With 5, "{int}/{int}" becomes "5/5".
  for (std::size_t at = 0; (at = text.find(kPlaceholder, at)) != text.npos;) {
    text.replace(at, kPlaceholder.size(), std::to_string(number));
  }
  return text;
}

}  // namespace vantor
