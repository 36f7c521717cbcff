/*
 * Feeds JSON layout text to LayoutDocument::parse and checks the two parts of its result: the
 * document tree and the list of errors, each with a place and a message. One well-formed layout
 * covers the accepting side. A table of texts, most of them wrapped by withNode, covers faults,
 * and two parameterized tests run over it: one checks the reported place, the other that a leading
 * byte-order mark leaves the errors unchanged. The last tests use faulty but readable input and
 * look at what stays in the document beside the errors.
 */
#include "engine/layout/LayoutDocument.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

// The callbacks are listed late before early so that the sorting shows. The last keyframe sits at
// 0.5 in a timeline 0.5 long, and another timeline has duration 0; both must parse without an
// error, so a time equal to the duration counts as inside.
const char* kLayout = R"({
  "format": "layout", "version": 1, "autoPlay": "in",
  "timelines": [
    { "name": "in", "duration": 0.5,
      "callbacks": [ { "time": 0.4, "name": "late" }, { "time": 0.1, "name": "early" } ],
      "sounds": [ { "time": 0.2, "file": "sfx.mp3" } ] },
    { "name": "Default Timeline", "duration": 0 }
  ],
  "root": {
    "class": "Layer",
    "customProperties": [ { "name": "rainbowBeat", "type": "float", "value": 0.5 } ],
    "children": [
      { "class": "Sprite", "member": "sp", "memberTarget": "owner",
        "properties": [
          { "name": "position", "type": "position", "value": [1, 2] },
          { "name": "displayFrame", "type": "spriteFrame", "value": { "frame": "a.png" } },
          { "name": "ccControl", "type": "controlSelector",
            "value": { "selector": "OnClickLayoutButton", "events": [ "touchDown", "touchUpInside" ] } }
        ],
        "keyframes": { "in": { "position": [
          { "time": 0, "value": [0, 0], "easing": { "type": "in", "rate": 3 } },
          { "time": 0.5, "value": [10, 0], "easing": "elasticOut" } ] } } },
      { "class": "LayoutFile", "member": "ice",
        "properties": [ { "name": "file", "type": "file", "value": "ice.ccbi" } ] }
    ]
  }
})";

TEST(LayoutDocument, ParsesTreeTimelinesAndChannels) {
    // The result is kept in a local because doc, in, root and sprite below all point into the
    // document it holds.
    auto result = LayoutDocument::parse(kLayout);
    // The message operand runs only when the assertion fails, that is when errors has an entry, so
    // errors[0] exists whenever it is read.
    ASSERT_TRUE(result.errors.empty()) << formatLayoutError("f", result.errors[0]);
    const LayoutDocument& doc = *result.document;
    EXPECT_EQ(doc.autoPlay(), "in");
    const LayoutTimeline* in = doc.findTimeline("in");
    ASSERT_NE(in, nullptr);
    ASSERT_EQ(in->callbacks.size(), 2u);
    EXPECT_EQ(in->callbacks[0].name, "early");  // sorted by time
    EXPECT_EQ(in->sounds[0].file, "sfx.mp3");

    const LayoutNodeSpec& root = doc.root();
    ASSERT_EQ(root.customProperties.size(), 1u);
    EXPECT_EQ(root.customProperties[0].type, LayoutCustomType::Float);
    ASSERT_EQ(root.children.size(), 2u);

    const LayoutNodeSpec& sprite = root.children[0];
    EXPECT_EQ(sprite.member, "sp");
    EXPECT_EQ(sprite.memberTarget, LayoutTarget::Owner);
    ASSERT_EQ(sprite.properties.size(), 3u);
    // number() takes an index into the value array: [1, 2] gives 2 at index 1.
    EXPECT_EQ(sprite.properties[0].number(1), 2);
    EXPECT_EQ(sprite.properties[1].spriteFrame().frame, "a.png");
    LayoutControlBinding binding = sprite.properties[2].controlBinding();
    EXPECT_EQ(binding.selector, "OnClickLayoutButton");
    // The event names combine into one bit mask, so their order in the text doesn't matter to this
    // comparison.
    EXPECT_EQ(binding.events, kLayoutTouchDown | kLayoutTouchUpInside);

    const auto& keys = sprite.keyframes.at("in").at("position");
    ASSERT_EQ(keys.size(), 2u);
    // Easing comes in two forms. The object {"type": "in", "rate": 3} carries its parameter, while
    // the bare string "elasticOut" names only the type and gets 0.3 as its parameter.
    EXPECT_EQ(keys[0].easing.type, LayoutEasingType::In);
    EXPECT_EQ(keys[0].easing.parameter, 3);
    EXPECT_EQ(keys[1].easing.type, LayoutEasingType::ElasticOut);
    EXPECT_FLOAT_EQ(keys[1].easing.parameter, 0.3f);

    // A node of class LayoutFile counts as a nested file, and its path comes from the property
    // named "file".
    EXPECT_TRUE(root.children[1].isNestedFile());
    EXPECT_EQ(root.children[1].nestedFile(), "ice.ccbi");
}

