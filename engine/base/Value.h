#pragma once
// A loosely typed value: none, int, float, double, bool, string, or a vector or map of values.
// Reads convert where a sensible conversion exists (numbers from text, text from numbers) and
// give 0, false, "" or an empty container otherwise.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

class Value {
public:
    enum class Type { NONE, INTEGER, FLOAT, DOUBLE, BOOLEAN, STRING, VECTOR, MAP };

    Value() = default;
    Value(int v);
    Value(float v);
    Value(double v);
    Value(bool v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    ~Value();
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;
    // The held container, or a shared empty one when the value is of another type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();  // turns a non-vector value into an empty vector
    ValueMap& asValueMap();        // turns a non-map value into an empty map

    static const Value Null;

private:
    void clear();
    void copyFrom(const Value& other);

    Type type_ = Type::NONE;
    union Scalar {
        int i;
        float f;
        double d;
        bool b;
    };
    Scalar scalar_{};
    std::string string_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

}  // namespace engine
