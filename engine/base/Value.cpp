/*
 * Stores a value as a type tag beside separate storage for scalars, text and containers. The tag
 * decides which storage counts, and the conversions and comparison switch on it. A VECTOR or MAP
 * tag must come with a non-null pointer, because reads dereference it unchecked. Copies are deep,
 * while moves leave the source as NONE.
 */
#include "engine/base/Value.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/base/Geometry.h"

namespace engine {

const Value Value::Null;

Value::Value(int v) : type_(Type::INTEGER) { scalar_.i = v; }
Value::Value(float v) : type_(Type::FLOAT) { scalar_.f = v; }
Value::Value(double v) : type_(Type::DOUBLE) { scalar_.d = v; }
Value::Value(bool v) : type_(Type::BOOLEAN) { scalar_.b = v; }
// A null pointer becomes an empty STRING, not NONE, so isNull() is false for it.
Value::Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), string_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vector_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(const Value& other) { copyFrom(other); }

Value::Value(Value&& other) noexcept
    : type_(other.type_), scalar_(other.scalar_), string_(std::move(other.string_)),
      vector_(std::move(other.vector_)), map_(std::move(other.map_)) {
    // The moved-from container pointers are now null, so a VECTOR or MAP tag left here would make
    // the next read dereference null.
    other.type_ = Type::NONE;
}

Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copying first leaves this value unchanged if an allocation throws, and allows assignment
        // from an element of its own container, which the move then destroys.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        type_ = other.type_;
        scalar_ = other.scalar_;
        string_ = std::move(other.string_);
        vector_ = std::move(other.vector_);
        map_ = std::move(other.map_);
        other.type_ = Type::NONE;
    }
    return *this;
}

void Value::clear() {
    type_ = Type::NONE;
    string_.clear();
    vector_.reset();
    map_.reset();
}

void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    scalar_ = other.scalar_;
    string_ = other.string_;
    // Copies the elements through Value's own copy constructor, so nested containers are
    // duplicated all the way down.
    vector_ = other.vector_ ? std::make_unique<ValueVector>(*other.vector_) : nullptr;
    map_ = other.map_ ? std::make_unique<ValueMap>(*other.map_) : nullptr;
}

bool Value::operator==(const Value& other) const {
    // Nothing is converted for comparison: INTEGER 1 and DOUBLE 1.0 are unequal.
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::INTEGER: return scalar_.i == other.scalar_.i;
        case Type::FLOAT: return scalar_.f == other.scalar_.f;
        case Type::DOUBLE: return scalar_.d == other.scalar_.d;
        case Type::BOOLEAN: return scalar_.b == other.scalar_.b;
        case Type::STRING: return string_ == other.string_;
        case Type::VECTOR: return *vector_ == *other.vector_;
        case Type::MAP: return *map_ == *other.map_;
    }
    return false;
}

namespace {

// Casting an out-of-range double to int is undefined, so the limits are tested first: 3e9 gives
// 2147483647, while -2.9 truncates to -2.
int saturatedInt(double v) {
    if (!(v == v)) return 0;  // NaN
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

int Value::asInt() const {
    switch (type_) {
        case Type::INTEGER: return scalar_.i;
        case Type::FLOAT: return saturatedInt(scalar_.f);
        case Type::DOUBLE: return saturatedInt(scalar_.d);
        case Type::BOOLEAN: return scalar_.b ? 1 : 0;
        // Parses the leading number and ignores the rest: "12px" gives 12, "abc" gives 0.
        case Type::STRING: return saturatedInt(std::strtod(string_.c_str(), nullptr));
        default: return 0;
    }
}

// Large integers may be rounded: 16777217 comes back as 16777216.
float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    switch (type_) {
        case Type::INTEGER: return scalar_.i;
        case Type::FLOAT: return scalar_.f;
        case Type::DOUBLE: return scalar_.d;
        case Type::BOOLEAN: return scalar_.b ? 1.0 : 0.0;
        case Type::STRING: return std::strtod(string_.c_str(), nullptr);
        default: return 0.0;
    }
}

bool Value::asBool() const {
    switch (type_) {
        case Type::INTEGER: return scalar_.i != 0;
        case Type::FLOAT: return scalar_.f != 0.0f;
        case Type::DOUBLE: return scalar_.d != 0.0;
        case Type::BOOLEAN: return scalar_.b;
        // Only these exact spellings are false; "0.0" and "False" are true, although asInt() gives
        // 0 for both.
        case Type::STRING: return !(string_.empty() || string_ == "0" || string_ == "false");
        default: return false;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::INTEGER: return std::to_string(scalar_.i);
        case Type::FLOAT: return floatToString(scalar_.f);
        case Type::DOUBLE: {
            char buffer[32];
            // Seventeen significant digits let the double be read back exactly, at the price of
            // 0.1 printing as 0.10000000000000001.
            std::snprintf(buffer, sizeof buffer, "%.17g", scalar_.d);
            return buffer;
        }
        case Type::BOOLEAN: return scalar_.b ? "true" : "false";
        case Type::STRING: return string_;
        default: return "";
    }
}

const ValueVector& Value::asValueVector() const {
    // Static, so the returned reference outlives the call.
    static const ValueVector empty;
    return type_ == Type::VECTOR ? *vector_ : empty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return type_ == Type::MAP ? *map_ : empty;
}

ValueVector& Value::asValueVector() {
    if (type_ != Type::VECTOR) {
        // Drops the old contents before the switch; a reference taken earlier from asValueMap()
        // dangles from here on.
        clear();
        type_ = Type::VECTOR;
        vector_ = std::make_unique<ValueVector>();
    }
    return *vector_;
}

// A value that is already a map keeps its entries, so repeated calls can fill it step by step.
ValueMap& Value::asValueMap() {
    if (type_ != Type::MAP) {
        clear();
        type_ = Type::MAP;
        map_ = std::make_unique<ValueMap>();
    }
    return *map_;
}

}  // namespace engine
