#pragma once
// One Java VM for the whole test process: started before the first test with -Xcheck:jni and
// the test jar on its class path, the natives of the test classes bound to this program
// (jnitest.NativeLoader), everything the VM prints captured. The suite fails when the VM
// printed a "WARNING" line, and each test derived from JvmTest fails when it made the VM print one.
#include <jni.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace jvmtest {

class JavaVmEnvironment : public ::testing::Environment {
public:
    static JavaVM* vm();
    // The environment of the thread that started the VM (the test thread).
    static JNIEnv* env();
    // Everything the VM printed so far.
    static std::string output();
    // Lines of output() that contain "WARNING".
    static size_t warningCount();

    void SetUp() override;
    void TearDown() override;
};

class JvmTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    size_t warningsBefore_ = 0;
};

}  // namespace jvmtest
