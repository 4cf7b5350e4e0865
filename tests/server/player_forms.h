#pragma once

#include <string>

#include "platform/form.h"
#include "server/protocol.h"

namespace vantor {

/// A form that any of the three requests accepts.
inline Form PlayerForm(const std::string& uid, const std::string& data = "{}") {
  return {{"uid", uid},
          {"platform", "android"},
          {"package", "com.vantor.game"},
          {"version", "1.0"},
          {"data", data}};
}

/// A JSON object of about that many bytes.
inline std::string ObjectOfSize(std::size_t bytes) {
  return "{\"n\":\"" + std::string(bytes, 'x') + "\"}";
}

}  // namespace vantor
