#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// Standard Base64, with padding.
std::string EncodeBase64(std::string_view bytes);
/// The bytes of such a text, or nothing when it is not one.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace vantor
