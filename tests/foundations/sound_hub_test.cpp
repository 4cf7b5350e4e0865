/*
 * Plays effects, ball hits and music through a SoundHub built on the fixture's stage, then finds
 * the hub's child nodes by name to see what sounds. An effect adds a child to "Voices", while
 * music and hits play on named sources of their own. In these tests engine time moves only through
 * Wait, so launches made in a row fall into the same frame. The later tests compare the sound
 * table with the enum and the asset folder, and feed the hub rows without clips.
 */
#include "foundations/sound/sound_hub.h"

#include <set>

#include "data/data_dynamic.h"
#include "engine/assets/document.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "foundations/pools/pool_manager.h"
#include "foundations/stage_fixture.h"
#include "support/asset_names.h"

namespace vantor {
namespace {

class SoundTest : public StageFixture {
 protected:
  AudioSource& Source(std::string_view name) {
    return *hub.GetNode().Find(name)->Get<AudioSource>();
  }
  int Voices() { return hub.GetNode().Find("Voices")->ChildCount(); }

  // Built after the base fixture has started the engine, which Stage() needs.
  SoundHub& hub = SoundHub::Build(Stage());
};

TEST_F(SoundTest, AnEffectKeepsTheMuteItStartedWithAndVoicesAreLimited) {
  DataDynamic::DataSetting().Sound = false;
  PlaySfx(SfxDefine::Button);
  DataDynamic::DataSetting().Sound = true;
  EXPECT_TRUE(Source("Sfx").IsMuted());

  for (int i = 0; i < 50; ++i) PlaySfx(SfxDefine::BallSpawn);
  // Four launches at most, but another clip still gets through.
  PlaySfx(SfxDefine::Win);
  // One muted Button, four of the fifty BallSpawn launches and one Win: a muted effect still takes
  // a voice, and the limit counts per clip.
  EXPECT_EQ(Voices(), 1 + 4 + 1);
  // Voices must go away even with no tween left to remove them.
  Tween::KillAll();
  Wait(AudioClip::Named("battle/win").Seconds() + 0.5f);
  EXPECT_EQ(Voices(), 0);
}

TEST_F(SoundTest, MusicFollowsItsSwitchAndOutlastsTheEndOfABattle) {
  EXPECT_TRUE(Source("music").IsMuted());
  DataDynamic::DataSetting().SetMusicState(true);
  PoolManager::Instance()->DestroyAll();
  Wait(1);
  EXPECT_FALSE(Source("music").IsMuted());
  EXPECT_TRUE(Source("music").IsPlaying());
}

TEST_F(SoundTest, HitsAreThrottledForHalfAClipWhateverHappensToTweens) {
  AudioSource& hit = Source("BallPhysic");
  const auto starts = [&] {
    // Stopping first means that IsPlaying can only be true because of the call that follows, not
    // the one before.
    hit.Stop();
    hub.BallSound(SfxDefine::BallPhysic);
    return hit.IsPlaying();
  };
  EXPECT_TRUE(starts());
  EXPECT_FALSE(starts());
  Tween::KillAll();
  // Wait rounds to whole frames, so the extra frame keeps it from ending short of half the clip.
  Wait(hit.ClipLength() / 2 + kFrameSeconds);
  EXPECT_TRUE(starts());

  hub.BallSound(SfxDefine::Coin);
  EXPECT_TRUE(Source("BallElictric").IsPlaying());
}

// A kind without a row plays nothing at all, and a sound without a row is never heard.
TEST_F(SoundTest, TheShippedTableGivesEveryKindARowAndPlaysEverySound) {
  const SoundContainer table = SoundContainer::Read(Document::LoadAsset("tables/sounds.json"));
  // The music row is held apart from the two lists, so both sets start with it.
  std::set<SfxDefine> kinds{table.Music.Type};
  std::set<std::string> clips{table.Music.Clip};
  for (const auto* rows : {&table.SfxContents, &table.BallHits}) {
    for (const SfxContent& row : *rows) {
      kinds.insert(row.Type);
      clips.insert(row.Clip);
    }
  }
  for (std::size_t kind = 0; kind < kSfxDefineNames.size(); ++kind) {
    EXPECT_TRUE(kinds.contains(static_cast<SfxDefine>(kind))) << kSfxDefineNames[kind];
  }
  for (const std::string& name : AssetNames("sounds")) EXPECT_TRUE(clips.contains(name)) << name;
}

using SoundTable = StageFixture;

TEST_F(SoundTable, AFreshTableHasASilentLabelledRowForEachKindUpToTheRewardPopup) {
  SoundContainer table = SoundContainer::Read(Document::LoadAsset("tables/sounds.json"));
  // Copied first, since CreatSound replaces the effect rows in place.
  const SoundContainer original = table;
  table.CreatSound();
  const SoundContainer written = SoundContainer::Read(Document::Parse(table.Write(), "written"));

  ASSERT_EQ(written.SfxContents.size(), 23u);
  for (std::size_t kind = 0; kind < written.SfxContents.size(); ++kind) {
    const SfxContent& row = written.SfxContents[kind];
    EXPECT_EQ(row.Type, static_cast<SfxDefine>(kind));
    EXPECT_EQ(row.Description, kSfxDefineNames[kind]);
    EXPECT_TRUE(row.Clip.empty() && !row.Loop && !row.Sfx && row.Volume == 1) << row.Description;
  }
  EXPECT_EQ(written.SfxContents.back().Type, SfxDefine::PopupReward);
  EXPECT_EQ(written.BallHits.size(), original.BallHits.size());
  EXPECT_EQ(written.Music.Clip, original.Music.Clip);
  EXPECT_TRUE(written.Music.Loop);
}

TEST_F(SoundTable, RowsWithoutAClipPlayNothing) {
  SoundContainer table = SoundContainer::Read(Document::LoadAsset("tables/sounds.json"));
  table.CreatSound();
  SoundHub& fresh = SoundHub::Build(Stage(), table);
  for (std::size_t kind = 0; kind < table.SfxContents.size(); ++kind) {
    fresh.SpawnSfx(static_cast<SfxDefine>(kind));
  }
  EXPECT_EQ(fresh.GetNode().Find("Voices")->ChildCount(), 0);
}

}  // namespace
}  // namespace vantor
