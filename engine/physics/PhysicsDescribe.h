#pragma once
#include <string>

namespace eng {

class GameObject;

// Extra words for the automation `objects`/`find` lines: " vel=(x,y)" for an
// object with a body in the world, "" otherwise.
std::string DescribePhysics(const GameObject* obj);

}  // namespace eng
