/*
 * Bridges attribution between the engine and Java over JNI, in both directions. Outgoing calls
 * start a static Java method that takes and returns nothing, so an answer can only arrive through
 * a separate native call. The exported functions at the end receive those calls, convert any text
 * to UTF-8 and pass it to the class method of the same name, which hands it to the AdSourceUtils
 * instance.
 */
#include "kestrow_sdk/KestRowClass/AdSource/AdSourcePlatformUtils.h"

#include <jni.h>

#include "kestrow_sdk/KestRowClass/AdSource/AdSourceUtils.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"
#include "platform/JniHelper.h"

namespace adsource {

namespace {
// "()V" is the JNI signature for no arguments and no result. The method is looked up by its text
// name at run time, so the compiler cannot notice when the Java side renames it or changes its
// parameters.
void callJava(const char* method) { platform::JniHelper::callStaticVoidMethod(AdSourcePlatformUtils::kClassPath, method, "()V"); }
}  // namespace

// The Java name differs from the C++ one here, by its "_engine" suffix.
void AdSourcePlatformUtils::callFacebookApi() { callJava("callFacebookApi_engine"); }
void AdSourcePlatformUtils::callGoogleReferrerApi() { callJava("callGoogleReferrerApi"); }
void AdSourcePlatformUtils::requestGoogleReferrerBroadcast() { callJava("requestGoogleReferrerBroadcast"); }
void AdSourcePlatformUtils::sendUserRetain() { callJava("sendUserRetain"); }
void AdSourcePlatformUtils::requestServerDate() { callJava("requestServerDate"); }

void AdSourcePlatformUtils::nativeCallS2S() {
    KestrowTool::AdLog("attribution: the Java side asks for the own attribution");
    AdSourceUtils::getInstance()->callS2SApi();
}

void AdSourcePlatformUtils::nativeSendLog() {
    KestrowTool::AdLog("attribution: the Java side asks for the upload");
    AdSourceUtils::getInstance()->sendLogs();
}

void AdSourcePlatformUtils::receiveGoogleReferrerApi(const std::string& referrer) {
    AdSourceUtils::getInstance()->platformCallback_onGoogleReferrerApiGot(referrer);
}

void AdSourcePlatformUtils::receiveGoogleReferrerBroadcast(const std::string& referrer) {
    AdSourceUtils::getInstance()->platformCallback_onGoogleReferrerBroadcastGot(referrer);
}

void AdSourcePlatformUtils::receiveFacebookApi(const std::string& answer) {
    AdSourceUtils::getInstance()->platformCallback_onFacebookApiGot(answer);
}

}  // namespace adsource

using adsource::AdSourcePlatformUtils;
using platform::JniHelper;

// The Java runtime links a native method by this exported name, which spells out package, class
// and method, so both sides must be renamed together. extern "C" keeps C++ from mangling it.
extern "C" JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_nativeCallS2S(JNIEnv*, jclass) {
    AdSourcePlatformUtils::nativeCallS2S();
}

extern "C" JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_nativeSendLog(JNIEnv*, jclass) {
    AdSourcePlatformUtils::nativeSendLog();
}

extern "C" JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_receiveGoogleReferrerApi(JNIEnv* env,
                                                                                                       jclass,
                                                                                                       jstring text) {
    // Converted here because the jstring is a local reference, valid only until this native call
    // returns.
    AdSourcePlatformUtils::receiveGoogleReferrerApi(JniHelper::toUtf8(env, text));
}

extern "C" JNIEXPORT void JNICALL
Java_com_facebook_appevents_b_AdSourceUtils_receiveGoogleReferrerBroadcast(JNIEnv* env, jclass, jstring text) {
    AdSourcePlatformUtils::receiveGoogleReferrerBroadcast(JniHelper::toUtf8(env, text));
}

extern "C" JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_receiveFacebookApi(JNIEnv* env, jclass,
                                                                                                 jstring text) {
    AdSourcePlatformUtils::receiveFacebookApi(JniHelper::toUtf8(env, text));
}
