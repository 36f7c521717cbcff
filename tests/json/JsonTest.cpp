/*
 * Pins down how json11::Json parses, reads, compares and writes JSON, down to the exact bytes of a
 * dump. Most tests run a table of inputs through Json::parse or a constructor and compare the
 * result with literal text, because the dump shows differences that comparing values hides.
 * Failure is reported through a null value together with a non-empty error string, and success
 * clears that string. The later tests parse the same text with and without comments allowed and
 * require the same value and the same message from both.
 */
#include "json/Json.h"

#include <gtest/gtest.h>

#include "ShippedDocuments.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

using json11::Json;

namespace json11 {
// GoogleTest finds this through the argument's namespace, so it must stay in json11; failed
// comparisons then print the JSON text instead of raw bytes.
void PrintTo(const Json& value, std::ostream* out) { *out << value.dump(); }
}  // namespace json11

namespace {

Json parseOk(const std::string& text) {
    // Starts non-empty so that the check below also proves a successful parse clears an old
    // message.
    std::string err = "stale";
    Json value = Json::parse(text, err);
    EXPECT_EQ(err, "") << "parsing " << text;
    return value;
}

std::string reparsedDump(const std::string& text) { return parseOk(text).dump(); }

}  // namespace

TEST(JsonObjectTest, KeysAscendInByteOrderAndTheLastDuplicateWins) {
    EXPECT_EQ(reparsedDump(R"({"b": 1, "a": 2, "b": 3})"), R"({"a": 2, "b": 3})");
    // Upper case before lower case, a prefix before its extensions, multi-byte UTF-8 last.
    EXPECT_EQ(reparsedDump(R"({"\u00e9": 0, "aa": 1, "a": 2, "B": 3})"), "{\"B\": 3, \"a\": 2, \"aa\": 1, \"\xc3\xa9\": 0}");
    // A duplicate replaces a whole nested value, not merges into it.
    EXPECT_EQ(reparsedDump(R"({"k": {"x": 1}, "k": {"y": 2}})"), R"({"k": {"y": 2}})");
}