// A document around one node, for the fault table.
std::string withNode(const std::string& node, const std::string& timelines = R"([{"name": "in", "duration": 1}])") {
    // Both arguments are pasted in as raw JSON, so a caller can pass malformed nodes or timelines.
    // By default there is one timeline "in" of length 1: keyframes under "in" are accepted up to
    // time 1, and those under another name are a fault.
    return R"({"format": "layout", "version": 1, "timelines": )" + timelines + R"(, "root": )" + node + "}";
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores. An empty place marks text that isn't JSON at all.
struct FaultCase {
    const char* name;
    std::string text;
    const char* place;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaultCase. Failures then show the case name instead of the struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class LayoutDocumentFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LayoutDocumentFaults, NamesThePlaceAndKeepsTheRest) {
    auto result = LayoutDocument::parse(GetParam().text);
    // Exactly one error is expected, so a fault that sets off follow-up errors fails too. When
    // this fails with a non-empty list there are at least two errors, which makes errors[1] valid
    // to print.
    ASSERT_EQ(result.errors.size(), 1u) << (result.errors.empty() ? "" : result.errors[1].message);
    EXPECT_EQ(result.errors[0].place, GetParam().place) << result.errors[0].message;
}

// Each text holds a single fault. Places are paths from the top of the document with zero-based
// indexes, and they stop at the faulty element, not at the field inside it: a byte of 256 gives
// root.properties[0]. Where two entries conflict the later one is named, so a second "in" gives
// timelines[1], and time 0.2 after 0.5 gives rotation[1].
INSTANTIATE_TEST_SUITE_P(
    All, LayoutDocumentFaults,
    ::testing::Values(
        FaultCase{"NotJson", "[1,", ""},
        FaultCase{"WrongVersion", R"({"format": "layout", "version": 2, "root": {"class": "Node"}})", "version"},
        FaultCase{"NoRoot", R"({"format": "layout", "version": 1})", "root"},
        FaultCase{"NodeWithoutClass", withNode(R"({"class": "Node", "children": [{"name": "x"}]})"), "root.children[0]"},
        FaultCase{"UnknownPropertyType",
                  withNode(R"({"class": "Node", "properties": [{"name": "a", "type": "colour", "value": 1}]})"),
                  "root.properties[0]"},
        FaultCase{"WrongShape",
                  withNode(R"({"class": "Node", "properties": [{"name": "position", "type": "position", "value": [1]}]})"),
                  "root.properties[0]"},
        FaultCase{"ByteOutOfRange",
                  withNode(R"({"class": "Node", "properties": [{"name": "opacity", "type": "byte", "value": 256}]})"),
                  "root.properties[0]"},
        FaultCase{"UnknownControlEvent",
                  withNode(R"({"class": "Node", "properties": [{"name": "c", "type": "controlSelector",
                               "value": {"selector": "s", "events": ["tap"]}}]})"),
                  "root.properties[0]"},
        FaultCase{"CustomPropertyOfWrongType",
                  withNode(R"({"class": "Node", "customProperties": [{"name": "n", "type": "int", "value": 0.5}]})"),
                  "root.customProperties[0]"},
        FaultCase{"KeyframesOfUnknownTimeline",
                  withNode(R"({"class": "Node", "keyframes": {"out": {"rotation": [{"time": 0, "value": 1}]}}})"),
                  "root.keyframes.out"},
        FaultCase{"KeyframeAfterEnd",
                  withNode(R"({"class": "Node", "keyframes": {"in": {"rotation": [{"time": 1.5, "value": 1}]}}})"),
                  "root.keyframes.in.rotation[0]"},
        FaultCase{"KeyframesOutOfOrder",
                  withNode(R"({"class": "Node", "keyframes": {"in": {"rotation": [{"time": 0.5, "value": 1},
                               {"time": 0.2, "value": 2}]}}})"),
                  "root.keyframes.in.rotation[1]"},
        FaultCase{"UnknownEasing",
                  withNode(R"({"class": "Node", "keyframes": {"in": {"rotation": [{"time": 0, "value": 1,
                               "easing": "wobble"}]}}})"),
                  "root.keyframes.in.rotation[0]"},
        FaultCase{"KeyframeValueOfWrongShape",
                  withNode(R"({"class": "Node", "keyframes": {"in": {"opacity": [{"time": 0, "value": -1}]}}})"),
                  "root.keyframes.in.opacity[0]"},
        FaultCase{"DuplicateTimeline",
                  withNode(R"({"class": "Node"})", R"([{"name": "in", "duration": 1}, {"name": "in", "duration": 2}])"),
                  "timelines[1]"},
        FaultCase{"SoundAfterEnd",
                  withNode(R"({"class": "Node"})", R"([{"name": "in", "duration": 1, "sounds": [{"time": 2, "file": "a"}]}])"),
                  "timelines[0].sounds[0]"},
        FaultCase{"AutoPlayOfUnknownTimeline",
                  R"({"format": "layout", "version": 1, "autoPlay": "x", "root": {"class": "Node"}})", "autoPlay"},
        FaultCase{"NestedFileWithoutFile", withNode(R"({"class": "LayoutFile"})"), "root"},
        FaultCase{"NestedFileWithChildren",
                  withNode(R"({"class": "LayoutFile", "properties": [{"name": "file", "type": "file", "value": "a"}],
                               "children": [{"class": "Node"}]})"),
                  "root"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Text that only the SAX parser reads (here a byte-order mark) gives the same faults.
