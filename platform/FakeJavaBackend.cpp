#include "platform/FakeJavaBackend.h"

#include "engine/base/RecordHistory.h"
#include "platform/AndroidLog.h"
#include "platform/JniHelper.h"

namespace platform {
namespace {

void diagnose(const std::string& text) { AndroidLog::write(AndroidLogPriority::Error, JniHelper::kLogTag, text); }

// The answer for a method with a result (a void method takes none): an int answer serves a long
// method, as tests write `answer(m, 5)` for "()J" too.
std::optional<JavaValue> fitAnswer(JavaValue& answer, JavaValue::Kind result) {
    if (answer.kind() == result) return std::move(answer);
    if (answer.kind() == JavaValue::Kind::Int && result == JavaValue::Kind::Long) {
        return JavaValue(int64_t{answer.asInt()});
    }
    return std::nullopt;
}

}  // namespace

FakeJavaBackend& FakeJavaBackend::shared() {
    static FakeJavaBackend instance;
    return instance;
}

void FakeJavaBackend::answer(const JavaMethod& method, JavaValue value) {
    handle(method, [value](const JavaCall&) { return value; });
}

void FakeJavaBackend::handle(const JavaMethod& method, Handler handler) {
    // One search: the place found serves as the hint of the insertion.
    auto place = handlers_.lower_bound(method);
    const bool known = place != handlers_.end() && place->first == method;
    if (known && running_ == 0) {
        place->second = std::move(handler);
        return;  // the entry stays where it was, and so do the iterators kept
    }
    if (known) {
        auto entry = place++;
        retire(entry);
    }
    handlers_.emplace_hint(place, method, std::move(handler));
    noteHandlersChanged();
}

void FakeJavaBackend::forget(const JavaMethod& method) {
    auto entry = handlers_.find(method);
    if (entry != handlers_.end()) retire(entry);
    noteHandlersChanged();
}

void FakeJavaBackend::retire(Handlers::iterator entry) {
    if (running_ == 0) {
        handlers_.erase(entry);
        return;
    }
    // The handler may be running: its node stays alive until the outermost call returns.
    retired_.push_back(handlers_.extract(entry));
}

void FakeJavaBackend::noteHandlersChanged() {
    lastFound_ = handlers_.end();
    keptFound_ = handlers_.end();
    keptKey_ = 0;
}

bool FakeJavaBackend::hasHandler(const JavaMethod& method) const { return handlers_.count(method) > 0; }

std::vector<JavaCall> FakeJavaBackend::callsTo(std::string_view methodName) const {
    std::vector<JavaCall> matching;
    for (const auto& call : calls_) {
        if (call.method.name == methodName) matching.push_back(call);
    }
    return matching;
}

void FakeJavaBackend::clearCalls() {
    calls_.clear();
    missedCalls_.clear();
}

void FakeJavaBackend::reset() {
    while (!handlers_.empty()) retire(handlers_.begin());
    noteHandlersChanged();
    clearCalls();
    recording_ = true;
}

bool FakeJavaBackend::knowsClass(const std::string& classPath) const {
    auto it = handlers_.lower_bound(JavaMethod{classPath, "", ""});
    return it != handlers_.end() && it->first.classPath == classPath;
}

FakeJavaBackend::Handlers::iterator FakeJavaBackend::findHandler(const JavaMethod& method) {
    if (lastFound_ == handlers_.end() || !(lastFound_->first == method)) lastFound_ = handlers_.find(method);
    return lastFound_;
}

std::optional<JavaValue> FakeJavaBackend::callStatic(const JavaCall& call, const JavaSignature& signature) {
    return callFound(findHandler(call.method), call, signature);
}

std::optional<JavaValue> FakeJavaBackend::callKept(const JavaCall& call, const JavaSignature& signature,
                                                   uint64_t methodKey) {
    return callFound(keptHandler(call, methodKey), call, signature);
}

void FakeJavaBackend::callKeptVoid(const JavaCall& call, const JavaSignature& signature, uint64_t methodKey) {
    const Handlers::iterator found = keptHandler(call, methodKey);
    if (found == handlers_.end() || signature.result() != JavaValue::Kind::Void) {
        callFound(found, call, signature);
        return;
    }
    if (recording_) engine::appendRecord(calls_, call);
    runVoid(found, call);
}

FakeJavaBackend::Handlers::iterator FakeJavaBackend::keptHandler(const JavaCall& call, uint64_t methodKey) {
    if (methodKey != 0 && methodKey == keptKey_) return keptFound_;
    Handlers::iterator found = findHandler(call.method);
    if (found != handlers_.end()) {
        keptKey_ = methodKey;
        keptFound_ = found;
    }
    return found;
}

void FakeJavaBackend::releaseRetired() {
    std::vector<Handlers::node_type> retired = std::move(retired_);
    retired_.clear();
}

bool FakeJavaBackend::runVoid(Handlers::iterator found, const JavaCall& call) {
    const Running running(*this);
    try {
        found->second(call);  // a void method's answer is neither kept nor fitted
    } catch (const JavaThrow& thrown) {
        diagnose("Static method " + call.method.describe() + " threw: " + thrown.description);
        return false;
    }
    return true;
}

std::optional<JavaValue> FakeJavaBackend::callFound(Handlers::iterator found, const JavaCall& call,
                                                    const JavaSignature& signature) {
    if (found == handlers_.end()) {
        if (recording_) engine::appendRecord(missedCalls_, call);
        diagnose(knowsClass(call.method.classPath) ? "Failed to find static method " + call.method.describe()
                                                   : "Failed to find class of static method " + call.method.describe());
        return std::nullopt;
    }
    if (recording_) engine::appendRecord(calls_, call);
    if (signature.result() == JavaValue::Kind::Void) {
        if (!runVoid(found, call)) return std::nullopt;
        return JavaValue();
    }
    std::optional<JavaValue> answer;
    {
        const Running running(*this);
        try {
            answer.emplace(found->second(call));
        } catch (const JavaThrow& thrown) {
            diagnose("Static method " + call.method.describe() + " threw: " + thrown.description);
            return std::nullopt;
        }
    }
    const JavaValue::Kind answered = answer->kind();
    auto fitted = fitAnswer(*answer, signature.result());
    if (!fitted) {
        diagnose("Fake answer of kind " + std::string(kindName(answered)) + " does not fit static method " +
                 call.method.describe());
    }
    return fitted;
}

}  // namespace platform
