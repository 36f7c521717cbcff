#pragma once
// A JNI method signature reduced to the kinds a JavaValue carries: "(Ljava/lang/String;IZFJ)V"
// gives the parameters text, int, bool, float, long and a void result. Any other type
// (arrays, other objects, double, char, short, byte) makes the signature unsupported.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/JavaValue.h"

namespace platform {

class JavaSignature {
public:
    static std::optional<JavaSignature> parse(std::string_view signature);

    const std::vector<JavaValue::Kind>& parameters() const { return parameters_; }
    JavaValue::Kind result() const { return result_; }
    // True when the arguments have exactly the parameter kinds, in order.
    bool accepts(std::span<const JavaValue> arguments) const;

private:
    std::vector<JavaValue::Kind> parameters_;
    JavaValue::Kind result_ = JavaValue::Kind::Void;
};

}  // namespace platform
