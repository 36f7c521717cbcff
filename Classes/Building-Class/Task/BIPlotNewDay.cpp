/*
 * Advances the story day behind a short layout animation, with dayShown() as the common end of
 * both paths.
 */
#include "Building-Class/Task/BIPlotNewDay.h"

#include "Building-Class/Common/Utils/BICtlAudioMgr.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "Building-Class/Map/BICtlMapDownload.h"

namespace building {

void PlotNewDay::initUI() {
    CtlAudioMgr::getInstance()->stopBackgroundMusic();
    dayLayer_ = QCoreLayer::Layer(kLayout);
    if (dayLayer_ != nullptr) addChild(dayLayer_);
    // Runs whether or not the layout was read, so a missing layout costs only the animation: the
    // day still advances and dayShown() follows at once.
    PlayerData::getInstance()->updateCurDay();
    if (dayLayer_ == nullptr) return dayShown();
    dayLayer_->iPlayAnim("in", [this](float) { dayShown(); }, kInKey);
}

void PlotNewDay::dayShown() {
    CtlAudioMgr::getInstance()->delayPlayBackgroundMusic(1.0f);
    reportEnd();
    CtlMapDownload::getInstance()->checkZipDownload("", nullptr, nullptr);
    leaveMap();
}

}  // namespace building
