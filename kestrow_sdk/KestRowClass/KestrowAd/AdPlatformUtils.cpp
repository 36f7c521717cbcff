/*
 * Forwards each call to one static Java method over JNI, keeping no state and demanding no order
 * of its own. Calls that take a single string and return nothing go through callOnKey; the others
 * spell out their own JNI descriptor, which must agree with the arguments in type and order
 * because the compiler cannot check it against the Java side. Java method names differ from the
 * C++ names in places, so follow the string literal rather than the function name.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdPlatformUtils.h"

#include <cstdint>

#include "platform/JniHelper.h"

namespace ad {

namespace {

using platform::JniHelper;

constexpr const char* kOnKey = "(Ljava/lang/String;)V";

// Fits only Java methods that take one String and return void: JNI looks a method up by name and
// descriptor together, so one that takes another argument or returns a value needs its own call.
void callOnKey(const char* method, const std::string& key) {
    JniHelper::callStaticVoidMethod(AdPlatformUtils::kClassPath, method, kOnKey, key);
}

}  // namespace

void AdPlatformUtils::init(const std::string& adId, const std::string& adKey, int type) {
    JniHelper::callStaticVoidMethod(kClassPath, "init", "(Ljava/lang/String;Ljava/lang/String;I)V", adId, adKey,
                                    int32_t{type});
}

// Both overloads use the same Java name; the descriptor alone decides which Java method is
// reached, here the one without a third argument.
void AdPlatformUtils::initPlatformAdpters(int platform, const std::string& appId) {
    JniHelper::callStaticVoidMethod(kClassPath, "initPlatformAdpters", "(ILjava/lang/String;)V", int32_t{platform},
                                    appId);
}

void AdPlatformUtils::initPlatformAdpters(int platform, const std::string& appId, const std::string& extra) {
    JniHelper::callStaticVoidMethod(kClassPath, "initPlatformAdpters", "(ILjava/lang/String;Ljava/lang/String;)V",
                                    int32_t{platform}, appId, extra);
}

void AdPlatformUtils::preload(const std::string& adKey) { callOnKey("preload", adKey); }
void AdPlatformUtils::show(const std::string& adKey) { callOnKey("show", adKey); }
// Ends in the same Java method as show, so the Java side gets nothing but the key to tell a video
// from another ad.
void AdPlatformUtils::showVideo(const std::string& adKey) { show(adKey); }
// Calls the Java method "show"; the Java method named "showBanner" belongs to visibleShowBanner
// below.
void AdPlatformUtils::showBanner(const std::string& adKey) { callOnKey("show", adKey); }
void AdPlatformUtils::visibleShowBanner(const std::string& adKey) { callOnKey("showBanner", adKey); }
void AdPlatformUtils::visibleHideBanner(const std::string& adKey) { callOnKey("hideBanner", adKey); }

void AdPlatformUtils::bidQueryPrice(const std::string& adId) { callOnKey("bidQueryPrice", adId); }
void AdPlatformUtils::bidNotifyWin(const std::string& adId) { callOnKey("bidNotifyWin", adId); }
void AdPlatformUtils::bidNotifyLoss(const std::string& adId) { callOnKey("bidNotifyLoss", adId); }

void AdPlatformUtils::nativeAdShow(const std::string& adKey) { callOnKey("nativeAdShow", adKey); }
void AdPlatformUtils::nativeAdClicked(const std::string& adKey) { callOnKey("nativeAdClicked", adKey); }
void AdPlatformUtils::nativeAdClosed(const std::string& adKey) { callOnKey("nativeAdClosed", adKey); }
void AdPlatformUtils::nativeAdChoiceClicked(const std::string& adKey) { callOnKey("nativeAdChoiceClicked", adKey); }

bool AdPlatformUtils::isReady(const std::string& adKey) {
    return JniHelper::callStaticBooleanMethod(kClassPath, "isReady", "(Ljava/lang/String;)Z", adKey);
}

std::string AdPlatformUtils::getNativeAdContent(const std::string& adKey) {
    return JniHelper::callStaticStringMethod(kClassPath, "getNativeAdContent",
                                             "(Ljava/lang/String;)Ljava/lang/String;", adKey);
}

std::string AdPlatformUtils::getFacebookAdCacheDir() {
    return JniHelper::callStaticStringMethod(kClassPath, "getFacebookAdCacheDir", "()Ljava/lang/String;");
}

void AdPlatformUtils::showWithAlpha(const std::string& adKey, float alpha) {
    JniHelper::callStaticVoidMethod(kClassPath, "showWithAlpha", "(Ljava/lang/String;F)V", adKey, alpha);
}

void AdPlatformUtils::preInit_vungle(const std::string& first, const std::string& second) {
    JniHelper::callStaticVoidMethod(kClassPath, "preInit_vungle", "(Ljava/lang/String;Ljava/lang/String;)V", first,
                                    second);
}

// Goes to the engine's view class rather than to kClassPath; all four arguments are ints, so
// swapped ones would pass unnoticed.
void AdPlatformUtils::setNativeMediaViewFrame(int x, int y, int width, int height) {
    JniHelper::callStaticVoidMethod(kNativeViewClassPath, "setNativeMediaViewFrame", "(IIII)V", int32_t{x},
                                    int32_t{y}, int32_t{width}, int32_t{height});
}

}  // namespace ad
