/*
 * Checks which language file a text lookup reads and when it falls back to the online tutorial
 * table. The file is chosen from the device language when the singleton is first used and changes
 * after that only through setLanguageType. The online table is loaded by initTutorialLanOnline and
 * searched with the device language as a key suffix. Tests therefore write or remove files and set
 * the device language before their first getInstance call.
 */
#include "Match3-Class/Common/Utils/LocalizationStr.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Classes/LanguageFilesFixture.h"
#include "Match3-Class/Common/M3GVar.h"

namespace {

using engine::LanguageType;

// Each word is both the tail of a file name and the text of its "file" entry: "french" gives
// m3_lan_french.plist, where "file" reads "french".
const char* const kFileWords[] = {"english", "chinese", "french", "italian", "german", "spanish", "dutch",
                                  "russian", "korean", "japanese", "hungarian", "portuguese", "arabic",
                                  "norwegian", "polish", "turkish", "ukrainian", "romanian", "bulgarian",
                                  "thai", "hindi", "malay", "indonesian", "vietnamese", "filipino"};

// Every language has a file here whose "file" entry names it, so a lookup shows which file was read.
class LocalizationStrTest : public LanguageFilesTest {
protected:
    void SetUp() override {
        LanguageFilesTest::SetUp();
        for (const char* word : kFileWords) writeTable(std::string("m3_lan_") + word + ".plist", {{"file", word}});
    }
};

// One row: the device language code, the language asked for later, and the file expected at first
// use and after the request.
struct LanguageCase {
    const char* code;
    LanguageType language;
    const char* atStart;
    const char* onRequest;
};

// GoogleTest finds this by name and prints the code, such as "pl", in its messages instead of the
// raw bytes of the struct.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << '"' << c.code << '"'; }

class LanguageFileChoice : public LocalizationStrTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageFileChoice, StartsWithOneFileAndSwitchesToTheRequestedOne) {
    const LanguageCase& c = GetParam();
    // Has to come before the first getInstance call, which settles the starting file.
    setDeviceLanguage(c.code);
    EXPECT_EQ(LocalizationStr::getInstance()->getString("file"), c.atStart);

    LocalizationStr::getInstance()->setLanguageType(c.language);
    EXPECT_EQ(LocalizationStr::getInstance()->getString("file"), c.onRequest);
}

// Polish, Hungarian, Vietnamese and Filipino devices start in English and get their own file only
// on request. Dutch and Norwegian stay English even then, although files for them exist, and so
// does a value outside the enum. Test names join the expected word and the code, as in
// "polish_pl"; the code keeps the four "english" rows apart.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageFileChoice,
    ::testing::Values(LanguageCase{"en", LanguageType::ENGLISH, "english", "english"},
                      LanguageCase{"fr", LanguageType::FRENCH, "french", "french"},
                      LanguageCase{"ar", LanguageType::ARABIC, "arabic", "arabic"},
                      LanguageCase{"pl", LanguageType::POLISH, "english", "polish"},
                      LanguageCase{"hu", LanguageType::HUNGARIAN, "english", "hungarian"},
                      LanguageCase{"nl", LanguageType::DUTCH, "english", "english"},
                      LanguageCase{"nb", LanguageType::NORWEGIAN, "english", "english"},
                      LanguageCase{"vi", LanguageType::VIETNAMESE, "english", "vietnamese"},
                      LanguageCase{"tl", LanguageType::FILIPINO, "english", "filipino"},
                      LanguageCase{"xx", static_cast<LanguageType>(99), "english", "english"}),
    [](const auto& info) { return std::string(info.param.onRequest) + "_" + info.param.code; });

TEST_F(LocalizationStrTest, KeepsTheFirstFileWhenTheDeviceLanguageChangesLater) {
    setDeviceLanguage("fr");
    // This call alone fixes the French file; the change to "de" comes too late to matter.
    LocalizationStr::getInstance();
    setDeviceLanguage("de");
    EXPECT_EQ(LocalizationStr::getInstance()->getString("file"), "french");
}

// The online table was never loaded here, so the direct online lookup of "file" is empty even
// though the language table has that key.
TEST_F(LocalizationStrTest, MissingKeyWithEmptyOnlineTableGivesEmptyText) {
    EXPECT_EQ(LocalizationStr::getInstance()->getString("no_such_key"), "");
    EXPECT_EQ(LocalizationStr::getInstance()->getStringFormTutorialLanOnline("file"), "");
}

