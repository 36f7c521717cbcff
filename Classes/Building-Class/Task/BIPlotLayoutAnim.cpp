/*
 * Makes a layout's "in" timeline the whole length of the step: initUI only starts it, and the
 * callback asks for the music before it finishes the step.
 */
#include "Building-Class/Task/BIPlotLayoutAnim.h"

#include "Building-Class/Common/Utils/BICtlAudioMgr.h"
#include "Building-Class/Common/Utils/BIQCoreLayer.h"

namespace building {

void PlotLayoutAnim::initUI() {
    CtlAudioMgr::getInstance()->stopBackgroundMusic();
    anim_ = QCoreLayer::Layer(getPlotInfo()->data.animLayout);
    if (anim_ == nullptr) {
        finishPlot();
        return;
    }
    addChild(anim_);
    anim_->iPlayAnim("in", [this](float) {
        CtlAudioMgr::getInstance()->delayPlayBackgroundMusic(kMusicDelay);
        finishPlot();
    }, kInKey);
}

}  // namespace building
