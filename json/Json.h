#pragma once
// An immutable JSON value with json11's interface and behaviour:
// - objects keep their keys in ascending byte order; when a key repeats, the last one wins;
// - dump() writes one line with ", " and ": " separators, ints with "%d", doubles with "%.17g"
//   in the C locale whatever the process locale, NaN and infinities as null;
// - a number of at most 9 characters without '.', 'e' or 'E' parses as an int, any other as a
//   double;
// - reading the wrong type gives 0, 0.0, false, "" or an empty container, and operator[] on a
//   missing key or index (or on a value that is no container) gives a shared null value;
// - int_value() of a double truncates toward zero and saturates outside the int range (NaN
//   gives 0);
// - parse() fails on text after the document and on nesting deeper than Json::kMaxDepth; a
//   failed parse gives null and a message in err.
// Copies share the underlying value, so they are cheap.
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace json11 {

enum JsonParse { STANDARD, COMMENTS };  // COMMENTS also accepts // and /* */ comments

class JsonValue;

class Json final {
public:
    enum Type { NUL, NUMBER, BOOL, STRING, ARRAY, OBJECT };

    using array = std::vector<Json>;
    using object = std::map<std::string, Json>;
    using shape = std::initializer_list<std::pair<std::string, Type>>;

    // Arrays and objects nested deeper than this make the parse fail.
    static constexpr int kMaxDepth = 200;

    Json() noexcept;
    Json(std::nullptr_t) noexcept;
    Json(double value);
    Json(int value);
    Json(bool value);
    Json(const std::string& value);
    Json(std::string&& value);
    Json(const char* value);
    Json(const array& values);
    Json(array&& values);
    Json(const object& values);
    Json(object&& values);

    // Anything with a to_json() member.
    template <class T>
        requires requires(const T& t) { { t.to_json() } -> std::convertible_to<Json>; }
    Json(const T& t) : Json(t.to_json()) {}

    // Map-like containers whose keys make strings and whose values make Json.
    template <class M>
        requires requires { typename M::key_type; typename M::mapped_type; } &&
                 std::is_constructible_v<std::string, decltype(std::declval<M>().begin()->first)> &&
                 std::is_constructible_v<Json, decltype(std::declval<M>().begin()->second)>
    Json(const M& m) : Json(object(m.begin(), m.end())) {}

    // Sequence containers whose elements make Json.
    template <class V>
        requires(!std::is_same_v<V, std::string>) && (!requires { typename V::mapped_type; }) &&
                requires(const V& v) { v.begin(); v.end(); } &&
                std::is_constructible_v<Json, decltype(*std::declval<const V&>().begin())>
    Json(const V& v) : Json(array(v.begin(), v.end())) {}

    // A pointer would otherwise turn into a bool.
    Json(void*) = delete;

    Type type() const;
    bool is_null() const { return type() == NUL; }
    bool is_number() const { return type() == NUMBER; }
    bool is_bool() const { return type() == BOOL; }
    bool is_string() const { return type() == STRING; }
    bool is_array() const { return type() == ARRAY; }
    bool is_object() const { return type() == OBJECT; }

    // Numbers are doubles or ints; both read through either accessor.
    double number_value() const;
    int int_value() const;
    bool bool_value() const;
    const std::string& string_value() const;
    const array& array_items() const;
    const object& object_items() const;

    const Json& operator[](size_t index) const;
    const Json& operator[](const std::string& key) const;

    void dump(std::string& out) const;
    std::string dump() const {
        std::string out;
        dump(out);
        return out;
    }

    // Parses one document; whitespace may surround it, nothing else. On failure returns null
    // and sets err to a message; on success clears err.
    static Json parse(const std::string& in, std::string& err, JsonParse strategy = STANDARD);
    // The text ends at the first zero byte.
    static Json parse(const char* in, std::string& err, JsonParse strategy = STANDARD);

    // Numbers compare by value (an int equals the same double); values of different types
    // order by type.
    bool operator==(const Json& other) const;
    bool operator<(const Json& other) const;
    bool operator!=(const Json& other) const { return !(*this == other); }
    bool operator<=(const Json& other) const { return !(other < *this); }
    bool operator>(const Json& other) const { return other < *this; }
    bool operator>=(const Json& other) const { return !(*this < other); }

    // True when this is an object whose listed members have the listed types; otherwise false
    // with a message in err.
    bool has_shape(const shape& types, std::string& err) const;

private:
    explicit Json(std::shared_ptr<const JsonValue> value) noexcept;
    std::shared_ptr<const JsonValue> m_ptr;
};

}  // namespace json11
