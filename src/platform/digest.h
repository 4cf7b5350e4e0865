#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// The SHA-256 of `bytes` in hexadecimal: a way to file something under a credential without
/// keeping the credential.
std::string Sha256(std::string_view bytes);

}  // namespace vantor
