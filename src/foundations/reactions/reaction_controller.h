#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundations/reactions/parameter.h"

namespace vantor {

/// One test of one parameter.
struct ConditionForm {
  ParameterId parameterID;
  CompareType compareType = CompareType::BooleanTrue;
  ParameterValue compareValue{};
};

/// An action, and the conditions under which it runs.
class BaseReaction {
 public:
  BaseReaction& AddCondition(ParameterId parameterID, CompareType compareType,
                             ParameterValue value = {});
  BaseReaction& SetAction(std::function<void()> action);

 private:
  friend class ReactionController;

  std::vector<ConditionForm> conditionList;
  std::function<void()> runAction;
  bool isActive = false;
};

/// A small state selector. Setting a parameter puts every other back to its default, so one at a
/// time is the state. Late in each frame, the reactions whose conditions hold run their actions.
///
///     machine.Poolling();
///     machine.AddParameter(State::Attack, ParameterType::Boolean);
///     machine.AddReaction({{State::Attack, CompareType::BooleanTrue}}, [this] { Attack(); });
///     machine.SetBool(State::Attack, true);
class ReactionController : public Component {
 public:
  /// Empties the machine for another use.
  void Poolling();
  /// `initValue` is also its default.
  void AddParameter(ParameterId parameterID, ParameterType type, ParameterValue initValue = {});
  /// A condition on a parameter that has not been added never passes.
  void AddReaction(BaseReaction reaction);
  void AddReaction(std::vector<ConditionForm> conditions, std::function<void()> action);

  void SetBool(ParameterId parameterID, bool value) { SetParameterValue(parameterID, value); }
  /// Sets it true. A trigger is cleared after one late update; a boolean stays.
  void SetTrigger(ParameterId parameterID) { SetParameterValue(parameterID, true); }
  void SetInt(ParameterId parameterID, int value) { SetParameterValue(parameterID, value); }
  void SetFloat(ParameterId parameterID, float value) { SetParameterValue(parameterID, value); }
  /// Puts every parameter back to its default.
  void ResetParameter();

  void LateUpdate() override;

 private:
  struct Entry {
    int id;
    BaseParameter parameter;
    BaseParameter initial;
  };

  BaseParameter* Find(ParameterId parameterID);
  void SetParameterValue(ParameterId parameterID, ParameterValue value);
  void CheckActiveStateForReactions();
  void RunReactions();
  void ResetAllTriggerPamameter();

  /// Shared, so that an action may empty and refill its own machine.
  std::vector<std::shared_ptr<BaseReaction>> reactionList;
  std::vector<Entry> parameters;
  bool isAnyParameterDirty = false;
  bool isAnyTriggerParameterDirty = false;
};

}  // namespace vantor
