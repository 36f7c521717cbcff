/*
 * Answers from the settings store first, so the file and the platform are consulted only while
 * nothing is pinned.
 */
#include "kestrow_sdk/KestRowClass/Statistics/DeviceIdUtils.h"

#include "engine/assets/UserDefault.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"

std::string DeviceIdUtils::getDeviceId() {
    engine::UserDefault& settings = engine::UserDefault::getInstance();
    const std::string pinned = settings.getStringForKey(kPinnedKey, "");
    if (!pinned.empty()) return pinned;
    const std::string delivered = KestrowFile::getInstance()->getDeviceId();
    if (delivered.empty()) return "";
    // Must stay ahead of the write below: once pinned, a 50-character id would be answered by the
    // first test from then on.
    if (delivered.size() == 50) return KestrowPlatform::getInstance()->getLocalSharedDeviceId();
    settings.setStringForKey(kPinnedKey, delivered);
    return delivered;
}
