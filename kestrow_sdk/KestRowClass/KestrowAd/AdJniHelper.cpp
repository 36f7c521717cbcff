/*
 * Carries ad callbacks from Java to the C++ ad objects in two layers. The exported natives at the
 * end turn Java strings into UTF-8 and call the AdJniHelper method for the same event. That method
 * looks the ad key up in the adapter or bidder factory and makes one call on what it finds.
 * Nothing is queued or stored here, so the call has been made by the time the native returns to
 * Java.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/AdJniHelper.h"

#include <jni.h>

#include "engine/base/RefPtr.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdAdapterFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdBidderFactory.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdConditionGameResume.h"
#include "platform/JniHelper.h"

namespace ad {

namespace {

// The adapter of the ad key, held for the callback's length; null when no section names the key.
engine::RefPtr<AdAdapter> adapterFor(const std::string& adKey) {
    // existingInstance() can be null, so a callback that comes while there is no factory is
    // dropped here.
    AdAdapterFactory* factory = AdAdapterFactory::existingInstance();
    return factory ? factory->getAdapter(adKey) : nullptr;
}

engine::RefPtr<AdBidder> bidderFor(const std::string& adKey) {
    // Bidders are looked up in a factory of their own, so a key may have an adapter but no bidder;
    // its price callbacks then do nothing.
    AdBidderFactory* factory = AdBidderFactory::existingInstance();
    return factory ? factory->getBidder(adKey) : nullptr;
}

}  // namespace

void AdJniHelper::onPauseGameByAd() {
    // A pause comes without an ad key, so no adapter is asked. The shared condition is created if
    // this is its first use, and the test covers a failed allocation.
    if (AdConditionGameResume* condition = AdConditionGameResume::shared()) condition->resumeBySdk();
}

void AdJniHelper::onAdStartLoading(const std::string& adKey) {
    // The RefPtr lives to the end of the if statement, so an adapter that gets dropped from the
    // factory during its own callback is not freed while its method still runs. The callbacks
    // below rely on the same form.
    if (auto adapter = adapterFor(adKey)) adapter->sdkCallbackOnAdStartLoading();
}

void AdJniHelper::onAdLoaded(const std::string& adKey) {
    if (auto adapter = adapterFor(adKey)) adapter->sdkCallbackOnAdLoaded();
}

void AdJniHelper::onAdLoadError(const std::string& adKey, bool flag, const std::string& message) {
    // The flag and message are handed on unread; what they mean is up to the adapter.
    if (auto adapter = adapterFor(adKey)) adapter->sdkCallbackOnAdLoadError(flag, message);
}

void AdJniHelper::onChangeLoadedState2Failed(const std::string& adKey) {
    if (auto adapter = adapterFor(adKey)) adapter->sdkCallbackChangeLoadedState2Failed();
}

void AdJniHelper::onSdkAdContinue(const std::string& adKey) {
    if (auto adapter = adapterFor(adKey)) adapter->sdkCallbackOnSdkAdContinue();
}

void AdJniHelper::onAdShow(const std::string& adKey) {
    if (auto adapter = adapterFor(adKey)) adapter->sdkCallbackOnAdShow();
}

void AdJniHelper::onAdClicked(const std::string& adKey) {
    if (auto adapter = adapterFor(adKey)) adapter->sdkCallbackOnAdClicked();
}

void AdJniHelper::onAdClosed(const std::string& adKey) {
    if (auto adapter = adapterFor(adKey)) adapter->sdkCallbackOnAdClosed();
}

void AdJniHelper::onVideoAdRewardGot(const std::string& adKey) {
    // Reward and close come as separate callbacks, and no order between them is enforced here.
    if (auto adapter = adapterFor(adKey)) adapter->sdkCallbackOnAdVideoAdRewardGot();
}

void AdJniHelper::onPriceReady(const std::string& adKey, float price) {
    // The price is passed on as received, so zero or negative values are the bidder's to handle.
    if (auto bidder = bidderFor(adKey)) bidder->nativeCallbackOnPriceReady(price);
}

void AdJniHelper::onFacebookGotEncryptCPM(const std::string& adKey, const std::string& text) {
    if (auto bidder = bidderFor(adKey)) bidder->nativeCallbackOnFacebookGotEncryptCPM(text);
}

}  // namespace ad

// --- the natives the Java class declares ------------------------------------------------------------

namespace {
using platform::JniHelper;
}

extern "C" {

// The Java VM finds these functions by name: package, class and method are spelled out in the
// symbol, and extern "C" keeps it unmangled. Renaming a part on one side only makes the Java call
// fail with UnsatisfiedLinkError. The jclass parameter means the Java methods are static.
JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnPauseGameByAd(JNIEnv*, jclass) {
    ad::AdJniHelper::onPauseGameByAd();
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdStartLoading(JNIEnv* env, jclass,
                                                                                        jstring adKey) {
    // The converted string is a temporary that lasts until this call ends; a receiver that needs
    // the key later must copy it.
    ad::AdJniHelper::onAdStartLoading(JniHelper::toUtf8(env, adKey));
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoaded(JNIEnv* env, jclass, jstring adKey) {
    ad::AdJniHelper::onAdLoaded(JniHelper::toUtf8(env, adKey));
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError(JNIEnv* env, jclass,
                                                                                     jstring adKey, jboolean flag,
                                                                                     jstring message) {
    // jboolean is an 8-bit integer, so comparing with JNI_FALSE turns each non-zero value into
    // true.
    ad::AdJniHelper::onAdLoadError(JniHelper::toUtf8(env, adKey), flag != JNI_FALSE, JniHelper::toUtf8(env, message));
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnChangeLoadedState2Failed(JNIEnv* env, jclass,
                                                                                                  jstring adKey) {
    ad::AdJniHelper::onChangeLoadedState2Failed(JniHelper::toUtf8(env, adKey));
}

// Named without the native prefix of its neighbours; the name has to match the Java declaration
// exactly.
JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_onSdkAdContinue(JNIEnv* env, jclass, jstring adKey) {
    ad::AdJniHelper::onSdkAdContinue(JniHelper::toUtf8(env, adKey));
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdShow(JNIEnv* env, jclass, jstring adKey) {
    ad::AdJniHelper::onAdShow(JniHelper::toUtf8(env, adKey));
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdClicked(JNIEnv* env, jclass, jstring adKey) {
    ad::AdJniHelper::onAdClicked(JniHelper::toUtf8(env, adKey));
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdClosed(JNIEnv* env, jclass, jstring adKey) {
    ad::AdJniHelper::onAdClosed(JniHelper::toUtf8(env, adKey));
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnVideoAdRewardGot(JNIEnv* env, jclass,
                                                                                          jstring adKey) {
    ad::AdJniHelper::onVideoAdRewardGot(JniHelper::toUtf8(env, adKey));
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnPriceReady(JNIEnv* env, jclass,
                                                                                            jstring adKey, jfloat price) {
    ad::AdJniHelper::onPriceReady(JniHelper::toUtf8(env, adKey), price);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnFacebookGotEncryptCPM(JNIEnv* env,
                                                                                                       jclass,
                                                                                                       jstring adKey,
                                                                                                       jstring text) {
    // Both arguments are strings, so swapping them would still compile, but the lookup would then
    // search for the text as an ad key.
    ad::AdJniHelper::onFacebookGotEncryptCPM(JniHelper::toUtf8(env, adKey), JniHelper::toUtf8(env, text));
}

}  // extern "C"
