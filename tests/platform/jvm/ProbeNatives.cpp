/*
 * Records what a Java caller passed to the native in one process-wide receipt, calls back into
 * Java before returning, and answers with the received text plus a suffix, so a single call
 * crosses the bridge in both directions.
 */
#include "ProbeNatives.h"

#include <jni.h>

#include "platform/JniHelper.h"

namespace jvmtest {

// One object serves the whole process and is not cleared between calls, so its call count
// accumulates.
NativeReceipt& lastNativeReceipt() {
    static NativeReceipt receipt;
    return receipt;
}

}  // namespace jvmtest

// static native String nativeReceive(String text, int number, boolean flag, float value);
extern "C" JNIEXPORT jstring JNICALL Java_jnitest_Probe_nativeReceive(JNIEnv* env, jclass, jstring text,
                                                                      jint number, jboolean flag, jfloat value) {
    auto& receipt = jvmtest::lastNativeReceipt();
    ++receipt.calls;
    receipt.thread = std::this_thread::get_id();
    receipt.text = platform::JniHelper::toUtf8(env, text);
    receipt.number = number;
    receipt.flag = flag != JNI_FALSE;
    receipt.value = value;
    receipt.nestedAnswer = platform::JniHelper::callStaticIntMethod("jnitest/Recorder", "count", "()I");
    return platform::JniHelper::newJavaString(env, receipt.text + " back");
}
