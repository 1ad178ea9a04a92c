#pragma once
#include <string_view>

namespace eng {

enum class SystemLanguage { Korean, English };
enum class RuntimePlatform { LinuxDesktop, Handheld };
enum class NetworkReachability { NotReachable, Reachable };

struct ResolutionRequest {
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  long long serial = 0;  // bumps with every request, so a backend sees repeats too
};

// What the game may ask the device: its language, what kind of device it is,
// whether the network is reachable, and the screen mode it wants.
class SystemInfo {
 public:
  // From --lang when given (ko → Korean, anything else English), else from the
  // environment (LC_ALL, LC_MESSAGES, LANG, in that order of precedence).
  static void Configure(std::string_view langOption, bool handheld);
  static void Reset();

  static SystemLanguage language();
  static void SetLanguage(SystemLanguage l) {
    language_ = l;
    languageSet_ = true;
  }
  // A locale or language code: Korean when its language part is "ko"
  // ("ko", "ko_KR.UTF-8", "ko-KR"); everything else, "C" and "" included, English.
  static SystemLanguage LanguageFromCode(std::string_view code);
  static SystemLanguage LanguageFromEnvironment();

  static RuntimePlatform platform() { return platform_; }
  static bool handheld() { return platform_ == RuntimePlatform::Handheld; }
  static void SetPlatform(RuntimePlatform p) { platform_ = p; }
  static std::string_view PlatformName();

  static NetworkReachability reachability() { return reachability_; }
  static bool online() { return reachability_ != NetworkReachability::NotReachable; }
  static void SetOnline(bool online) {
    reachability_ = online ? NetworkReachability::Reachable : NetworkReachability::NotReachable;
  }

  // The game asks; the window backend reads the request and applies it.
  static void SetResolution(int width, int height, bool fullscreen);
  static const ResolutionRequest& resolutionRequest() { return resolution_; }

 private:
  static inline SystemLanguage language_ = SystemLanguage::English;
  static inline bool languageSet_ = false;
  static inline RuntimePlatform platform_ = RuntimePlatform::LinuxDesktop;
  static inline NetworkReachability reachability_ = NetworkReachability::Reachable;
  static inline ResolutionRequest resolution_{};
};

}  // namespace eng
