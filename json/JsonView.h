#pragma once
// Standard JSON text read in place. The text is checked and indexed once (simdjson), and a
// reader walks it through views that read as a Json would (see Json.h): a member is the last of
// its name, members iterate in ascending key order, numbers follow json11's int/double line, a
// missing member or a value of another type reads as null or a default. toJson() builds the Json
// that Json::parse gives for a value.
//
// For readers that keep few of a document's values: a parsed Json holds every value of the text
// on the heap, a view nothing.
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "json/Json.h"

namespace json11 {

class JsonView {
public:
    class Items;
    using Member = std::pair<std::string_view, JsonView>;

    // Reads as null.
    JsonView() = default;
    explicit JsonView(simdjson::dom::element element) : element_(element), present_(true) {}

    Json::Type type() const;
    bool is_null() const { return type() == Json::NUL; }
    bool is_number() const { return type() == Json::NUMBER; }
    bool is_bool() const { return type() == Json::BOOL; }
    bool is_string() const { return type() == Json::STRING; }
    bool is_array() const { return type() == Json::ARRAY; }
    bool is_object() const { return type() == Json::OBJECT; }

    double number_value() const;
    int int_value() const;
    bool bool_value() const { return is_bool() && element_.get_bool().value_unsafe(); }
    // Points into the parsed text's storage: valid while its JsonText lives.
    std::string_view string_value() const {
        return is_string() ? element_.get_string().value_unsafe() : std::string_view();
    }

    // The last member named `key`; null when there is none or this is no object.
    JsonView operator[](std::string_view key) const;
    // The item at `index` (found by walking the items before it); null past the end or for a
    // non-array.
    JsonView operator[](size_t index) const;
    // The items of an array in order; none for any other value.
    Items array_items() const;
    // Members in ascending key order, one per key (the last written); none for a non-object.
    std::vector<Member> object_items() const;

    Json toJson() const;
    std::string dump() const { return toJson().dump(); }

private:
    simdjson::dom::element element_;
    bool present_ = false;
};

class JsonView::Items {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = JsonView;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = JsonView;

        iterator() = default;
        explicit iterator(simdjson::dom::array::iterator at) : at_(at) {}
        JsonView operator*() const { return JsonView(*at_); }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        simdjson::dom::array::iterator at_;
    };

    Items() = default;
    explicit Items(simdjson::dom::array array) : array_(array), present_(true) {}
    iterator begin() const { return present_ ? iterator(array_.begin()) : iterator(); }
    iterator end() const { return present_ ? iterator(array_.end()) : iterator(); }
    size_t size() const { return present_ ? array_.size() : 0; }
    bool empty() const { return size() == 0; }

private:
    simdjson::dom::array array_;
    bool present_ = false;
};

inline Json::Type JsonView::type() const {
    if (!present_) return Json::NUL;
    using simdjson::dom::element_type;
    switch (element_.type()) {
    case element_type::ARRAY: return Json::ARRAY;
    case element_type::OBJECT: return Json::OBJECT;
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE: return Json::NUMBER;
    case element_type::STRING: return Json::STRING;
    case element_type::BOOL: return Json::BOOL;
    case element_type::NULL_VALUE: return Json::NUL;
    }
    return Json::NUL;
}

inline JsonView::Items JsonView::array_items() const {
    return is_array() ? Items(element_.get_array().value_unsafe()) : Items();
}

// One standard text parsed for views; its views stay valid while it lives.
class JsonText {
public:
    // Parses `text`. Text that Json::parse does not read exactly this way fails: text with
    // faults (Json::parse names them), a byte-order mark, numbers beyond 64 bits or the double
    // range, nesting deeper than Json::kMaxDepth, a zero byte.
    explicit JsonText(std::string_view text);
    ~JsonText();
    JsonText(const JsonText&) = delete;
    JsonText& operator=(const JsonText&) = delete;

    bool ok() const { return ok_; }
    // Null unless ok().
    JsonView root() const { return root_; }

private:
    simdjson::dom::parser* parser_ = nullptr;
    std::unique_ptr<simdjson::dom::parser> own_;  // when the kept parser is in use
    JsonView root_;
    bool ok_ = false;
};

}  // namespace json11
