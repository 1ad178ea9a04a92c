#pragma once
#include <memory>
#include <string>

#include "engine/content/Template.h"
#include "engine/core/Component.h"

namespace eng {

// Reads a template's content without building it: the first component of the
// given class on the template's root object (an instance of another template
// takes that template's values, then its own overrides), detached from any
// object, with its defaults and the content's fields. Null when absent.
std::unique_ptr<Component> ReadTemplateComponent(const Template& tpl, const TypeInfo& type);

template <class T>
std::unique_ptr<T> ReadTemplateComponent(const TemplateRef& ref) {
  if (!ref.tpl) return nullptr;
  auto c = ReadTemplateComponent(*ref.tpl, T::StaticType());
  return std::unique_ptr<T>(dynamic_cast<T*>(c.release()));
}

// A copy of the template whose root component of that class has the field
// set to the value (the loaded tool's level power goes in this way).
TemplateRef WithTemplateField(const TemplateRef& ref, const std::string& componentType, const std::string& field,
                              const json& value);

}  // namespace eng
