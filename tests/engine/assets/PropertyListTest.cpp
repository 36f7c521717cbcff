/*
 * Checks how property list XML becomes engine values, both from memory and from files. The plist
 * helper wraps a body in the usual prolog, and parseDictionary parses the result under the source
 * name test.plist, which the log checks look for. Faults are expected to show up as log messages
 * and missing entries, so many tests pair a look at the returned container with a CapturingLog.
 * The file tests at the end go through readDictionary and readArray with files written by the
 * TempAssets fixture.
 */
#include "engine/assets/PropertyList.h"

#include <gtest/gtest.h>

#include <string>

#include "TempAssets.h"
#include "engine/base/Log.h"

using engine::PropertyList;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// The body goes in as it is, without escaping, so a test can pass unclosed or misplaced elements
// as well as valid ones.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>";
}

ValueMap parseDictionary(const std::string& text) {
    return PropertyList::parseDictionary(text.data(), text.size(), "test.plist");
}

}  // namespace

TEST(PropertyListTest, ReadsEveryValueKindAndNesting) {
    // The values probe edge cases: blanks around 42 are dropped while a string of two blanks is
    // kept, and the base64 text is split over two lines that must join to aGVsbG8=, which decodes
    // to hello.
    const ValueMap root = parseDictionary(plist(R"(<dict>
        <key>name</key><string>Tom &amp; Jerry</string>
        <key>empty</key><string/>
        <key>spaces</key><string>  </string>
        <key>count</key><integer> 42 </integer>
        <key>negative</key><integer>-7</integer>
        <key>large</key><integer>4294967296</integer>
        <key>ratio</key><real>0.25</real>
        <key>on</key><true/>
        <key>off</key><false/>
        <key>when</key><date>2026-01-02T03:04:05Z</date>
        <key>blob</key><data>
            aGVs
            bG8=
        </data>
        <key>frames</key><dict>
            <key>a.png</key><dict><key>frame</key><string>{{0,0},{3,6}}</string></dict>
        </dict>
        <key>list</key><array><integer>1</integer><array><string>x</string></array><dict/></array>
    </dict>)"));

    EXPECT_EQ(root.at("name").asString(), "Tom & Jerry");
    EXPECT_EQ(root.at("empty").asString(), "");
    EXPECT_EQ(root.at("spaces").asString(), "  ");
    EXPECT_EQ(root.at("count").getType(), Value::Type::INTEGER);
    EXPECT_EQ(root.at("count").asInt(), 42);
    EXPECT_EQ(root.at("negative").asInt(), -7);
    // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit integer can hold, so it is
    // compared as a double, which represents it exactly.
    EXPECT_EQ(root.at("large").asDouble(), 4294967296.0);
    EXPECT_DOUBLE_EQ(root.at("ratio").asDouble(), 0.25);
    EXPECT_TRUE(root.at("on").asBool());
    EXPECT_EQ(root.at("off").getType(), Value::Type::BOOLEAN);
    EXPECT_FALSE(root.at("off").asBool());
    EXPECT_EQ(root.at("when").asString(), "2026-01-02T03:04:05Z");
    EXPECT_EQ(root.at("blob").asString(), "hello");

    const ValueMap& frames = root.at("frames").asValueMap();
    EXPECT_EQ(frames.at("a.png").asValueMap().at("frame").asString(), "{{0,0},{3,6}}");
    const ValueVector& list = root.at("list").asValueVector();
    // The size is asserted, not just expected, because the indexing below would be undefined on a
    // shorter list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asValueVector().at(0).asString(), "x");
    // An empty dict element must stay a map with no entries; the type check tells it apart from a
    // value of another kind.
    EXPECT_EQ(list[2].getType(), Value::Type::MAP);
    EXPECT_TRUE(list[2].asValueMap().empty());
}

TEST(PropertyListTest, BrokenDocumentsGiveEmptyResultsAndNameTheSource) {
    // The 120 characters of the cut document end inside the DOCTYPE line, so the parser never
    // reaches the plist element. The array case is well-formed XML and fails only because its root
    // has the wrong type.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not xml", "this is not a property list"},
        {"cut short", plist("<dict><key>a</key><string>b</string>").substr(0, 120)},
        {"array where a dictionary is wanted", plist("<array><string>a</string></array>")},
        {"empty plist element", plist("")},
        {"empty buffer", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case means the error looked for below has to come from this
        // document and not from an earlier one.
        engine::CapturingLog log;
        EXPECT_TRUE(parseDictionary(c.text).empty());
        EXPECT_TRUE(log.contains("test.plist", engine::LogLevel::Error));
    }
}

TEST(PropertyListTest, MalformedEntriesAreSkippedAndTheRestKept) {
    engine::CapturingLog log;
    // Each fault costs only its own entry. 12abc must not be read as 12, a rejected value takes
    // its key with it, and the string without a key must not attach to a neighbour. Of the
    // entries, only good survives.
    const ValueMap root = parseDictionary(plist(R"(<dict>
        <key>bad</key><integer>12abc</integer>
        <key>odd</key><color>red</color>
        <key>blob</key><data>not*base64</data>
        <string>value without key</string>
        <key>good</key><string>kept</string>
        <key>dangling</key>
    </dict>)"));
    EXPECT_EQ(root.size(), 1u);
    EXPECT_EQ(root.at("good").asString(), "kept");
    EXPECT_TRUE(log.contains("not an integer"));
    EXPECT_TRUE(log.contains("unknown element"));
    EXPECT_TRUE(log.contains("not base64"));
    EXPECT_TRUE(log.contains("value without a key"));
    EXPECT_TRUE(log.contains("key without a value"));
}

TEST(PropertyListTest, ArraysAtTheRootAndDeepNesting) {
    const std::string list = plist("<array><string>v1.mp4</string><string>v2.mp4</string></array>");
    const ValueVector videos = PropertyList::parseArray(list.data(), list.size(), "videos.plist");
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(videos[1].asString(), "v2.mp4");

    std::string deep;
    // Opening and closing tags balance, so the XML itself is valid and the depth limit is the only
    // thing that can object.
    for (int i = 0; i < PropertyList::kMaxDepth + 10; ++i) deep += "<array>";
    for (int i = 0; i < PropertyList::kMaxDepth + 10; ++i) deep += "</array>";
    engine::CapturingLog log;
    const std::string text = plist(deep);
    const ValueVector nested = PropertyList::parseArray(text.data(), text.size(), "deep.plist");
    // The outermost array keeps its one child: going past the limit drops the excess nesting but
    // does not empty the whole result.
    EXPECT_EQ(nested.size(), 1u);
    EXPECT_TRUE(log.contains("nesting too deep"));
}


using PropertyListFileTest = TempAssets;

TEST_F(PropertyListFileTest, ReadsThroughTheFileUtilitiesAndLogsAMissingFile) {
    writeFile("lang/en.plist", plist("<dict><key>hello</key><string>Hello</string></dict>"));
    EXPECT_EQ(PropertyList::readDictionary("lang/en.plist").at("hello").asString(), "Hello");

    engine::CapturingLog log;
    EXPECT_TRUE(PropertyList::readDictionary("lang/xx.plist").empty());
    EXPECT_TRUE(PropertyList::readArray("lang/xx.plist").empty());
    // Two failed reads, one as a dictionary and one as an array, must log one error each.
    EXPECT_EQ(log.count("lang/xx.plist", engine::LogLevel::Error), 2u);
}

// Every read reads the file: changed bytes are parsed anew, and a file with faults logs them at
// every read.
TEST_F(PropertyListFileTest, ReadsTheFileEveryTimeAndParsesOnlyWhatChanged) {
    writeFile("fx/a.plist", plist("<dict><key>rate</key><integer>3</integer></dict>"));
    EXPECT_EQ(PropertyList::readDictionary("fx/a.plist").at("rate").asInt(), 3);
    EXPECT_EQ(PropertyList::readDictionary("fx/a.plist").at("rate").asInt(), 3);
    // The same path now holds other content. A result kept from the earlier reads would still give
    // 3 and a single entry.
    writeFile("fx/a.plist", plist("<dict><key>rate</key><integer>12</integer><key>x</key><real>1.5</real></dict>"));
    const ValueMap changed = PropertyList::readDictionary("fx/a.plist");
    EXPECT_EQ(changed.at("rate").asInt(), 12);
    EXPECT_EQ(changed.size(), 2u);

    engine::CapturingLog log;
    writeFile("fx/a.plist", plist("<dict><key>rate</key><integer>many</integer><key>x</key><real>2</real></dict>"));
    // The integer many is rejected and x is kept, hence one entry. Reading twice without touching
    // the file must log the fault twice, which shows that the second read does not skip the parse.
    EXPECT_EQ(PropertyList::readDictionary("fx/a.plist").size(), 1u);
    EXPECT_EQ(PropertyList::readDictionary("fx/a.plist").size(), 1u);
    EXPECT_EQ(log.count("not an integer"), 2u);
    // Once the file is gone the read must come back empty, even though the same path was read
    // successfully just before.
    std::filesystem::remove(root_ / "fx/a.plist");
    EXPECT_TRUE(PropertyList::readDictionary("fx/a.plist").empty());
    EXPECT_TRUE(log.contains("fx/a.plist: empty or missing"));
}
