#include "platform/JavaValue.h"

#include <charconv>

namespace platform {

JavaValue JavaValue::defaultFor(Kind kind) {
    switch (kind) {
        case Kind::Void: return JavaValue();
        case Kind::Text: return JavaValue(std::string());
        case Kind::Int: return JavaValue(int32_t{0});
        case Kind::Bool: return JavaValue(false);
        case Kind::Float: return JavaValue(0.0f);
        case Kind::Long: return JavaValue(int64_t{0});
    }
    return JavaValue();
}

const std::string& JavaValue::asText() const {
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&value_);
    return text != nullptr ? *text : empty;
}

int32_t JavaValue::asInt() const {
    const auto* value = std::get_if<int32_t>(&value_);
    return value != nullptr ? *value : 0;
}

bool JavaValue::asBool() const {
    const auto* value = std::get_if<bool>(&value_);
    return value != nullptr && *value;
}

float JavaValue::asFloat() const {
    const auto* value = std::get_if<float>(&value_);
    return value != nullptr ? *value : 0.0f;
}

int64_t JavaValue::asLong() const {
    const auto* value = std::get_if<int64_t>(&value_);
    return value != nullptr ? *value : 0;
}

std::string JavaValue::toString() const {
    switch (kind()) {
        case Kind::Void: return {};
        case Kind::Text: return asText();
        case Kind::Int: return std::to_string(asInt());
        case Kind::Bool: return asBool() ? "true" : "false";
        case Kind::Long: return std::to_string(asLong());
        case Kind::Float: {
            char buffer[32];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, asFloat()).ptr;
            std::string text(buffer, end);
            if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
            return text;
        }
    }
    return {};
}

const char* kindName(JavaValue::Kind kind) {
    switch (kind) {
        case JavaValue::Kind::Void: return "void";
        case JavaValue::Kind::Text: return "text";
        case JavaValue::Kind::Int: return "int";
        case JavaValue::Kind::Bool: return "bool";
        case JavaValue::Kind::Float: return "float";
        case JavaValue::Kind::Long: return "long";
    }
    return "?";
}

}  // namespace platform
