#pragma once
// The native method of jnitest.Probe, exported under its JNI name; it keeps what it received.
#include <cstdint>
#include <string>
#include <thread>

namespace jvmtest {

struct NativeReceipt {
    int calls = 0;
    std::thread::id thread;
    std::string text;
    int32_t number = 0;
    bool flag = false;
    float value = 0.0f;
    // What a JniHelper call made from inside the native answered.
    int32_t nestedAnswer = 0;
};

NativeReceipt& lastNativeReceipt();

}  // namespace jvmtest
