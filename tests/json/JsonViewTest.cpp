#include "json/JsonView.h"

#include <gtest/gtest.h>

#include "ShippedDocuments.h"

#include <cmath>
#include <string>
#include <vector>

using json11::Json;
using json11::JsonText;
using json11::JsonView;

namespace {

// Every read of the view gives what the same read of the parsed Json gives, all the way down.
void expectReadsAs(const JsonView& view, const Json& json, const std::string& path) {
    SCOPED_TRACE(path);
    ASSERT_EQ(view.type(), json.type());
    EXPECT_EQ(std::signbit(view.number_value()), std::signbit(json.number_value()));
    EXPECT_EQ(view.number_value(), json.number_value());
    EXPECT_EQ(view.int_value(), json.int_value());
    EXPECT_EQ(view.bool_value(), json.bool_value());
    EXPECT_EQ(view.string_value(), json.string_value());
    EXPECT_EQ(view.toJson().dump(), json.dump());
    EXPECT_TRUE(view["no such key"].is_null());

    ASSERT_EQ(view.array_items().size(), json.array_items().size());
    size_t index = 0;
    for (const JsonView item : view.array_items()) {
        expectReadsAs(item, json[index], path + "[" + std::to_string(index) + "]");
        EXPECT_EQ(view[index].toJson().dump(), json[index].dump());
        ++index;
    }
    EXPECT_EQ(index, json.array_items().size());
    EXPECT_TRUE(view[index].is_null());

    const std::vector<JsonView::Member> members = view.object_items();
    ASSERT_EQ(members.size(), json.object_items().size());
    auto expected = json.object_items().begin();
    for (const auto& [key, value] : members) {
        EXPECT_EQ(key, expected->first);
        expectReadsAs(value, expected->second, path + "." + expected->first);
        EXPECT_EQ(view[key].toJson().dump(), expected->second.dump());
        ++expected;
    }
}

void expectReadsAsParsed(const std::string& text) {
    SCOPED_TRACE(text.substr(0, 120));
    std::string err;
    const Json json = Json::parse(text, err);
    ASSERT_EQ(err, "");
    const JsonText parsed(text);
    ASSERT_TRUE(parsed.ok());
    expectReadsAs(parsed.root(), json, "root");
}

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

TEST(JsonViewTest, ReadsAsTheParsedValue) {
    for (const char* text : {
             // Key order, repeated keys at every depth (a repeat replaces the whole value), odd keys.
             R"({"b": 1, "a": {"x": 1, "x": [2]}, "b": {"k": null}, "": 0, "\u0000": 1, "é": 2, "B": 3, "aa": 4})",
             R"({"k": [{"k": 1, "k": 2}], "k": [{"k": 3}], "j": {"k": 1}, "j": 7})",
             // Numbers at the int/double line and at the ends of the int and 64-bit ranges.
             "[123456789, -12345678, 1234567890, -123456789, 2147483647, 2147483648, -2147483649, 0, -0, -0.0]",
             "[0.1, 1e2, 1E+2, 2.5e-3, -7.9, 1e300, -1e300, 1e-400, 9223372036854775807, -9223372036854775808]",
             "[9223372036854775808, 18446744073709551615, 3000000000.7]",
             // Strings and the other scalars, and values read as the wrong type.
             R"(["\u00e9\ud83d\ude00\u2028", "\/\"\\\b\f\n\r\t", "a\u0000b", "", true, false, null])",
             "{}", "[]", "[{}, [], [[]], {\"a\": {}}]", "\"top\"", "42", "true", "null", " \t\r\n[1]\r\n ",
         }) {
        expectReadsAsParsed(text);
    }
}

TEST(JsonViewTest, ShippedDocumentsReadAsParsed) {
    const std::vector<ShippedDocument> documents = shippedJsonDocuments();
    for (const ShippedDocument& document : documents) {
        SCOPED_TRACE(document.path.string());
        expectReadsAsParsed(document.text);
    }
    EXPECT_GT(documents.size(), 100u);
}

// What Json::parse refuses, or reads where simdjson cannot, is no JsonText: the caller then
// goes through Json::parse, which names the fault or reads the text.
TEST(JsonViewTest, RefusesTextJsonParseReadsAnotherWay) {
    for (const std::string& text : std::vector<std::string>{
             "", "{", "[1,]", "[1] 2", "{\"a\"}", std::string("[1]\0", 4), std::string("[1]\0[2]", 7), std::string("[\"a\0b\"]", 7),
             "\xef\xbb\xbf[1]", "[18446744073709551616]", "[-9223372036854775809]", "[1e400]",
             nested(Json::kMaxDepth + 1)}) {
        SCOPED_TRACE(text.substr(0, 40));
        const JsonText parsed(text);
        EXPECT_FALSE(parsed.ok());
        EXPECT_TRUE(parsed.root().is_null());
    }
    EXPECT_TRUE(JsonText(nested(Json::kMaxDepth)).ok());
}

TEST(JsonViewTest, ATextParsedWhileAnotherIsReadLeavesItsViewsAlone) {
    const JsonText outer(R"({"name": "outer", "items": [1, 2]})");
    ASSERT_TRUE(outer.ok());
    const JsonView name = outer.root()["name"];
    {
        const JsonText inner(R"({"name": "inner", "items": [3]})");
        ASSERT_TRUE(inner.ok());
        EXPECT_EQ(inner.root()["name"].string_value(), "inner");
        // Json::parse in the middle of a read takes a parser of its own as well.
        std::string err;
        EXPECT_EQ(Json::parse(R"({"name": "third"})", err)["name"].string_value(), "third");
    }
    EXPECT_EQ(name.string_value(), "outer");
    EXPECT_EQ(outer.root()["items"].array_items().size(), 2u);
    // Once the outer text is done, the next text reads as well.
    EXPECT_EQ(JsonText("[5]").root().array_items().size(), 1u);
}
