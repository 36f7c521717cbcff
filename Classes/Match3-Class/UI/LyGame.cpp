#include "Match3-Class/UI/LyGame.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"

namespace {

constexpr const char* kLoopAudioKey = "LyGame_playLoopAudio";
constexpr int kLoopAudioGateMs = 100;

}  // namespace

LyGame::LyGame() { M3GVar::_lyGame = this; }

bool LyGame::init() {
    if (!engine::Layer::init()) return false;
    auto addLayer = [this](const char* name) {
        engine::Node* layer = engine::Node::create();
        layer->setName(name);
        addChild(layer);
        return layer;
    };
    lyEfxDownOne_ = addLayer("lyEfx_down_one");
    lyEfxDown_ = addLayer("lyEfx_down");
    lyEfx_ = addLayer("lyEfx");
    lyEfxUpOne_ = addLayer("lyEfx_up_one");
    lyCol_ = addLayer("lyCol");
    return true;
}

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

void LyGame::addChildToLyEfx(engine::Node* node, int32_t zOrder) { lyEfx_->addChild(node, zOrder); }

void LyGame::addChildToLyCol(engine::Node* node) { lyCol_->addChild(node); }
