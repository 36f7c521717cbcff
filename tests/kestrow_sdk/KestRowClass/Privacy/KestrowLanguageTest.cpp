#include "kestrow_sdk/KestRowClass/Privacy/KestrowLanguage.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"

namespace {

struct LanguageCase {
    const char* code;
    const char* link;
    const char* button;
};

class KestrowLanguageTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    void TearDown() override { engine::Application::getInstance().reset(); }
};

TEST_P(KestrowLanguageTest, PicksTheTextsOfTheDeviceLanguage) {
    engine::Application::getInstance().setCurrentLanguageCode(GetParam().code);
    KestrowLanguage::getInstance()->init();
    EXPECT_EQ(KestrowLanguage::_privacyLink, GetParam().link);
    EXPECT_EQ(KestrowLanguage::_privacyButton, GetParam().button);
    EXPECT_FALSE(KestrowLanguage::_privacyDes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KestrowLanguageTest,
    ::testing::Values(LanguageCase{"en", "Privacy Policy", "Accept"}, LanguageCase{"nl", "Privacy Policy", "Accept"},
                      LanguageCase{"nb", "Privacy Policy", "Accept"}, LanguageCase{"xx", "Privacy Policy", "Accept"},
                      LanguageCase{"ro", "Politica de confidentialitate", "Accept"},
                      LanguageCase{"zh", "隐私政策", "接受"}, LanguageCase{"de", "Datenschutz-Bestimmungen", "Akzeptieren"},
                      LanguageCase{"in", "Kebijakan Privasi", "Terima"},
                      LanguageCase{"tl", "Patakaran sa Pagkapribado", "Tanggapin"}),
    [](const auto& info) { return std::string(info.param.code[0] ? info.param.code : "empty"); });

TEST(KestrowLanguageTexts, EnglishDescriptionIsTheFallback) {
    engine::Application::getInstance().setCurrentLanguageCode("nl");
    KestrowLanguage::getInstance()->init();
    EXPECT_EQ(KestrowLanguage::_privacyDes,
              "To continue, you need to confirm that you have read and agree to our Privacy Policy");
    engine::Application::getInstance().reset();
}

}  // namespace
