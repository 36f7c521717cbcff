#include "App-Class/CtlSdkEvent.h"

#include "Match3-Class/Controller/CtlCandyMerge.h"
#include "engine/base/Clock.h"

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

void CtlSdkEvent::resetLevelCounters() {
    const int32_t entry = lvEntry_;
    std::vector<std::string> sent = std::move(sent_);
    *this = CtlSdkEvent();
    lvEntry_ = entry;
    sent_ = std::move(sent);
}

void CtlSdkEvent::lyGameOnEnter() {
    resetLevelCounters();
    levelStart_ = engine::Clock::wallSeconds();
    sent_.push_back("LevelStart");
}

void CtlSdkEvent::addWinTypeAndGoalNum(int32_t kind, int32_t count) { winTypes_.emplace_back(kind, count); }

void CtlSdkEvent::lyGameFinishAdTimeSt() { adTimeSt_ = engine::Clock::wallSeconds(); }

void CtlSdkEvent::lyGameFinishAdTimeEt() { adTimeEt_ = engine::Clock::wallSeconds(); }

void CtlSdkEvent::lyContinueTimeSt() { continueTimeSt_ = engine::Clock::wallSeconds(); }

void CtlSdkEvent::lyContinueTimeEt() { continueTimeEt_ = engine::Clock::wallSeconds(); }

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
