#pragma once
#include <string>

namespace eng {
class GameObject;
}

namespace grumo {

// The words the automation `objects` line adds for a unit or a breakable
// block: " hp=CUR/MAX", or "" for an object without hit points.
std::string DescribeHp(const eng::GameObject* obj);

// `objects` lines of units carry their hit points (DescribeHp).
void RegisterWorldCommands();

}  // namespace grumo
