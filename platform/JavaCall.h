#pragma once
// A static Java method, named the way JNI looks it up, and one call of it with its arguments.
#include <string>
#include <vector>

#include "platform/JavaValue.h"

namespace platform {

struct JavaMethod {
    std::string classPath;  // slash form, "a/a/a/platform"
    std::string name;
    std::string signature;  // "(Ljava/lang/String;I)I"

    // "a/a/a/platform.getIntForKey (Ljava/lang/String;I)I", the form every diagnostic uses.
    std::string describe() const { return classPath + "." + name + " " + signature; }

    bool operator==(const JavaMethod&) const = default;
    auto operator<=>(const JavaMethod&) const = default;
};

struct JavaCall {
    JavaMethod method;
    std::vector<JavaValue> arguments;

    bool operator==(const JavaCall&) const = default;
};

}  // namespace platform
