#include "platform/JniBackend.h"

#include <string>
#include <vector>

#include "platform/AndroidLog.h"
#include "platform/JniHelper.h"

namespace platform {
namespace {

void diagnose(const std::string& text) { AndroidLog::write(AndroidLogPriority::Error, JniHelper::kLogTag, text); }

// Deletes the local reference when it goes out of scope.
template <typename T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(other.ref_) { other.ref_ = nullptr; }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef& operator=(LocalRef&&) = delete;
    ~LocalRef() {
        if (ref_ != nullptr) env_->DeleteLocalRef(ref_);
    }
    T get() const { return ref_; }

private:
    JNIEnv* env_;
    T ref_;
};

std::string describeThrowable(JNIEnv* env, jthrowable thrown) {
    const std::string unknown = "an exception that cannot be described";
    if (thrown == nullptr) return unknown;
    LocalRef<jclass> type(env, env->GetObjectClass(thrown));
    jmethodID toString = env->GetMethodID(type.get(), "toString", "()Ljava/lang/String;");
    if (env->ExceptionCheck() || toString == nullptr) {
        env->ExceptionClear();
        return unknown;
    }
    LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown, toString)));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return unknown;
    }
    return JniHelper::toUtf8(env, text.get());
}

// Clears a pending exception; gives its description, or nothing when none was pending.
std::optional<std::string> takeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    return describeThrowable(env, thrown.get());
}

// Calls the method for its result kind. Checks for an exception before a returned string is read.
std::optional<JavaValue> invoke(JNIEnv* env, jclass type, jmethodID method, const jvalue* arguments,
                                JavaValue::Kind result, const JavaMethod& what) {
    JavaValue value;
    switch (result) {
        case JavaValue::Kind::Void: env->CallStaticVoidMethodA(type, method, arguments); break;
        case JavaValue::Kind::Bool: value = env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE; break;
        case JavaValue::Kind::Int: value = int32_t{env->CallStaticIntMethodA(type, method, arguments)}; break;
        case JavaValue::Kind::Float: value = float{env->CallStaticFloatMethodA(type, method, arguments)}; break;
        case JavaValue::Kind::Long: value = int64_t{env->CallStaticLongMethodA(type, method, arguments)}; break;
        case JavaValue::Kind::Text: {
            LocalRef<jstring> text(env, static_cast<jstring>(env->CallStaticObjectMethodA(type, method, arguments)));
            if (auto thrown = takeException(env)) {
                diagnose("Static method " + what.describe() + " threw: " + *thrown);
                return std::nullopt;
            }
            return JavaValue(JniHelper::toUtf8(env, text.get()));
        }
    }
    if (auto thrown = takeException(env)) {
        diagnose("Static method " + what.describe() + " threw: " + *thrown);
        return std::nullopt;
    }
    return value;
}

// Detaches, when the thread ends, a thread that environment() attached.
struct ThreadDetacher {
    JavaVM* vm = nullptr;
    ~ThreadDetacher() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};
thread_local ThreadDetacher threadDetacher;

}  // namespace

JNIEnv* JniBackend::environment() const {
    JNIEnv* env = nullptr;
    const jint status = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) return nullptr;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    threadDetacher.vm = vm_;
    return env;
}

std::optional<JavaValue> JniBackend::callStatic(const JavaCall& call, const JavaSignature& signature) {
    const JavaMethod& what = call.method;
    JNIEnv* env = environment();
    if (env == nullptr) {
        diagnose("No JNI environment on this thread for static method " + what.describe());
        return std::nullopt;
    }

    LocalRef<jclass> type(env, env->FindClass(what.classPath.c_str()));
    if (takeException(env) || type.get() == nullptr) {
        diagnose("Failed to find class of static method " + what.describe());
        return std::nullopt;
    }
    jmethodID method = env->GetStaticMethodID(type.get(), what.name.c_str(), what.signature.c_str());
    if (takeException(env) || method == nullptr) {
        diagnose("Failed to find static method " + what.describe());
        return std::nullopt;
    }

    std::vector<LocalRef<jstring>> strings;
    strings.reserve(call.arguments.size());
    std::vector<jvalue> arguments(call.arguments.size());
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        const JavaValue& argument = call.arguments[i];
        switch (argument.kind()) {
            case JavaValue::Kind::Text: {
                jstring text = JniHelper::newJavaString(env, argument.asText());
                if (text == nullptr) {
                    diagnose("Failed to make a Java string argument for static method " + what.describe());
                    return std::nullopt;
                }
                strings.emplace_back(env, text);
                arguments[i].l = text;
                break;
            }
            case JavaValue::Kind::Int: arguments[i].i = argument.asInt(); break;
            case JavaValue::Kind::Bool: arguments[i].z = argument.asBool() ? JNI_TRUE : JNI_FALSE; break;
            case JavaValue::Kind::Float: arguments[i].f = argument.asFloat(); break;
            case JavaValue::Kind::Long: arguments[i].j = argument.asLong(); break;
            case JavaValue::Kind::Void: break;  // JavaSignature never accepts a void argument
        }
    }
    return invoke(env, type.get(), method, arguments.data(), signature.result(), what);
}

}  // namespace platform
