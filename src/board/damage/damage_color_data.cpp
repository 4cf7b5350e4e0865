/*
 * Loads the colours of heal numbers and of each kind of ball from a table.
 */
#include "board/damage/damage_color_data.h"

#include "data/data_constants.h"

namespace vantor {

const DamageColorData& DataConstants::DamageColorData() { return Load<vantor::DamageColorData>(); }

DamageColorData::DamageColorData(const Document& table) : cHP(table["heal"].Tint()) {
  for (const Document& row : table["balls"].Items(kBallTypeCount)) {
    // The size so far is the index this row will get, which `Of` relies on: the third row must
    // name kind 2.
    row.Require(row["type"].OneOf(kBallTypeNames) == static_cast<int>(BallColor.size()),
                "the rows must follow the order of the kinds");
    BallColor.push_back({row["number"].Tint(), row["trail"].Tint()});
  }
}

}  // namespace vantor
