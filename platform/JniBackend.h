#pragma once
// The real Java side: each call looks the class and the static method up on the calling
// thread's JNI environment, calls it, checks and clears any pending exception after every
// step, and deletes every local reference it made (class, argument strings, returned string)
// before it returns. Nothing Java is kept between calls.
#include <jni.h>

#include "platform/JavaBackend.h"

namespace platform {

class JniBackend final : public JavaBackend {
public:
    explicit JniBackend(JavaVM* vm) : vm_(vm) {}

    JavaVM* vm() const { return vm_; }
    // See JniHelper::getEnv.
    JNIEnv* environment() const;

    std::optional<JavaValue> callStatic(const JavaCall& call, const JavaSignature& signature) override;

private:
    JavaVM* vm_;
};

}  // namespace platform