TEST_F(LocalizationStrTest, NumbersReadAsDecimalText) {
    // Replaces the fixture's English file before the singleton reads it. An integer entry comes
    // back as its digits and an empty string element as empty text.
    writeRaw("m3_lan_english.plist",
             "<plist version=\"1.0\"><dict><key>count</key><integer>12</integer><key>blank</key><string/>"
             "</dict></plist>");
    EXPECT_EQ(LocalizationStr::getInstance()->getString("count"), "12");
    EXPECT_EQ(LocalizationStr::getInstance()->getString("blank"), "");
}

// Online keys are a base key, an underscore and a language word, so "tip" is looked up as
// "tip_dutch" on a Dutch device. The level type takes part in choosing the online file and must be
// set before initTutorialLanOnline.
class TutorialOnlineTest : public LocalizationStrTest {
protected:
    void SetUp() override {
        LocalizationStrTest::SetUp();
        M3GVar::_levelType = 1;
        writeTable("tutorial_lan_online.plist", {{"tip_english", "tip in English"},
                                                 {"tip_dutch", "tip in Dutch"},
                                                 {"tip_norwegian", "tip in Norwegian"},
                                                 {"tip_vietnamse", "tip in Vietnamese"},
                                                 {"tip_vietnamese", "wrong spelling"},
                                                 {"file_english", "online file entry"},
                                                 {"only_polish_polish", "Polish only"}});
    }
};

TEST_F(TutorialOnlineTest, TriesTheDeviceSuffixThenEnglish) {
    struct Case {
        const char* code;
        const char* key;
        const char* text;
    };
    // With "pl", "tip" has no Polish entry and falls back to "tip_english", while "only_polish"
    // finds "only_polish_polish". With "en" the latter has neither a device nor an English entry,
    // so the result is empty. Dutch and Norwegian do have online texts, unlike in the choice of
    // language file.
    const Case cases[] = {
        {"nl", "tip", "tip in Dutch"},       {"nb", "tip", "tip in Norwegian"}, {"vi", "tip", "tip in Vietnamese"},
        {"pl", "tip", "tip in English"},     {"en", "tip", "tip in English"},   {"pl", "only_polish", "Polish only"},
        {"en", "only_polish", ""},           {"fr", "absent", ""},
    };
    LocalizationStr::getInstance()->initTutorialLanOnline();
    for (const Case& c : cases) {
        // The device language is read anew by every online lookup.
        setDeviceLanguage(c.code);
        EXPECT_EQ(LocalizationStr::getInstance()->getString(c.key), c.text) << c.code << " " << c.key;
    }
}

// "file" exists in both tables. getString asks the language table first and gets "english"; the
// direct online lookup skips it and finds "file_english".
TEST_F(TutorialOnlineTest, LanguageTableWinsOverTheOnlineTable) {
    LocalizationStr::getInstance()->initTutorialLanOnline();
    EXPECT_EQ(LocalizationStr::getInstance()->getString("file"), "english");
    EXPECT_EQ(LocalizationStr::getInstance()->getStringFormTutorialLanOnline("file"), "online file entry");
}

TEST_F(TutorialOnlineTest, MissingLanguageFileFallsThroughToTheOnlineTable) {
    // Removed before the first getInstance call, so the language table has nothing and even "file"
    // is answered online.
    std::filesystem::remove(root_ / "m3_lan_english.plist");
    LocalizationStr::getInstance()->initTutorialLanOnline();
    EXPECT_EQ(LocalizationStr::getInstance()->getString("tip"), "tip in English");
    EXPECT_EQ(LocalizationStr::getInstance()->getString("file"), "online file entry");
}

TEST_F(TutorialOnlineTest, LevelSetFileIsPreferredAndTheCommonFileIsTheFallBack) {
    writeTable("2tutorial_lan_online.plist", {{"tip_english", "tip of level set 2"}});

    LocalizationStr::getInstance()->initTutorialLanOnline();  // level type 1 has no file of its own
    EXPECT_EQ(LocalizationStr::getInstance()->getString("tip"), "tip in English");

    // The level type is put in front of the file name, so 2 selects 2tutorial_lan_online.plist.
    // The table is loaded again for the new type; its single entry is "tip_english", which is why
    // the online "file" is gone afterwards.
    M3GVar::_levelType = 2;
    LocalizationStr::getInstance()->initTutorialLanOnline();
    EXPECT_EQ(LocalizationStr::getInstance()->getString("tip"), "tip of level set 2");
    EXPECT_EQ(LocalizationStr::getInstance()->getString("file"), "english");
    EXPECT_EQ(LocalizationStr::getInstance()->getStringFormTutorialLanOnline("file"), "")
        << "the whole online table is replaced";
}

}  // namespace
