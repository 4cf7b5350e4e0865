/*
 * Saves and loads the live state through one shared description, DescribeCompactForm. A successful
 * load also keeps the echoed values in this object and the next save writes them out again, so
 * both have to go through the same instance.
 */
#include "data/forms/data_factory.h"

#include "data/data_dynamic.h"
#include "data/forms/compact_form.h"
#include "engine/assets/document.h"
#include "platform/log.h"

namespace vantor {

std::string DataFactory::ConvertDataToSave() const {
  // Copies, because a Form takes its values by mutable reference even when it only writes them.
  GameData data = DataDynamic::GameData();
  EchoedValues values = echoed;
  return Form::Write(Form::FlagStyle::ZeroOrOne,
                     [&](Form& form) { DescribeCompactForm(form, data, values); });
}

bool DataFactory::FillStringToData(std::string_view text) {
  // Read into copies, so that a fault halfway through leaves nothing half loaded.
  GameData data = DataDynamic::GameData();
  EchoedValues values;
  try {
    Form::Read(text, [&](Form& form) { DescribeCompactForm(form, data, values); });
  } catch (const BadDocument& fault) {
    Log::Warning("Refused a save text. {}", fault.what());
    return false;
  }

  // A chosen hero that is absent from the list or still locked gives way to H1.
  const HeroesData::Info* hero = data.HeroesData.GetInfo(data.PlayerData.TypeHero);
  if (!hero || hero->Status != Status::Unlocked) data.PlayerData.TypeHero = HeroType::H1;
  AfkData& afk = data.PacksData.AfkData;
  afk.TotalAfkTime = afk.GetAfkTime();

  DataDynamic::GameData() = data;
  echoed = values;
  return true;
}

}  // namespace vantor
