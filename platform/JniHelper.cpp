#include "platform/JniHelper.h"

#include <atomic>
#include <limits>
#include <map>
#include <memory>

#include "platform/AndroidLog.h"
#include "platform/FakeJavaBackend.h"
#include "platform/JniBackend.h"
#include "platform/Utf16.h"

namespace platform {
namespace {

std::atomic<JavaBackend*> chosenBackend{nullptr};
std::atomic<JniBackend*> attachedBackend{nullptr};

bool hasZeroByte(std::string_view text) { return text.find('\0') != std::string_view::npos; }

void diagnose(const std::string& text) { AndroidLog::write(AndroidLogPriority::Error, JniHelper::kLogTag, text); }

std::string kindList(const std::vector<JavaValue>& arguments) {
    std::string list = "(";
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) list += ", ";
        list += kindName(arguments[i].kind());
    }
    return list + ")";
}

// Why the call cannot be made as asked, or "" when it can.
std::string checkRequest(const JavaCall& call, const std::optional<JavaSignature>& signature, JavaValue::Kind result) {
    const JavaMethod& what = call.method;
    if (hasZeroByte(what.classPath) || hasZeroByte(what.name)) {
        return "Malformed name of static method " + what.describe();
    }
    if (!signature) return "Unsupported signature of static method " + what.describe();
    if (signature->result() != result) {
        return "Static method " + what.describe() + " returns " + kindName(signature->result()) + ", called for " +
               kindName(result);
    }
    if (!signature->accepts(call.arguments)) {
        return "Static method " + what.describe() + " called with " + kindList(call.arguments);
    }
    return {};
}

// Call storage per nesting level of the calling thread; a level's strings and argument list
// keep their capacity from call to call.
thread_local size_t callDepth = 0;

std::atomic<uint64_t> lastMethodSerial{0};

template <typename Slot>
using CallPool = std::vector<std::unique_ptr<Slot>>;

// Out of the way of the lease of a level the thread has reached before.
template <typename Slot>
[[gnu::noinline]] void addCallLevel(CallPool<Slot>& pool) {
    pool.push_back(std::make_unique<Slot>());
}

template <typename Slot>
Slot& leaseCall() {
    thread_local CallPool<Slot> callPool;
    if (callDepth == callPool.size()) addCallLevel(callPool);
    return *callPool[callDepth++];
}

// Parsed signatures of this thread, by signature text. Entries stay put once made (a nested
// call may add one while an outer call holds its own), so past the cap a signature is parsed
// into `uncached` instead.
constexpr size_t kMaxCachedSignatures = 512;

const std::optional<JavaSignature>& parsedSignature(std::string_view signature,
                                                    std::optional<JavaSignature>& uncached) {
    thread_local std::map<std::string, std::optional<JavaSignature>, std::less<>> cache;
    auto found = cache.find(signature);
    if (found != cache.end()) return found->second;
    if (cache.size() >= kMaxCachedSignatures) {
        uncached = JavaSignature::parse(signature);
        return uncached;
    }
    return cache.emplace(std::string(signature), JavaSignature::parse(signature)).first->second;
}

void assignIfOther(std::string& held, std::string_view text) {
    if (held != text) held.assign(text);
}

}  // namespace

StaticMethod::StaticMethod(std::string_view classPath, std::string_view name, std::string_view signature)
    : method_{std::string(classPath), std::string(name), std::string(signature)},
      signature_(JavaSignature::parse(signature)),
      voidCallable_(!hasZeroByte(classPath) && !hasZeroByte(name) && signature_ &&
                    signature_->result() == JavaValue::Kind::Void),
      serial_(++lastMethodSerial) {}

JniHelper::CallLease::CallLease() : slot_(leaseCall<CallSlot>()) {}

JniHelper::CallLease::~CallLease() { --callDepth; }

JavaValue JniHelper::callStatic(std::string_view classPath, std::string_view method, std::string_view signature,
                                JavaValue::Kind result, std::vector<JavaValue> arguments) {
    CallLease lease;
    lease.call().arguments = std::move(arguments);
    return callLeased(classPath, method, signature, result, lease.slot());
}

void JniHelper::callPreparedVoid(const StaticMethod& prepared, CallSlot& slot) {
    JavaCall& call = slot.call;
    if (!prepared.voidCallable_ || !prepared.signature_->accepts(call.arguments)) {
        // Not a call to make: the call by names says why.
        const JavaMethod& what = prepared.method_;
        callLeased(what.classPath, what.name, what.signature, JavaValue::Kind::Void, slot);
        return;
    }
    if (slot.heldMethod != prepared.serial_) {
        call.method = prepared.method_;
        slot.heldMethod = prepared.serial_;
    }
    backend().callKeptVoid(call, *prepared.signature_, prepared.serial_);
}

JavaValue JniHelper::callLeased(std::string_view classPath, std::string_view method, std::string_view signature,
                                JavaValue::Kind result, CallSlot& slot) {
    JavaCall& call = slot.call;
    slot.heldMethod = 0;
    // A call storage mostly holds the same method as its last call.
    assignIfOther(call.method.classPath, classPath);
    assignIfOther(call.method.name, method);
    assignIfOther(call.method.signature, signature);
    std::optional<JavaSignature> uncached;
    const std::optional<JavaSignature>& parsed = parsedSignature(signature, uncached);
    if (const std::string problem = checkRequest(call, parsed, result); !problem.empty()) {
        diagnose(problem);
        return JavaValue::defaultFor(result);
    }
    auto answer = backend().callStatic(call, *parsed);
    return answer ? std::move(*answer) : JavaValue::defaultFor(result);
}

void JniHelper::setJavaVM(JavaVM* vm) {
    // The previous back end is kept alive: a thread may still be inside a call on it.
    static std::vector<std::unique_ptr<JniBackend>> backends;
    if (vm == nullptr) {
        attachedBackend = nullptr;
        return;
    }
    if (JniBackend* current = attachedBackend; current != nullptr && current->vm() == vm) return;
    backends.push_back(std::make_unique<JniBackend>(vm));
    attachedBackend = backends.back().get();
}

JavaVM* JniHelper::getJavaVM() {
    JniBackend* attached = attachedBackend;
    return attached != nullptr ? attached->vm() : nullptr;
}

JNIEnv* JniHelper::getEnv() {
    JniBackend* attached = attachedBackend;
    return attached != nullptr ? attached->environment() : nullptr;
}

void JniHelper::setBackend(JavaBackend* backend) { chosenBackend = backend; }

JavaBackend& JniHelper::backend() {
    if (JavaBackend* chosen = chosenBackend; chosen != nullptr) return *chosen;
    if (JniBackend* attached = attachedBackend; attached != nullptr) return *attached;
    return FakeJavaBackend::shared();
}

std::string JniHelper::toUtf8(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) return {};
    const jsize length = env->GetStringLength(text);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    return utf16ToUtf8(units);
}

jstring JniHelper::newJavaString(JNIEnv* env, std::string_view text) {
    if (env == nullptr) return nullptr;
    const std::u16string units = utf8ToUtf16(text);
    if (units.size() > static_cast<size_t>(std::numeric_limits<jsize>::max())) return nullptr;
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        if (string != nullptr) env->DeleteLocalRef(string);
        return nullptr;
    }
    return string;
}

}  // namespace platform

// Load hooks that keep the VM. JNI_OnLoad runs when the game is a shared library that the Java
// side loads; JNI_OnLoad_marlowen when the game is linked into a program that exports it and
// the Java side loads the library "marlowen" (a statically linked JNI library).
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    platform::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_marlowen(JavaVM* vm, void*) {
    platform::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_8;
}
