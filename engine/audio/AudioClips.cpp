/*
 * Turns sound files into AudioClip objects and keeps them in a map by name. Get is the cached way
 * in: it sends a JSON sound to DescribeSynthesised, which measures it and leaves the samples to
 * ClipSamples, and other formats to LoadFile. LoadFile chooses by extension: JSON is rendered in
 * full, WAV is converted to 16-bit samples, OGG is probed and kept encoded. EncodeWav goes the
 * other way, from samples to a WAV image.
 */
#include "engine/audio/AudioClips.h"

#include <SDL.h>

#include <cstring>
#include <iterator>
#include <map>
#include <optional>

#include "engine/audio/ClipSamples.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/SynthCache.h"
#include "engine/content/Assets.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// A null clip records a failed load, so later requests for that name return null without touching
// the disk.
struct Entry {
  std::shared_ptr<const AudioClip> clip;
};

std::map<std::string, Entry>& Cache() {
  static std::map<std::string, Entry> cache;
  return cache;
}

// Unset and empty differ: unset makes CacheFolder pick the default, while an empty path is a
// setting of its own.
std::optional<std::filesystem::path>& CacheFolderSetting() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

bool ReadBytes(const std::filesystem::path& file, std::vector<std::uint8_t>& out, std::string& problem) {
  std::optional<std::string> text = Assets::ReadFile(file, problem);
  if (!text) return false;
  out.assign(text->begin(), text->end());
  return true;
}

// WAV through SDL's reader, converted to 16-bit at the clip rate (mono and
// stereo kept, more channels folded to stereo).
bool DecodeWav(const std::vector<std::uint8_t>& bytes, AudioClip& clip, std::string& problem) {
  SDL_AudioSpec format;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  // The argument 1 makes SDL close the memory stream itself, on failure as well. The buffer it
  // returns is ours to release with SDL_FreeWAV.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &buf, &len)) {
    problem = std::string("not a readable WAV file (") + SDL_GetError() + ")";
    return false;
  }
  // One channel stays mono; two or more become stereo, so a six-channel file ends up with 2.
  int channels = format.channels >= 2 ? 2 : 1;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, static_cast<Uint8>(channels),
                        AudioClip::kRate) < 0) {
    SDL_FreeWAV(buf);
    problem = std::string("unsupported WAV format (") + SDL_GetError() + ")";
    return false;
  }
  // SDL converts in place and may need more room than the input on the way, so the buffer is len *
  // len_mult bytes: 1000 bytes with a multiplier of 2 need 2000.
  std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(cvt.len_mult));
  std::memcpy(work.data(), buf, len);
  SDL_FreeWAV(buf);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    problem = std::string("cannot convert the WAV data (") + SDL_GetError() + ")";
    return false;
  }
  // len_cvt is only filled in by a conversion; data already in the target format keeps its
  // original length.
  size_t outLen = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
  clip.samples.resize(outLen / sizeof(std::int16_t));
  std::memcpy(clip.samples.data(), work.data(), clip.samples.size() * sizeof(std::int16_t));
  clip.channels = channels;
  clip.rate = AudioClip::kRate;
  // Frames, not samples, give the time: 88200 stereo samples are 44100 frames, or 1 second.
  clip.duration = static_cast<double>(clip.frames()) / AudioClip::kRate;
  if (clip.samples.empty()) {
    problem = "the WAV file holds no sound";
    return false;
  }
  return true;
}

