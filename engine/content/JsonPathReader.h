#pragma once
#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

// A problem found at a JSON pointer inside a content file.
struct JsonFault {
  std::string where, problem;
};

// Walks a JSON document keeping the pointer of the value being read, so every
// problem names where it is. Format readers (animator controllers, sound
// files) build their checks on it.
class JsonPathReader {
 public:
  [[noreturn]] void Fail(const std::string& problem) const { throw JsonFault{path_.empty() ? "/" : path_, problem}; }

  // Enters a key or index for as long as it lives.
  struct Scope {
    JsonPathReader& r;
    size_t keep;
    Scope(JsonPathReader& rd, const std::string& part) : r(rd), keep(rd.path_.size()) { r.path_ += "/" + part; }
    ~Scope() { r.path_.resize(keep); }
  };

  // Fails unless j is an object whose keys are all allowed.
  void Only(const nlohmann::json& j, std::initializer_list<const char*> allowed) const {
    if (!j.is_object()) Fail(std::string("expected an object, got ") + j.type_name());
    for (auto& [k, _] : j.items())
      if (std::none_of(allowed.begin(), allowed.end(), [&key = k](const char* a) { return key == a; })) {
        std::string list;
        for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        Fail("unknown key '" + k + "' (expected " + list + ")");
      }
  }

 private:
  std::string path_;
};

}  // namespace eng
