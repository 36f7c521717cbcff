#include "kestrow_sdk/KestRowClass/Platform/KestrowNatives.h"

#include <jni.h>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowIconAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/KestrowTableViewAdController.h"
#include "kestrow_sdk/KestRowClass/KestrowDelegate.h"
#include "kestrow_sdk/KestRowClass/KestrowSdk.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowFile.h"
#include "platform/JniHelper.h"

bool KestrowNatives::isKestrowHasDeviceId() { return !KestrowFile::getInstance()->getDeviceId().empty(); }

void KestrowNatives::sendMessage2Cpp(const std::string& name, const std::string& data) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView() == nullptr) return;
    std::string text = data;
    director->getEventDispatcher()->dispatchCustomEvent(name, &text);
}

void KestrowNatives::requestInterstitialAdMapCallback(const std::string& deviceId) {
    KestrowAdController::getInstance()->firstRequestAdMap(deviceId);
    KestrowIconAdController::getInstance()->firstRequestAd(deviceId);
    KestrowTableViewAdController::getInstance()->firstRequestAd(deviceId);
}

void KestrowNatives::interstitialAdCallback(const std::string& text) {
    if (KestrowDelegate* delegate = KestrowSdk::getInstance()->getKestrowDelegate()) {
        delegate->kestrowInterstitialAdCallback(text);
    }
}

bool KestrowNatives::isHasKestrowInterstitialAd(const std::string& position) {
    return KestrowAdController::getInstance()->isHasAd(position);
}

using platform::JniHelper;

extern "C" {

JNIEXPORT jboolean JNICALL Java_a_a_a_platform_nativeIsKestrowHasDeviceId(JNIEnv*, jclass) {
    return KestrowNatives::isKestrowHasDeviceId() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_a_a_a_platform_nativeSendMessage2Cpp(JNIEnv* env, jclass, jstring name, jstring data) {
    // Without a view the engine is not running: the texts are not even converted.
    if (engine::Director::getInstance()->getOpenGLView() == nullptr) return;
    KestrowNatives::sendMessage2Cpp(JniHelper::toUtf8(env, name), JniHelper::toUtf8(env, data));
}

JNIEXPORT void JNICALL Java_a_a_a_platform_nativeKestrowRequesInterstitialAdMapCallback(JNIEnv* env, jclass,
                                                                                       jstring deviceId) {
    KestrowNatives::requestInterstitialAdMapCallback(JniHelper::toUtf8(env, deviceId));
}

JNIEXPORT void JNICALL Java_a_a_a_platform_nativeKestrowInterstitialAdCallback(JNIEnv* env, jclass, jstring text) {
    KestrowNatives::interstitialAdCallback(JniHelper::toUtf8(env, text));
}

JNIEXPORT jboolean JNICALL Java_a_a_a_platform_nativeIsHasKestrowInterstitialAd(JNIEnv* env, jclass,
                                                                                jstring position) {
    return KestrowNatives::isHasKestrowInterstitialAd(JniHelper::toUtf8(env, position)) ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"
