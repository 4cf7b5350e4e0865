#pragma once

#include <string_view>

#include "engine/render/picture.h"

namespace vantor {

class Node;

/// What a page shows in place of its content until the second zone opens it.
Node& BuildLockedNotice(Node& page, Picture emblem, std::string_view feature);

}  // namespace vantor
