/*
 * Runs the actions whose conditions hold for the current parameter values. Setters change a
 * parameter and raise a flag; `LateUpdate` then tests the conditions again, runs the active
 * reactions and clears the triggers, in that order. The outcome of a test stays in `isActive`, so
 * a reaction whose conditions still hold runs in each late update, not just on a change.
 */
#include "foundations/reactions/reaction_controller.h"

#include <algorithm>

#include "platform/log.h"

namespace vantor {

BaseReaction& BaseReaction::AddCondition(ParameterId parameterID, CompareType compareType,
                                         ParameterValue value) {
  conditionList.push_back({parameterID, compareType, value});
  return *this;
}

BaseReaction& BaseReaction::SetAction(std::function<void()> action) {
  if (action) {
    runAction = std::move(action);
  } else {
    Log::Warning("SetAction with null parameter");
  }
  return *this;
}

void ReactionController::Poolling() {
  parameters.clear();
  reactionList.clear();
}

void ReactionController::AddParameter(ParameterId parameterID, ParameterType type,
                                      ParameterValue initValue) {
  if (Find(parameterID)) {
    return Log::Warning("Coreaction, duplicate parameterID : {}", parameterID.value);
  }
  // Has to come before the construction below, which throws for such a type.
  if (type < ParameterType::Boolean || type > ParameterType::Integer) {
    return Log::Warning("Not found parameterTYpe : {}", static_cast<int>(type));
  }
  BaseParameter parameter(type);
  parameter.SetValue(initValue);
  // The second copy is the default that `ResetParameter` puts back.
  parameters.push_back({parameterID.value, parameter, parameter});
}

void ReactionController::AddReaction(BaseReaction reaction) {
  for (const ConditionForm& condition : reaction.conditionList) {
    // An unknown parameter only warns. The reaction is still added, and works if the parameter is
    // added later, as conditions look it up at each test.
    if (Find(condition.parameterID)) continue;
    Log::Warning("AddReaction, Not found parameterID : {}", condition.parameterID.value);
  }
  reactionList.push_back(std::make_shared<BaseReaction>(std::move(reaction)));
}

void ReactionController::AddReaction(std::vector<ConditionForm> conditions,
                                     std::function<void()> action) {
  BaseReaction reaction;
  reaction.conditionList = std::move(conditions);
  reaction.SetAction(std::move(action));
  AddReaction(std::move(reaction));
}

BaseParameter* ReactionController::Find(ParameterId parameterID) {
  const auto found = std::ranges::find(parameters, parameterID.value, &Entry::id);
  return found == parameters.end() ? nullptr : &found->parameter;
}

void ReactionController::ResetParameter() {
  for (Entry& entry : parameters) entry.parameter = entry.initial;
}

void ReactionController::SetParameterValue(ParameterId parameterID, ParameterValue value) {
  BaseParameter* parameter = Find(parameterID);
  if (!parameter) {
    return Log::Warning("SetParameter, not found parameterID = {}", parameterID.value);
  }
  // Resetting after the assignment would wipe the new value. Entries are overwritten in place, so
  // `parameter` stays valid.
  ResetParameter();
  parameter->SetValue(value);
  isAnyParameterDirty = true;
  isAnyTriggerParameterDirty |= parameter->Type() == ParameterType::Trigger;
}

void ReactionController::LateUpdate() {
  // Lowered before the actions run, so a boolean set by an action raises it again and is tested in
  // the next late update.
  if (std::exchange(isAnyParameterDirty, false)) CheckActiveStateForReactions();
  RunReactions();
  if (std::exchange(isAnyTriggerParameterDirty, false)) ResetAllTriggerPamameter();
}

void ReactionController::CheckActiveStateForReactions() {
  const auto passes = [this](const ConditionForm& condition) {
    const BaseParameter* parameter = Find(condition.parameterID);
    return parameter && parameter->IsPass(condition.compareType, condition.compareValue);
  };
  for (const auto& reaction : reactionList) {
    // With no conditions, `all_of` is true and the reaction becomes active.
    reaction->isActive = std::ranges::all_of(reaction->conditionList, passes);
  }
}

void ReactionController::RunReactions() {
  // By index, with the size read afresh, because an action may clear or extend the list, which
  // would invalidate iterators.
  for (std::size_t i = 0; i < reactionList.size(); ++i) {
    if (!reactionList[i]->isActive || !reactionList[i]->runAction) continue;
    // Keeps the reaction, and the function being run, alive if its action empties the list.
    const auto running = reactionList[i];
    running->runAction();
  }
}

void ReactionController::ResetAllTriggerPamameter() {
  for (Entry& entry : parameters) {
    if (entry.parameter.Type() == ParameterType::Trigger) entry.parameter.SetValue(false);
  }
  // Makes the next late update test again. Without it, a reaction to the trigger would stay active
  // and run on.
  isAnyParameterDirty = true;
}

}  // namespace vantor
