#pragma once
// The in-process Java side: a handler per (class path, method name, signature) answers with a
// configured value or a callable, and every call is recorded with its arguments in order, so
// tests can assert what reached the Java side. A key without a handler behaves like a failed
// lookup. The headless program runs on the shared instance. Engine thread only.
//
// A handler runs as it is stored, not as a copy. One that is replaced or forgotten while a call
// runs (also its own) stays alive until the outermost call returns.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/JavaBackend.h"

namespace platform {

class FakeJavaBackend final : public JavaBackend {
public:
    using Handler = std::function<JavaValue(const JavaCall& call)>;

    // Thrown by a handler to play a Java method that throws: the call yields the default, and
    // the description is written to the diagnostic line.
    struct JavaThrow {
        std::string description;  // "java.lang.IllegalStateException: boom"
    };

    FakeJavaBackend() = default;
    FakeJavaBackend(const FakeJavaBackend&) = delete;
    FakeJavaBackend& operator=(const FakeJavaBackend&) = delete;

    static FakeJavaBackend& shared();

    // Every call of the method answers the value (nothing needed for a void method).
    void answer(const JavaMethod& method, JavaValue value = {});
    // Every call of the method is answered by the handler, which may call into JniHelper again.
    void handle(const JavaMethod& method, Handler handler);
    void forget(const JavaMethod& method);
    bool hasHandler(const JavaMethod& method) const;

    // Calls that a handler answered, in the order they arrived.
    const std::vector<JavaCall>& calls() const { return calls_; }
    // The answered calls of one method name, in order.
    std::vector<JavaCall> callsTo(std::string_view methodName) const;
    // Calls that found no handler, in order.
    const std::vector<JavaCall>& missedCalls() const { return missedCalls_; }
    void clearCalls();
    // Whether answered and missed calls are recorded (they are by default). A long run that
    // reads no record turns it off, so that a call costs no copy.
    void setRecording(bool recording) { recording_ = recording; }
    bool isRecording() const { return recording_; }
    // Forgets the handlers and the calls; records again.
    void reset();

    std::optional<JavaValue> callStatic(const JavaCall& call, const JavaSignature& signature) override;
    std::optional<JavaValue> callKept(const JavaCall& call, const JavaSignature& signature, uint64_t methodKey) override;
    void callKeptVoid(const JavaCall& call, const JavaSignature& signature, uint64_t methodKey) override;

private:
    bool knowsClass(const std::string& classPath) const;

    using Handlers = std::map<JavaMethod, Handler>;
    // The handler found last (a method called again and again, a log line per frame, is then
    // found without a search); end() when none.
    Handlers::iterator findHandler(const JavaMethod& method);
    // The handler of a kept method: the one it found last while the handlers stay as they were.
    Handlers::iterator keptHandler(const JavaCall& call, uint64_t methodKey);
    std::optional<JavaValue> callFound(Handlers::iterator found, const JavaCall& call, const JavaSignature& signature);
    // Runs a void method's handler: false when it threw (told on the diagnostic line).
    bool runVoid(Handlers::iterator found, const JavaCall& call);
    // Counts a handler call while it runs; the outermost one lets the retired handlers go (the
    // handler's node outlives the call even when the handler replaces or forgets its entry).
    class Running {
    public:
        explicit Running(FakeJavaBackend& backend) : backend_(backend) { ++backend_.running_; }
        ~Running() {
            if (--backend_.running_ == 0 && !backend_.retired_.empty()) backend_.releaseRetired();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        FakeJavaBackend& backend_;
    };
    // Every change of the handlers: the iterators kept are of no use after it.
    void noteHandlersChanged();
    // Takes the entry out of the map; while a call runs it is kept until the outermost one returns.
    void retire(Handlers::iterator entry);
    void releaseRetired();

    Handlers handlers_;
    Handlers::iterator lastFound_ = handlers_.end();
    // The handler a kept method found last, while the handlers stay as they were then.
    uint64_t keptKey_ = 0;
    Handlers::iterator keptFound_ = handlers_.end();
    int running_ = 0;  // handler calls running (nested through JniHelper)
    std::vector<Handlers::node_type> retired_;
    std::vector<JavaCall> calls_;
    std::vector<JavaCall> missedCalls_;
    bool recording_ = true;
};

}  // namespace platform
