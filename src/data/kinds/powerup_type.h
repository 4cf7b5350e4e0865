/*
 * Gives each powerup a number and a name that have to stay in step. The enum counts up from 0, the
 * array holds the names in the same order, and the EnumNames overload picks that array by the type
 * of its argument. The value passed to it is never read. The closing NumberOfTypes serves as the
 * count, so it has to stay last.
 */
#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

// clang-format off
/// The powerups of a run. P_1 is 0; a kind's name is also the name of its object template.
enum class PowerupType {
  // Values follow position: P_1 is 0, P_18 is 17 and P_108 is 107, which makes NumberOfTypes 108.
  // Inserting a kind in the middle renumbers all that follow it.
  P_1, P_2, P_3, P_4, P_5, P_6, P_7, P_8, P_9, P_10, P_11, P_12, P_13, P_14, P_15, P_16, P_17, P_18,
  P_19, P_20, P_21, P_22, P_23, P_24, P_25, P_26, P_27, P_28, P_29, P_30, P_31, P_32, P_33, P_34,
  P_35, P_36, P_37, P_38, P_39, P_40, P_41, P_42, P_43, P_44, P_45, P_46, P_47, P_48, P_49, P_50,
  P_51, P_52, P_53, P_54, P_55, P_56, P_57, P_58, P_59, P_60, P_61, P_62, P_63, P_64, P_65, P_66,
  P_67, P_68, P_69, P_70, P_71, P_72, P_73, P_74, P_75, P_76, P_77, P_78, P_79, P_80, P_81, P_82,
  P_83, P_84, P_85, P_86, P_87, P_88, P_89, P_90, P_91, P_92, P_93, P_94, P_95, P_96, P_97, P_98,
  P_99, P_100, P_101, P_102, P_103, P_104, P_105, P_106, P_107, P_108, NumberOfTypes
};

// The size is the 108 kinds plus the closing marker. A name too many does not compile, but one too
// few leaves an empty name at the end without an error.
inline constexpr std::array<std::string_view, 109> kPowerupTypeNames = {
  "P_1", "P_2", "P_3", "P_4", "P_5", "P_6", "P_7", "P_8", "P_9", "P_10", "P_11", "P_12", "P_13",
  "P_14", "P_15", "P_16", "P_17", "P_18", "P_19", "P_20", "P_21", "P_22", "P_23", "P_24", "P_25",
  "P_26", "P_27", "P_28", "P_29", "P_30", "P_31", "P_32", "P_33", "P_34", "P_35", "P_36", "P_37",
  "P_38", "P_39", "P_40", "P_41", "P_42", "P_43", "P_44", "P_45", "P_46", "P_47", "P_48", "P_49",
  "P_50", "P_51", "P_52", "P_53", "P_54", "P_55", "P_56", "P_57", "P_58", "P_59", "P_60", "P_61",
  "P_62", "P_63", "P_64", "P_65", "P_66", "P_67", "P_68", "P_69", "P_70", "P_71", "P_72", "P_73",
  "P_74", "P_75", "P_76", "P_77", "P_78", "P_79", "P_80", "P_81", "P_82", "P_83", "P_84", "P_85",
  "P_86", "P_87", "P_88", "P_89", "P_90", "P_91", "P_92", "P_93", "P_94", "P_95", "P_96", "P_97",
  "P_98", "P_99", "P_100", "P_101", "P_102", "P_103", "P_104", "P_105", "P_106", "P_107", "P_108",
  "NumberOfTypes"};
// clang-format on
constexpr const auto& EnumNames(PowerupType) { return kPowerupTypeNames; }

/// The number of real kinds, without the closing markers.
inline constexpr int kPowerupTypeCount = static_cast<int>(PowerupType::NumberOfTypes);

}  // namespace vantor
