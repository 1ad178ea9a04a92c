/*
 * Gives lobby tests a running lobby scene and short helpers to step time, look up objects, and
 * read or write preferences. A test calls Load first, since menu and data are null until then.
 * Load enters the scene twice, so that the preparation works on a complete save and the second
 * visit starts from the prepared values.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/audio/AudioAutomation.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CGameDataManager.h"
#include "game/data/SaveKeys.h"
#include "game/lobby/CMenuSelectManager.h"

namespace grumo::test {

// The shipped "Lobby" scene on a fresh save (written by the data manager's
// first run), with `prepare` run on the store before it loads.
class ShippedLobby : public ::testing::Test {
 protected:
  void Load(const std::function<void()>& prepare = {}) {
    Log::SetEcho(false);
    PlayerPrefs::Bind(nullptr);
    PlayerPrefs::ResetMemoryStore();
    Template::ClearCache();
    InstallRuntime(e);
    // The first run writes the whole save; a later load keeps it.
    ASSERT_TRUE(e.LoadSceneNow("Lobby"));
    e.Tick(1.0f / 60);
    if (prepare) prepare();
    ASSERT_TRUE(e.LoadSceneNow("Lobby"));
    e.Tick(1.0f / 60);
    // Taken after the second load, so that both pointers belong to the scene under test.
    menu = CMenuSelectManager::Instance();
    data = CGameDataManager::Instance();
    ASSERT_TRUE(menu && data);
    TakeSoundNames(e);
    Log::Drain();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Tick(1.0f / 60);
  }
  // Adding 0.5 rounds to the nearest whole frame, so 1.2 seconds gives 72 frames even if the float
  // product falls slightly short.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  GameObject* Find(const std::string& path) { return e.FindAny(path); }
  // A missing object or label gives a message with the path, so that a failed comparison tells
  // where it looked.
  std::string TextAt(const std::string& path) {
    GameObject* g = Find(path);
    Text* t = g ? g->GetComponent<Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
  }
  bool Active(const std::string& path) {
    GameObject* g = Find(path);
    return g && g->activeSelf();
  }
  // The entries sit side by side on the window object, and the reflected integer field tells them
  // apart. Returns the first match, or null if the window is missing or no entry has the number n.
  // The field must be a reflected one of C, as its lookup is used directly.
  template <class C>
  C* Entry(const std::string& window, const char* field, int n) {
    GameObject* w = Find(window);
    if (!w) return nullptr;
    for (C* c : w->GetComponents<C>()) {
      int v = 0;
      if (c->Type().FindField(field)->get(*c).ToInt(v) && v == n) return c;
    }
    return nullptr;
  }
  static int I(const std::string& k) { return PlayerPrefs::GetInt(k); }
  static void Set(const std::string& k, int v) { PlayerPrefs::SetInt(k, v); }
  static bool Logged(const std::string& line) {
    const auto& h = Log::History();
    return std::find(h.begin(), h.end(), line) != h.end();
  }

  Engine e;
  CMenuSelectManager* menu = nullptr;
  CGameDataManager* data = nullptr;
};

}  // namespace grumo::test
