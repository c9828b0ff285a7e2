/*
 * Synthesises the game's sound effects in code, so no recorded files are read for them. The
 * Recipes table joins a sound id to a name, a number of takes and a function that makes one take.
 * MakeSoundItems walks the table, gives each take an index and a noise seed, and collects the
 * finished clips. The functions layer tones and noise with ClipLayers, and each ends in Finish,
 * whose peak sets how loud the sound is next to the others. MakeSoundClips adds the music to the
 * result.
 */
#include "ui/sound_clips.h"

#include <string>

#include "engine/audio/clip.h"
#include "ui/sound_clip_layers.h"

namespace {

using engine::Envelope;
using engine::Wave;
using Id = AudioEnums::SoundId;
using Made = std::shared_ptr<const engine::Clip>;

// Loudness shapes, times in seconds.
constexpr Envelope Click{.attack = 0.0005f, .decay = 0.004f, .sustain = 0.3f, .release = 0.006f};
constexpr Envelope Blip{.attack = 0.002f, .decay = 0.03f, .sustain = 0.6f, .release = 0.03f};
constexpr Envelope Pluck{.attack = 0.002f, .decay = 0.06f, .sustain = 0.3f, .release = 0.05f};
// The long release lets notes ring into the next ones, which is why runs and chords use it.
constexpr Envelope Chime{.attack = 0.003f, .decay = 0.08f, .sustain = 0.4f, .release = 0.25f};
constexpr Envelope Hit{.attack = 0.001f, .decay = 0.03f, .sustain = 0.4f, .release = 0.05f};
constexpr Envelope Swell{.attack = 0.05f, .decay = 0.05f, .sustain = 0.8f, .release = 0.08f};
constexpr Envelope Boom{.attack = 0.003f, .decay = 0.15f, .sustain = 0.5f, .release = 0.3f};
constexpr Envelope LongBoom{.attack = 0.005f, .decay = 0.3f, .sustain = 0.5f, .release = 0.8f};

// Which take of a sound is being made: the index shifts pitch or timing, the seed the noise.
struct Variant {
  // Counts from 0, so the first take plays at the base pitch.
  int index = 0;
  std::uint32_t seed = 1;
  // Semitones up for this take, `step` apart.
  float Up(float step) const { return step * static_cast<float>(index); }
};

// Bright two-note blip: the classic coin.
ClipLayers& CoinBlip(ClipLayers& layers, float at, float up) {
  // Two notes five semitones apart; the second starts as the first ends, and the whole blip lasts
  // 0.21 s. It adds to the caller's builder and returns it, so blips can be stacked before a
  // single Finish.
  return layers.Tone(at, Note(83 + up, 0.05f, Wave::Square), Blip)
      .Tone(at + 0.05f, Note(88 + up, 0.16f, Wave::Square), Pluck);
}

Made CoinClip(std::string name, Variant v) {
  ClipLayers layers(std::move(name));
  // Three takes at 0, 2 and 4 semitones up, starting on notes 83, 85 and 87.
  return CoinBlip(layers, 0, v.Up(2)).Finish(0.5f);
}

// Six coin blips 0.07 s apart. Each lasts 0.21 s, so they overlap into a shower. The variant is
// unused but must stay in the signature, because the table stores one function type.
Made OfflineGetCoins(std::string name, Variant) {
  ClipLayers layers(std::move(name));
  float at = 0;
  for (float up : {0.0f, 3.0f, 5.0f, 7.0f, 5.0f, 10.0f}) {
    CoinBlip(layers, at, up);
    at += 0.07f;
  }
  return layers.Finish(0.6f);
}

Made ExplodeGold(std::string name, Variant v) {
  const float up = v.Up(2);
  // The pitch of 0 in Note is a placeholder that Arpeggio replaces. The run starts notes at 0.02,
  // 0.06, 0.10 and 0.14 s, and the ringing top note at 0.18 s keeps the same step.
  return ClipLayers(std::move(name))
      .Noise(0, Burst(0.15f, 0.5f, v.seed), Hit)
      .Arpeggio(0.02f, {84 + up, 88 + up, 91 + up, 96 + up}, 0.04f, Note(0, 0.12f, Wave::Triangle), Pluck)
      .Tone(0.18f, Note(100 + up, 0.25f, Wave::Sine), Chime)
      .Finish(0.6f);
}

Made MergeCompleted(std::string name, Variant v) {
  const float up = v.Up(3);
  // Both ends of the glide move with the take, so it always rises two octaves. The two chimes
  // enter at 0.22 s, just before the glide ends at 0.25 s, which hides the seam.
  return ClipLayers(std::move(name))
      .Tone(0, Sweep(MidiHz(60 + up), MidiHz(84 + up), 0.25f, Wave::Square),
            {.attack = 0.01f, .decay = 0.05f, .sustain = 0.7f, .release = 0.05f}, 0.7f)
      .Arpeggio(0.22f, {91 + up, 96 + up}, 0.06f, Note(0, 0.3f, Wave::Triangle), Chime)
      .Finish(0.6f);
}

Made TapOnCraft(std::string name, Variant v) {
  // The pitch falls by a third of its value: 660 to 440 Hz, and 590 to about 393 Hz on the second
  // take.
  const float from = 660.0f - 70.0f * static_cast<float>(v.index);
  return ClipLayers(std::move(name)).Tone(0, Sweep(from, from * 2 / 3, 0.08f, Wave::Triangle), Pluck).Finish(0.45f);
}

// A pop: a fast downward sine with a noise tick on top.
Made Pop(std::string name, float from_hz, float seconds, std::uint32_t seed, float peak) {
  // The end is fixed at 200 Hz, so a higher start gives a steeper and sharper pop. The noise lasts
  // 0.018 s and marks just the onset.
  return ClipLayers(std::move(name))
      .Tone(0, Sweep(from_hz, 200, seconds, Wave::Sine), Hit)
      .Noise(0, Burst(0.018f, 0, seed), Click)
      .Finish(peak);
}

Made BoxOpen(std::string name, Variant v) {
  // Takes start at 900 and 1050 Hz.
  return Pop(std::move(name), 900.0f + 150.0f * static_cast<float>(v.index), 0.08f, v.seed, 0.6f);
}

Made BalloonClick(std::string name, Variant v) {
  // Higher and shorter than the box, at 1400 and 1600 Hz, so the two pops can be told apart.
  return Pop(std::move(name), 1400.0f + 200.0f * static_cast<float>(v.index), 0.05f, v.seed, 0.55f);
}

Made BoxAppear(std::string name, Variant) {
  // A low thud, then from 0.05 s a soft bell made of two sines an octave apart, the upper one at
  // half the gain of the lower.
  return ClipLayers(std::move(name))
      .Tone(0, Sweep(150, 55, 0.2f, Wave::Sine), {.attack = 0.002f, .decay = 0.08f, .sustain = 0.4f, .release = 0.1f})
      .Tone(0.05f, Note(88, 0.4f, Wave::Sine), Chime, 0.6f)
      .Tone(0.05f, Note(100, 0.3f, Wave::Sine), Chime, 0.3f)
      .Finish(0.55f);
}

// A click: a hiss tick with a high square edge on top.
Made TickClip(std::string name, float hz, float seconds, std::uint32_t seed, float peak) {
  // Noise and tone have the same length, so they are heard as a single tick. The tone drops to 0.8
  // of its pitch: 1800 to 1440 Hz for the button.
  return ClipLayers(std::move(name))
      .Noise(0, Burst(seconds, 0, seed), Click)
      .Tone(0, Sweep(hz, hz * 0.8f, seconds, Wave::Square), Click)
      .Finish(peak);
}

Made TapOnButton(std::string name, Variant v) { return TickClip(std::move(name), 1800, 0.014f, v.seed, 0.45f); }

Made ClickSpin(std::string name, Variant v) {
  // Only 0.008 s, about 176 samples, which keeps quick repeats separate; the second take is lower,
  // at 2100 Hz.
  return TickClip(std::move(name), 2400.0f - 300.0f * static_cast<float>(v.index), 0.008f, v.seed, 0.4f);
}

Made Backward(std::string name, Variant) {
  // Two notes falling a fifth, 76 to 69.
  return ClipLayers(std::move(name)).Arpeggio(0, {76, 69}, 0.08f, Note(0, 0.1f, Wave::Triangle), Pluck).Finish(0.45f);
}

Made Diamonds(std::string name, Variant v) {
  const float up = v.Up(2);
  // The second run doubles the first an octave higher and more quietly, for sparkle. Its top note
  // on the second take is 117, or 7040 Hz; half the sample rate, 11025 Hz, is the limit for
  // raising it.
  return ClipLayers(std::move(name))
      .Arpeggio(0, {96 + up, 100 + up, 103 + up}, 0.05f, Note(0, 0.3f, Wave::Sine), Chime)
      .Arpeggio(0, {108 + up, 112 + up, 115 + up}, 0.05f, Note(0, 0.2f, Wave::Triangle), Chime, 0.3f)
      .Finish(0.5f);
}

Made Stars(std::string name, Variant v) {
  const float up = v.Up(2);
  return ClipLayers(std::move(name))
      .Arpeggio(0, {84 + up, 88 + up, 91 + up, 96 + up}, 0.05f, Note(0, 0.15f, Wave::Sine), Pluck)
      .Finish(0.5f);
}

// Three notes struck together.
ClipLayers& Chord(ClipLayers& layers, float at, std::initializer_list<float> midi, float seconds, Wave wave,
                  float gain) {
  // Plays as many notes as the list holds; the level-up chord passes four. The gain applies to
  // each note, so more notes make a louder sum until Finish scales it.
  for (float pitch : midi) layers.Tone(at, Note(pitch, seconds, wave), Chime, gain);
  return layers;
}

Made LuckyRewardAppear(std::string name, Variant) {
  // The builder is a named variable because Chord takes it by reference and cannot be part of the
  // chain.
  ClipLayers layers(std::move(name));
  layers.Arpeggio(0, {72, 76, 79, 84, 88, 91, 96}, 0.045f, Note(0, 0.12f, Wave::Triangle), Pluck);
  // The run's last note starts at 6 * 0.045 = 0.27 s and lasts until 0.39 s, so the chord at 0.32
  // s comes in under it.
  return Chord(layers, 0.32f, {84, 88, 91}, 0.5f, Wave::Sine, 0.7f).Finish(0.6f);
}

Made PopUpAppear(std::string name, Variant v) {
  // The rising tone and the dull noise share length and envelope, so they blend into one whoosh.
  return ClipLayers(std::move(name))
      .Tone(0, Sweep(400, 1000, 0.12f, Wave::Sine), Swell)
      .Noise(0, Burst(0.12f, 0.85f, v.seed), Swell, 0.6f)
      .Finish(0.5f);
}

Made ChatBoxAppear(std::string name, Variant) {
  // Two chirps, each rising by half its pitch, with 0.02 s of silence between them; the second is
  // higher.
  return ClipLayers(std::move(name))
      .Tone(0, Sweep(600, 900, 0.05f, Wave::Sine), Blip)
      .Tone(0.07f, Sweep(800, 1200, 0.06f, Wave::Sine), Blip)
      .Finish(0.45f);
}

Made TapOnItem(std::string name, Variant v) {
  // The same falling shape as TapOnCraft, but higher and shorter: 1200 to 800 Hz, then 1050 to 700
  // Hz.
  const float from = 1200.0f - 150.0f * static_cast<float>(v.index);
  return ClipLayers(std::move(name)).Tone(0, Sweep(from, from * 2 / 3, 0.045f, Wave::Triangle), Pluck).Finish(0.4f);
}

Made PutItemsEarning(std::string name, Variant) {
  // A thud for the item landing, with a chime from 0.04 s that PutItemsBack leaves out.
  return ClipLayers(std::move(name))
      .Tone(0, Sweep(200, 90, 0.1f, Wave::Sine), Hit)
      .Tone(0.04f, Note(84, 0.18f, Wave::Triangle), Chime, 0.6f)
      .Finish(0.5f);
}

Made PutItemsBack(std::string name, Variant v) {
  // A lower thud than PutItemsEarning, with muffled noise in place of the chime.
  return ClipLayers(std::move(name))
      .Tone(0, Sweep(160, 70, 0.12f, Wave::Sine), Hit)
      .Noise(0, Burst(0.05f, 0.8f, v.seed), Hit, 0.6f)
      .Finish(0.5f);
}

// A little chirping "voice": three quick square glides.
Made ItemTouchTalk(std::string name, Variant v) {
  // The takes speak at 420, 500 and 580 Hz. Everything below is a ratio of this, so the melody
  // stays the same: at 420 the glides run 420 to 672, 672 to 462 and 504 to 630 Hz.
  const float base = 420.0f + 80.0f * static_cast<float>(v.index);
  return ClipLayers(std::move(name))
      .Tone(0, Sweep(base, base * 1.6f, 0.06f, Wave::Square), Blip)
      .Tone(0.065f, Sweep(base * 1.6f, base * 1.1f, 0.08f, Wave::Square), Blip)
      .Tone(0.155f, Sweep(base * 1.2f, base * 1.5f, 0.05f, Wave::Square), Blip)
      .Finish(0.3f);
}

Made DialogAppear(std::string name, Variant v) {
  // The noise takes 0.08 of its 0.2 s to fade in, which makes it a swish and not a hit.
  return ClipLayers(std::move(name))
      .Noise(0, Burst(0.2f, 0.88f, v.seed), {.attack = 0.08f, .decay = 0.04f, .sustain = 0.7f, .release = 0.08f})
      .Tone(0.02f, Sweep(520, 780, 0.15f, Wave::Sine), Swell)
      .Finish(0.45f);
}

Made WelcomeBackDialog(std::string name, Variant) {
  // The notes start at 0, 0.1 and 0.2 s and the held one at 0.3 s, so it lands as the fourth step
  // of the run.
  return ClipLayers(std::move(name))
      .Arpeggio(0, {72, 76, 79}, 0.1f, Note(0, 0.35f, Wave::Triangle), Chime)
      .Tone(0.3f, Note(84, 0.45f, Wave::Sine), Chime)
      .Finish(0.5f);
}

Made UpgradeLevelUp(std::string name, Variant) {
  // The run ends on note 84 and the glide takes over from that pitch at the next step, 4 * 0.06 =
  // 0.24 s, climbing one octave.
  return ClipLayers(std::move(name))
      .Arpeggio(0, {72, 76, 79, 84}, 0.06f, Note(0, 0.1f, Wave::Square), Blip, 0.7f)
      .Tone(0.24f, Sweep(MidiHz(84), MidiHz(96), 0.15f, Wave::Triangle), Chime)
      .Finish(0.55f);
}

// A fanfare: three pick-up notes, a held fifth, then the full chord over a bass.
Made PlayerLevelUp(std::string name, Variant) {
  ClipLayers layers(std::move(name));
  // Pick-up notes of 0.11 s on a 0.12 s step leave a small gap, so they sound struck one by one.
  // The held note ends at 0.70 s, just before the chord and the bass enter together at 0.72 s;
  // move those two times together.
  layers.Arpeggio(0, {67, 72, 76}, 0.12f, Note(0, 0.11f, Wave::Square), Blip, 0.7f)
      .Tone(0.36f, Note(79, 0.34f, Wave::Square), Blip, 0.7f)
      .Tone(0.72f, Note(48, 0.6f, Wave::Triangle), Chime);
  return Chord(layers, 0.72f, {72, 76, 79, 84}, 0.6f, Wave::Triangle, 0.8f).Finish(0.65f);
}

Made NoticeMissionCompleted(std::string name, Variant) {
  // Three steps of 0.09 s lead to 0.27 s, where two notes sound together, the lower one softer.
  return ClipLayers(std::move(name))
      .Arpeggio(0, {76, 79, 84}, 0.09f, Note(0, 0.12f, Wave::Triangle), Pluck)
      .Tone(0.27f, Note(88, 0.4f, Wave::Triangle), Chime)
      .Tone(0.27f, Note(84, 0.4f, Wave::Sine), Chime, 0.6f)
      .Finish(0.55f);
}

Made ClaimReward(std::string name, Variant) {
  ClipLayers layers(std::move(name));
  // The chord starts first and lasts 0.45 s; the quick run on top of it begins at 0.05 s and is
  // over by 0.27 s.
  Chord(layers, 0, {84, 88, 91}, 0.45f, Wave::Sine, 0.7f);
  return layers.Arpeggio(0.05f, {96, 100, 103, 108}, 0.04f, Note(0, 0.1f, Wave::Triangle), Pluck, 0.6f).Finish(0.55f);
}

Made NewItems(std::string name, Variant) {
  ClipLayers layers(std::move(name));
  layers.Tone(0, Sweep(200, 800, 0.3f, Wave::Sine), Swell);
  // The chord enters at 0.28 s, before the 0.3 s rise has ended, so the two join without a gap.
  return Chord(layers, 0.28f, {72, 76, 79, 84}, 0.5f, Wave::Triangle, 0.7f).Finish(0.6f);
}

Made FxHitEnemy(std::string name, Variant v) {
  // Takes start at 300, 340 and 380 Hz and fall to 120 Hz within 0.04 s.
  return ClipLayers(std::move(name))
      .Noise(0, Burst(0.04f, 0.3f, v.seed), Hit)
      .Tone(0, Sweep(300.0f + 40.0f * static_cast<float>(v.index), 120, 0.04f, Wave::Square), Hit, 0.7f)
      .Finish(0.4f);
}

Made Shoot(std::string name, Variant v) {
  // Takes start at 1400, 1250 and 1100 Hz. The peak of 0.3 is among the lowest here, so rapid
  // shots do not cover other sounds.
  return ClipLayers(std::move(name))
      .Tone(0, Sweep(1400.0f - 150.0f * static_cast<float>(v.index), 300, 0.08f, Wave::Square), Hit)
      .Noise(0, Burst(0.03f, 0, v.seed), Hit, 0.7f)
      .Finish(0.3f);
}

Made FxVirusEnemyExplode(std::string name, Variant v) {
  // Three layers start together: the blast, a tone falling to 80 Hz and a short rising one that
  // adds a squelch.
  return ClipLayers(std::move(name))
      .Noise(0, Burst(0.25f, 0.7f, v.seed), Boom)
      .Tone(0, Sweep(400.0f + 50.0f * static_cast<float>(v.index), 80, 0.25f, Wave::Sine), Boom)
      .Tone(0, Sweep(180, 260, 0.1f, Wave::Triangle), Hit, 0.5f)
      .Finish(0.65f);
}

Made FxRockEnemyExplode(std::string name, Variant v) {
  // Strong smoothing and a glide from 90 to 40 Hz make this a deep rumble. Pitch is the same in
  // both takes; only the noise differs.
  return ClipLayers(std::move(name))
      .Noise(0, Burst(0.5f, 0.93f, v.seed), Boom)
      .Tone(0, Sweep(90, 40, 0.4f, Wave::Sine), Boom)
      .Finish(0.75f);
}

Made FxTrapEnemyExplode(std::string name, Variant v) {
  // The square wave has half gain because its edges would otherwise cover the noise.
  return ClipLayers(std::move(name))
      .Noise(0, Burst(0.35f, 0.8f, v.seed), Boom)
      .Tone(0, Sweep(200, 60, 0.3f, Wave::Square), Boom, 0.5f)
      .Finish(0.7f);
}

Made FxBossEnemyExplode(std::string name, Variant v) {
  // The second burst uses another seed so that it does not repeat the first one's noise. Adding 7
  // gives offsets 8 and 9 for the two takes, still inside this id's block of 16 seeds. The highest
  // peak of the effects, 0.85, goes to the boss.
  return ClipLayers(std::move(name))
      .Noise(0, Burst(1.2f, 0.95f, v.seed), LongBoom)
      .Noise(0, Burst(0.6f, 0.85f, v.seed + 7), Boom, 0.7f)
      .Tone(0, Sweep(70, 30, 1.0f, Wave::Sine), {.attack = 0.005f, .decay = 0.2f, .sustain = 0.6f, .release = 0.6f})
      .Finish(0.85f);
}

Made FxRocketExplode(std::string name, Variant v) {
  // A sharp unsmoothed crack over a longer rumble; the seed is shifted by 3 to keep the two noises
  // different.
  return ClipLayers(std::move(name))
      .Noise(0, Burst(0.45f, 0.9f, v.seed), Boom)
      .Noise(0, Burst(0.1f, 0, v.seed + 3), Hit, 0.5f)
      .Tone(0, Sweep(120, 45, 0.3f, Wave::Sine), Boom, 0.8f)
      .Finish(0.75f);
}

struct Recipe {
  Id id;
  const char* name;
  // Must be at least 1, or the sound gets no clip. Seeds stay apart up to 16 takes; a 17th would
  // share its seed with the first take of the next id.
  int variants;  // sounds heard many times a minute get a few takes, so repeats do not drone
  // A plain function pointer, so the table can be constexpr; makers that need no variant still
  // accept one.
  Made (*make)(std::string name, Variant variant);
};

// Ties ids to makers. An id without a row gets no clip from MakeSoundItems, and a second row for
// the same id would repeat its seeds.
constexpr Recipe Recipes[] = {
    {Id::ExploseGold, "explode_gold", 2, ExplodeGold},
    {Id::MergeCompleted, "merge_completed", 2, MergeCompleted},
    {Id::TapOnCraft, "tap_on_craft", 2, TapOnCraft},
    {Id::BoxOpen, "box_open", 2, BoxOpen},
    {Id::BoxAppear, "box_appear", 1, BoxAppear},
    {Id::TapOnButton, "tap_on_button", 1, TapOnButton},
    {Id::Backward, "backward", 1, Backward},
    {Id::Diamonds, "diamonds", 2, Diamonds},
    {Id::Coins, "coins", 3, CoinClip},
    {Id::Stars, "stars", 2, Stars},
    {Id::LuckyRewardAppear, "lucky_reward_appear", 1, LuckyRewardAppear},
    {Id::PopUpAppear, "pop_up_appear", 1, PopUpAppear},
    {Id::ChatBoxAppear, "chat_box_appear", 1, ChatBoxAppear},
    {Id::TapOnItem, "tap_on_item", 2, TapOnItem},
    {Id::PutItemsEarning, "put_items_earning", 1, PutItemsEarning},
    {Id::PutItemsBack, "put_items_back", 1, PutItemsBack},
    {Id::ItemTouchTalk, "item_touch_talk", 3, ItemTouchTalk},
    {Id::DialogAppear, "dialog_appear", 1, DialogAppear},
    {Id::WelcomeBackDialog, "welcome_back_dialog", 1, WelcomeBackDialog},
    {Id::BalloonClick, "balloon_click", 2, BalloonClick},
    {Id::UpgradeLevelUp, "upgrade_level_up", 1, UpgradeLevelUp},
    {Id::PlayerLevelUp, "player_level_up", 1, PlayerLevelUp},
    {Id::ClickSpin, "click_spin", 2, ClickSpin},
    {Id::OfflineGetCoins, "offline_get_coins", 1, OfflineGetCoins},
    {Id::NoticeMissionCompleted, "notice_mission_completed", 1, NoticeMissionCompleted},
    {Id::ClaimReward, "claim_reward", 1, ClaimReward},
    {Id::NewItems, "new_items", 1, NewItems},
    {Id::FxHitEnemy, "fx_hit_enemy", 3, FxHitEnemy},
    {Id::FxVirusEnemyExplode, "fx_virus_enemy_explode", 2, FxVirusEnemyExplode},
    {Id::Shoot, "shoot", 3, Shoot},
    {Id::FxRockEnemyExplode, "fx_rock_enemy_explode", 2, FxRockEnemyExplode},
    {Id::FxTrapEnemyExplode, "fx_trap_enemy_explode", 2, FxTrapEnemyExplode},
    {Id::FxBossEnemyExplode, "fx_boss_enemy_explode", 2, FxBossEnemyExplode},
    {Id::FxRocketExplode, "fx_rocket_explode", 2, FxRocketExplode},
};

}  // namespace

std::vector<SoundProperties> MakeSoundItems() {
  std::vector<SoundProperties> items;
  for (const Recipe& recipe : Recipes) {
    // An id with the value 5 and two takes gets the seeds 81 and 82.
    for (int index = 0; index < recipe.variants; ++index) {
      // Every take gets its own noise, the same on every run.
      const auto seed = static_cast<std::uint32_t>(static_cast<int>(recipe.id) * 16 + index + 1);
      // Names count from 1 while the index counts from 0: coins_1, coins_2 and coins_3.
      std::string name = std::string(recipe.name) + "_" + std::to_string(index + 1);
      // Takes of one sound become separate neighbouring items with the same SoundId, so a lookup
      // by id must expect several matches.
      items.push_back(
          {.SoundId = recipe.id, .AudioClip = recipe.make(std::move(name), {.index = index, .seed = seed})});
    }
  }
  return items;
}

// The effects are synthesised in full during this call, before the music, so its cost falls on
// whoever calls it.
SoundClipSet MakeSoundClips() { return {.soundItems = MakeSoundItems(), .musicItems = MakeMusicItems()}; }
