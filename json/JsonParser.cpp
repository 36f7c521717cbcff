#include "json/JsonParser.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace json11 {
namespace {

// Numbers written with at most this many characters and no '.', 'e' or 'E' are ints.
constexpr int kMaxIntChars = 9;

int decimalDigits(uint64_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// Receives the parser's events and assembles the value bottom-up on an explicit stack, so
// deep input cannot exhaust the call stack; depth is bounded as well.
class SaxBuilder {
public:
    using Sax = nlohmann::json;

    bool null() { return add(Json()); }
    bool boolean(bool value) { return add(Json(value)); }

    // The parser reports non-negative integers here.
    bool number_unsigned(Sax::number_unsigned_t value) {
        if (decimalDigits(value) <= kMaxIntChars) return add(Json(static_cast<int>(value)));
        return add(Json(static_cast<double>(value)));
    }

    // ... and negative ones (and "-0") here; the sign counts as a character.
    bool number_integer(Sax::number_integer_t value) {
        const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        if (1 + decimalDigits(magnitude) <= kMaxIntChars) return add(Json(static_cast<int>(value)));
        return add(Json(static_cast<double>(value)));
    }

    // Fractions, exponents and integers too long for 64 bits.
    bool number_float(Sax::number_float_t value, const Sax::string_t& /*text*/) { return add(Json(value)); }

    bool string(Sax::string_t& value) { return add(Json(std::move(value))); }
    bool binary(Sax::binary_t& /*value*/) { return fail("binary values are not JSON"); }

    bool start_object(std::size_t /*elements*/) { return open(true); }
    bool start_array(std::size_t /*elements*/) { return open(false); }

    bool key(Sax::string_t& name) {
        stack_.back().key = std::move(name);
        return true;
    }

    bool end_object() {
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        return add(Json(std::move(frame.members)));
    }

    bool end_array() {
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        return add(Json(std::move(frame.items)));
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& error) {
        return fail(withoutExceptionId(error.what()));
    }

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    Json takeRoot() { return root_ ? std::move(*root_) : Json(); }

private:
    struct Frame {
        bool isObject = false;
        Json::array items;
        Json::object members;
        std::string key;
    };

    bool open(bool isObject) {
        if (stack_.size() >= static_cast<size_t>(Json::kMaxDepth)) return fail("exceeded maximum nesting depth");
        stack_.push_back(Frame{isObject, {}, {}, {}});
        return true;
    }

    bool add(Json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
        } else if (stack_.back().isObject) {
            // A repeated key replaces the earlier value.
            stack_.back().members.insert_or_assign(std::move(stack_.back().key), std::move(value));
        } else {
            stack_.back().items.push_back(std::move(value));
        }
        return true;
    }

    bool fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    // "[json.exception.parse_error.101] parse error at ..." -> "parse error at ..."
    static std::string withoutExceptionId(const char* what) {
        const char* text = what;
        if (text[0] == '[') {
            const char* close = std::strstr(text, "] ");
            if (close) text = close + 2;
        }
        return text;
    }

    std::vector<Frame> stack_;
    std::optional<Json> root_;
    std::string error_;
};

// Reads standard text through simdjson, which checks and indexes the whole text in bulk at a
// fraction of the SAX parser's cost, and builds the value from its tape by the same rules. It
// gives nothing for text simdjson rejects or that nests too deep: the SAX parser then reads the
// text and names the fault, or takes what simdjson leaves to it (a byte-order mark, integers
// beyond 64 bits).
class TapeReader {
public:
    static std::optional<Json> read(std::string_view text) {
        simdjson::dom::parser& parser = keptParser();
        if (parser.capacity() > kKeptCapacity && text.size() <= kKeptCapacity) parser = simdjson::dom::parser();
        simdjson::dom::element root;
        if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
        TapeReader reader;
        Json value = reader.build(root, 0);
        if (reader.tooDeep_) return std::nullopt;
        return value;
    }

private:
    // A parser's buffers grow to the largest text it read; past this they are let go before a
    // smaller text is read.
    static constexpr size_t kKeptCapacity = size_t(1) << 20;

    // The parser keeps its buffers from one text to the next: a fresh one per text costs more
    // than the parse.
    static simdjson::dom::parser& keptParser() {
        thread_local simdjson::dom::parser kept;
        return kept;
    }

    // `depth` counts the arrays and objects around `element`.
    Json build(simdjson::dom::element element, int depth) {
        using simdjson::dom::element_type;
        switch (element.type()) {
        case element_type::ARRAY: return buildArray(element.get_array().value_unsafe(), depth);
        case element_type::OBJECT: return buildObject(element.get_object().value_unsafe(), depth);
        case element_type::INT64: return integer(element.get_int64().value_unsafe());
        // Integers above the signed 64-bit range, all longer than an int may be written.
        case element_type::UINT64: return Json(static_cast<double>(element.get_uint64().value_unsafe()));
        case element_type::DOUBLE: return Json(element.get_double().value_unsafe());
        case element_type::STRING: return Json(std::string(element.get_string().value_unsafe()));
        case element_type::BOOL: return Json(element.get_bool().value_unsafe());
        case element_type::NULL_VALUE: return Json();
        }
        return Json();
    }

    Json buildArray(simdjson::dom::array array, int depth) {
        if (depth >= Json::kMaxDepth) {
            tooDeep_ = true;
            return Json();
        }
        Json::array items;
        items.reserve(array.size());
        for (simdjson::dom::element element : array) items.push_back(build(element, depth + 1));
        return Json(std::move(items));
    }

    Json buildObject(simdjson::dom::object object, int depth) {
        if (depth >= Json::kMaxDepth) {
            tooDeep_ = true;
            return Json();
        }
        Json::object members;
        // A repeated key replaces the earlier value.
        for (simdjson::dom::key_value_pair member : object)
            members.insert_or_assign(std::string(member.key), build(member.value, depth + 1));
        return Json(std::move(members));
    }

    // The sign counts as a character, as in the SAX path.
    static Json integer(int64_t value) {
        const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        if ((value < 0) + decimalDigits(magnitude) <= kMaxIntChars) return Json(static_cast<int>(value));
        return Json(static_cast<double>(value));
    }

    bool tooDeep_ = false;
};

}  // namespace

Json JsonParser::parse(std::string_view text, std::string& err, JsonParse strategy) {
    // The parser takes a zero byte for the end of the input, which would let text after it pass.
    // No valid document holds one (strings must escape it), so it always fails here.
    const size_t zeroByte = text.find('\0');
    if (zeroByte != std::string_view::npos) {
        err = "unexpected zero byte at offset " + std::to_string(zeroByte);
        return Json();
    }
    if (strategy == STANDARD) {
        if (std::optional<Json> value = TapeReader::read(text)) {
            err.clear();
            return std::move(*value);
        }
    }
    SaxBuilder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                       /*strict=*/true, /*ignore_comments=*/strategy == COMMENTS);
    } catch (const nlohmann::json::exception& error) {
        builder.parse_error(0, {}, error);
    }
    if (!ok || builder.failed()) {
        err = builder.failed() ? builder.error() : "parse error";
        return Json();
    }
    err.clear();
    return builder.takeRoot();
}

Json Json::parse(const std::string& in, std::string& err, JsonParse strategy) {
    return JsonParser::parse(in, err, strategy);
}

Json Json::parse(const char* in, std::string& err, JsonParse strategy) {
    if (!in) {
        err = "null input";
        return Json();
    }
    return JsonParser::parse(in, err, strategy);
}

}  // namespace json11
