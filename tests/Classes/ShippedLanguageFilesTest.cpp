// The shipped language tables: every language of a side carries the keys of its English table,
// with a text for each, and every online tutorial text has its English fall-back.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"

namespace {

// Reads the languages of a side from the file names in the assets folder, so a new table is tested
// without a list to extend. The parameterised test takes a file prefix, collects the words after
// it ("m3_lan_english.plist" gives "english": 20 characters less 7 for the prefix and 6 for
// ".plist") and holds each table against the English one. The fixture resets the shared FileUtils
// before and after a test, so the resource root set here does not reach other tests.
std::set<std::string> languagesOf(const std::string& prefix) {
    std::set<std::string> words;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(MARLOWEN_SOURCE_DIR) + "/assets")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".plist")
            words.insert(name.substr(prefix.size(), name.size() - prefix.size() - 6));
    }
    return words;
}

class ShippedLanguageFiles : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().reset();
        engine::FileUtils::getInstance().setResourceRoot(std::string(MARLOWEN_SOURCE_DIR) + "/assets");
    }
    void TearDown() override { engine::FileUtils::getInstance().reset(); }
};

TEST_P(ShippedLanguageFiles, EveryLanguageHasTheEnglishKeys) {
    const std::string prefix = GetParam();
    const std::set<std::string> words = languagesOf(prefix);
    ASSERT_TRUE(words.count("english"));
    // With English alone the loop would compare that table with itself and prove nothing.
    ASSERT_GE(words.size(), 2u);

    const engine::ValueMap english = engine::PropertyList::readDictionary(prefix + "english.plist");
    ASSERT_FALSE(english.empty());
    for (const std::string& word : words) {
        const engine::ValueMap table = engine::PropertyList::readDictionary(prefix + word + ".plist");
        // Equal sizes together with the key search below mean equal key sets: an extra key in a
        // translation shows here, a missing one there.
        EXPECT_EQ(table.size(), english.size()) << word;
        for (const auto& [key, text] : english) {
            auto found = table.find(key);
            ASSERT_NE(found, table.end()) << word << " lacks " << key;
            EXPECT_FALSE(found->second.asString().empty()) << word << " " << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, ShippedLanguageFiles, ::testing::Values("m3_lan_", "bi_lan_"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

TEST_F(ShippedLanguageFiles, EveryOnlineTutorialTextHasAnEnglishEntry) {
    const engine::ValueMap online = engine::PropertyList::readDictionary("tutorial_lan_online.plist");
    ASSERT_FALSE(online.empty());
    for (const auto& [key, text] : online) {
        // Cuts the language off at the last underscore, so a base name may hold underscores
        // itself: "a_b_german" looks for "a_b_english".
        const std::string base = key.substr(0, key.rfind('_'));
        EXPECT_TRUE(online.count(base + "_english")) << key;
    }
}

}  // namespace
