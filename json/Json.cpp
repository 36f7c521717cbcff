/*
 * Builds, reads, prints and compares immutable JSON values. The constructors put the payload in a
 * const variant behind m_ptr, drawing null, the bools and small ints from tables filled on first
 * use. Accessors ask the variant for one exact alternative and fall back to a static empty value,
 * so dump, the comparisons and has_shape can chain them without checking types first. Containers
 * hold further Json values, so printing and comparing recurse through the same methods.
 */
#include "json/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <variant>

#include "json/JsonNumbers.h"

namespace json11 {

// The payload behind a Json. An int and a double are both NUMBER; the int keeps "%d" on dump.
class JsonValue {
public:
    using Payload = std::variant<std::monostate, int, double, bool, std::string, Json::array, Json::object>;

    // The tag and the value must both deduce the same T, so only an rvalue of exactly the stored
    // type is accepted. That keeps the variant from picking an alternative by conversion, such as
    // a bool landing as an int.
    template <class T>
    explicit JsonValue(std::in_place_type_t<T> kind, T&& value) : payload_(kind, std::forward<T>(value)) {}

    // The case numbers are positions in Payload: reordering or inserting an alternative there
    // means renumbering here. Index 0, the monostate, falls to the default.
    Json::Type type() const {
        switch (payload_.index()) {
            case 1:
            case 2: return Json::NUMBER;
            case 3: return Json::BOOL;
            case 4: return Json::STRING;
            case 5: return Json::ARRAY;
            case 6: return Json::OBJECT;
            default: return Json::NUL;
        }
    }

    // Gives null unless T is the alternative held, with no conversion: get<int>() on a payload
    // holding 2.0 is null although type() says NUMBER.
    template <class T>
    const T* get() const {
        return std::get_if<T>(&payload_);
    }

private:
    Payload payload_;
};

namespace {

const std::string& emptyString() {
    static const std::string value;
    return value;
}

const Json::array& emptyArray() {
    static const Json::array value;
    return value;
}

const Json::object& emptyObject() {
    static const Json::object value;
    return value;
}

const Json& sharedNull() {
    static const Json value;
    return value;
}

// Kind drops const and reference from T, so a const string& is copied into the payload while an
// rvalue string is moved. Copying an array or object copies its Json elements, which still share
// their own payloads.
template <class T>
std::shared_ptr<const JsonValue> makeValue(T&& value) {
    using Kind = std::remove_cvref_t<T>;
    return std::make_shared<const JsonValue>(std::in_place_type<Kind>, Kind(std::forward<T>(value)));
}

// null, true and false are shared by every Json that holds them.
const std::shared_ptr<const JsonValue>& nullValue() {
    static const auto value = makeValue(std::monostate{});
    return value;
}

const std::shared_ptr<const JsonValue>& boolValue(bool flag) {
    static const auto trueValue = makeValue(true);
    static const auto falseValue = makeValue(false);
    return flag ? trueValue : falseValue;
}

// So are the small ints, which make up most numbers of the documents read at a level's start
// (0, 1, 255, offsets and counts): a document then allocates nothing for them.
constexpr int kSharedIntMin = -256;
constexpr int kSharedIntMax = 1023;

// The table has 1280 slots and value v sits at v + 256: -256 is slot 0, 0 is slot 256, 1023 is
// slot 1279. The range test must come before the lookup, as the array does not check its index.
std::shared_ptr<const JsonValue> intValue(int value) {
    using Table = std::array<std::shared_ptr<const JsonValue>, kSharedIntMax - kSharedIntMin + 1>;
    static const Table shared = [] {
        Table table;
        for (int i = kSharedIntMin; i <= kSharedIntMax; ++i) table[i - kSharedIntMin] = makeValue(i);
        return table;
    }();
    if (value < kSharedIntMin || value > kSharedIntMax) return makeValue(value);
    return shared[value - kSharedIntMin];
}

void dumpInt(int value, std::string& out) {
    // The longest int, -2147483648, takes 11 characters. to_chars writes no terminating zero, so
    // the end comes from result.ptr.
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// std::to_chars with "general" and a precision is specified as printf's "%.17g" in the C locale,
// and never looks at the process locale.
void dumpDouble(double value, std::string& out) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // 17 significant digits are enough for a double to read back exactly; the longest form, like
    // -1.2345678901234567e-308, has 24 characters. 0.1 prints as 0.10000000000000001 and 1.0 as 1,
    // which parses back as an int that still compares equal.
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
}

void dumpString(const std::string& value, std::string& out) {
    static const char hexDigits[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < value.size(); ++i) {
        // Unsigned, so that bytes from 0x80 up do not turn negative and pass the control character
        // test below.
        const unsigned char ch = static_cast<unsigned char>(value[i]);
        switch (ch) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (ch <= 0x1f) {
                    out += "\\u00";
                    out += hexDigits[ch >> 4];
                    out += hexDigits[ch & 0xf];
                } else if (ch == 0xe2 && i + 2 < value.size() && static_cast<unsigned char>(value[i + 1]) == 0x80 &&
                           (static_cast<unsigned char>(value[i + 2]) & 0xfe) == 0xa8) {
                    // U+2028 and U+2029 end lines in JavaScript; escape them like json11 does.
                    out += static_cast<unsigned char>(value[i + 2]) == 0xa8 ? "\\u2028" : "\\u2029";
                    // The loop's own ++i takes the third byte of the sequence.
                    i += 2;
                } else {
                    // Everything else, multi-byte UTF-8 included, is copied byte by byte without
                    // validation.
                    out += static_cast<char>(ch);
                }
        }
    }
    out += '"';
}

}  // namespace

