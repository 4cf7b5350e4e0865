#pragma once

#include "data/kinds/item_type.h"

namespace vantor {

struct Template;

const Template& ItemTemplate(ItemType type);
/// A piece of the lucky wheel's burst.
const Template& PrizeTemplate(bool isCoin);

}  // namespace vantor
