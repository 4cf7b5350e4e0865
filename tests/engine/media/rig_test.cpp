/*
 * Plays clips of a small rig through the engine and checks which events and completions are heard,
 * and in what order. The fixture writes a picture, a shared motion file and a rig that draws on
 * both, then logs both signals into one list that the tests drain and compare. The last two tests
 * skip playback and look at the model itself: the pose its tracks give, and the reasons for which
 * a file is refused.
 */
#include "engine/rig/rig.h"

#include "engine/assets/document.h"
#include "engine/media/media_fixture.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class RigTest : public MediaFixture {
 protected:
  RigTest() {
    WriteAsset("art/imp.svg", R"(<svg width="100" height="100"><g id="body"/><g id="arm"/></svg>)");
    WriteAsset("rigs/motions/biped.json", R"({"clips": {
      "Idle": {"length": 0.5, "events": {"step": 0}, "keys": {"tail.turn": "0 9"}},
      "Skill": {"length": 2, "keys": {"arm.turn": "0 90 Linear", "body.move": "5,5"}}}})");
    // Skill is also a clip of the biped motion, and both move the body, so the two definitions
    // have to be merged.
    WriteAsset("rigs/imp.json", R"({"bones": {"arm": [70, 40, "body"]}, "motions": ["biped"],
      "clips": {"Skill": {"length": 0.8, "events": {"Attack": 0.3},
                          "keys": {"body.move": "0:0,0 .5:10,20 Linear", "arm.show": "1 0"}}}})");
    rig = node.Add<Rig>("imp");
    rig->completed.Connect(node, [this](const std::string& clip) { heard.push_back(clip); });
    rig->keyEvent.Connect(node, [this](const std::string& clip, const std::string& event) {
      heard.push_back(clip + ":" + event);
    });
  }

  // Empties the log as it reads it, so each check sees only what came since the last one.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Ref<Rig> rig;
  // Completions are logged as "clip" and events as "clip:event", in the order raised.
  std::vector<std::string> heard;
};

TEST_F(RigTest, RaisesEventsAndCompletesOnceAtAnyFrameRate) {
  for (const float fps : {30.f, 60.f, 144.f}) {
    rig->Play("Skill");
    // Attack is due at 0.3 s: 0.25 s falls short of it, and the next 0.1 s passes it.
    Wait(0.25f, fps);
    EXPECT_THAT(Heard(), IsEmpty());
    Wait(0.1f, fps);
    EXPECT_THAT(Heard(), ElementsAre("Skill:Attack"));
    Wait(2, fps);
    EXPECT_THAT(Heard(), ElementsAre("Skill"));
  }
}

TEST_F(RigTest, CompletesEveryLoopEvenWithinOneFrame) {
  rig->Play("Idle", true);
  rig->SetTimeScale(66);
  // One frame covers 66 / 60 = 1.1 s of a 0.5 s clip: steps at 0, 0.5 and 1.0, with an end at 0.5
  // and at 1.0.
  engine.Step(1 / 60.f);
  EXPECT_THAT(Heard(), ElementsAre("Idle:step", "Idle", "Idle:step", "Idle", "Idle:step"));
}

TEST_F(RigTest, AClipReplacedByItsOwnListenerNeverCompletes) {
  rig->keyEvent.Connect(node, [this](const std::string& clip, const std::string&) {
    if (clip == "Skill") rig->Play("Idle");
  });
  rig->Play("Skill");
  // An empty name leaves Skill playing, as its Attack is still heard.
  rig->Play("");
  Wait(2);
  EXPECT_THAT(Heard(), ElementsAre("Skill:Attack", "Idle:step", "Idle"));
}

TEST_F(RigTest, FallsSilentWhenAListenerDisablesIt) {
  rig->keyEvent.Connect(node, [this](const auto&, const auto&) { node.SetActive(false); });
  rig->Play("Skill");
  rig->SetTimeScale(100);
  // This spans 10 s of track time, well past the clip's end, yet no completion may follow.
  Wait(0.1f);
  EXPECT_THAT(Heard(), ElementsAre("Skill:Attack"));
}

TEST_F(RigTest, PausingAndRestoringTheTrackTimeRepeatsNothing) {
  rig->Play("Skill");
  Wait(0.5f);
  rig->SetTimeScale(0);
  Wait(1);
  EXPECT_NEAR(rig->TrackTime(), 0.5f, 0.001f);
  // Attack at 0.3 s is already behind 0.5 s and must not sound again.
  rig->SetTrackTime(rig->TrackTime());
  rig->SetTimeScale(1);
  Wait(1);
  rig->SetTrackTime(rig->TrackTime());
  Wait(1);
  EXPECT_THAT(Heard(), ElementsAre("Skill:Attack", "Skill"));
}

TEST_F(RigTest, ARigsOwnTracksLieOverThoseOfItsMotions) {
  const RigModel& model = RigModel::Named("imp");
  std::vector<BonePose> pose(model.bones.size());
  for (const RigTrack& track : model.clips.at("Skill").tracks) {
    track.Apply(0.25f, pose[track.Bone()]);
  }
  // Halfway to the key at 0.5 s, 10,20 gives 5,10 with y flipped; the motion's 5,5 leaves no
  // trace.
  EXPECT_EQ(pose[model.BoneNamed("body")].move, Vec2(5, -10));
  // A quarter of 90, with the sign flipped: the untimed second key falls at 1 s.
  EXPECT_FLOAT_EQ(pose[model.BoneNamed("arm")].turn, -22.5f);
  EXPECT_TRUE(pose[model.BoneNamed("arm")].shown);
}

TEST_F(RigTest, RefusesABadFileWithItsReason) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"art": "gone"})", "cannot read the picture gone"},
      {R"({"hidden": ["wing"]})", "no such piece"},
      {R"({"bones": {"arm": [0, 0, "body"], "body": [0, 0, "arm"]}})", "its own ancestor"},
      {R"({"clips": {"A": {"length": 1, "keys": {"wing.turn": "0"}}}})", "no such bone"},
      {R"({"clips": {"A": {"length": 1, "keys": {"arm.turn": "1:0 0:1"}}}})", "times must rise"},
      {R"({"clips": {"A": {"length": 1, "events": {"Attack": 2}}}})", "after the end"},
  };
  for (const auto& [text, reason] : cases) {
    // Parsed outside the lambda, so only Read can supply the expected exception.
    const Document file = Document::Parse(text, "imp.json");
    EXPECT_THAT([&] { RigModel::Read("imp", file); },
                ThrowsMessage<BadDocument>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace vantor
