/*
 * Keeps each synthesised clip as one file: a 48-byte header, then the raw 16-bit samples, both in
 * the machine's own byte order. Load and Store reach the file through EntryFile, which builds its
 * name from the cleaned clip name and the key in hex, so both must be given the same pair. Load
 * checks the header, the length and the checksum before it returns anything. Store writes beside
 * the target, renames, and then removes the clip's other entries.
 */
#include "engine/audio/SynthCache.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/audio/SoundSynth.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'G', 'R', 'U', 'M', 'O', 'P', 'C', 'M'};
// Load refuses entries with another number, so a change to the header or sample layout needs a new
// one here.
constexpr std::uint32_t kFormat = 1;
// Longer than any clip the synthesiser makes (10 minutes of stereo).
constexpr std::uint64_t kMaxSamples = 600ull * 44100 * 2;

// Written and read as raw bytes, so the order and size of the fields are the file format. The
// reserved word puts the 64-bit fields at offset 24 without hidden padding.
struct Header {
  char magic[8];
  std::uint32_t format;
  std::uint32_t rate;
  std::uint32_t channels;
  std::uint32_t reserved;
  std::uint64_t key;
  std::uint64_t count;
  std::uint64_t checksum;
};
static_assert(sizeof(Header) == 48);

// FNV-1a over 64-bit words (then the tail bytes): fast enough for minutes of
// samples and it catches flipped or zeroed blocks.
std::uint64_t Hash(const void* data, size_t bytes, std::uint64_t h = 1469598103934665603ull) {
  constexpr std::uint64_t kPrime = 1099511628211ull;
  const auto* p = static_cast<const unsigned char*>(data);
  // 20 bytes make two words and a tail of four single bytes.
  size_t words = bytes / 8;
  for (size_t i = 0; i < words; ++i) {
    std::uint64_t w;
    // Copied rather than cast, because the data need not be aligned for 64-bit reads.
    std::memcpy(&w, p + i * 8, 8);
    h = (h ^ w) * kPrime;
  }
  for (size_t i = words * 8; i < bytes; ++i) h = (h ^ p[i]) * kPrime;
  return h;
}

// Clip names come from file names; keep the entry name to plain characters.
std::string SafeName(const std::string& name) {
  // "boss hit.1" becomes "boss_hit_1"; a character of several bytes gives one underscore per byte.
  std::string out;
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    out += plain ? c : '_';
  }
  return out.empty() ? "_" : out;
}

// Padded to 16 digits, so 255 ends in "00ff". Store relies on this fixed length to recognise
// entries.
std::string Hex(std::uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

}  // namespace

fs::path SynthCache::DefaultFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // A relative path is passed over, as it would move the cache with the working directory.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "grumo" / "sounds";
  const char* home = std::getenv("HOME");
  if (home && *home && fs::path(home).is_absolute()) return fs::path(home) / ".cache" / "grumo" / "sounds";
  return {};
}

std::uint64_t SynthCache::Key(const std::string& fileBytes, int synthVersion) {
  const auto version = static_cast<std::uint64_t>(synthVersion);
  // The hash of the version seeds the hash of the file, so the key depends on both.
  return Hash(fileBytes.data(), fileBytes.size(), Hash(&version, sizeof version));
}

std::uint64_t SynthCache::Key(const std::string& fileBytes) { return Key(fileBytes, kSynthVersion); }

fs::path SynthCache::EntryFile(const std::string& name, std::uint64_t key) const {
  return folder_ / (SafeName(name) + "-" + Hex(key) + ".pcm");
}

std::optional<SynthCache::Pcm> SynthCache::Load(const std::string& name, std::uint64_t key) const {
  if (folder_.empty()) return std::nullopt;
  std::ifstream in(EntryFile(name, key), std::ios::binary);
  if (!in) return std::nullopt;
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.format != kFormat || h.key != key) return std::nullopt;
  // These checks come before the resize, since a damaged count would otherwise decide how much
  // memory is asked for. Seven samples in two channels are refused as a broken frame.
  if (h.channels < 1 || h.channels > 2 || h.rate == 0 || h.count == 0 || h.count > kMaxSamples ||
      h.count % h.channels != 0)
    return std::nullopt;
  Pcm pcm;
  pcm.rate = static_cast<int>(h.rate);
  pcm.channels = static_cast<int>(h.channels);
  pcm.samples.resize(h.count);
  const std::streamsize bytes = static_cast<std::streamsize>(h.count * sizeof(std::int16_t));
  if (!in.read(reinterpret_cast<char*>(pcm.samples.data()), bytes)) return std::nullopt;
  if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;  // longer than it says
  if (Hash(pcm.samples.data(), static_cast<size_t>(bytes)) != h.checksum) return std::nullopt;
  return pcm;
}

bool SynthCache::Store(const std::string& name, std::uint64_t key, const Pcm& pcm) const {
  if (folder_.empty() || pcm.samples.empty()) return false;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) return false;
  // The error is ignored here: an entry can be stored even if the folder's permissions cannot be
  // changed.
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, ec);

  // The process id keeps programs apart and the counter keeps calls within one program apart, so
  // two writers do not share a temporary file.
  static std::atomic<unsigned> counter{0};
  long pid = 0;
#if defined(__unix__) || defined(__APPLE__)
  pid = static_cast<long>(getpid());
#endif
  const fs::path target = EntryFile(name, key);
  // In the same folder as the target, so the rename stays within one file system.
  const fs::path temp = target.string() + ".tmp" + std::to_string(pid) + "-" + std::to_string(counter++);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.format = kFormat;
  h.rate = static_cast<std::uint32_t>(pcm.rate);
  h.channels = static_cast<std::uint32_t>(pcm.channels);
  h.key = key;
  h.count = pcm.samples.size();
  h.checksum = Hash(pcm.samples.data(), pcm.samples.size() * sizeof(std::int16_t));
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(pcm.samples.data()),
              static_cast<std::streamsize>(pcm.samples.size() * sizeof(std::int16_t)));
    // Closed before the test because buffered data may fail to reach the disk only now.
    out.close();
    if (!out) {
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  // Entries of this clip made from an older file or synthesiser are dead now.
  const std::string prefix = SafeName(name) + "-";
  for (const auto& e : fs::directory_iterator(folder_, ec)) {
    std::string file = e.path().filename().string();
    // The length test spares clips whose names merely begin alike: for "hit", an entry of
    // "hit-big" also starts with "hit-" but is four characters too long.
    if (file.rfind(prefix, 0) == 0 && file.size() == prefix.size() + 16 + 4 && e.path() != target &&
        e.path().extension() == ".pcm")
      fs::remove(e.path(), ec);
  }
  return true;
}

}  // namespace eng
