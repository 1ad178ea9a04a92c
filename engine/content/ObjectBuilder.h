#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/core/LoadContext.h"

namespace eng {

class Engine;
class GameObject;
class Component;
struct TypeInfo;

// Builds objects from the JSON of one content file. References are paths
// inside the same file and are resolved once the whole tree exists. A dry
// build checks a file without leaving anything behind.
class ObjectBuilder : public LoadContext {
 public:
  enum class Scope { Template, Scene };
  ObjectBuilder(Engine& engine, std::string file, Scope scope, bool dry);

  // Builds one object node (and its subtree) under parent.
  GameObject* BuildNode(const json& node, GameObject* parent, const std::string& where);
  // Resolves deferred references against the objects built at the top level.
  void ResolveRefs();
  // Destroys whatever was built (after a failure, or after a dry build).
  void DiscardAll();
  const std::vector<GameObject*>& topLevel() const { return topLevel_; }

  [[noreturn]] void Fail(const std::string& problem) override;
  void DeferRef(const std::string& path, std::function<void(GameObject*)> fix) override;
  void CheckAsset(AssetKind kind, const std::string& path) override;
  std::shared_ptr<const Template> LoadTemplate(const std::string& path) override;

 private:
  GameObject* BuildTree(const json& node, GameObject* parent);
  void BuildChildren(const json& children, GameObject* parent);
  GameObject* BuildOwnParts(const json& node, GameObject* parent, bool& active);
  const json* ChildrenOf(const json& node);
  void FinishNode(const json& node, GameObject* obj, bool active);
  std::string NodePath() const;
  void ApplyTransform(GameObject* obj, const json& t);
  void ApplyComponent(GameObject* obj, const json& entry, bool mergeIntoExisting);
  void ApplyFields(Component* c, const TypeInfo& type, const json& entry);
  void ApplyOverrides(GameObject* obj, const json& overrides, std::string at);
  GameObject* Lookup(const std::string& path) const;
  // Runs every component's built-tree check below `obj`.
  void CheckBuilt(GameObject* obj, GameObject* root);

  struct PendingRef {
    std::string path;
    std::function<void(GameObject*)> fix;
    std::string node;   // path of the object that holds the reference
    std::string where;  // inside that object
  };
  Engine& engine_;
  std::string file_;
  Scope scope_;
  bool dry_;
  std::string base_;               // path of the node BuildNode was given
  std::vector<size_t> childPath_;  // child indices from there to the node being built
  std::vector<GameObject*> topLevel_;
  std::vector<PendingRef> refs_;
};

}  // namespace eng
