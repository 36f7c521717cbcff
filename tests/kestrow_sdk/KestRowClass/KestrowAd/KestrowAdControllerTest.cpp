/*
 * Exercises the controllers that sit above single ad placements: one maps named positions to
 * full-screen placements, one rotates the map icon, one serves the table strip. Tests first store
 * an ad list and write creative folders into the writable directory, then register the placement,
 * which picks both up. They then watch three things: which placement answers for a position, which
 * list index a rotation ends on, and when a device id reaches a placement. Folders left on disk
 * show which ads a rotation has tried.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAdController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CreativeFixture.h"
#include "ServiceTest.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowIconAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowTableViewAdController.h"

namespace {

namespace fs = std::filesystem;

class KestrowAdControllerTest : public testsupport::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        forget();
    }
    void TearDown() override {
        forget();
        ServiceTest::TearDown();
    }
    // The controllers are singletons, so registered positions and rotation indexes would carry
    // over into the next test. This runs after the base set-up and before the base tear-down,
    // while the base fixture's environment is in place.
    static void forget() {
        KestrowAdController::getInstance()->reset();
        KestrowIconAdController::getInstance()->reset();
        KestrowTableViewAdController::getInstance()->reset();
    }

    static std::string writable() { return engine::FileUtils::getInstance().getWritablePath(); }
    // Stores a list of `count` ads named "<prefix>0".. and writes complete creatives for some of
    // them and incomplete ones (no full-screen layout) for others.
    static void storeAds(const std::string& placementId, const std::string& prefix, int count,
                         std::initializer_list<int> complete, std::initializer_list<int> incomplete = {}) {
        json11::Json::array list;
        for (int i = 0; i < count; ++i) {
            // Each entry is package, ad id, folder name. With prefix "t", entry 2 is "com.t",
            // "t2", "t2", so the ads of one list share a package and differ in id and folder. An
            // index in neither list gets an entry but no folder.
            list.push_back(json11::Json::array{"com." + prefix, prefix + std::to_string(i), prefix + std::to_string(i)});
        }
        for (int i : complete) testsupport::writeCreativeFolder(writable(), prefix + std::to_string(i));
        testsupport::CreativeParts broken;
        broken.interstitialLayout = false;
        for (int i : incomplete) testsupport::writeCreativeFolder(writable(), prefix + std::to_string(i), broken);
        KestrowFile::getInstance()->setAdDataArrayString(placementId, json11::Json(list).dump());
    }
    static KestrowAdController* positions() { return KestrowAdController::getInstance(); }
};

TEST_F(KestrowAdControllerTest, AnUnregisteredPositionAnswersForPositionZero) {
    storeAds("zero", "z", 1, {0});
    positions()->addAdInit("Before", "before");
    // Neither "After" nor position "0" is registered yet, so there is no placement to fall back
    // on.
    EXPECT_FALSE(positions()->isHasAd("After"));
    positions()->addAdInit("0", "zero");
    EXPECT_TRUE(positions()->isHasAd("After"));
    EXPECT_EQ(positions()->getKestrowInterstitialAd("After")->getAdPlacementId(), "zero");
    EXPECT_FALSE(positions()->isHasAd("Before")) << "a registered position answers for itself";

    positions()->addAdInit("Before", "other");
    EXPECT_EQ(positions()->getKestrowInterstitialAd("Before")->getAdPlacementId(), "before")
        << "a position keeps its first placement";
}

TEST_F(KestrowAdControllerTest, TheRotationSkipsAdsWithoutACreativeAndMovesOnAtEachClose) {
    storeAds("rot", "r", 3, {}, {0, 1, 2});
    positions()->addAdInit("Before", "rot");
    KestrowInterstitialAd* placement = positions()->getKestrowInterstitialAd("Before");
    // Closing moves the rotation from 0 to 1, so the search below starts in the middle of the list
    // and has to wrap: it tries 1, 2 and 0.
    placement->closeAd();
    ASSERT_EQ(placement->getCurShowAdIndex(), 1);
    EXPECT_TRUE(placement->getValidAdResData().is_null());
    EXPECT_EQ(placement->getCurShowAdIndex(), 0) << "advanced by one less than the number of ads";
    // Looking at an ad whose folder lacks the full-screen layout deletes that folder, so a missing
    // folder proves that the ad was tried.
    EXPECT_FALSE(fs::exists(writable() + "r2")) << "every ad was tried once";

    storeAds("three", "t", 3, {0, 2});
    positions()->addAdInit("After", "three");
    KestrowInterstitialAd* three = positions()->getKestrowInterstitialAd("After");
    three->closeAd();
    // The close moved the index to 1, which has no folder, so the search goes on to 2 and returns
    // a record whose first element is the creative's directory.
    EXPECT_EQ(three->getValidAdResData()[0].string_value(), writable() + "t2");
    EXPECT_EQ(three->getCurShowAdIndex(), 2) << "the rotation stays on the ad found";
    three->closeAd();
    EXPECT_EQ(three->getCurShowAdIndex(), 0) << "wraps at the end";

    // Nothing is stored under "none", so the list is empty. The search and the close must both
    // cope with a length of zero and leave the index at 0.
    positions()->addAdInit("Empty", "none");
    KestrowInterstitialAd* empty = positions()->getKestrowInterstitialAd("Empty");
    EXPECT_TRUE(empty->getValidAdResData().is_null());
    empty->closeAd();
    EXPECT_EQ(empty->getCurShowAdIndex(), 0);
}

TEST_F(KestrowAdControllerTest, TheMapIconTriesEachAdOnceFromTheOneAfterTheLastShown) {
    storeAds("271", "m", 4, {2}, {3});
    KestrowIconAdController* icons = KestrowIconAdController::getInstance();
    EXPECT_EQ(icons->getNextIconPath().adIndex, -1) << "no placement yet";
    icons->init("271");
    // The index starts at -1 because the search steps forward before it looks, which makes ad 0
    // the first one tried.
    EXPECT_EQ(icons->getCurShowAdIndex(), -1);

    IconLayoutPathData icon = icons->getNextIconPath();
    EXPECT_EQ(icon.adIndex, 2);
    EXPECT_EQ(icon.iconLayoutPath, writable() + "m2/m2_adIcon.ccbi");
    EXPECT_TRUE(fs::exists(writable() + "m3")) << "tried 0, 1, 2 only";
    // The search now starts at 3, removes that incomplete folder, wraps through 0 and 1, and comes
    // back to 2, still the only ad with an icon.
    EXPECT_EQ(icons->getNextIconPath().adIndex, 2);
    EXPECT_FALSE(fs::exists(writable() + "m3")) << "tried 3, then 0, 1, 2";
    EXPECT_EQ(icons->getCurShowAdIndex(), 2);

    icons->init("empty");
    EXPECT_EQ(icons->getNextIconPath().adIndex, -1);
    EXPECT_EQ(icons->getCurShowAdIndex(), 0) << "one try with an empty list";
}

TEST_F(KestrowAdControllerTest, ListsAreAskedForOnlyWithADeviceId) {
    KestrowIconAdController* icons = KestrowIconAdController::getInstance();
    KestrowTableViewAdController* table = KestrowTableViewAdController::getInstance();
    icons->firstRequestAd("early");
    EXPECT_EQ(KestrowFile::getInstance()->getDeviceId(), "") << "no placement yet: nothing changes";
    icons->init("271");
    table->init("272");
    positions()->addAdInit("Before", "before");
    icons->firstRequestAd("");
    table->firstRequestAd("");
    positions()->firstRequestAdMap("");
    EXPECT_EQ(KestrowFile::getInstance()->getDeviceId(), "");
    EXPECT_EQ(icons->getKestrowAd()->getDeviceId(), "");

    // This call stores the id for later registrations and hands it to the registered positions,
    // but leaves the icon and table controllers alone.
    positions()->firstRequestAdMap("device-9");
    EXPECT_EQ(KestrowFile::getInstance()->getDeviceId(), "device-9");
    EXPECT_EQ(positions()->getKestrowInterstitialAd("Before")->getDeviceId(), "device-9");
    EXPECT_EQ(table->getKestrow()->getDeviceId(), "") << "each controller asks for its own";
    table->firstRequestAd("device-9");
    EXPECT_EQ(table->getKestrow()->getDeviceId(), "device-9");

    positions()->addAdInit("After", "after");
    EXPECT_EQ(positions()->getKestrowInterstitialAd("After")->getDeviceId(), "device-9")
        << "a position registered with a stored id asks at once";
    // Registering the icon placement again, now that an id is stored, gives it that id without a
    // call to firstRequestAd.
    icons->init("271");
    EXPECT_EQ(icons->getKestrowAd()->getDeviceId(), "device-9");
    step(2);  // the requests fail at once: no host is set
}

}  // namespace
