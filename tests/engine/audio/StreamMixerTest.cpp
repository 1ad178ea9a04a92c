#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/ClipSamples.h"
#include "engine/audio/StreamMixer.h"

namespace eng {
namespace {

// Mono 16-bit clip of a ramp: every frame tells where in the clip it is.
std::shared_ptr<AudioClip> Ramp(size_t frames) {
  auto c = std::make_shared<AudioClip>();
  c->name = "ramp";
  for (size_t i = 0; i < frames; ++i) c->samples.push_back(static_cast<std::int16_t>(100 + i * 10));
  c->duration = static_cast<double>(frames) / AudioClip::kRate;
  return c;
}

// `frames` stereo frames of output, as the device would ask for them.
std::vector<std::int16_t> Pull(StreamMixer& m, size_t frames) {
  std::vector<std::int16_t> out(frames * 2, 0);
  m.Mix(reinterpret_cast<Uint8*>(out.data()), static_cast<int>(out.size() * sizeof(std::int16_t)));
  return out;
}

// Left channel of the output; both channels carry the mono clip.
std::vector<int> Left(const std::vector<std::int16_t>& out) {
  std::vector<int> l;
  for (size_t i = 0; i < out.size(); i += 2) {
    EXPECT_EQ(out[i], out[i + 1]);
    l.push_back(out[i]);
  }
  return l;
}

void ExpectRamp(const std::vector<int>& got, size_t clipFrames, size_t startFrame) {
  for (size_t i = 0; i < got.size(); ++i) {
    int want = 100 + static_cast<int>(((startFrame + i) % clipFrames) * 10);
    ASSERT_NEAR(got[i], want, 2) << "frame " << i;  // the format converter may round by one
  }
}

TEST(StreamMixerTest, LoopingStreamWrapsWithoutASeamAndAOneShotEnds) {
  StreamMixer m(AUDIO_S16SYS, 2, AudioClip::kRate);
  m.Play(0, Ramp(1000), true, 1.0f);
  m.Play(1, Ramp(300), false, 1.0f);
  m.SetVolume(1, 0.0f);  // heard only on its own below
  ExpectRamp(Left(Pull(m, 2500)), 1000, 0);
  EXPECT_TRUE(m.IsPlaying(0));
  EXPECT_FALSE(m.IsPlaying(1)) << "a one-shot stream ends with its clip";
  ExpectRamp(Left(Pull(m, 700)), 1000, 2500);
  m.Stop(0);
  EXPECT_FALSE(m.IsPlaying(0));
  EXPECT_EQ(Left(Pull(m, 100)), std::vector<int>(100, 0));
}

TEST(StreamMixerTest, AMutedStreamKeepsRunningAndIsHeardMidTrackWhenUnmuted) {
  StreamMixer m(AUDIO_S16SYS, 2, AudioClip::kRate);
  m.Play(3, Ramp(5000), true, 1.0f);
  m.SetVolume(3, 0.0f);
  EXPECT_EQ(Left(Pull(m, 1200)), std::vector<int>(1200, 0));
  EXPECT_TRUE(m.IsPlaying(3));
  m.SetVolume(3, 1.0f);
  ExpectRamp(Left(Pull(m, 800)), 5000, 1200);
  m.Pause(true);
  EXPECT_EQ(Left(Pull(m, 100)), std::vector<int>(100, 0));
  m.Pause(false);
  ExpectRamp(Left(Pull(m, 100)), 5000, 2000);
}

TEST(StreamMixerTest, AStreamWaitsSilentlyForItsSamplesThenStartsFromTheTop) {
  const auto folder = std::filesystem::temp_directory_path() / ("grumo-stream-" + std::to_string(::getpid()));
  auto clip = std::make_shared<AudioClip>();
  clip->name = "pending";
  clip->duration = 0.5;
  clip->synth = std::make_shared<ClipSamples>(
      "pending", "pending.json", nlohmann::json::parse(R"({"wave": "square", "sustain": 0.5, "decay": 0})"), 7, folder);
  StreamMixer m(AUDIO_S16SYS, 2, AudioClip::kRate);
  m.Play(0, clip, false, 1.0f);
  EXPECT_TRUE(m.IsPlaying(0)) << "waiting counts as playing";
  auto samples = clip->synth->Get();  // the same making the stream waits for
  ASSERT_TRUE(samples);
  std::vector<int> got = Left(Pull(m, 200));
  for (size_t i = 0; i < got.size(); ++i) ASSERT_NEAR(got[i], samples->samples[i], 2) << "frame " << i;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace eng
