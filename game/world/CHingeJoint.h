#pragma once
#include "engine/content/Template.h"
#include "engine/core/Engine.h"

namespace grumo {

using namespace eng;

// The hook of a hanging object: when the stage starts it builds the object
// at its own position and holds it with the hinge joint on its object. When
// the hook is broken or removed the joint goes with it and the object falls.
class CHingeJoint : public Component {
  ENG_COMPONENT(CHingeJoint)
 public:
  TemplateRef _hangPrefab;  // a body with CDropObject

  void Start() override;
  std::string CheckContent() const override;
  std::string CheckBuiltContent() const override;

 private:
  static void Reflect(TypeBuilder<CHingeJoint>& t);
};

}  // namespace grumo
