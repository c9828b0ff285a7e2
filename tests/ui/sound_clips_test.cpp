/*
 * Builds the game's whole set of sound and music clips once and checks the samples themselves. The
 * helpers measure loudness and test the limits each clip must keep. The tests then look at the set
 * as a whole: every id is covered, takes and names differ, the two music loops fit together, and a
 * second build gives identical samples.
 */
#include "ui/sound_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/audio/clip.h"

namespace {

using Sound = AudioEnums::SoundId;
using Music = AudioEnums::MusicId;

// The upper end of the coverage loop below. The ids must run without gaps from 1 to this one, and
// an id added after it is not checked until this constant moves.
constexpr int LastSoundId = static_cast<int>(Sound::FxRocketExplode);

// The largest distance from zero, so a negative swing counts like a positive one. An empty clip
// gives 0.
float Peak(const engine::Clip& clip) {
  float peak = 0;
  for (float s : clip.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// Root of the mean square: samples 0.3 and -0.4 give 0.25 / 2 = 0.125 and so about 0.354. The sum
// is a double, as a float would lose small squares over many thousand samples. An empty clip gives
// 0 instead of dividing by zero.
float Rms(const engine::Clip& clip) {
  double sum = 0;
  for (float s : clip.samples) sum += static_cast<double>(s) * s;
  return clip.samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples.size())));
}

// Loud enough to hear, never at the clamp, and no click where it starts or stops (for a music loop,
// where it wraps around).
void ExpectSane(const engine::Clip& clip, double minSeconds, double maxSeconds) {
  // Adds the clip's name to every failure below, which would otherwise not tell which clip it was.
  SCOPED_TRACE(clip.name);
  EXPECT_EQ(clip.sample_rate, 22050);
  EXPECT_GE(clip.Seconds(), minSeconds);
  EXPECT_LE(clip.Seconds(), maxSeconds);
  EXPECT_GE(Peak(clip), 0.25f);
  EXPECT_LE(Peak(clip), 0.9f);
  EXPECT_GT(Rms(clip), 0.02f) << "too quiet";
  // Must come before front() and back(), which are undefined on an empty vector. It leaves only
  // this helper; the calling test goes on.
  ASSERT_FALSE(clip.samples.empty());
  EXPECT_LT(std::abs(clip.samples.front()), 0.05f);
  EXPECT_LT(std::abs(clip.samples.back()), 0.05f);
}

// The set is made once for the suite and shared by its tests, so a test must only read it.
class SoundClips : public testing::Test {
 protected:
  static void SetUpTestSuite() { clips = new SoundClipSet(MakeSoundClips()); }
  static void TearDownTestSuite() {
    delete clips;
    clips = nullptr;
  }
  static inline SoundClipSet* clips = nullptr;
};

TEST_F(SoundClips, EverySoundIdHasShortAudibleUnclippedTakesWithTheirOwnNames) {
  std::map<Sound, int> takes;
  std::set<std::string> names;
  for (const SoundProperties& row : clips->soundItems) {
    ASSERT_NE(row.AudioClip, nullptr);
    ++takes[row.SoundId];
    EXPECT_TRUE(names.insert(row.AudioClip->name).second) << row.AudioClip->name << " twice";
    ExpectSane(*row.AudioClip, 0.005, 2.0);
  }
  EXPECT_EQ(takes.count(Sound::None), 0u);
  // Indexing the map adds a missing id with a count of 0, which then fails the comparison under
  // its number.
  for (int id = 1; id <= LastSoundId; ++id) EXPECT_GE(takes[static_cast<Sound>(id)], 1) << "sound id " << id;
  // The sounds heard many times a minute have a few takes.
  for (Sound often : {Sound::Coins, Sound::Shoot, Sound::FxHitEnemy, Sound::ItemTouchTalk}) EXPECT_GE(takes[often], 3);
}

// emplace keeps the first take of each id, and every later take is compared with that one.
TEST_F(SoundClips, TakesOfOneSoundDiffer) {
  std::map<Sound, const engine::Clip*> first;
  for (const SoundProperties& row : clips->soundItems) {
    const auto [at, inserted] = first.emplace(row.SoundId, row.AudioClip.get());
    if (!inserted) {
      EXPECT_NE(at->second->samples, row.AudioClip->samples) << row.AudioClip->name;
    }
  }
}

// Keyed by id, so the two entries show that both ids are there. The faster loop must last less
// than 85% of the other: under 10.2 seconds for one of 12.
TEST_F(SoundClips, BothMusicIdsHaveASeamlessLoopAndTheSpeedUpIsFaster) {
  std::map<Music, const engine::Clip*> loops;
  for (const MusicProperties& row : clips->musicItems) {
    ASSERT_NE(row.AudioClip, nullptr);
    loops[row.MusicId] = row.AudioClip.get();
    ExpectSane(*row.AudioClip, 8, 16);
  }
  ASSERT_EQ(loops.size(), 2u);
  ASSERT_TRUE(loops.contains(Music::Background) && loops.contains(Music::Background_SpeedUp));
  EXPECT_NE(loops[Music::Background]->name, loops[Music::Background_SpeedUp]->name) << "a switch must not be skipped";
  // The same eight bars at a quicker tempo.
  EXPECT_LT(loops[Music::Background_SpeedUp]->Seconds(), loops[Music::Background]->Seconds() * 0.85);
}

// Samples are compared for exact equality. The sizes are asserted first because the loops index
// both sets by the same number.
TEST_F(SoundClips, AreTheSameOnEveryRun) {
  const SoundClipSet again = MakeSoundClips();
  ASSERT_EQ(again.soundItems.size(), clips->soundItems.size());
  for (std::size_t i = 0; i < again.soundItems.size(); ++i) {
    EXPECT_EQ(again.soundItems[i].AudioClip->samples, clips->soundItems[i].AudioClip->samples)
        << again.soundItems[i].AudioClip->name;
  }
  ASSERT_EQ(again.musicItems.size(), clips->musicItems.size());
  for (std::size_t i = 0; i < again.musicItems.size(); ++i) {
    EXPECT_EQ(again.musicItems[i].AudioClip->samples, clips->musicItems[i].AudioClip->samples);
  }
}

}  // namespace