std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Writes the low byte first whatever the host's byte order, as WAV requires: 0x1234 becomes 34 12.
// Bits above the low 16 are dropped.
void Put16(std::vector<std::uint8_t>& v, std::uint32_t x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  Put16(v, x & 0xffff);
  Put16(v, x >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) { return EncodeWav(clip.rate, clip.channels, clip.samples); }

std::vector<std::uint8_t> EncodeWav(int rate, int channels, const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> out;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const std::uint32_t ch = static_cast<std::uint32_t>(channels);
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte tag and size field, hence 36 and not 44. For 100
  // samples the data is 200 bytes, this field 236 and the whole image 244.
  Put32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, ch);
  Put32(out, static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  Put32(out, static_cast<std::uint32_t>(rate) * ch * 2);
  Put16(out, ch * 2);
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataBytes);
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool ProbeOggVorbis(const std::vector<std::uint8_t>& b, int& channels, int& rate, double& duration) {
  // First page: "OggS", 27-byte header, segment table, then the Vorbis
  // identification packet: 0x01 "vorbis", version, channels, rate.
  if (b.size() < 58 || std::memcmp(b.data(), "OggS", 4) != 0) return false;
  // Byte 26 is the number of segment table entries, one byte each, so the packet starts right
  // after them: with one entry, at 28.
  size_t body = 27 + b[26];
  // The size check covers the last byte read below, the top byte of the rate at body + 15.
  if (body + 16 > b.size() || b[body] != 1 || std::memcmp(&b[body + 1], "vorbis", 6) != 0) return false;
  channels = b[body + 11];
  rate = static_cast<int>(Le32(&b[body + 12]));
  if (channels < 1 || rate <= 0) return false;
  // The last page's granule position is the total sample frames.
  for (size_t i = b.size() - 27 + 1; i-- > 0;) {
    // Searching backwards makes the first match the last page; the start leaves room for a full
    // 27-byte page header.
    if (std::memcmp(&b[i], "OggS", 4) != 0) continue;
    std::uint64_t granule = 0;
    // The granule position is a little-endian 64-bit number at offset 6, so it is built from its
    // top byte down. At 44100 Hz, 132300 frames give 3 seconds.
    for (int k = 7; k >= 0; --k) granule = granule << 8 | b[i + 6 + static_cast<size_t>(k)];
    duration = static_cast<double>(granule) / rate;
    // All ones is Ogg's mark for a page on which no packet ends, so it gives no length. The
    // outputs count only when true is returned.
    return granule > 0 && granule != ~0ull;
  }
  return false;
}

std::shared_ptr<const AudioClip> AudioClips::LoadFile(const std::filesystem::path& file, const std::string& name,
                                                      std::string& error) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->file = file.string();
  std::vector<std::uint8_t> bytes;
  std::string unread;
  if (!ReadBytes(file, bytes, unread)) {
    // Matches the exact text set by Assets::ReadFile; any other problem is passed on unchanged.
    error = file.string() + ": " + (unread == "file not found" ? "sound file not found" : unread);
    return nullptr;
  }
  std::string ext = file.extension().string();
  std::string problem;
  if (ext == ".json") {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded()) {
      error = file.string() + ": not valid JSON";
      return nullptr;
    }
    if (!RenderSoundJson(j, file.string(), *clip, error)) return nullptr;
    return clip;
  }
  if (ext == ".wav") {
    if (!DecodeWav(bytes, *clip, problem)) {
      error = file.string() + ": " + problem;
      return nullptr;
    }
    return clip;
  }
  if (ext == ".ogg") {
    if (!ProbeOggVorbis(bytes, clip->channels, clip->rate, clip->duration)) {
      error = file.string() + ": not an Ogg Vorbis file";
      return nullptr;
    }
    // Moved only after the probe has read the bytes. `samples` stays empty, and the filled
    // `encoded` is what makes isEncoded() true.
    clip->encoded = std::move(bytes);
    return clip;
  }
  error = file.string() + ": unknown sound format '" + ext + "' (.json, .wav, .ogg)";
  return nullptr;
}

namespace {

// A synthesised clip checked and measured, its samples left to ClipSamples.
std::shared_ptr<const AudioClip> DescribeSynthesised(const std::filesystem::path& file, const std::string& name,
                                                     std::string& error) {
  std::string unread;
  std::optional<std::string> text = Assets::ReadFile(file, unread);
  if (!text) {
    error = file.string() + ": " + (unread == "file not found" ? "sound file not found" : unread);
    return nullptr;
  }
  const std::string& bytes = *text;
  auto j = nlohmann::json::parse(bytes, nullptr, false);
  if (j.is_discarded()) {
    error = file.string() + ": not valid JSON";
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->file = file.string();
  if (!MeasureSoundJson(j, file.string(), *clip, error)) return nullptr;
  // The key comes from the file's raw text, not the parsed JSON. The cache folder is read at this
  // moment, so a later SetCacheFolder does not change what this clip was given.
  clip->synth = std::make_shared<ClipSamples>(name, file.string(), std::move(j), SynthCache::Key(bytes),
                                              AudioClips::CacheFolder());
  return clip;
}

}  // namespace

void AudioClips::SetCacheFolder(std::filesystem::path folder) { CacheFolderSetting() = std::move(folder); }

std::filesystem::path AudioClips::CacheFolder() {
  // The default is stored on first use, so later calls return the same folder until SetCacheFolder
  // replaces it.
  if (!CacheFolderSetting()) CacheFolderSetting() = SynthCache::DefaultFolder();
  return *CacheFolderSetting();
}

std::shared_ptr<const AudioClip> AudioClips::Get(const std::string& name) {
  auto it = Cache().find(name);
  if (it != Cache().end()) return it->second.clip;
  Entry e;
  std::string error;
  // Only JSON sounds take the measuring route; WAV and OGG files are read in full here.
  if (auto file = Assets::SoundFile(name))
    e.clip = file->extension() == ".json" ? DescribeSynthesised(*file, name, error) : LoadFile(*file, name, error);
  else error = "no sounds/" + name + ".json, .wav or .ogg";
  if (!e.clip) Log::Info("Sound '" + name + "': " + error);
  return Cache().emplace(name, std::move(e)).first->second.clip;
}

// Clips still held elsewhere live on through their shared pointers; the next Get of a name loads a
// new one, and failed names are tried again.
void AudioClips::ClearCache() { Cache().clear(); }

}  // namespace eng
