/*
 * Adds a line with an on/off button to a column for each entry of a table, and draws the buttons
 * from the settings record. A tap calls the entry's setter with the opposite of its state and then
 * UpdateUI, so the buttons show what the record holds. Captions stay empty until the first
 * UpdateUI.
 */
#include "home/settings/ui_setting.h"

#include <array>

#include "data/data_dynamic.h"
#include "foundations/kit/kit.h"

namespace vantor {
namespace {

struct Switch {
  const char* name;
  const char* icon;
  bool DataSetting::*state;
  void (DataSetting::*set)(bool);
};

constexpr std::array<Switch, 3> kSwitches = {{
    {"Sound", "ui/icons/sound", &DataSetting::Sound, &DataSetting::SetSoundState},
    {"Music", "ui/icons/music", &DataSetting::Music, &DataSetting::SetMusicState},
    {"Vibration", "ui/icons/vibration", &DataSetting::Vibrate, &DataSetting::SetVibrateState},
}};

}  // namespace

UISetting& UISetting::Build(Node& column) {
  using namespace kit;
  auto& panel = column.Add<UISetting>();
  for (const Switch& entry : kSwitches) {
    const Image& line = Panel(column, Sized(column.Size().x, 170), kWell);
    Icon(line, entry.icon, Left(90, 0, 104));
    Text(line, entry.name, Left(360, 0, 380, 70), kButton.Left());
    SlabButton& button = Slab(line, entry.name, "", Right(-145, 0, 230, 112));
    button.SetUpEvent(panel, [&panel, entry] {
      DataSetting& settings = DataDynamic::DataSetting();
      (settings.*entry.set)(!(settings.*entry.state));
      panel.UpdateUI();
    });
    panel.buttons.emplace_back(button);
  }
  return panel;
}

void UISetting::UpdateUI() {
  // Pairs buttons with entries by position, which holds because Build adds one button per entry in
  // the table's order.
  for (std::size_t i = 0; i < kSwitches.size(); ++i) {
    const bool on = DataDynamic::DataSetting().*kSwitches[i].state;
    buttons[i]->SetCaption(on ? "ON" : "OFF").SetHue(on ? kit::Hue::Green : kit::Hue::Grey);
  }
}

}  // namespace vantor
