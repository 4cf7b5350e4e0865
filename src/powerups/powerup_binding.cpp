/*
 * Turns the binding table into one template per type, each named after its type and set up by the
 * class its row names. The hub later creates powerups by that same name.
 */
#include "powerups/powerup_binding.h"

#include "data/data_constants.h"
#include "data/tables/table_reading.h"

namespace vantor {
namespace {

struct BindingRow {
  PowerupType Type{};
  const PowerupClass* carried = nullptr;
  PowerupTuning tuning;
};

BindingRow ReadBinding(const Document& row) {
  const PowerupClass* carried = FindPowerupClass(row["class"].Text());
  row.Require(carried != nullptr, "no class of powerup has that name");
  const PowerupTuning tuning{.percent = row.Or("percent", 0), .quantity = row.Or("quantity", 0)};
  // An omitted number reads as 0 and passes; a negative one is refused.
  row.Require(tuning.percent >= 0 && tuning.quantity >= 0,
              "percent and quantity cannot be negative");
  return {ReadEnum<PowerupType>(row["type"]), carried, tuning};
}

}  // namespace

Template PowerupTemplate(PowerupType type, const PowerupClass& carried, PowerupTuning tuning) {
  return {std::string(NameOf(type)),
          [carried, tuning](Node& node) { carried.shape(node).Configure(carried.traits, tuning); }};
}

const PowerupBinding& DataConstants::PowerupBinding() { return Load<vantor::PowerupBinding>(); }

PowerupBinding::PowerupBinding(const Document& table) {
  for (const BindingRow& row : ReadRowPerKind(table["binding"], kPowerupTypeCount, ReadBinding)) {
    Templates.push_back(PowerupTemplate(row.Type, *row.carried, row.tuning));
  }
}

}  // namespace vantor
