#include "json/JsonParser.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "json/JsonNumbers.h"
#include "json/JsonView.h"

namespace json11 {
namespace {

// Receives the parser's events and assembles the value bottom-up on an explicit stack, so
// deep input cannot exhaust the call stack; depth is bounded as well.
class SaxBuilder {
public:
    using Sax = nlohmann::json;

    bool null() { return add(Json()); }
    bool boolean(bool value) { return add(Json(value)); }

    // The parser reports non-negative integers here.
    bool number_unsigned(Sax::number_unsigned_t value) {
        if (numbers::decimalDigits(value) <= numbers::kMaxIntChars) return add(Json(static_cast<int>(value)));
        return add(Json(static_cast<double>(value)));
    }

    // ... and negative ones (and "-0") here; the sign counts as a character.
    bool number_integer(Sax::number_integer_t value) {
        if (numbers::isWrittenAsInt(value)) return add(Json(static_cast<int>(value)));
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
        // simdjson checks and indexes the whole text in bulk at a fraction of the SAX parser's
        // cost. Text it refuses is left to the SAX parser, which names the fault or reads what
        // simdjson does not (a byte-order mark, integers beyond 64 bits).
        const JsonText parsed(text);
        if (parsed.ok()) {
            err.clear();
            return parsed.root().toJson();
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
