#include "Match3-Class/UI/LyGame.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"

namespace {

constexpr const char* kLoopAudioKey = "LyGame_playLoopAudio";
constexpr int kLoopAudioGateMs = 100;

}  // namespace

LyGame::LyGame() { M3GVar::_lyGame = this; }

LyGame::~LyGame() {
    stopLoopAudio();
    if (M3GVar::_lyGame == this) M3GVar::_lyGame = nullptr;
}

void LyGame::playLoopAudio(const std::string& name, float interval) {
    if (!name.empty()) loopAudioName_ = name;
    if (interval != 0) loopAudioInterval_ = interval;
    if (M3GVar::_lyGame == nullptr || !isFilbertLevel()) return;
    if (loopAudioCount_ == 0) playLoopSoundOnce();
    ++loopAudioCount_;
    schedule([this](float) { playLoopSoundOnce(); }, loopAudioInterval_, kLoopAudioKey);
}

void LyGame::stopLoopAudio() {
    if (M3GVar::_lyGame == nullptr) return;
    if (loopAudioId_ != -1) CtlAudioMgr::getInstance()->stopEffect(loopAudioId_);
    // The replay is cancelled even when no sound is held (its last play was refused), or it would
    // go on sounding after the stop.
    loopAudioCount_ = 0;
    loopAudioId_ = -1;
    unschedule(kLoopAudioKey);
}

void LyGame::playLoopSoundOnce() { loopAudioId_ = CtlAudioMgr::getInstance()->playEffect(loopAudioName_, kLoopAudioGateMs); }
