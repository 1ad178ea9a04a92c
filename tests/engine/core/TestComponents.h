/*
 * Provides the components the engine tests observe. Each callback appends one entry to a journal
 * shared by all recorders, so a test can compare the order of events across objects. The label is
 * read at the time of the callback, so entries made before it is set show "r".
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace eng::test {

// Records every callback it receives into a shared journal, as "name:Event".
class Recorder : public Component {
  ENG_COMPONENT(Recorder)
 public:
  static inline std::vector<std::string> journal;
  std::string label = "r";
  int hits = 0;
  void Awake() override { journal.push_back(label + ":Awake"); }
  void Start() override { journal.push_back(label + ":Start"); }
  void Update(float) override { journal.push_back(label + ":Update"); }
  void FixedUpdate(float) override { journal.push_back(label + ":Fixed"); }
  void OnDestroy() override { journal.push_back(label + ":Destroy"); }
  void OnEnable() override { journal.push_back(label + ":Enable"); }
  void OnDisable() override { journal.push_back(label + ":Disable"); }
  void OnApplicationPause(bool p) override { journal.push_back(label + (p ? ":Pause" : ":Resume")); }
  void Hit() { ++hits; }
  // Adding hits ties the result to one instance's state, so a call reaching the wrong recorder can
  // be noticed.
  int AddTo(int a, int b) { return a + b + hits; }

 private:
  static void Reflect(TypeBuilder<Recorder>& t);
};

// Execution order -10: starts before plain components.
class EarlyRecorder : public Recorder {
  ENG_COMPONENT(EarlyRecorder)
 private:
  static void Reflect(TypeBuilder<EarlyRecorder>& t);
};

}  // namespace eng::test
