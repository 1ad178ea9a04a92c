#pragma once

namespace eng {
class Engine;
}

namespace grumo {

// The display language, `countryNum` everywhere: 0 Korean, 1 English.
int CurrentLanguage();

// The message a language change sends. A component with texts of its own
// registers an operation of this name (usually bound to its text refresh), and
// is redrawn whenever the language is switched.
inline constexpr const char* kLanguageChanged = "LanguageChanged";

// Stores the language and sends kLanguageChanged to every component that
// registered it, on hidden objects too, so a closed window is right when it is
// next shown. Components that have not woken yet read the language when they
// start.
void ChangeLanguage(eng::Engine& engine, int countryNum);

// Sends kLanguageChanged as above without storing anything.
void SendLanguageChanged(eng::Engine& engine);

}  // namespace grumo
