/*
 * Turns the audio system's recorded plays into a list of source names, for the `sounds` command
 * and C++ callers alike.
 */
#include "engine/audio/AudioAutomation.h"

#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"

namespace eng {

std::vector<std::string> TakeSoundNames(Engine& engine) {
  std::vector<std::string> names;
  // Without an audio system the list is simply empty.
  if (auto* audio = engine.GetSubsystem<AudioSystem>())
    for (const SoundPlay& p : audio->TakePlays())
      if (!p.muted) names.push_back(p.source);
  return names;
}

void RegisterAudioCommands() {
  ScriptDriver::Register("sounds", [](CommandContext& c) {
    c.Expect(0, 0, "sounds");
    for (const std::string& n : TakeSoundNames(c.engine())) c.Print("sound " + n);
  });
}

}  // namespace eng
