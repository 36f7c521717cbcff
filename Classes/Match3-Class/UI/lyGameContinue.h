#pragma once
// The offer, once per level, to go on with a lost level for a rewarded video of the page
// "Video1". A video watched to its reward gives the level five moves when four or fewer are left
// and removes the offer; giving up, a video without reward, or letting the intro timeline "in"
// run out hands the loss back to the lose controller, which then opens the lose dialog. Exactly
// one outcome counts, the first reported. The back key does nothing while the offer is up.
#include <cstdint>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/UI/LyGameDefine.h"

class lyGameContinue : public QCoreLayer {
public:
    static lyGameContinue* create();
    static lyGameContinue* Layer();

    ~lyGameContinue() override;

    void onEnter() override;
    // A dialog that has left the scene (with its level) takes no later outcome.
    void onExit() override;
    void onKeyBack() override {}
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool isLayoutLoaded() const { return layoutLoaded_; }

    void setLoseType(LOSE_TYPE type) { loseType_ = type; }
    LOSE_TYPE getLoseType() const { return loseType_; }
    // Watch the video.
    void onRetry(QCoreBtn* button, int32_t tag);
    // Give up; also the no-reward outcome and the timeout.
    void onClose(QCoreBtn* button, int32_t tag);

protected:
    lyGameContinue();

private:
    void onRewarded();

    QCoreBtn* btnRetry_ = nullptr;
    QCoreBtn* btnClose_ = nullptr;
    QCoreLayer* shouzi_ = nullptr;
    LOSE_TYPE loseType_ = LOSE_TYPE_NONE;
    bool videoRequested_ = false;
    bool decided_ = false;
    bool layoutLoaded_ = false;
};
