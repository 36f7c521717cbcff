#include "App-Class/CtlSdkEvent.h"

#include "Match3-Class/Controller/CtlCandyMerge.h"

namespace building {

namespace {

// The one-character code of a special kind in the level's records; empty for other kinds.
const char* specialCode(int32_t kind) {
    switch (kind) {
        case 5: return "0";
        case 2: return "1";
        case 3: return "2";
        case 4: return "3";
        case 6: return "4";
        default: return "";
    }
}

}  // namespace

CtlSdkEvent* CtlSdkEvent::getInstance() {
    static CtlSdkEvent instance;
    return &instance;
}

void CtlSdkEvent::resetLevelCounters() { *this = CtlSdkEvent(); }

void CtlSdkEvent::setAvgConNum(const int32_t*) {}

void CtlSdkEvent::addInitSpeCandy(int32_t kind) {
    if (kind >= 2 && kind <= 6) ++initSpeCandyNum_;
}

void CtlSdkEvent::addCreatSpeCandyNum(int32_t kind) {
    if (CtlCandyMerge::getInstance()->isAutoMerge()) {
        ++autoCreateSpeNum_;
    } else {
        ++playerCreateSpeNum_;
    }
    createSpeRecord_ += specialCode(kind);
}

void CtlSdkEvent::addUseSepCandyNum(int32_t kind) {
    if (kind < 2 || kind > 6) return;
    useSpeRecord_ += specialCode(kind);
    if (!CtlCandyMerge::getInstance()->isAutoMerge()) ++playerUseSpeNum_;
}

void CtlSdkEvent::addGiftSpeCandy(BOOST_TYPE) { ++giftSpeCandyNum_; }

}  // namespace building
