/*
 * Checks which actions a ReactionController runs on each frame for the parameters that are set.
 * SetUp() gives the machine two booleans, a trigger and an integer, with a reaction for each of
 * the first three. The reactions write a letter into ran, and RunFrames() hands over the letters
 * of the frames it ran, so a string shows both what fired and how often.
 */
#include "foundations/reactions/reaction_controller.h"

#include "foundations/stage_fixture.h"

namespace vantor {
namespace {

enum class State { Idle, Move, Hit, Count };

class ReactionTest : public StageFixture {
 protected:
  void SetUp() override {
    // Empties the machine, so that SetUp() can also be called on a filled one, as the last test
    // does.
    machine.Poolling();
    machine.AddParameter(State::Idle, ParameterType::Boolean);
    machine.AddParameter(State::Move, ParameterType::Boolean);
    machine.AddParameter(State::Hit, ParameterType::Trigger);
    machine.AddParameter(State::Count, ParameterType::Integer, 0);
    On({State::Idle}, 'i');
    On({State::Move}, 'm');
    On({State::Hit, CompareType::Trigger}, 'h');
  }
  void On(ConditionForm condition, char letter) {
    machine.AddReaction({condition}, [this, letter] { ran += letter; });
  }
  std::string RunFrames(int count) {
    Frames(count);
    return std::exchange(ran, {});
  }

  ReactionController& machine = Stage().AddChild("Machine").Add<ReactionController>();
  std::string ran;
};

TEST_F(ReactionTest, TheLastSetStandsAloneAndATriggerFiresOnce) {
  machine.SetBool(State::Idle, true);
  machine.SetBool(State::Move, true);
  machine.SetBool(9, true);
  EXPECT_EQ(TakeLog(), Lines{"SetParameter, not found parameterID = 9"});
  EXPECT_EQ(RunFrames(2), "mm");
  // Setting the trigger also ends Move, so three frames give a single "h" and no "m" after it.
  machine.SetTrigger(State::Hit);
  EXPECT_EQ(RunFrames(3), "h");
}

TEST_F(ReactionTest, ATriggerSetByAnActionIsLost) {
  // Runs after the frame's other reactions, and the trigger is cleared before the next frame can
  // see it. Move has been replaced by then too, so nothing follows the one "m".
  machine.AddReaction({{State::Move}}, [this] { machine.SetTrigger(State::Hit); });
  machine.SetBool(State::Move, true);
  EXPECT_EQ(RunFrames(3), "m");
}

TEST_F(ReactionTest, AConditionOfAnotherTypeOrOnNoParameterNeverPasses) {
  On({State::Count, CompareType::IntegerGreater, 2}, '>');
  // 3 does differ from 2, but the value is a float and the parameter an integer, so the condition
  // must not pass.
  On({State::Count, CompareType::IntegerNotEqual, 2.f}, 'x');
  On({9, CompareType::BooleanFalse}, 'x');
  EXPECT_EQ(TakeLog(), Lines{"AddReaction, Not found parameterID : 9"});
  machine.SetInt(State::Count, 3);
  EXPECT_EQ(RunFrames(1), ">");
}

TEST_F(ReactionTest, AnActionMayRefillItsOwnMachine) {
  machine.AddReaction({{State::Move}}, [this] {
    // Drops the very action that is running, which still has to set Idle afterwards. The "i" comes
    // on the next frame.
    SetUp();
    machine.SetBool(State::Idle, true);
  });
  machine.SetBool(State::Move, true);
  EXPECT_EQ(RunFrames(2), "mi");
}

}  // namespace
}  // namespace vantor