TEST_P(LayoutDocumentFaults, AByteOrderMarkChangesNothing) {
    // GTEST_SKIP returns from the test, so nothing below runs for such a case.
    if (std::string(GetParam().place).empty()) GTEST_SKIP() << "no JSON at all";
    const auto plain = LayoutDocument::parse(GetParam().text);
    const auto marked = LayoutDocument::parse("\xef\xbb\xbf" + GetParam().text);
    // Must be an ASSERT: the loop indexes both lists by the size of one.
    ASSERT_EQ(marked.errors.size(), plain.errors.size());
    // The formatted line holds place and message, so both are compared at once, and in order.
    for (size_t i = 0; i < plain.errors.size(); ++i)
        EXPECT_EQ(formatLayoutError("f", marked.errors[i]), formatLayoutError("f", plain.errors[i]));
}

// As a hand-edited file may be: members out of order, a repeated key. Members read in key order
// and the last of a repeated key counts, however the text is read.
TEST(LayoutDocument, ReadsMembersInKeyOrderAndTheLastOfARepeatedKey) {
    // The first "in" holds a bad value that would add a third error if it were read. "zoom" comes
    // before "out" in the text, yet the errors are expected as out, then zoom. Neither names a
    // timeline, since withNode declares just "in".
    const std::string node = withNode(R"({"class": "Sprite", "class": "Node", "keyframes": {
        "zoom": {}, "in": {"rotation": [{"time": 0, "value": "bad"}]}, "out": {},
        "in": {"rotation": [{"time": 0, "value": 90}]}}})");
    // The same text is read twice, plain and behind a byte-order mark, and has to give the same
    // outcome both times.
    for (const std::string& text : {node, "\xef\xbb\xbf" + node}) {
        SCOPED_TRACE(text.substr(0, 3));
        const auto result = LayoutDocument::parse(text);
        // Errors don't prevent a document here, and root() below dereferences it, so a null must
        // stop the test.
        ASSERT_NE(result.document, nullptr);
        const LayoutNodeSpec& root = result.document->root();
        EXPECT_EQ(root.className, "Node");
        ASSERT_EQ(root.keyframes.at("in").at("rotation").size(), 1u);
        EXPECT_EQ(root.keyframes.at("in").at("rotation")[0].value.int_value(), 90);
        ASSERT_EQ(result.errors.size(), 2u);
        EXPECT_EQ(result.errors[0].place, "root.keyframes.out");
        EXPECT_EQ(result.errors[1].place, "root.keyframes.zoom");
    }
}

// The bad position is left out and the valid rotation moves up to index 0 of the parsed
// properties. The index in the error counts entries in the text, where position is the one at 0.
TEST(LayoutDocument, DropsOnlyTheFaultyPiece) {
    auto result = LayoutDocument::parse(withNode(R"({"class": "Node", "properties": [
        {"name": "position", "type": "position", "value": "here"},
        {"name": "rotation", "type": "degrees", "value": 45}]})"));
    ASSERT_EQ(result.errors.size(), 1u);
    ASSERT_EQ(result.document->root().properties.size(), 1u);
    EXPECT_EQ(result.document->root().properties[0].name, "rotation");
    // Pins the full wording: file name, place, then a message that names the property and the
    // expected shape.
    EXPECT_EQ(formatLayoutError("a.ccbi", result.errors[0]),
              "a.ccbi: root.properties[0]: property \"position\": expected an array of two numbers");
}

}  // namespace
}  // namespace engine
