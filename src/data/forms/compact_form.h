#pragma once

#include "data/forms/form.h"

namespace vantor {

struct EchoedValues;
struct GameData;
struct PacksData;

/// The save's short keys, in their stored order. Saves in the wild depend on both: only append.
void DescribeCompactForm(Form& form, GameData& data, EchoedValues& echoed);

/// The section of the compact form that holds the offers and events.
void DescribeCompactPacks(Form& form, PacksData& packs, EchoedValues& echoed);

/// A zone number that is only remembered, and is 0 until then.
Form::Range RememberedZoneRange();

}  // namespace vantor
