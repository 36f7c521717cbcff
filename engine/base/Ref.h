#pragma once
// Intrusive reference counting. An object starts with one reference owned by its creator;
// autorelease hands that reference to the current autorelease pool, which releases it when the
// pool drains at the end of the frame. The object is destroyed when its last reference drops.
#include <cstdint>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++referenceCount_; }
    void release() {
        if (--referenceCount_ == 0) delete this;
    }
    Ref* autorelease();
    uint32_t getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    uint32_t referenceCount_ = 1;
};

}  // namespace engine
