/*
 * Checks which text table the house side picks for a device language at start and for a language
 * set later. SetUp writes one table per language, the device language is set before the first
 * lookup, and the text returned names the table in use.
 */
#include "Building-Class/Common/Utils/BILocalizationStr.h"

#include <gtest/gtest.h>

#include "Classes/LanguageFilesFixture.h"
#include "Match3-Class/Common/Utils/LocalizationStr.h"

namespace {

using engine::LanguageType;

class BILocalizationStrTest : public LanguageFilesTest {
protected:
    void SetUp() override {
        LanguageFilesTest::SetUp();
        // Each table holds its own language word under the key "file". A Dutch table exists too,
        // so getting "english" for Dutch is a choice of the code and not the result of a missing
        // file.
        for (const char* word : {"english", "french", "polish", "dutch"})
            writeTable(std::string("bi_lan_") + word + ".plist", {{"file", word}});
    }
};

TEST_F(BILocalizationStrTest, PolishStartsInEnglishAndSwitchesOnRequest) {
    setDeviceLanguage("pl");
    EXPECT_EQ(building::LocalizationStr::getInstance()->getString("file"), "english");
    building::LocalizationStr::getInstance()->setLanguageType(LanguageType::POLISH);
    EXPECT_EQ(building::LocalizationStr::getInstance()->getString("file"), "polish");
}

TEST_F(BILocalizationStrTest, DutchUsesTheEnglishFileAtStartAndOnRequest) {
    setDeviceLanguage("nl");
    EXPECT_EQ(building::LocalizationStr::getInstance()->getString("file"), "english");
    building::LocalizationStr::getInstance()->setLanguageType(LanguageType::DUTCH);
    EXPECT_EQ(building::LocalizationStr::getInstance()->getString("file"), "english");
}

TEST_F(BILocalizationStrTest, FrenchStartsInFrench) {
    setDeviceLanguage("fr");
    EXPECT_EQ(building::LocalizationStr::getInstance()->getString("file"), "french");
}

TEST_F(BILocalizationStrTest, MissingKeyOrFileGivesEmptyTextAndNeverTheOnlineTexts) {
    // The online table holds the key with "_english" added and is loaded on the match-three side,
    // so empty text shows that the house lookup does not fall back to it.
    writeTable("tutorial_lan_online.plist", {{"tip_english", "online tip"}});
    LocalizationStr::getInstance()->initTutorialLanOnline();

    EXPECT_EQ(building::LocalizationStr::getInstance()->getString("tip"), "");
    building::LocalizationStr::getInstance()->setLanguageType(LanguageType::TURKISH);  // no such file here
    EXPECT_EQ(building::LocalizationStr::getInstance()->getString("file"), "");
}

}  // namespace
