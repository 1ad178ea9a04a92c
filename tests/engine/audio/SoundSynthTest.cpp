/*
 * Sounds are described as JSON, rendered, and then judged by measuring the PCM instead of
 * comparing it with stored samples: zero crossings give the pitch, the root mean square gives the
 * loudness. Rejected descriptions go through both rendering and measuring, which must agree on the
 * message. The tests of files on disk point the global asset root at a temporary folder and clear
 * the clip cache before and after, so that a lookup by name reaches what the test wrote. The Ogg
 * probe gets a stream assembled by hand in memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "BuildPaths.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/SoundSynth.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

using json = nlohmann::json;

// A refused text marks the test as failed but does not stop it, since ASSERT cannot be used in a
// function that returns a value. The caller's measurements then run on whatever the clip holds.
AudioClip Render(const std::string& text) {
  AudioClip clip;
  std::string error;
  EXPECT_TRUE(RenderSoundJson(json::parse(text), "test.json", clip, error)) << error;
  return clip;
}

// The index counts samples, not frames, so it matches the time only for mono clips. The fraction
// is cut off.
size_t At(double seconds) { return static_cast<size_t>(seconds * AudioClip::kRate); }

// Upward zero crossings per second between two times: the pitch of a tone.
double CrossingRate(const AudioClip& c, double from, double to) {
  int n = 0;
  // Starting one past the first index gives each sample a predecessor, even when the window begins
  // at 0.
  for (size_t i = At(from) + 1; i < At(to) && i < c.samples.size(); ++i)
    if (c.samples[i - 1] < 0 && c.samples[i] >= 0) ++n;
  // The divisor is the window asked for, even if the clip ends earlier. One crossing more or less
  // shifts the result by 1 / window: 10 Hz for a window of 0.1 s.
  return n / (to - from);
}

// Loudness as a fraction of 16-bit full scale, so a full-scale square wave gives about 1. Here n
// counts the samples really read, so a window that runs past the end is not diluted, and an empty
// one gives 0 instead of a division by zero.
double Rms(const AudioClip& c, double from, double to) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = At(from); i < At(to) && i < c.samples.size(); ++i, ++n) sum += double(c.samples[i]) * c.samples[i];
  return n ? std::sqrt(sum / n) / 32767.0 : 0;
}

TEST(SoundSynthTest, FixtureSoundsRenderAudiblePcmOfTheirLength) {
  struct Case {
    const char* file;
    // The tune's entry is 8 beats at 140 a minute, about 3.43 seconds.
    double seconds;
  } cases[] = {{"hit.json", 0.16}, {"boom.json", 0.58}, {"tune.json", 8 * 60.0 / 140}};
  for (const Case& k : cases) {
    std::string error;
    auto clip = AudioClips::LoadFile(std::filesystem::path(GRUMO_TEST_FIXTURES) / "sounds" / k.file, k.file, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->rate, AudioClip::kRate);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_NEAR(static_cast<double>(clip->samples.size()), k.seconds * AudioClip::kRate, 2) << k.file;
    EXPECT_NEAR(clip->duration, k.seconds, 1e-3) << k.file;
    EXPECT_GT(Rms(*clip, 0, clip->duration), 0.05) << k.file << " is (nearly) silent";
    // A run without a device only measures the file; it must come to the same length.
    AudioClip measured;
    std::ifstream in(std::filesystem::path(GRUMO_TEST_FIXTURES) / "sounds" / k.file);
    ASSERT_TRUE(MeasureSoundJson(json::parse(in), k.file, measured, error)) << error;
    EXPECT_TRUE(measured.samples.empty());
    // Both ways must reach the same length down to the last few bits, so this is far stricter than
    // the check against k.seconds.
    EXPECT_DOUBLE_EQ(measured.duration, clip->duration) << k.file;
  }
}

TEST(SoundSynthTest, EveryWaveSoundsAtItsFrequency) {
  for (const char* wave : {"sine", "square", "saw", "triangle"}) {
    // With no decay the tone fills exactly the half second measured. 440 Hz gives about 220
    // crossings there, and the tolerance of 6 Hz allows for three of them.
    AudioClip c = Render(std::string(R"({"wave": ")") + wave + R"(", "frequency": 440, "sustain": 0.5, "decay": 0})");
    EXPECT_NEAR(CrossingRate(c, 0.0, 0.5), 440, 6) << wave;
    EXPECT_GT(Rms(c, 0.1, 0.4), 0.1) << wave;
  }
  // Noise is no tone: far more crossings than its frequency, yet audible.
  AudioClip n = Render(R"({"wave": "noise", "frequency": 440, "sustain": 0.5, "decay": 0})");
  // 3000 per second means 1500 crossings in the window, against about 220 for a tone.
  EXPECT_GT(CrossingRate(n, 0.0, 0.5), 3000);
  EXPECT_GT(Rms(n, 0.1, 0.4), 0.1);
}

TEST(SoundSynthTest, SlideEnvelopeAndLayersShapeTheSound) {
  // The first window averages near 773 Hz (800 * 2^-0.05) and the last near 414 Hz (800 *
  // 2^-0.95), a ratio of about 0.536.
  AudioClip slide = Render(R"({"wave": "sine", "frequency": 800, "slide": -1, "sustain": 1, "decay": 0})");
  // One octave per second down: 0.9 octave between the middles of the two windows.
  EXPECT_NEAR(CrossingRate(slide, 0.9, 1.0) / CrossingRate(slide, 0.0, 0.1), std::exp2(-0.9), 0.03);

  AudioClip env = Render(R"({"wave": "square", "attack": 0.2, "sustain": 0.2, "decay": 0.2})");
  // The sustain runs from 0.2 to 0.4 s, so the middle window holds the full level, while the first
  // 20 ms cover only a tenth of the attack.
  EXPECT_LT(Rms(env, 0.0, 0.02), 0.3 * Rms(env, 0.25, 0.35));
  EXPECT_LT(Rms(env, 0.58, 0.6), 0.3 * Rms(env, 0.25, 0.35));

  AudioClip late = Render(R"({"layers": [{"wave": "sine", "sustain": 0.1, "decay": 0},
                                          {"wave": "sine", "sustain": 0.1, "decay": 0, "delay": 0.3}]})");
  // The length is where the last layer ends, 0.3 + 0.1, not the sum of the layers.
  EXPECT_NEAR(late.duration, 0.4, 1e-3);
  EXPECT_LT(Rms(late, 0.15, 0.25), 1e-4);  // the gap between the layers
  EXPECT_GT(Rms(late, 0.32, 0.38), 0.1);
}

TEST(SoundSynthTest, MusicNotesHaveTheirPitchAndLength) {
  // At tempo 60 a beat is a second: A4 without a count takes one beat (0 to 1), the rest lasts
  // until 1.5 and A5 until 3. The windows below stay 0.05 s clear of the note edges.
  AudioClip m = Render(R"({"type": "music", "tempo": 60, "tracks": [
      {"wave": "sine", "volume": 0.8, "attack": 0, "decay": 0, "release": 0, "notes": "A4 r:0.5 A5:1.5"}]})");
  EXPECT_NEAR(m.duration, 3.0, 1e-3);
  EXPECT_NEAR(CrossingRate(m, 0.05, 0.95), 440, 6);
  EXPECT_LT(Rms(m, 1.05, 1.45), 1e-4);
  EXPECT_NEAR(CrossingRate(m, 1.55, 2.95), 880, 6);
}

TEST(SoundSynthTest, BadSoundFilesNameTheFileAndTheProblem) {
  struct Case {
    const char* json;
    // Part of the message. The path in it is a JSON pointer: a bad value is named by its own
    // place, such as /layers/0/wave, an unknown key by the object that holds it.
    const char* want;
  } cases[] = {
      {R"({"wave": "sqare"})", "test.json: /wave: unknown wave \"sqare\""},
      {R"({"frequncy": 400})", "test.json: /: unknown key 'frequncy'"},
      {R"({"volume": 3})", "test.json: /volume: must lie between 0 and 1, got 3"},
      {R"({"sustain": 0, "decay": 0})", "has no length"},
      {R"({"layers": []})", "test.json: /layers: layers must be a non-empty array"},
      {R"({"layers": [{"wave": 3}]})", "test.json: /layers/0/wave: unknown wave 3"},
      {R"({"type": "tune"})", "test.json: /type: type is \"effect\" or \"music\""},
      {R"({"type": "music", "tracks": [{"notes": "C4 H4"}]})", "test.json: /tracks/0/notes: bad note 'H4'"},
      {R"({"type": "music", "tracks": [{"notes": "C4:x"}]})", "bad beat count in 'C4:x'"},
      {R"({"type": "music", "tracks": []})", "a tune needs \"tracks\""},
  };
  for (const Case& k : cases) {
    AudioClip clip;
    std::string error;
    EXPECT_FALSE(RenderSoundJson(json::parse(k.json), "test.json", clip, error)) << k.json;
    EXPECT_NE(error.find(k.want), std::string::npos) << "got: " << error << "\nwanted: " << k.want;
    std::string measureError;
    EXPECT_FALSE(MeasureSoundJson(json::parse(k.json), "test.json", clip, measureError)) << k.json;
    // The whole message is compared here, not just the wanted part.
    EXPECT_EQ(measureError, error) << "measuring checks the file as rendering does";
  }
}

class SoundFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    root = std::filesystem::temp_directory_path() / ("grumo-sound-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "sounds");
    saved = Assets::Root();
    Assets::SetRoot(root);
    AudioClips::ClearCache();
    Log::SetEcho(false);
    // Drops lines logged earlier, so that a test counts only its own.
    Log::Drain();
  }
  void TearDown() override {
    AudioClips::ClearCache();
    Assets::SetRoot(saved);
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(root / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  std::filesystem::path root, saved;
};

TEST_F(SoundFileTest, BrokenOrMissingSoundIsLoggedOnceWithItsFile) {
  std::ofstream(root / "sounds/crack.json") << R"({"wave": "square", "sustain": )";
  EXPECT_EQ(AudioClips::Get("crack"), nullptr);
  // The failure itself is remembered: three lookups of two names leave two log lines.
  EXPECT_EQ(AudioClips::Get("crack"), nullptr);
  EXPECT_EQ(AudioClips::Get("nothing"), nullptr);
  auto lines = Log::Drain();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Sound 'crack': "), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("sounds/crack.json: not valid JSON"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("Sound 'nothing': no sounds/nothing.json, .wav or .ogg"), std::string::npos) << lines[1];
}

TEST_F(SoundFileTest, WavFilesComeBackAtTheClipRate) {
  AudioClip tone = Render(R"({"wave": "saw", "frequency": 300, "sustain": 0.25, "decay": 0})");
  Write("sounds/tone.wav", EncodeWav(tone));
  auto same = AudioClips::Get("tone");
  ASSERT_TRUE(same);
  // The file already has the clip's rate and 16-bit samples, so nothing may change on the way.
  EXPECT_EQ(same->samples, tone.samples);

  // 8-bit stereo at 22050 Hz, half a second of a square wave.
  AudioClip odd;
  odd.rate = 22050;
  odd.channels = 2;
  // Without samples this is just the 44-byte header, with rate and channels already filled in from
  // the clip.
  std::vector<std::uint8_t> wav = EncodeWav(odd);  // header to patch
  std::vector<std::uint8_t> data;
  // 8-bit WAV samples are unsigned around 128, so 200 and 56 swing 72 up and down. The level
  // changes every 25 frames, so a period is 50 frames and 22050 / 50 gives 441 Hz. Each value goes
  // in twice, for left and right.
  for (int i = 0; i < 11025; ++i) data.insert(data.end(), 2, (i / 25) % 2 ? 200 : 56);
  auto put32 = [&](size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) wav[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
  };
  // The RIFF size leaves out the first 8 bytes of the file: 36 more header bytes plus the data.
  put32(4, 36 + static_cast<std::uint32_t>(data.size()));
  put32(28, 22050 * 2);      // byte rate
  wav[32] = 2, wav[33] = 0;  // block align
  wav[34] = 8, wav[35] = 0;  // bits
  put32(40, static_cast<std::uint32_t>(data.size()));
  wav.insert(wav.end(), data.begin(), data.end());
  Write("sounds/odd.wav", wav);
  auto clip = AudioClips::Get("odd");
  ASSERT_TRUE(clip) << (Log::History().empty() ? "" : Log::History().back());
  EXPECT_EQ(clip->rate, AudioClip::kRate);
  EXPECT_EQ(clip->channels, 2);
  EXPECT_NEAR(clip->duration, 0.5, 0.01);
  // Interleaved stereo packs two samples per frame, so the index span is half the time.
  EXPECT_NEAR(CrossingRate(*clip, 0.1, 0.4) * 2, 441, 10);
}

TEST(OggProbeTest, DurationComesFromTheLastPageGranule) {
  auto page = [](std::uint64_t granule, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> p = {'O', 'g', 'g', 'S', 0, 0};
    for (int k = 0; k < 8; ++k) p.push_back(static_cast<std::uint8_t>(granule >> (8 * k)));
    // Serial number, sequence number and checksum stay zero, so the probe has to accept a page
    // whose checksum does not match.
    p.resize(26, 0);
    p.push_back(1);  // one segment
    p.push_back(static_cast<std::uint8_t>(body.size()));
    p.insert(p.end(), body.begin(), body.end());
    return p;
  };
  // Packet type, "vorbis", four version bytes, then the channel count. The rate follows with its
  // low byte first.
  std::vector<std::uint8_t> ident = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  for (std::uint32_t rate = 48000, k = 0; k < 4; ++k) ident.push_back(static_cast<std::uint8_t>(rate >> (8 * k)));
  ident.resize(30, 0);
  std::vector<std::uint8_t> file = page(0, ident);
  auto mid = page(48000, std::vector<std::uint8_t>(40, 7));
  // 168000 / 48000 is 3.5 seconds. Stopping at the middle page would give 1.
  auto last = page(48000 * 3 + 24000, std::vector<std::uint8_t>(40, 9));
  file.insert(file.end(), mid.begin(), mid.end());
  file.insert(file.end(), last.begin(), last.end());
  int channels = 0, rate = 0;
  double duration = 0;
  ASSERT_TRUE(ProbeOggVorbis(file, channels, rate, duration));
  EXPECT_EQ(channels, 2);
  EXPECT_EQ(rate, 48000);
  EXPECT_DOUBLE_EQ(duration, 3.5);
  // The page header takes 28 bytes and the packet type one more, so byte 30 is the 'o'.
  file[30] = 'x';  // no longer "vorbis"
  EXPECT_FALSE(ProbeOggVorbis(file, channels, rate, duration));
}

}  // namespace
}  // namespace eng
