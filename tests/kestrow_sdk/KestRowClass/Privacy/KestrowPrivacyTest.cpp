/*
 * Exercises the privacy prompt's stored state, the once-made decision whether the device is in the
 * EU, and their effect on the ad banner. A fake Java application supplies the country code and
 * keeps the preferences, so restart() stands for a new process that finds the old values. The ad
 * singleton has a life of its own: the fixture destroys it before and after a test, and a test
 * that restarts drops it by hand where the banner's state matters.
 */
#include "kestrow_sdk/KestRowClass/Privacy/KestrowPrivacy.h"

#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"
#include "platform/FakeJavaApplication.h"

namespace {

using platform::FakeJavaApplication;

KestrowPrivacy* privacy() { return KestrowPrivacy::getInstance(); }
bool bannerVisible() { return ad::AdUtils::shared()->banner->isVisible(); }

class KestrowPrivacyTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        testsupport::ServiceTest::SetUp();
        ad::AdUtils::destroyInstance();
    }
    void TearDown() override {
        ad::AdUtils::destroyInstance();
        testsupport::ServiceTest::TearDown();
    }
    void useCountry(const std::string& code) {
        platform::DeviceFacts facts = deviceFacts();
        facts.countryCode = code;
        FakeJavaApplication::shared().install(java, facts);
    }
};

TEST_F(KestrowPrivacyTest, TheFirstRunMakesThePromptDueAndLaterRunsDoNot) {
    EXPECT_EQ(privacy()->getPrivacyPromptState(), KestrowPrivacy::kPromptNeverSet);
    privacy()->init("https://example.org/privacy");
    EXPECT_EQ(privacy()->getPrivacyURL(), "https://example.org/privacy");
    EXPECT_EQ(privacy()->getPrivacyPromptState(), KestrowPrivacy::kPromptDue);
    EXPECT_EQ(FakeJavaApplication::shared().storedInt("PrivacyPromptState"), 1);
    EXPECT_FALSE(bannerVisible()) << "the first run hides the banner";

    privacy()->setPrivacyPromptState(KestrowPrivacy::kPromptConfirmed);
    restart();
    // Drops the banner that the first run hid, so the visibility checked below is what the second
    // start itself leaves.
    ad::AdUtils::destroyInstance();
    privacy()->init("https://example.org/privacy");
    EXPECT_EQ(privacy()->getPrivacyPromptState(), KestrowPrivacy::kPromptNotDue)
        << "a confirmation lasts only until the next start";
    EXPECT_TRUE(bannerVisible());
}

TEST_F(KestrowPrivacyTest, TheEUDecisionIsMadeOnceFromTheExactCode) {
    struct Case {
        const char* country;
        bool inEU;
    };
    for (const Case& c : {Case{"GB", true}, Case{"HR", true}, Case{"gb", false}, Case{"", false}, Case{"US", false}}) {
        SCOPED_TRACE(c.country);
        // The EU decision is stored, so it must go before the restart; otherwise "gb" would read
        // back the true decided for "HR".
        FakeJavaApplication::shared().erasePreferences();
        restart();
        useCountry(c.country);
        EXPECT_EQ(privacy()->isEUCountry(), c.inEU);
        // The default of -1 tells a decision that was never stored apart from a stored 0.
        EXPECT_EQ(FakeJavaApplication::shared().storedInt("IsEUCountryState", -1), c.inEU ? 1 : 0);
        // Picks a country with the opposite answer, "US" after true and "FR" after false, so a
        // decision made anew would flip and be noticed.
        useCountry(c.inEU ? "US" : "FR");
        EXPECT_EQ(privacy()->isEUCountry(), c.inEU) << "a later change of the country changes nothing";
    }
}

TEST_F(KestrowPrivacyTest, NoPromptIsShownWhenItIsNotDueOrOutsideTheEU) {
    useCountry("US");
    privacy()->setPrivacyPromptState(KestrowPrivacy::kPromptDue);
    // Hidden by hand, so a visible banner afterwards proves that showPrivacy() brings it back when
    // it declines to prompt.
    ad::AdUtils::shared()->banner->visibleHide();
    EXPECT_FALSE(privacy()->showPrivacy());
    EXPECT_TRUE(bannerVisible());
    // Without the erase the "US" decision would still hold and "DE" would not count as EU, leaving
    // two reasons for no prompt instead of one.
    FakeJavaApplication::shared().erasePreferences();
    restart();
    useCountry("DE");
    privacy()->setPrivacyPromptState(KestrowPrivacy::kPromptNotDue);
    ad::AdUtils::shared()->banner->visibleHide();
    EXPECT_FALSE(privacy()->showPrivacy());
    EXPECT_TRUE(bannerVisible());
}

}  // namespace
