/*
 * Checks which device id getDeviceId() settles on: a pinned one first, then the id held by
 * KestrowFile, which it pins, or the platform's shared id when the held one is fifty characters
 * long. The pin lives in UserDefault, so tests plant or inspect it there directly.
 */
#include "kestrow_sdk/KestRowClass/Statistics/DeviceIdUtils.h"

#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "engine/assets/UserDefault.h"

namespace {

class DeviceIdUtilsTest : public testsupport::ServiceTest {
protected:
    // Offers a recognisable shared id in all tests here, so a fallback can be told from an empty
    // result.
    platform::DeviceFacts deviceFacts() const override {
        platform::DeviceFacts facts = ServiceTest::deviceFacts();
        facts.localSharedDeviceId = "shared-id";
        return facts;
    }

    static std::string pinned() { return engine::UserDefault::getInstance().getStringForKey(DeviceIdUtils::kPinnedKey, ""); }
    static bool hasPin() { return engine::UserDefault::getInstance().hasKey(DeviceIdUtils::kPinnedKey); }
};

TEST_F(DeviceIdUtilsTest, APinnedIdWinsOverALaterDeliveredOne) {
    engine::UserDefault::getInstance().setStringForKey(DeviceIdUtils::kPinnedKey, "pinned-id");
    KestrowFile::getInstance()->setDeviceId("another-id");
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "pinned-id");
}

TEST_F(DeviceIdUtilsTest, TheFirstUsableIdIsPinned) {
    KestrowFile::getInstance()->setDeviceId("abcdefghij0123456789");
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "abcdefghij0123456789");
    EXPECT_EQ(pinned(), "abcdefghij0123456789");
    // A new id after the pin must not show through, since the id has to stay the same once handed
    // out.
    KestrowFile::getInstance()->setDeviceId("changed-later");
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "abcdefghij0123456789");
}

TEST_F(DeviceIdUtilsTest, AFiftyCharacterIdGivesTheSharedIdAndPinsNothing) {
    KestrowFile::getInstance()->setDeviceId(std::string(50, 'x'));
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "shared-id");
    EXPECT_FALSE(hasPin());
    // Forgets the first lookup's calls, so the single call counted below belongs to the second and
    // shows that the fallback is not remembered.
    java.clearCalls();
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "shared-id");
    EXPECT_EQ(java.callsTo("getLocalSharedDeviceId").size(), 1u) << "asked again";
}

TEST_F(DeviceIdUtilsTest, NoIdGivesNothingAndPinsNothing) {
    // No id was set, and the shared id is not used in its place although the fixture offers it.
    EXPECT_EQ(DeviceIdUtils::getDeviceId(), "");
    EXPECT_FALSE(hasPin());
}

}  // namespace