TEST(JsonDumpTest, WritesOneLineWithJson11Separators) {
    struct Case {
        Json value;
        const char* expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Doubles are written with 17 significant digits, enough to read back the same value, so 0.1
    // becomes 0.10000000000000001 while 2.0 is just 2. JSON has no NaN or infinity, so those
    // become null. U+2028 and U+2029 are escaped although other multi-byte characters are written
    // raw. The string with a zero byte passes its length, 6, because a plain literal would end at
    // that byte.
    const std::vector<Case> cases = {
        {Json::object{{"b", Json::array{1, 2}}, {"a", 1}}, R"({"a": 1, "b": [1, 2]})"},
        {Json::object{}, "{}"},
        {Json::array{}, "[]"},
        {Json::array{Json(), true, false, "s"}, R"([null, true, false, "s"])"},
        {Json(INT_MIN), "-2147483648"},
        {Json(0.1), "0.10000000000000001"},
        {Json(1.5), "1.5"},
        {Json(2.0), "2"},
        {Json(-0.0), "-0"},
        {Json(1e300), "1.0000000000000001e+300"},
        {Json(5e-324), "4.9406564584124654e-324"},
        {Json(nan), "null"},
        {Json(inf), "null"},
        {Json(-inf), "null"},
        {Json::array{nan, 1}, "[null, 1]"},
        {Json(std::string("q\"b\\s/\b\f\n\r\t\x01\x1f")), R"("q\"b\\s/\b\f\n\r\t\u0001\u001f")"},
        {Json(std::string("nul\0in", 6)), R"("nul\u0000in")"},
        {Json("line\xe2\x80\xa8para\xe2\x80\xa9" "end \xc3\xa9"), "\"line\\u2028para\\u2029end \xc3\xa9\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.dump(), c.expected);
    }
}

TEST(JsonDumpTest, AppendsToAnExistingString) {
    std::string out = "x=";
    Json(Json::array{1}).dump(out);
    EXPECT_EQ(out, "x=[1]");
}

namespace {
// Switches LC_NUMERIC to a locale with a decimal comma, compiling one into a temporary
// directory when none is installed. Restores the previous locale when it goes.
class DecimalCommaLocale {
public:
    DecimalCommaLocale() {
        // A null locale argument only asks for the current setting. The answer is copied at once
        // because a later setlocale call may overwrite the buffer it points to.
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        saved_ = current ? current : "C";
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
            active_ = true;
            return;
        }
        // The process id keeps test processes that run at the same time from building in, or
        // deleting, each other's directory.
        const auto dir = std::filesystem::temp_directory_path() / ("json-locale-" + std::to_string(::getpid()));
        // The overload with an error code does not throw; a directory that could not be made shows
        // up later as a locale that cannot be set.
        std::error_code ignored;
        std::filesystem::create_directories(dir, ignored);
        // Recorded before localedef runs, so the destructor removes the directory even when the
        // build fails halfway.
        dir_ = dir;
        // localedef exits non-zero on mere warnings; whether setlocale succeeds is what counts.
        const std::string command = "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        // -1 means no child process could be started. active_ is still false then, and the test is
        // skipped instead of failing.
        if (std::system(command.c_str()) == -1) return;
        ::setenv("LOCPATH", dir.c_str(), 1);
        // LOCPATH is where glibc looks for compiled locales. It is needed only during this call
        // and is unset right after, so that later locale lookups are not redirected.
        active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        ::unsetenv("LOCPATH");
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_NUMERIC, saved_.c_str());
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    bool active() const { return active_; }

private:
    std::string saved_;
    // Stays empty when an installed locale was used, and the destructor then deletes nothing.
    std::filesystem::path dir_;
    bool active_ = false;
};
}  // namespace

TEST(JsonDumpTest, NumbersIgnoreTheProcessLocale) {
    DecimalCommaLocale locale;
    if (!locale.active()) GTEST_SKIP() << "no locale with a decimal comma can be set";
    char printed[16];
    // Proves that the comma is really in force for the C library; without it the checks below
    // could pass under a locale that uses a point.
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    ASSERT_STREQ(printed, "1,5");
    EXPECT_EQ(Json(1.5).dump(), "1.5");
    EXPECT_EQ(parseOk("2.25").number_value(), 2.25);
}

// Only the saturation of int_value and the precision of the dump tell the two kinds apart.
TEST(JsonNumberTest, AtMostNineCharactersWithoutFractionOrExponentAreInts) {
    struct Case {
        const char* text;
        int intValue;
        double numberValue;
        const char* dumped;
    };
    // The minus sign counts as a character: -12345678 has nine and is an int, -123456789 has ten
    // and is a double. The two zeros show the difference: -0 is an int and loses its sign, while
    // -0.0 is a double and dumps as -0. Since -0.0 equals 0.0 in a comparison, only the dumped
    // column can tell them apart.
    const std::vector<Case> cases = {
        {"123456789", 123456789, 123456789.0, "123456789"},
        {"-12345678", -12345678, -12345678.0, "-12345678"},
        {"-0", 0, 0.0, "0"},
        {"0", 0, 0.0, "0"},
        // Ten characters: a double, so beyond the int range it saturates.
        {"2147483648", INT_MAX, 2147483648.0, "2147483648"},
        {"-2147483649", INT_MIN, -2147483649.0, "-2147483649"},
        {"-123456789", -123456789, -123456789.0, "-123456789"},
        {"12345678901234567890", INT_MAX, 12345678901234567890.0, "1.2345678901234567e+19"},
        {"99999999999999999999999", INT_MAX, 1e23, "9.9999999999999992e+22"},
        {"1.0", 1, 1.0, "1"},
        {"2.9", 2, 2.9, "2.8999999999999999"},
        {"-2.9", -2, -2.9, "-2.8999999999999999"},
        {"1e2", 100, 100.0, "100"},
        {"1E2", 100, 100.0, "100"},
        {"-0.0", 0, 0.0, "-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Json value = parseOk(c.text);
        EXPECT_TRUE(value.is_number());
        EXPECT_EQ(value.int_value(), c.intValue);
        EXPECT_EQ(value.number_value(), c.numberValue);
        EXPECT_EQ(value.dump(), c.dumped);
    }
}

TEST(JsonNumberTest, IntValueOfADoubleTruncatesAndSaturates) {
    struct Case {
        double value;
        int expected;
    };
    // In C++, casting a double that does not fit into int is undefined, so the range has to be
    // checked before the cast. In range the fraction is dropped towards zero, so -7.5 gives -7 and
    // not -8. NaN belongs to neither end and gives 0.
    const std::vector<Case> cases = {
        {1e10, INT_MAX},
        {-1e10, INT_MIN},
        {2147483647.9, INT_MAX},
        {-2147483648.9, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {0.999, 0},
        {-0.999, 0},
        {-7.5, -7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Json(c.value).int_value(), c.expected) << c.value;
    }
}

TEST(JsonReadTest, WrongTypeReadsGiveDefaults) {
    const std::vector<Json> values = {Json(), Json(true), Json(3), Json(2.5), Json("7"),
                                      Json::array{1}, Json::object{{"a", 1}}};
    for (const Json& value : values) {
        SCOPED_TRACE(value.dump());
        // Covers both number kinds, since 3 and 2.5 each answer to int_value and number_value.
        if (!value.is_number()) {
            EXPECT_EQ(value.int_value(), 0);
            EXPECT_EQ(value.number_value(), 0.0);
        }
        if (!value.is_bool()) {
            EXPECT_FALSE(value.bool_value());
        }
        if (!value.is_string()) {
            EXPECT_EQ(value.string_value(), "");
        }
        if (!value.is_array()) {
            EXPECT_TRUE(value.array_items().empty());
        }
        if (!value.is_object()) {
            EXPECT_TRUE(value.object_items().empty());
        }
    }
}

TEST(JsonReadTest, MissingMembersAndIndicesGiveOneSharedNull) {
    const Json doc = parseOk(R"({"list": [10, 20], "n": 5})");
    // Pointers are compared, not values, so each failed lookup must return a reference to the same
    // static-like null rather than to a temporary. That null accepts further lookups, which is why
    // a chain such as absent, deeper, 3 works without checks in between. size_t(-1) is the largest
    // index and catches a bounds test that adds one and wraps to zero.
    const Json* missing[] = {&doc["absent"], &doc["list"][2], &doc["list"][size_t(-1)], &doc["n"]["x"],
                             &doc["n"][0],   &doc[0],         &doc["absent"]["deeper"][3]};
    for (const Json* value : missing) {
        EXPECT_TRUE(value->is_null());
        EXPECT_EQ(value, missing[0]);
    }
    EXPECT_EQ(doc["list"][1].int_value(), 20);
    EXPECT_EQ(doc["absent"].int_value(), 0);
}

TEST(JsonParseTest, TextAfterTheDocumentFails) {
    const std::vector<std::string> bad = {"{} x", "[1] [2]", "1 2", "\"a\"\"b\"", "null,", "{}}", "truex"};
    for (const std::string& text : bad) {
        std::string err;
        const Json value = Json::parse(text, err);
        EXPECT_TRUE(value.is_null()) << text;
        EXPECT_NE(err, "") << text;
    }
    // Space, tab, carriage return and line feed may surround the document; anything else after it
    // is an error.
    EXPECT_EQ(parseOk(" \t\r\n[1]\n  ").dump(), "[1]");
}

TEST(JsonParseTest, MalformedTextGivesNullAndAMessage) {
    // Some of these are well formed but still refused: 1e400 is valid grammar yet too large for a
    // double, and it fails rather than turning into infinity. A lone surrogate escape and the byte
    // 0xff fail because neither can be given as valid UTF-8.
    const std::vector<std::string> bad = {
        "", "   ", "{", "[1,]", "{\"a\":1,}", "{'a': 1}", "{a: 1}", "01", "1.", ".5", "+1", "-",
        "nul", "\"unterminated", "\"bad \\x escape\"", "\"raw\ncontrol\"", "\"\\ud800\"", "\"\xff\"",
        "NaN", "Infinity", "[1] // comment", "1e400",
    };
    for (const std::string& text : bad) {
        std::string err;
        const Json value = Json::parse(text, err);
        EXPECT_TRUE(value.is_null()) << text;
        EXPECT_NE(err, "") << text;
        // nlohmann/json begins its exception texts with this tag, and callers must not see it in
        // the message.
        EXPECT_EQ(err.find("[json.exception"), std::string::npos) << err;
    }
}

TEST(JsonParseTest, ErrorIsClearedOnSuccess) {
    std::string err;
    Json::parse("[", err);
    ASSERT_NE(err, "");
    // The same string is passed again, still holding the message of the failed parse.
    Json::parse("[]", err);
    EXPECT_EQ(err, "");
}

TEST(JsonParseTest, NestingIsBounded) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::string err;
    // The limit is inclusive: kMaxDepth open brackets parse, one more does not.
    EXPECT_TRUE(Json::parse(nested(Json::kMaxDepth), err).is_array()) << err;
    EXPECT_TRUE(Json::parse(nested(Json::kMaxDepth + 1), err).is_null());
    EXPECT_NE(err.find("nesting"), std::string::npos) << err;
    // Far deeper than any stack would take if the parse recursed.
    EXPECT_TRUE(Json::parse(std::string(1'000'000, '['), err).is_null());
    EXPECT_TRUE(Json::parse(std::string(500'000, '[') + std::string(500'000, ']'), err).is_null());
    std::string objects;
    // The loop runs to kMaxDepth inclusive, so it opens kMaxDepth + 1 objects, and as many braces
    // close them. The text is otherwise well formed, which leaves depth as the only reason to
    // refuse it.
    for (int i = 0; i <= Json::kMaxDepth; ++i) objects += "{\"k\":";
    EXPECT_TRUE(Json::parse(objects + "1" + std::string(Json::kMaxDepth + 1, '}'), err).is_null());
}

TEST(JsonParseTest, StringsDecodeEscapesToUtf8AndKeepZeroBytes) {
    // The raw string keeps the backslashes, so the parser and not the compiler decodes them. The
    // surrogate pair d83d de00 becomes one character of four bytes. Dumping does not restore the
    // input: the escaped slash and é come back unescaped, while the zero byte and U+2028 are
    // escaped again.
    const Json value = parseOk(R"(["\u00e9", "\ud83d\ude00", "a\u0000b", "\/\"\\\b\f\n\r\t", "\u2028"])");
    EXPECT_EQ(value[0].string_value(), "\xc3\xa9");
    EXPECT_EQ(value[1].string_value(), "\xf0\x9f\x98\x80");
    EXPECT_EQ(value[2].string_value(), std::string("a\0b", 3));
    EXPECT_EQ(value[3].string_value(), "/\"\\\b\f\n\r\t");
    EXPECT_EQ(value.dump(), "[\"\xc3\xa9\", \"\xf0\x9f\x98\x80\", \"a\\u0000b\", \"/\\\"\\\\\\b\\f\\n\\r\\t\", \"\\u2028\"]");
}

TEST(JsonParseTest, CharPointerInputEndsAtTheFirstZeroByte) {
    std::string err;
    // The literal is passed as a char pointer, so the length is found by looking for the zero byte
    // and the rest is never seen.
    EXPECT_EQ(Json::parse("[1]\0garbage", err).dump(), "[1]");
    EXPECT_EQ(err, "");
    // A std::string carries its length, here 3 + 1 + 7 = 11, so the zero byte is part of the text
    // and counts as trailing content.
    EXPECT_TRUE(Json::parse(std::string("[1]\0garbage", 11), err).is_null());
    EXPECT_TRUE(Json::parse(static_cast<const char*>(nullptr), err).is_null());
    EXPECT_NE(err, "");
}

TEST(JsonParseTest, CommentsOnlyWhenAsked) {
    const std::string text = "// head\n{\"a\": /* inline */ 1}\n";
    std::string err;
    EXPECT_TRUE(Json::parse(text, err).is_null());
    EXPECT_EQ(Json::parse(text, err, json11::COMMENTS).dump(), R"({"a": 1})");
    EXPECT_EQ(err, "");
}

TEST(JsonParseTest, DumpThenParseGivesAnEqualValue) {
    const Json original = Json::object{
        {"name", "t\u00e9st \"quoted\"\n"},
        {"nums", Json::array{0, -1, INT_MAX, 0.1, -1e-300, 123456.789}},
        {"flags", Json::array{true, false, nullptr}},
        {"nested", Json::object{{"empty", Json::object{}}, {"list", Json::array{}}}},
    };
    const std::string text = original.dump();
    // Equality holds for 0.1 and -1e-300 because 17 digits identify a double exactly. The second
    // check adds that dumping again gives the same bytes.
    EXPECT_EQ(parseOk(text), original);
    EXPECT_EQ(parseOk(text).dump(), text);
}

TEST(JsonValueTest, ComparesNumbersByValueAndOtherwiseByType) {
    EXPECT_EQ(Json(1), Json(1.0));
    EXPECT_NE(Json(1), Json(true));
    EXPECT_NE(Json("1"), Json(1));
    EXPECT_EQ(parseOk(R"({"a": [1, {"b": null}]})"), (Json::object{{"a", Json::array{1.0, Json::object{{"b", nullptr}}}}}));
    // Different types rank null, number, bool, string, array, object, whatever they hold: 99 sorts
    // before false, and "zz" before an empty array. Only within one type does the content decide.
    // Ints and doubles share the number rank, so 1 is below 1.5.
    EXPECT_LT(Json(), Json(0));
    EXPECT_LT(Json(99), Json(false));
    EXPECT_LT(Json(true), Json(""));
    EXPECT_LT(Json("zz"), Json(Json::array{}));
    EXPECT_LT(Json(Json::array{}), Json(Json::object{}));
    EXPECT_LT(Json(1), Json(1.5));
    EXPECT_LT(Json(Json::array{1, 2}), Json(Json::array{1, 3}));
    EXPECT_GE(Json("b"), Json("a"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(Json(nan), Json(nan));
}

namespace {
// Has no link to Json except to_json, which is enough for the constructor to accept it, also as
// the element of a vector.
struct Point {
    int x, y;
    Json to_json() const { return Json::array{x, y}; }
};
}  // namespace

TEST(JsonValueTest, BuildsFromContainersAndToJsonTypes) {
    EXPECT_EQ(Json(std::vector<int>{1, 2}).dump(), "[1, 2]");
    EXPECT_EQ(Json(std::map<std::string, double>{{"k", 0.5}}).dump(), R"({"k": 0.5})");
    EXPECT_EQ(Json(std::vector<Point>{{1, 2}, {3, 4}}).dump(), "[[1, 2], [3, 4]]");
    EXPECT_EQ(Json(std::map<std::string, std::vector<bool>>{{"f", {true}}}).dump(), R"({"f": [true]})");
    EXPECT_EQ(Json(std::string("text")).dump(), R"("text")");
    EXPECT_EQ(Json("chars").type(), Json::STRING);
    EXPECT_EQ(Json(nullptr).type(), Json::NUL);
}

TEST(JsonValueTest, HasShapeChecksMemberTypes) {
    const Json doc = parseOk(R"({"id": 3, "name": "x"})");
    std::string err;
    EXPECT_TRUE(doc.has_shape({{"id", Json::NUMBER}, {"name", Json::STRING}}, err));
    EXPECT_FALSE(doc.has_shape({{"id", Json::STRING}}, err));
    EXPECT_NE(err.find("id"), std::string::npos);
    EXPECT_FALSE(doc.has_shape({{"missing", Json::NUMBER}}, err));
    // An empty shape asks for no members but still requires an object, so a number fails.
    EXPECT_FALSE(Json(1).has_shape({}, err));
}

namespace {

// Standard text goes through a bulk reader first, and through the event parser that also takes
// comments only when the bulk reader gives up; text without comments must read the same both ways.
void expectSameAsWithComments(const std::string& text) {
    // Both strings start non-empty, so a path that forgets to clear its message on success differs
    // from one that does. For bad text the messages must match word for word, whichever reader
    // found the fault.
    std::string err = "stale";
    std::string errWithComments = "stale";
    const Json value = Json::parse(text, err);
    const Json withComments = Json::parse(text, errWithComments, json11::COMMENTS);
    EXPECT_EQ(err, errWithComments);
    // Dumps are stricter than ==, which treats the int 1 and the double 1.0 as equal, and likewise
    // -0 and -0.0. The two zeros dump differently, so a reader that picks the wrong number kind is
    // caught.
    EXPECT_EQ(value.dump(), withComments.dump());
}

}  // namespace

TEST(JsonParseTest, StandardTextReadsAsWithCommentsAllowed) {
    // Repeats the opening text, puts the inner text in the middle and closes each level, so one
    // helper builds both nested arrays and nested objects.
    auto nested = [](int depth, const char* open, const char* inner, const char* close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += inner;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    std::vector<std::string> texts;
    // Numbers at the int/double line, at the ends of the 64-bit ranges, at the ends of the double
    // range, malformed; one to a text, so that one the bulk reader refuses leaves the others to it.
    for (const char* number :
         {"123456789", "-12345678", "1234567890", "-123456789", "2147483648", "-2147483649", "0", "-0", "-0.0",
          "0.1", "1e2", "1E+2", "2.5e-3", "9223372036854775807", "-9223372036854775808", "9223372036854775808",
          "18446744073709551615", "18446744073709551616", "-9223372036854775809", "99999999999999999999999", "1e-400",
          "4.9406564584124654e-324", "1.7976931348623157e308", "1e400", "-1e400", "01", "1.", "-", "1e", "--1"}) {
        texts.push_back(std::string("[") + number + "]");
    }
    // The broken UTF-8 cases differ in kind: c3 lacks its second byte, ed a0 80 encodes a
    // surrogate, f4 90 80 80 lies beyond U+10FFFF, and c0 af is an overlong slash. The form feed
    // after [1] is not JSON whitespace. The texts that start with ef bb bf carry a byte order
    // mark, once with a document behind it and once alone.
    texts.insert(texts.end(), {
        // Objects: byte order of keys, repeated keys at every depth, empty and odd keys.
        R"({"b": 1, "a": {"x": 1, "x": [2]}, "b": {"k": null}, "": 0, "\u0000": 1, "é": 2})",
        R"({"k": [{"k": 1, "k": 2}], "k": [{"k": 3}]})",
        "{}", "[]", "[{}, [], [[]], {\"a\": {}}]",
        // Strings: escapes, surrogate pairs, lone surrogates, raw control bytes, broken UTF-8.
        R"(["\u00e9\ud83d\ude00\u2028", "\/\"\\\b\f\n\r\t", "a\u0000b", ""])",
        R"(["\udc00"])", R"(["\ud800"])", R"(["\ud800x"])", "[\"a\tb\"]", "[\"\xc3\"]", "[\"\xed\xa0\x80\"]",
        "[\"\xf4\x90\x80\x80\"]", "[\"\xc0\xaf\"]",
        // Layout around the document.
        " \t\r\n[true, false, null]\r\n ", "\xef\xbb\xbf{\"bom\": 1}", "\xef\xbb\xbf", "[1] 2", "[1]\x0c", "",
        " ", "[1,]", "{\"a\":1,}", "{\"a\"}", "{1: 2}", "tru", "nulls", "\"open",
        // Nesting at and past the limit.
        nested(Json::kMaxDepth, "[", "1", "]"), nested(Json::kMaxDepth + 1, "[", "1", "]"),
        nested(Json::kMaxDepth, "{\"k\":", "1", "}"), nested(Json::kMaxDepth + 1, "{\"k\":", "1", "}"),
        nested(1200, "[", "", "]"),
    });
    for (const std::string& text : texts) {
        // Cut to 120 characters because the nested texts would flood the failure output.
        SCOPED_TRACE(text.substr(0, 120));
        expectSameAsWithComments(text);
    }
}

TEST(JsonParseTest, ShippedDocumentsReadAsWithCommentsAllowed) {
    const std::vector<ShippedDocument> documents = shippedJsonDocuments();
    for (const ShippedDocument& document : documents) {
        SCOPED_TRACE(document.path.string());
        expectSameAsWithComments(document.text);
    }
    // Guards against an empty or shortened list, with which the loop would pass without comparing
    // much.
    EXPECT_GT(documents.size(), 100u);
}
