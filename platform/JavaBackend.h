#pragma once
// Where JniHelper's calls go: the real VM (JniBackend) or the in-process fake (FakeJavaBackend).
#include <cstdint>
#include <optional>

#include "platform/JavaCall.h"
#include "platform/JavaSignature.h"

namespace platform {

class JavaBackend {
public:
    virtual ~JavaBackend() = default;

    // Calls the static method. JniHelper has already checked that the arguments and the result
    // kind fit the signature. Gives the result (a Void value for a void method), or nothing when
    // the class or the method was not found or the method threw; the back end has then written
    // one diagnostic line and left no Java exception pending.
    virtual std::optional<JavaValue> callStatic(const JavaCall& call, const JavaSignature& signature) = 0;
    // The same for a method JniHelper keeps (a StaticMethod): `methodKey` stands for the call's
    // class path, name and signature for the whole run and never for another method, so a back
    // end may remember what it found for it.
    virtual std::optional<JavaValue> callKept(const JavaCall& call, const JavaSignature& signature, uint64_t methodKey) {
        (void)methodKey;
        return callStatic(call, signature);
    }
    // The same for a kept void method, whose caller takes nothing back (a log line per frame).
    virtual void callKeptVoid(const JavaCall& call, const JavaSignature& signature, uint64_t methodKey) {
        callKept(call, signature, methodKey);
    }
};

}  // namespace platform
