/*
 * Creates the hanging object at the hinge's position when the stage starts and ties the two
 * together. The content checks establish what Start needs: the right components on the template's
 * top object, and a joint on the hinge itself.
 */
#include "game/world/CHingeJoint.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/CDropObject.h"

namespace grumo {

ENG_REGISTER(CHingeJoint)

void CHingeJoint::Reflect(TypeBuilder<CHingeJoint>& t) { t.field("_hangPrefab", &CHingeJoint::_hangPrefab); }

namespace {
// Reads the template's JSON, so a wrong template is reported without creating an instance.
bool RootHas(const json& root, const char* type) {
  auto comps = root.find("components");
  if (comps == root.end() || !comps->is_array()) return false;
  for (const json& c : *comps)
    if (c.is_object() && c.value("type", "") == type) return true;
  return false;
}
}  // namespace

std::string CHingeJoint::CheckContent() const {
  // Must come first, because the next line goes through tpl.
  if (_hangPrefab.empty()) return "_hangPrefab needs the template of the hanging object";
  const json& root = _hangPrefab.tpl->root();
  if (!RootHas(root, "CDropObject") || !RootHas(root, "Rigidbody2D"))
    return "_hangPrefab '" + _hangPrefab.path + "' must carry a Rigidbody2D and a CDropObject on its top object";
  return {};
}

std::string CHingeJoint::CheckBuiltContent() const {
  return gameObject()->GetComponent<HingeJoint2D>()
             ? std::string()
             : "a hinge needs a HingeJoint2D on its own object to hold what hangs";
}

void CHingeJoint::Start() {
  GameObject* hung = Instantiate(_hangPrefab, transform()->position(), 0);
  if (!hung) return;
  auto* joint = gameObject()->GetComponent<HingeJoint2D>();
  auto* body = hung->GetComponent<Rigidbody2D>();
  if (!joint || !body) return;
  joint->SetConnectedBody(body);
  // Tells the object what holds it. Without this, CDropObject would count itself as loose and take
  // contact damage while still hanging.
  if (auto* drop = hung->GetComponent<CDropObject>()) drop->HingeJointInit(joint);
}

}  // namespace grumo
