/*
 * Keeps what the game knows about its device in static members shared by the whole program. The
 * language is settled by Configure or SetLanguage, or else by the first call of language(), which
 * reads the environment and keeps the answer until it is set again or Reset.
 */
#include "engine/platform/SystemInfo.h"

#include <cstdlib>

namespace eng {

namespace {
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

void SystemInfo::Configure(std::string_view langOption, bool handheld) {
  if (langOption.empty()) {
    language_ = LanguageFromEnvironment();
  } else {
    language_ = LanguageFromCode(langOption);
  }
  languageSet_ = true;
  platform_ = handheld ? RuntimePlatform::Handheld : RuntimePlatform::LinuxDesktop;
}

void SystemInfo::Reset() {
  // With the flag cleared, the next language() reads the environment again, so the English below
  // is only a placeholder.
  languageSet_ = false;
  language_ = SystemLanguage::English;
  platform_ = RuntimePlatform::LinuxDesktop;
  reachability_ = NetworkReachability::Reachable;
  resolution_ = {};
}

SystemLanguage SystemInfo::language() {
  if (!languageSet_) SetLanguage(LanguageFromEnvironment());
  return language_;
}

SystemLanguage SystemInfo::LanguageFromCode(std::string_view code) {
  // "kok" (Konkani) is not Korean: the language part must end after "ko".
  bool korean = code.size() >= 2 && Lower(code[0]) == 'k' && Lower(code[1]) == 'o' &&
                (code.size() == 2 || code[2] == '_' || code[2] == '-' || code[2] == '.' || code[2] == '@');
  return korean ? SystemLanguage::Korean : SystemLanguage::English;
}

SystemLanguage SystemInfo::LanguageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset. The first non-empty one decides alone: LC_ALL=C with
    // LANG=ko_KR.UTF-8 gives English.
    if (v && *v) return LanguageFromCode(v);
  }
  return SystemLanguage::English;
}

std::string_view SystemInfo::PlatformName() { return handheld() ? "Handheld" : "LinuxDesktop"; }

void SystemInfo::SetResolution(int width, int height, bool fullscreen) {
  // The old serial is read before the assignment, so two equal requests after a Reset get serials
  // 1 and 2.
  resolution_ = {width, height, fullscreen, resolution_.serial + 1};
}

}  // namespace eng
