#include "kestrow_sdk/KestRowClass/KestrowSdk.h"

#include <new>

KestrowSdk* KestrowSdk::getInstance() {
    static KestrowSdk* instance = new (std::nothrow) KestrowSdk();
    return instance;
}

void KestrowSdk::init(KestrowDelegate* delegate, int levelType, int group) {
    (void)levelType;
    delegate_ = delegate;
    group_ = group;
}

void KestrowSdk::reset() { *this = KestrowSdk(); }
