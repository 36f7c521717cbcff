#include "kestrow_sdk/KestRowClass/Statistics/KestrowRetained.h"

#include "engine/base/Clock.h"

KestrowRetained* KestrowRetained::getInstance() {
    static KestrowRetained instance;
    return &instance;
}

void KestrowRetained::setLevelType(int levelType) {
    if (levelType == levelType_) return;
    levelType_ = levelType;
    resetSendDay();
}

void KestrowRetained::setIntSpare(int index, int value) {
    if (index < 0 || index >= kIntSpareCount || intSpare_[index] == value) return;
    intSpare_[index] = value;
    resetSendDay();
}

int KestrowRetained::getIntSpare(int index) const {
    return index < 0 || index >= kIntSpareCount ? 0 : intSpare_[index];
}

void KestrowRetained::handSendRequest() {
    const int today = static_cast<int>(engine::Clock::wallSeconds() / 86400);
    if (sendDay_ < today) reportRequested_ = true;
}
