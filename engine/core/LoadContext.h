#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {

class GameObject;
class Component;
class Template;

enum class AssetKind { Sprite, Sound, Animator };

// What a field needs from the loader while it reads itself from content: a way
// to fail with the file and JSON path named, deferred reference fix-ups and
// asset lookups.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  [[noreturn]] virtual void Fail(const std::string& problem) = 0;
  // Resolves "Path/Inside" (optionally ":CClass") once the whole tree exists.
  virtual void DeferRef(const std::string& path, std::function<void(GameObject*)> fix) = 0;
  virtual void CheckAsset(AssetKind kind, const std::string& path) = 0;
  virtual std::shared_ptr<const Template> LoadTemplate(const std::string& path) = 0;

  // JSON pointer of the value being read, kept up to date by the loader.
  std::string where;
};

}  // namespace eng
