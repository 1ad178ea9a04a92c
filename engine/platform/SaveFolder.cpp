/*
 * Chooses the save folder and does the file work around a save: creating, replacing, flushing and
 * setting files aside. Contents are replaced through a temporary file in the same folder, because
 * rename is atomic only within one file system. Failures come back as return values, with an error
 * text where the signature has one.
 */
#include "engine/platform/SaveFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string LocalText(std::time_t t, const char* format) {
  std::tm tm{};
  localtime_r(&t, &tm);
  // The longest format used here gives 19 characters, so text and terminator fit.
  char buf[32];
  std::strftime(buf, sizeof buf, format, &tm);
  return buf;
}

// write may take fewer bytes than asked: if 4 of 10 go out, the loop sends the other 6. EINTR
// means a signal came before any byte was written, so the call is repeated.
bool WriteFd(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

fs::path SaveFolder::Resolve(std::string_view saveDirOption) {
  // An explicit option is used as it stands, with no subfolder added.
  if (!saveDirOption.empty()) return fs::path(saveDirOption);
  // The XDG rules ignore relative values.
  std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return fs::path(xdg) / "grumo";
  std::string home = Env("HOME");
  // An empty HOME counts as unset; the account's passwd entry is tried before the current folder.
  if (home.empty())
    if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir ? pw->pw_dir : "";
  if (home.empty()) home = ".";
  return fs::path(home) / ".local" / "share" / "grumo";
}

bool SaveFolder::Ensure(const fs::path& folder, std::string& error) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  if (fs::exists(folder, ec)) {
    error = "'" + folder.string() + "' exists and is not a folder";
    return false;
  }
  // An error here is not checked, since mkdir below then fails and reports it.
  if (!folder.parent_path().empty()) fs::create_directories(folder.parent_path(), ec);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    error = "cannot create '" + folder.string() + "': " + std::strerror(errno);
    return false;
  }
  return true;
}

// Whatever file had this name is lost. Unlinking first lets O_EXCL make a new one, so mode 0600
// applies instead of an older file's mode.
bool SaveFolder::CreateEmpty(const fs::path& file, std::string& error) {
  ::unlink(file.c_str());
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot create '" + file.string() + "': " + std::strerror(errno);
    return false;
  }
  ::close(fd);
  return true;
}

bool SaveFolder::WriteAtomically(const fs::path& file, std::string_view bytes, std::string& error) {
  fs::path tmp = file;
  tmp += ".tmp";
  ::unlink(tmp.c_str());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot create '" + tmp.string() + "': " + std::strerror(errno);
    return false;
  }
  // The bytes must reach the disk before the rename, or a power cut could leave the final name on
  // incomplete contents.
  bool ok = WriteFd(fd, bytes) && ::fsync(fd) == 0;
  // Saved because close and unlink may change errno.
  int err = errno;
  ::close(fd);
  if (!ok || ::rename(tmp.c_str(), file.c_str()) != 0) {
    error = "cannot write '" + file.string() + "': " + std::strerror(ok ? errno : err);
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename is an entry in the folder, so the folder is flushed too.
  Sync(file.parent_path().empty() ? fs::path(".") : file.parent_path());
  return true;
}

std::optional<std::string> SaveFolder::ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  // An empty file gives an empty string, not nullopt.
  if (in.bad()) return std::nullopt;
  return out.str();
}

void SaveFolder::Sync(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string SaveFolder::ModifiedTime(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return "unknown time";
  return LocalText(st.st_mtime, "%Y-%m-%d %H:%M:%S");
}

fs::path SaveFolder::KeepAside(const fs::path& file, std::string_view what) {
  std::string base =
      fmt::format("{}.{}-{}", file.filename().string(), what, LocalText(std::time(nullptr), "%Y%m%d-%H%M%S"));
  fs::path target = file.parent_path() / base;
  std::error_code ec;
  // rename would replace an existing target, so a taken name gets -2, then -3. An empty path
  // returned below means nothing was moved.
  for (int n = 2; fs::exists(target, ec); ++n) target = file.parent_path() / fmt::format("{}-{}", base, n);
  if (::rename(file.c_str(), target.c_str()) != 0) return {};
  return target;
}

}  // namespace eng
