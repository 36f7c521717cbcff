#include "platform/JavaSignature.h"

namespace platform {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

// Reads one type at the front of `text` and removes it; nothing for an unsupported type.
std::optional<JavaValue::Kind> takeType(std::string_view& text, bool isResult) {
    if (text.empty()) return std::nullopt;
    if (text.starts_with(kStringType)) {
        text.remove_prefix(kStringType.size());
        return JavaValue::Kind::Text;
    }
    const char letter = text.front();
    text.remove_prefix(1);
    switch (letter) {
        case 'I': return JavaValue::Kind::Int;
        case 'Z': return JavaValue::Kind::Bool;
        case 'F': return JavaValue::Kind::Float;
        case 'J': return JavaValue::Kind::Long;
        case 'V':
            if (isResult) return JavaValue::Kind::Void;
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<JavaSignature> JavaSignature::parse(std::string_view signature) {
    if (!signature.starts_with('(')) return std::nullopt;
    signature.remove_prefix(1);
    JavaSignature parsed;
    while (!signature.empty() && signature.front() != ')') {
        auto kind = takeType(signature, false);
        if (!kind) return std::nullopt;
        parsed.parameters_.push_back(*kind);
    }
    if (signature.empty()) return std::nullopt;
    signature.remove_prefix(1);
    auto result = takeType(signature, true);
    if (!result || !signature.empty()) return std::nullopt;
    parsed.result_ = *result;
    return parsed;
}

bool JavaSignature::accepts(std::span<const JavaValue> arguments) const {
    if (arguments.size() != parameters_.size()) return false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].kind() != parameters_[i]) return false;
    }
    return true;
}

}  // namespace platform
