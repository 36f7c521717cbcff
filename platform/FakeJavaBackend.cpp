#include "platform/FakeJavaBackend.h"

#include "engine/base/RecordHistory.h"
#include "platform/AndroidLog.h"
#include "platform/JniHelper.h"

namespace platform {
namespace {

void diagnose(const std::string& text) { AndroidLog::write(AndroidLogPriority::Error, JniHelper::kLogTag, text); }

// An int answer serves a long method: tests write `answer(m, 5)` for "()J" too.
std::optional<JavaValue> fitAnswer(const JavaValue& answer, JavaValue::Kind result) {
    if (result == JavaValue::Kind::Void) return JavaValue();
    if (answer.kind() == result) return answer;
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
    handlers_[method] = [value](const JavaCall&) { return value; };
}

void FakeJavaBackend::handle(const JavaMethod& method, Handler handler) { handlers_[method] = std::move(handler); }

void FakeJavaBackend::forget(const JavaMethod& method) {
    lastFound_ = handlers_.end();
    handlers_.erase(method);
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
    lastFound_ = handlers_.end();
    handlers_.clear();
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
    auto found = findHandler(call.method);
    if (found == handlers_.end()) {
        if (recording_) engine::appendRecord(missedCalls_, call);
        diagnose(knowsClass(call.method.classPath) ? "Failed to find static method " + call.method.describe()
                                                   : "Failed to find class of static method " + call.method.describe());
        return std::nullopt;
    }
    if (recording_) engine::appendRecord(calls_, call);
    // A copy: the handler may replace or forget its own entry while it runs.
    Handler handler = found->second;
    JavaValue answer;
    try {
        answer = handler(call);
    } catch (const JavaThrow& thrown) {
        diagnose("Static method " + call.method.describe() + " threw: " + thrown.description);
        return std::nullopt;
    }
    auto fitted = fitAnswer(answer, signature.result());
    if (!fitted) {
        diagnose("Fake answer of kind " + std::string(kindName(answer.kind())) + " does not fit static method " +
                 call.method.describe());
    }
    return fitted;
}

}  // namespace platform
