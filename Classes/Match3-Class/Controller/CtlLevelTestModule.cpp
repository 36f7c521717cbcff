/*
 * Provides the steps that level tests build on: reading a number from the configuration, drawing a
 * candidate, switching the player's level set, and asking for a pack. requestPack is the fork at
 * the end of a draw: an empty url ends the check, while a filled one is sent out as a download
 * event.
 */
#include "Match3-Class/Controller/CtlLevelTestModule.h"

#include <charconv>

#include "Match3-Class/Common/M3GVar.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Platform/KestrowPlatform.h"
#include "kestrow_sdk/KestRowClass/Statistics/GTUser.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace {

// The Java preference key that holds the player's group, read back as the level type of later runs.
constexpr const char* kGroupKey = "CANDY_TEST";

}  // namespace

int32_t CtlLevelTestModule::intField(const json11::Json& entry, const std::string& key) {
    const std::string& text = entry[key].string_value();
    int32_t value = 0;
    // Text with no leading number, an empty or missing field, or a number too big for int32_t such
    // as "3000000000" fails here and gives 0.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return 0;
    return value;
}

int32_t CtlLevelTestModule::drawIndex(size_t count) {
    if (count <= 1) return 0;
    // Both bounds are indexes, so three candidates ask for 0 to 2.
    return KestrowTool::randomInt(0, static_cast<int>(count) - 1);
}

void CtlLevelTestModule::switchLevelType(int32_t levelType) {
    M3GVar::_levelType = levelType;
    M3GVar::_userGroup = levelType;
    KestrowPlatform::getInstance()->setIntForKey(kGroupKey, levelType);
    gtuser2::GTUser::getInstance()->setup(levelType);
    KestrowRetained::getInstance()->setGroup1_10(levelType);
    KestrowPlatform::getInstance()->setReturnLevelType(levelType);
}

void CtlLevelTestModule::dispatchFinish() {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_FINISH_CHECK);
}

void CtlLevelTestModule::dispatchDownload(const std::string& url) {
    // The event carries a pointer to this local copy, which dies when the call returns; a listener
    // must copy the url if it keeps it.
    std::string data = url;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_DOWNLOAD_URL, &data);
}

void CtlLevelTestModule::requestPack(const std::string& url) {
    if (url.empty()) {
        dispatchFinish();
        return;
    }
    dispatchDownload(url);
}
