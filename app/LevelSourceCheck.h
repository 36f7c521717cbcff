#pragma once
// What the level designers' pack tool checks in a level JSON file before it packs anything: every
// value must have the type the game reads and fit the packed format, which stores most values in
// one byte and score targets in two. A value that does not fit would be packed changed (300
// moves as 44, a goal count of 256 as none), so it is refused instead.
#include <string>
#include <vector>

#include "json/Json.h"

namespace marlowen {

// One message per fault: the key, what it must be; empty when the level packs as written.
std::vector<std::string> levelSourceFaults(const json11::Json& level);

}  // namespace marlowen
