#include "json/JsonView.h"

#include <algorithm>
#include <cstdint>

#include "json/JsonNumbers.h"

namespace json11 {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// The Json of a value and everything in it, by the rules of Json::parse. A JsonText is never
// nested deeper than Json::kMaxDepth, so neither is what this builds.
Json build(element value) {
    switch (value.type()) {
    case element_type::ARRAY: {
        const simdjson::dom::array array = value.get_array().value_unsafe();
        Json::array items;
        items.reserve(array.size());
        for (element item : array) items.push_back(build(item));
        return Json(std::move(items));
    }
    case element_type::OBJECT: {
        const simdjson::dom::object object = value.get_object().value_unsafe();
        Json::object members;
        // A repeated key replaces the earlier value.
        for (simdjson::dom::key_value_pair member : object)
            members.insert_or_assign(std::string(member.key), build(member.value));
        return Json(std::move(members));
    }
    case element_type::INT64: {
        const int64_t number = value.get_int64().value_unsafe();
        return numbers::isWrittenAsInt(number) ? Json(static_cast<int>(number)) : Json(static_cast<double>(number));
    }
    // Integers above the signed 64-bit range, all longer than an int may be written.
    case element_type::UINT64: return Json(static_cast<double>(value.get_uint64().value_unsafe()));
    case element_type::DOUBLE: return Json(value.get_double().value_unsafe());
    case element_type::STRING: return Json(std::string(value.get_string().value_unsafe()));
    case element_type::BOOL: return Json(value.get_bool().value_unsafe());
    case element_type::NULL_VALUE: return Json();
    }
    return Json();
}

// A parser keeps its buffers from one text to the next: a fresh one per text costs more than
// the parse. Past this size they are let go before a smaller text is read.
constexpr size_t kKeptCapacity = size_t(1) << 20;

// A parser that refuses text nested deeper than Json::kMaxDepth.
void makeFresh(simdjson::dom::parser& parser) {
    parser = simdjson::dom::parser();
    // Sets the depth for the parser's life: growing for a longer text keeps it. A failure
    // leaves the parser without buffers, and its first parse fails.
    const simdjson::error_code error = parser.allocate(simdjson::SIMDJSON_PADDING, Json::kMaxDepth);
    (void)error;
}

struct KeptParser {
    KeptParser() { makeFresh(parser); }
    simdjson::dom::parser parser;
    bool inUse = false;
};

KeptParser& keptParser() {
    thread_local KeptParser kept;
    return kept;
}

}  // namespace

double JsonView::number_value() const {
    if (!present_) return 0.0;
    switch (element_.type()) {
    case element_type::INT64: return static_cast<double>(element_.get_int64().value_unsafe());
    case element_type::UINT64: return static_cast<double>(element_.get_uint64().value_unsafe());
    case element_type::DOUBLE: return element_.get_double().value_unsafe();
    default: return 0.0;
    }
}

// An int of the text reads the same through a double.
int JsonView::int_value() const { return numbers::saturatingInt(number_value()); }

JsonView JsonView::operator[](std::string_view key) const {
    if (!is_object()) return JsonView();
    const simdjson::dom::object object = element_.get_object().value_unsafe();
    JsonView found;
    for (simdjson::dom::key_value_pair member : object)
        if (member.key == key) found = JsonView(member.value);
    return found;
}

JsonView JsonView::operator[](size_t index) const {
    for (const JsonView item : array_items())
        if (index-- == 0) return item;
    return JsonView();
}

std::vector<JsonView::Member> JsonView::object_items() const {
    if (!is_object()) return {};
    const simdjson::dom::object object = element_.get_object().value_unsafe();
    struct Written {
        Member member;
        size_t order;
    };
    std::vector<Written> written;
    written.reserve(object.size());
    for (simdjson::dom::key_value_pair member : object)
        written.push_back({{member.key, JsonView(member.value)}, written.size()});
    std::sort(written.begin(), written.end(), [](const Written& a, const Written& b) {
        return a.member.first != b.member.first ? a.member.first < b.member.first : a.order < b.order;
    });
    std::vector<Member> members;
    members.reserve(written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        const bool repeatedLater = i + 1 < written.size() && written[i + 1].member.first == written[i].member.first;
        if (!repeatedLater) members.push_back(written[i].member);
    }
    return members;
}

Json JsonView::toJson() const { return present_ ? build(element_) : Json(); }

JsonText::JsonText(std::string_view text) {
    // simdjson takes a zero byte for the end of the input, which would let text after it pass;
    // Json::parse names it.
    if (text.find('\0') != std::string_view::npos) return;
    KeptParser& kept = keptParser();
    if (kept.inUse) {
        own_ = std::make_unique<simdjson::dom::parser>();
        makeFresh(*own_);
        parser_ = own_.get();
    } else {
        kept.inUse = true;
        if (kept.parser.capacity() > kKeptCapacity && text.size() <= kKeptCapacity) makeFresh(kept.parser);
        parser_ = &kept.parser;
    }
    element root;
    if (parser_->parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return;
    root_ = JsonView(root);
    ok_ = true;
}

JsonText::~JsonText() {
    if (parser_ != nullptr && own_ == nullptr) keptParser().inUse = false;
}

}  // namespace json11
