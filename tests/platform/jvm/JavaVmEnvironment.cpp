/*
 * Runs the test program with one Java VM inside its own process. The environment creates the VM
 * with a print hook that appends to a string under a lock, then has a Java class bind the natives.
 * Each JvmTest compares the number of warnings in that string before and after itself, and the
 * environment expects none at the end. The tests start with no back end chosen, which leads the
 * helper to the VM.
 */
#include "JavaVmEnvironment.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/JniHelper.h"

namespace jvmtest {
namespace {

JavaVM* javaVm = nullptr;
// Belongs to the thread that ran SetUp; a JNI environment must not be used on another thread.
JNIEnv* mainEnv = nullptr;

std::mutex outputMutex;
std::string vmOutput;

// The VM's "vfprintf" hook: every line the VM prints (its -Xcheck:jni warnings among them)
// passes here, from any of its threads. Kept, and shown on stderr as usual.
jint JNICALL captureVmOutput(FILE* stream, const char* format, va_list args) {
    // vsnprintf uses up the list it reads, so it gets a copy and the caller's list stays as it
    // was.
    va_list copy;
    va_copy(copy, args);
    char buffer[4096];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    {
        std::lock_guard lock(outputMutex);
        vmOutput += buffer;
    }
    std::fputs(buffer, stream == stdout ? stdout : stderr);
    return length;
}

bool loadNatives(JNIEnv* env) {
    jclass loader = env->FindClass("jnitest/NativeLoader");
    if (env->ExceptionCheck() || loader == nullptr) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        return false;
    }
    jmethodID load = env->GetStaticMethodID(loader, "load", "()V");
    // The call below must not run with an exception pending, so a failed lookup skips it and is
    // reported further down.
    bool loaded = !env->ExceptionCheck() && load != nullptr;
    if (loaded) {
        env->CallStaticVoidMethod(loader, load);
        loaded = !env->ExceptionCheck();
    }
    if (!loaded) {
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    // This thread does not return into Java, which would free its local references, so the class
    // is released by hand.
    env->DeleteLocalRef(loader);
    return loaded;
}

}  // namespace

JavaVM* JavaVmEnvironment::vm() { return javaVm; }
JNIEnv* JavaVmEnvironment::env() { return mainEnv; }

std::string JavaVmEnvironment::output() {
    std::lock_guard lock(outputMutex);
    return vmOutput;
}

size_t JavaVmEnvironment::warningCount() {
    // A copy, so the lock is not held during the search and VM threads can go on printing.
    const std::string text = output();
    size_t count = 0;
    for (size_t at = text.find("WARNING"); at != std::string::npos; at = text.find("WARNING", at + 1)) ++count;
    return count;
}

void JavaVmEnvironment::SetUp() {
    std::vector<std::string> options = {
        "-Djava.class.path=" MARLOWEN_TEST_JAR,
        "-Xcheck:jni",
        "-Xmx64m",
        "-XX:+UseSerialGC",
        "-XX:-UsePerfData",
        "-XX:ErrorFile=" MARLOWEN_JVM_ERROR_FILE,
    };
    std::vector<JavaVMOption> vmOptions;
    // The VM options point into these strings, so the list is complete before the first pointer is
    // taken and must stay unchanged until the VM is created.
    for (auto& option : options) vmOptions.push_back({option.data(), nullptr});
    vmOptions.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)});

    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = static_cast<jint>(vmOptions.size());
    arguments.options = vmOptions.data();
    // An option the VM does not know makes creation fail, instead of the tests running without,
    // say, the JNI checks.
    arguments.ignoreUnrecognized = JNI_FALSE;
    ASSERT_EQ(JNI_CreateJavaVM(&javaVm, reinterpret_cast<void**>(&mainEnv), &arguments), JNI_OK);
    ASSERT_TRUE(loadNatives(mainEnv)) << "jnitest.NativeLoader could not bind the natives";
}

void JavaVmEnvironment::TearDown() {
    EXPECT_EQ(warningCount(), 0u) << "the Java VM printed warnings:\n" << output();
    // The helper lets go of the VM before it is destroyed, so that no later call goes to it.
    platform::JniHelper::setJavaVM(nullptr);
    // Null when creation failed; GoogleTest calls TearDown even then.
    if (javaVm != nullptr) javaVm->DestroyJavaVM();
    javaVm = nullptr;
    mainEnv = nullptr;
}

void JvmTest::SetUp() {
    ASSERT_NE(javaVm, nullptr);
    platform::JniHelper::setBackend(nullptr);
    // Warnings add up over the whole run, so a test is judged by the difference and not blamed for
    // those of an earlier one.
    warningsBefore_ = JavaVmEnvironment::warningCount();
}

void JvmTest::TearDown() {
    platform::JniHelper::setBackend(nullptr);
    EXPECT_EQ(JavaVmEnvironment::warningCount(), warningsBefore_) << "the Java VM printed:\n"
                                                                  << JavaVmEnvironment::output();
}

}  // namespace jvmtest

// GoogleTest takes ownership of the environment, so it is not deleted here. It has to be
// registered before the tests run.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new jvmtest::JavaVmEnvironment);
    return RUN_ALL_TESTS();
}
