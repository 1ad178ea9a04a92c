#pragma once
#include <string>
#include <vector>

namespace grumo::test {

// The contracts of the content under the current asset root that loading one
// file on its own cannot see, checked together. Every scene builds and runs a
// frame; every template and stage loads; each bound call in a scene or
// template finds its target, its operation and arguments that fit; each
// animation event is answered on the animated object; every thrown tool
// answers "BulletDestroyEffect" and a card names a thrown tool; the pictures the
// code puts together from a prefix and a number exist. One line per problem,
// naming the file and the place in it.
std::vector<std::string> ContentContractProblems();

}  // namespace grumo::test