// Each public constructor leaves m_ptr set, and the methods below dereference it untested. A
// moved-from Json has given its pointer away and must be assigned before it is read again.
Json::Json() noexcept : m_ptr(nullValue()) {}
Json::Json(std::nullptr_t) noexcept : m_ptr(nullValue()) {}
Json::Json(double value) : m_ptr(makeValue(value)) {}
Json::Json(int value) : m_ptr(intValue(value)) {}
Json::Json(bool value) : m_ptr(boolValue(value)) {}
Json::Json(const std::string& value) : m_ptr(makeValue(value)) {}
Json::Json(std::string&& value) : m_ptr(makeValue(std::move(value))) {}
Json::Json(const char* value) : m_ptr(makeValue(std::string(value))) {}
Json::Json(const array& values) : m_ptr(makeValue(values)) {}
Json::Json(array&& values) : m_ptr(makeValue(std::move(values))) {}
Json::Json(const object& values) : m_ptr(makeValue(values)) {}
Json::Json(object&& values) : m_ptr(makeValue(std::move(values))) {}
Json::Json(std::shared_ptr<const JsonValue> value) noexcept : m_ptr(std::move(value)) {}

Json::Type Json::type() const { return m_ptr->type(); }

double Json::number_value() const {
    if (const int* value = m_ptr->get<int>()) return *value;
    if (const double* value = m_ptr->get<double>()) return *value;
    return 0.0;
}

int Json::int_value() const {
    if (const int* value = m_ptr->get<int>()) return *value;
    if (const double* value = m_ptr->get<double>()) return numbers::saturatingInt(*value);
    return 0;
}

bool Json::bool_value() const {
    const bool* value = m_ptr->get<bool>();
    return value ? *value : false;
}

// The reference points into the shared payload and lives as long as some Json holds it, so do not
// keep one taken from a temporary. The fallback is static and outlives callers. array_items() and
// object_items() work alike.
const std::string& Json::string_value() const {
    const std::string* value = m_ptr->get<std::string>();
    return value ? *value : emptyString();
}

const Json::array& Json::array_items() const {
    const array* value = m_ptr->get<array>();
    return value ? *value : emptyArray();
}

const Json::object& Json::object_items() const {
    const object* value = m_ptr->get<object>();
    return value ? *value : emptyObject();
}

const Json& Json::operator[](size_t index) const {
    const array& items = array_items();
    return index < items.size() ? items[index] : sharedNull();
}

// A missing key and a key holding null look the same here; object_items().count(key) tells them
// apart.
const Json& Json::operator[](const std::string& key) const {
    const object& items = object_items();
    auto found = items.find(key);
    return found != items.end() ? found->second : sharedNull();
}

// Appends to out without clearing it, which lets nested values write into one buffer.
void Json::dump(std::string& out) const {
    switch (type()) {
        case NUL: out += "null"; return;
        case BOOL: out += bool_value() ? "true" : "false"; return;
        case NUMBER:
            if (const int* value = m_ptr->get<int>()) {
                dumpInt(*value, out);
            } else {
                dumpDouble(number_value(), out);
            }
            return;
        case STRING: dumpString(string_value(), out); return;
        case ARRAY: {
            out += '[';
            bool first = true;
            for (const Json& item : array_items()) {
                if (!first) out += ", ";
                first = false;
                item.dump(out);
            }
            out += ']';
            return;
        }
        case OBJECT: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : object_items()) {
                if (!first) out += ", ";
                first = false;
                dumpString(key, out);
                out += ": ";
                item.dump(out);
            }
            out += '}';
            return;
        }
    }
}

bool Json::operator==(const Json& other) const {
    // Sharing a payload settles equality without walking it. It also makes a NaN equal to its own
    // copies, though two NaNs built separately differ.
    if (m_ptr == other.m_ptr) return true;
    if (type() != other.type()) return false;
    switch (type()) {
        case NUL: return true;
        case NUMBER: return number_value() == other.number_value();
        case BOOL: return bool_value() == other.bool_value();
        case STRING: return string_value() == other.string_value();
        case ARRAY: return array_items() == other.array_items();
        case OBJECT: return object_items() == other.object_items();
    }
    return false;
}

bool Json::operator<(const Json& other) const {
    if (m_ptr == other.m_ptr) return false;
    // Follows the order of the Type enum, so any number sorts before any bool: 5 < false holds.
    // Reordering the enum changes sorting.
    if (type() != other.type()) return type() < other.type();
    switch (type()) {
        case NUL: return false;
        case NUMBER: return number_value() < other.number_value();
        case BOOL: return bool_value() < other.bool_value();
        case STRING: return string_value() < other.string_value();
        case ARRAY: return array_items() < other.array_items();
        case OBJECT: return object_items() < other.object_items();
    }
    return false;
}

bool Json::has_shape(const shape& types, std::string& err) const {
    if (!is_object()) {
        err = "expected JSON object, got " + dump();
        return false;
    }
    for (const auto& [key, expected] : types) {
        // A missing key reads as null, so it passes when NUL is expected and fails for other
        // types. Members not listed are ignored, the first mismatch ends the check, and err is
        // left untouched on success.
        if ((*this)[key].type() != expected) {
            err = "bad type for " + key + " in " + dump();
            return false;
        }
    }
    return true;
}

}  // namespace json11
