/*
 * Checks how the language is chosen and how device state is reported. A table maps locale codes to
 * a language, and the fixture tests set the locale variables themselves so that the machine's own
 * locale does not decide the outcome. SystemInfo is used through static calls, so the fixture
 * restores the environment and resets it after each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/platform/SystemInfo.h"

namespace eng {
namespace {

TEST(SystemInfo, LanguageCodes) {
  struct Case {
    const char* code;
    SystemLanguage want;
  };
  // Letter case and whatever follows the language part are ignored, but that part has to match
  // whole: "KO-kr" is Korean, while "kok_IN" and "k" are not. Japanese shows that a language
  // without its own entry falls back to English.
  const Case cases[] = {
      {"ko", SystemLanguage::Korean},           {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"KO-kr", SystemLanguage::Korean},        {"ko.eucKR", SystemLanguage::Korean},
      {"en_US.UTF-8", SystemLanguage::English}, {"en", SystemLanguage::English},
      {"C", SystemLanguage::English},           {"", SystemLanguage::English},
      {"kok_IN", SystemLanguage::English},      {"k", SystemLanguage::English},
      {"ja_JP", SystemLanguage::English},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemInfo::LanguageFromCode(c.code), c.want) << c.code;
}

class SystemInfoEnv : public ::testing::Test {
 protected:
  void SetUp() override {
    // An unset variable is saved as nullopt so that TearDown can unset it again instead of leaving
    // it blank. The entries follow the order of kNames, and TearDown pairs the two by index.
    for (const char* n : kNames) saved_.push_back(getenv(n) ? std::optional<std::string>(getenv(n)) : std::nullopt);
  }
  void TearDown() override {
    for (size_t i = 0; i < std::size(kNames); ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    SystemInfo::Reset();
  }
  // A null value removes the variable; the 1 lets setenv replace one that is already there.
  static void Set(const char* name, const char* v) { v ? setenv(name, v, 1) : unsetenv(name); }
  static void Env(const char* all, const char* messages, const char* lang) {
    Set("LC_ALL", all);
    Set("LC_MESSAGES", messages);
    Set("LANG", lang);
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(SystemInfoEnv, EnvironmentPrecedenceAndCommandLineOverride) {
  Env(nullptr, nullptr, "ko_KR.UTF-8");
  EXPECT_EQ(SystemInfo::LanguageFromEnvironment(), SystemLanguage::Korean);
  Env("", "en_GB.UTF-8", "ko_KR.UTF-8");  // an empty LC_ALL does not count
  EXPECT_EQ(SystemInfo::LanguageFromEnvironment(), SystemLanguage::English);
  // Only LC_ALL is Korean here, so a Korean answer shows that it outranks the other two. In the
  // case before, LC_MESSAGES won over LANG.
  Env("ko_KR.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8");
  EXPECT_EQ(SystemInfo::LanguageFromEnvironment(), SystemLanguage::Korean);
  Env(nullptr, nullptr, nullptr);
  EXPECT_EQ(SystemInfo::LanguageFromEnvironment(), SystemLanguage::English);

  Env(nullptr, nullptr, "ko_KR.UTF-8");
  // LANG still says Korean, so English can only have come from the argument.
  SystemInfo::Configure("en", false);
  EXPECT_EQ(SystemInfo::language(), SystemLanguage::English);
  SystemInfo::Configure("", true);
  EXPECT_EQ(SystemInfo::language(), SystemLanguage::Korean);
  EXPECT_TRUE(SystemInfo::handheld());
}

TEST_F(SystemInfoEnv, DeviceDefaultsAndRequests) {
  // The state is shared by the whole process, so the defaults are read only after a reset.
  SystemInfo::Reset();
  EXPECT_EQ(SystemInfo::platform(), RuntimePlatform::LinuxDesktop);
  EXPECT_TRUE(SystemInfo::online());
  SystemInfo::SetOnline(false);
  EXPECT_EQ(SystemInfo::reachability(), NetworkReachability::NotReachable);

  SystemInfo::SetResolution(720, 1280, true);
  // The serial is copied now because the second request raises it.
  long long first = SystemInfo::resolutionRequest().serial;
  SystemInfo::SetResolution(720, 1280, true);  // a repeated request is still a new one
  const ResolutionRequest& r = SystemInfo::resolutionRequest();
  EXPECT_EQ(r.width, 720);
  EXPECT_EQ(r.height, 1280);
  EXPECT_TRUE(r.fullscreen);
  EXPECT_EQ(r.serial, first + 1);
}

}  // namespace
}  // namespace eng
