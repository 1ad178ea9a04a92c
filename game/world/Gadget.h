#pragma once
#include <initializer_list>
#include <string>

namespace eng {
class GameObject;
}

namespace grumo {

// The tags that make a floating balloon or bubble stop its idle sway when
// they touch it.
bool TouchesFloater(const std::string& tag);
// The tags a water drop splashes on.
bool SplashesWater(const std::string& tag);
// The tags a fan's wind pushes.
bool BlownByFan(const std::string& tag);
// True when `obj` carries a collider that is a trigger area.
bool HasTriggerArea(const eng::GameObject& obj);

}  // namespace grumo
