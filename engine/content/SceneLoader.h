#pragma once
#include <string>

namespace eng {

class Engine;

// Builds scenes from assets/scenes/<Name>.json: {"objects": [object, ...]}.
class SceneLoader {
 public:
  // Logs and returns false when the scene file cannot be used; nothing of a
  // broken scene is left behind.
  static bool Build(Engine& engine, const std::string& name);
  // What stops the scene from being built ("" when nothing): the whole file is
  // built dry, so a scene that passes does not fail half-way when it is loaded.
  static std::string Check(Engine& engine, const std::string& name);
  // Makes the engine load scenes from the asset folder.
  static void Install(Engine& engine);
};

}  // namespace eng
