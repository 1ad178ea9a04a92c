/*
 * Keeps the display language in the player prefs and announces a change by invoking a named
 * operation on components.
 */
#include "game/presentation/Language.h"

#include "engine/core/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/data/SaveKeys.h"

namespace grumo {

int CurrentLanguage() { return eng::PlayerPrefs::GetInt(keys::kCountry); }

void ChangeLanguage(eng::Engine& engine, int countryNum) {
  // Stored before sending, because refreshes read the language back through CurrentLanguage.
  eng::PlayerPrefs::SetInt(keys::kCountry, countryNum);
  SendLanguageChanged(engine);
}

void SendLanguageChanged(eng::Engine& engine) {
  // Handles, because a refresh may build or destroy objects.
  std::vector<eng::Handle<eng::Component>> targets;
  for (eng::GameObject* o : engine.Objects()) {
    if (o->isDestroying()) continue;
    for (const auto& c : o->components())
      if (c->awoken() && c->Type().FindOp(kLanguageChanged)) targets.emplace_back(c.get());
  }
  // The list is fixed by now, so components created during a refresh get no message.
  for (const eng::Handle<eng::Component>& h : targets)
    if (eng::Component* c = h.get()) c->Invoke(kLanguageChanged, {});
}

}  // namespace grumo
