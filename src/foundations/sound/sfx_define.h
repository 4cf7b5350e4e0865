/*
 * Numbers the sounds that the game can ask for and pairs them with the names used in the sound
 * table, so that a row's type can go from text to value and back.
 */
#pragma once

#include <array>

#include "data/kinds/enum_names.h"

namespace vantor {

// clang-format off
/// The kinds of sound that the game asks for.
enum class SfxDefine {
  BallTrigger, CollectItem, Coin, Spin, SlectItem, EnemyAttack, EnemSpawn, BossWarring, BallFire,
  BallWind, BallElictric, BallIce, BallPhysic, BallSpawn, HeroHurt, Win, Loss, CountWave, CountItem,
  Bg, Button, Equip, PopupReward, SspinRoll, SpinEnd
};

// Entry i must name the enum's value i: `Coin` is 2, and so is the index of its name here.
inline constexpr std::array<std::string_view, 25> kSfxDefineNames = {
  "BallTrigger", "CollectItem", "Coin", "Spin", "SlectItem", "EnemyAttack", "EnemSpawn",
  "BossWarring", "BallFire", "BallWind", "BallElictric", "BallIce", "BallPhysic", "BallSpawn",
  "HeroHurt", "Win", "Loss", "CountWave", "CountItem", "Bg", "Button", "Equip", "PopupReward",
  "SspinRoll", "SpinEnd"};
// clang-format on
constexpr const auto& EnumNames(SfxDefine) { return kSfxDefineNames; }

}  // namespace vantor
