// Every JSON document reader of the engine turns text that is no JSON into one fault and no
// document.
#include <gtest/gtest.h>

#include "engine/base/JsonDocumentParse.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "json/Json.h"

namespace {

// Works for the three parsers because their results share an errors list. The document pointer has
// a different name in each result, so the caller passes in whether it is set.
template <typename Result>
void expectOneNotJsonFault(const Result& result, bool hasDocument) {
    EXPECT_FALSE(hasDocument);
    // Stops here on a wrong count, since the lines below read errors[0].
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].place, "");
    // rfind with position 0 matches at the start only, so this is a prefix test.
    EXPECT_EQ(result.errors[0].message.rfind("not JSON: ", 0), 0u) << result.errors[0].message;
}

TEST(JsonDocumentParse, TextThatIsNoJsonGivesOneFaultAndNoDocument) {
    for (const char* text : {"", "{", "[1,", "nodes: []", "{\"a\": }"}) {
        SCOPED_TRACE(text);
        const auto layout = engine::LayoutDocument::parse(text);
        expectOneNotJsonFault(layout, layout.document != nullptr);
        const auto atlas = engine::SkeletonAtlas::parse(text);
        expectOneNotJsonFault(atlas, atlas.atlas != nullptr);
        const auto skeleton = engine::SkeletonData::parse(text);
        expectOneNotJsonFault(skeleton, skeleton.data != nullptr);
    }
}

}  // namespace

// The fault names its place in the text as written.
TEST(JsonDocumentParse, AFaultNamesItsPlaceInTheTextAsWritten) {
    for (const char* text : {"{\n  \"format\": \"layout\",\n  \"version\": 1 2\n}", "{\n  \"a\": tru e\n}",
                             "{\n  \"a\": \"line\nbreak\"\n}"}) {
        SCOPED_TRACE(text);
        std::string expected;
        // The parser's own message for the untouched text is the reference. A reader that altered
        // the text before parsing would report a different place.
        json11::Json::parse(text, expected);
        ASSERT_FALSE(expected.empty());
        const auto layout = engine::LayoutDocument::parse(text);
        ASSERT_EQ(layout.errors.size(), 1u);
        EXPECT_EQ(layout.errors[0].message, "not JSON: " + expected);
    }
}
