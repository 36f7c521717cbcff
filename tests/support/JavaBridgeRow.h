#pragma once
// One operation of a class that calls the Java side, as a table row: how to call it, the Java
// method it must reach with which arguments, and the kind of what it answers. The fake back end
// and the real VM run the same tables.
#include <functional>
#include <ostream>
#include <vector>

#include "platform/JavaValue.h"

namespace javabridge {

template <class Target>
struct JavaBridgeRow {
    const char* operation;
    std::function<platform::JavaValue(Target&)> call;
    const char* method;
    const char* signature;
    std::vector<platform::JavaValue> arguments;
    platform::JavaValue::Kind result;
};

template <class Target>
void PrintTo(const JavaBridgeRow<Target>& row, std::ostream* os) {
    *os << row.operation;
}

}  // namespace javabridge
