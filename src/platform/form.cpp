/*
 * Writes and reads form bodies. Encoding escapes each name and value before joining them; decoding
 * splits at the separators before unescaping, so an escaped '&' or '=' stays part of its text.
 */
#include "platform/form.h"

#include <algorithm>
#include <charconv>

namespace vantor {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void AppendEscaped(std::string& body, std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  for (const char c : text) {
    // A plain `char` may be negative and would give a wrong index. Byte 0xC3 is 195, whose digits
    // 12 and 3 give "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(c)) {
      body += c;
    } else {
      body += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must be there and be read: in "%4G" reading stops after the 4, so the '%' is
    // kept as it is.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

/// Takes the text up to the first `separator` off the front of `rest`.
std::string_view TakeUntil(std::string_view& rest, char separator) {
  const std::string_view taken = rest.substr(0, rest.find(separator));
  // The separator goes too. When there is none, the whole text is taken and `rest` ends up empty.
  rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
  return taken;
}

}  // namespace

std::string EncodeForm(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    // After one field the body holds at least its '=', so this is true only for the first.
    if (!body.empty()) body += '&';
    AppendEscaped(body, name);
    body += '=';
    AppendEscaped(body, value);
  }
  return body;
}

Form DecodeForm(std::string_view body) {
  Form form;
  while (!body.empty()) {
    std::string_view field = TakeUntil(body, '&');
    // Only the first '=' splits: "a=b=c" has the value "b=c". Fields without a name, as between
    // two '&', are dropped.
    const std::string_view name = TakeUntil(field, '=');
    if (!name.empty()) form.push_back({Unescape(name), Unescape(field)});
  }
  return form;
}

std::string_view FieldOf(const Form& form, std::string_view name) {
  const auto found = std::ranges::find(form, name, &FormField::name);
  return found == form.end() ? std::string_view() : found->value;
}

}  // namespace vantor
