#pragma once
// One argument or result of a static Java method: a text, a 32-bit int, a bool, a 32-bit float,
// a 64-bit int, or nothing (the result of a void method). Only the exact C++ types convert, so
// a call cannot pass a double where the signature says "F" or a size_t where it says "I".
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class JavaValue {
public:
    enum class Kind { Void, Text, Int, Bool, Float, Long };

    JavaValue() = default;
    JavaValue(std::string text) : value_(std::move(text)) {}
    JavaValue(std::string_view text) : value_(std::string(text)) {}
    JavaValue(const char* text) : value_(std::string(text == nullptr ? "" : text)) {}
    JavaValue(int32_t value) : value_(value) {}
    JavaValue(bool value) : value_(value) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(int64_t value) : value_(value) {}
    // Any other type (double, unsigned, char, long long, pointers) is refused at compile time.
    template <typename T>
    JavaValue(T) = delete;

    // Holds the text from now on, in the storage of the text held before when there was one.
    void setText(std::string_view text) {
        if (auto* held = std::get_if<std::string>(&value_)) {
            held->assign(text);
        } else {
            value_ = std::string(text);
        }
    }

    // The same for a text given in two pieces, held one after the other.
    void setText(std::string_view head, std::string_view tail) {
        auto* held = std::get_if<std::string>(&value_);
        if (held == nullptr) held = &value_.emplace<std::string>();
        // Appends to the cleared text copy straight into the storage (an assignment would first
        // check whether the new text overlaps the old).
        held->clear();
        held->append(head).append(tail);
    }

    // The value a failed call of a method with this result kind yields: nothing, "", 0 or false.
    static JavaValue defaultFor(Kind kind);

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    // Each getter gives the default of its type when the value holds another kind.
    const std::string& asText() const;
    int32_t asInt() const;
    bool asBool() const;
    float asFloat() const;
    int64_t asLong() const;

    // The value for call records and diagnostics: texts as they are, "true", "42", floats in
    // their shortest form with ".0" on whole numbers ("0.25", "2.0"); void is "".
    std::string toString() const;

    bool operator==(const JavaValue& other) const = default;

private:
    // The order of the alternatives follows Kind.
    std::variant<std::monostate, std::string, int32_t, bool, float, int64_t> value_;
};

const char* kindName(JavaValue::Kind kind);

}  // namespace platform
